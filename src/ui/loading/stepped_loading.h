#pragma once

#include <vector>

#include "common/widgets/widget_setters.h"
#include "core/timing/delay_function.h"
#include "engine/scene/delegate.h"
#include "engine/scene/fields.h"
#include "engine/ui/graphics.h"
#include "ui/panels/panel.h"

namespace velmora {

// What both loading screens share: a list of steps run behind a progress bar, `ticks` ticks a step,
// one tick every 0.01 s of scaled time and at most one a frame. Step n runs at tick n × ticks, the bar
// shows tick / `loopTime`, and `End` follows the last tick in the same frame. When the screen's object
// goes first, the remaining ticks and `End` are dropped.
template <class T>
class SteppedLoading : public Panel<T> {
public:
    Ref<Image> I_Progress;
    int loopTime = 0;
    std::vector<Delegate<void()>> m_fun;  // an empty slot is skipped

    void Progressing(int i) {
        Commonfun::SetFillAmount(I_Progress, static_cast<float>(i) / static_cast<float>(loopTime));
        if (i % ticksPerStep_ != 0) return;
        const size_t step = static_cast<size_t>(i / ticksPerStep_);
        if (step < m_fun.size() && m_fun[step]) m_fun[step]();
    }
    virtual void End() = 0;

protected:
    static void DescribeLoading(TypeBuilder<T>& type) {
        type.Field("I_Progress", &SteppedLoading::I_Progress).Field("loopTime", &SteppedLoading::loopTime);
    }

    void RunSteps(std::vector<Delegate<void()>> steps, int ticks) {
        T* self = static_cast<T*>(this);
        ticksPerStep_ = ticks;
        loopTime = static_cast<int>(steps.size()) * ticks;
        m_fun = std::move(steps);
        DelayFunction::Static_RunFunctionLoopCallBackIndex({self, &SteppedLoading::Progressing},
                                                           &self->Object(), loopTime, 0.01f, 0,
                                                           {self, &SteppedLoading::End});
    }

private:
    int ticksPerStep_ = 1;
};

}  // namespace velmora
