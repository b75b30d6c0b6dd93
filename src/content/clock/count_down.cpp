/*
 * Drives a label from the timer hub: StartCountDown fixes the end moment and registers SetTime as
 * a loop, and each SetTime works out the time left afresh from the clock, so uneven refreshes add
 * up no error.
 */
#include "content/clock/count_down.h"

#include "common/text/time_texts.h"
#include "core/timing/delay_function.h"
#include "engine/scene/fields.h"

namespace velmora {

void CountDown::Describe(TypeBuilder<CountDown>& type) {
    type.Field("m_time", &CountDown::m_time).Field("m_Format", &CountDown::m_Format);
}

void CountDown::StartCountDown(float count, const VoidDelegate& fun) {
    Endfun = fun;
    if (count > 0) {
        EndTime = static_cast<float>(Time::Now()) + count;
        const DelayFunction::VoidDelegate refresh{this, &CountDown::SetTime};
        // An earlier registration goes first, so that a restart does not leave two refreshes
        // running.
        DelayFunction::Static_RemoveRunFunctionLoop(refresh);
        DelayFunction::Static_RunFunctionLoop(refresh, Ref<SceneObject>(Object()), 0.5f, 0);
    } else {
        Endfun();
    }
}

void CountDown::SetTime() {
    const float now = static_cast<float>(Time::Now());
    if (now > EndTime) {
        // The loop is removed before the callback, because Endfun may start a new countdown whose
        // loop a later Shop would remove.
        Shop();
        Endfun();
        return;
    }
    // The cast drops the fraction: 9.7 s left shows as 9.
    const int remaining = static_cast<int>(EndTime - now);
    std::string text;
    switch (m_Format) {
        case CountDownFormat::M_S:
            text = CommonFunction::IntChooseTime2(remaining);
            break;
        case CountDownFormat::H_M_S:
            text = CommonFunction::IntChooseTime(remaining);
            break;
        case CountDownFormat::D_H_M_S:
            text = CommonFunction::IntChooseTime3(remaining);
            break;
    }
    if (Label* label = m_time.Get()) label->text = text;
}

void CountDown::Shop() {
    DelayFunction::Static_RemoveRunFunctionLoop({this, &CountDown::SetTime});
}

}  // namespace velmora
