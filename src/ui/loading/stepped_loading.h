#pragma once

#include <any>
#include <vector>

#include "common/widgets/widget_setters.h"
#include "core/events/message_dispatcher.h"
#include "core/timing/delay_function.h"
#include "engine/scene/delegate.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"
#include "gameplay/level/cylinder_code.h"
#include "gameplay/level/data.h"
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
        nextTick_ = i + 1;
        Commonfun::SetFillAmount(I_Progress, static_cast<float>(i) / static_cast<float>(loopTime));
        if (i % ticksPerStep_ != 0) return;
        const size_t step = static_cast<size_t>(i / ticksPerStep_);
        if (step < m_fun.size() && m_fun[step]) m_fun[step]();
    }
    virtual void End() = 0;

    // The level's controls appear in the same frame as its tutorial step, so the screen goes with
    // that message rather than a frame later.
    void RegistEvent() override {
        Panel<T>::RegistEvent();
        DispathMethod::registerEvent2(this->EventGroup(), "Control",
                                      {this, &SteppedLoading::OnControlsShown});
    }

protected:
    static void DescribeLoading(TypeBuilder<T>& type) {
        type.Field("I_Progress", &SteppedLoading::I_Progress).Field("loopTime", &SteppedLoading::loopTime);
    }

    void RunSteps(std::vector<Delegate<void()>> steps, int ticks) {
        T* self = static_cast<T*>(this);
        ticksPerStep_ = ticks;
        loopTime = static_cast<int>(steps.size()) * ticks;
        m_fun = std::move(steps);
        ticking_ = true;
        DelayFunction::Static_RunFunctionLoopCallBackIndex({self, &SteppedLoading::Progressing},
                                                           &self->Object(), loopTime, 0.01f, 0,
                                                           {self, &SteppedLoading::Ended});
    }

    // Goes `seconds` from now; but a level entered behind the screen shows its pieces first and its
    // controls a moment later, and the screen stays until then, so that no half-made level is seen.
    void Leave(float seconds) {
        if (LevelBeingBuilt()) {
            leaveWhenLevelWhole_ = true;
            return;
        }
        this->Object().GetWorld().Destroy(this->Object(), seconds);
    }

private:
    void Ended() {
        ticking_ = false;
        End();
    }
    void OnControlsShown(const std::any& shown) {
        const bool* isShown = std::any_cast<bool>(&shown);
        if (!isShown || !*isShown) return;
        // On a slow machine the ticks, one a frame, can outlast the level's opening; what is left of
        // them runs now, so that the screen never stands under the level's tutorial.
        if (ticking_ && LevelEnteredBehind()) {
            T* self = static_cast<T*>(this);
            DelayFunction::Static_RemoveFunctionLoopCallBackIndex({self, &SteppedLoading::Progressing});
            for (int i = nextTick_; i < loopTime; ++i) Progressing(i);
            Ended();
            leaveWhenLevelWhole_ = true;
        }
        if (leaveWhenLevelWhole_) this->Object().GetWorld().Destroy(this->Object());
    }
    static bool LevelEnteredBehind() {
        const Data* data = Data::i();
        return CylinderCode::i.Get() && data && data->gameState == GameState::game;
    }
    static bool LevelBeingBuilt() {
        const Data* data = Data::i();
        return CylinderCode::i.Get() && data && data->gameState == GameState::game && !data->isHelp;
    }

    int ticksPerStep_ = 1;
    int nextTick_ = 0;
    bool ticking_ = false;
    bool leaveWhenLevelWhole_ = false;
};

}  // namespace velmora
