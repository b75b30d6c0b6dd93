/*
 * Turns the values of running animations into text: numbers and times go to a label, gold goes out
 * as an event. The rolling ones are fed through MyUpdata, while the countdown runs a loop of its
 * own and works out the remaining time from the unscaled clock at each tick. Labels are held as
 * references that may have gone empty, which Show allows for.
 */
#include "core/animation/counter_animations.h"

#include "core/layers/layer_control.h"

#include <string>

#include "common/text/time_texts.h"
#include "core/events/message_dispatcher.h"
#include "engine/base/math.h"
#include "engine/scene/time.h"
#include "engine/ui/graphics.h"

namespace velmora {
namespace {

// The label may have gone while its object lives on; then nothing is shown.
void Show(const Ref<Label>& label, std::string content) {
    if (Label* live = label.Get()) live->text = std::move(content);
}

// The time text of a form; nothing for a value outside the three.
bool TimeText(CDFormat format, int seconds, std::string& out) {
    switch (format) {
        case CDFormat::MMSS:
            out = Commonfun::IntChooseTime2(seconds);
            return true;
        case CDFormat::HHMMSS:
            out = Commonfun::IntChooseTime(seconds);
            return true;
        case CDFormat::DHHMMSS:
            out = Commonfun::IntChooseTime3(seconds);
            return true;
    }
    // out is left untouched here; AniRollTime then shows nothing new, while AniTimeCD falls back
    // to "00:00".
    return false;
}

}  // namespace

void AniRollInt::MyUpdata(float value) {
    Show(istmp ? tmp : text, Commonfun::Num2String(TruncateToInt(value)));
}

void AniRollFloat::MyUpdata(float value) {
    Show(text, Commonfun::Float2String(value));
}

void AniRollTime::CreateZero(Label& text, float start, CDFormat format, float delay,
                             Delegate<void()> callBack, const Curve* curve, bool isLoop, bool isIgnoreTime) {
    // start is passed twice, as the first value and as the duration: 90 runs from 90 to 0 in 90
    // seconds, one per second when no curve is given.
    Create(text, start, 0.0f, format, start, delay, std::move(callBack), curve, isLoop, isIgnoreTime);
}

void AniRollTime::MyUpdata(float value) {
    std::string shown;
    if (TimeText(format, TruncateToInt(value), shown)) Show(isTMPro ? m_tmpro : text, std::move(shown));
}

// --- gold ---

void AniRollGold::Request(int start, int end, AniTail tail) {
    const Ref<SceneObject> owner = LayerControl::newSceneObject;
    // The tail is copied with its curve pointer only, so the curve must live until the hub runs
    // this.
    const DelayFunction::VoidDelegate begin = [owner, start, end, tail] {
        SceneObject* object = owner.Get();
        if (!object) return;
        Shop<AniRollGold>(*object);
        Launch(*object, [&](AniRollGold& made) { made.OnPlay(start, end, tail); });
    };
    DelayFunction::Static_FrameFun(begin, owner);
}

void AniRollGold::MyUpdata(float value) {
    DispathMethod::dispathEvent("ItemUpdataGoldUpdata", Commonfun::Num2String(TruncateToInt(value)));
}

// --- countdown ---

void AniTimeCD::Create(Label& go, double endTime, CDFormat format, float delay, Delegate<void()> callBack) {
    Launch(go, [&](AniTimeCD& made) {
        made.OnPlay(go, endTime, format, CDLabel::Text, delay, std::move(callBack));
    });
}

void AniTimeCD::OnPlay(Label& lable, double endTime, CDFormat format, CDLabel type, float /*delay*/,
                       Delegate<void()> callBack) {
    m_callBack = std::move(callBack);
    // endTime comes in as a length and is kept as a moment: 60 at clock 100 gives 160.
    m_endTime = Time::UnscaledNow() + endTime;
    m_Format = format;
    type_ = type;
    if (type == CDLabel::TMPro) {
        m_tmpro = &lable;
    } else {
        m_text = &lable;
    }
    // type_ has to be set by now, since LoopKey picks the tick method by it, and Unregister needs
    // the same key later.
    DelayFunction::Static_RunFunctionLoop(LoopKey(), &Object(), 0.25f, 0);
}

DelayFunction::VoidDelegate AniTimeCD::LoopKey() {
    if (type_ == CDLabel::TMPro) return {this, &AniTimeCD::UpdataTMPro};
    return {this, &AniTimeCD::UpdataText};
}

void AniTimeCD::UpdataText() {
    Show(m_text, des());
    DestroyAni();
}

void AniTimeCD::UpdataTMPro() {
    Show(m_tmpro, des());
    DestroyAni();
}

int AniTimeCD::Remaining() const {
    return TruncateToInt(m_endTime - Time::UnscaledNow());
}

std::string AniTimeCD::des() const {
    std::string shown;
    return TimeText(m_Format, Remaining(), shown) ? shown : "00:00";
}

void AniTimeCD::DestroyAni() {
    if (Remaining() >= 0) return;
    // The loop goes first, then the callback runs while the component still lives; destroying
    // comes last, as no member may be used after it.
    Unregister();
    if (m_callBack) m_callBack();
    World::Current().Destroy(*this);
}

void AniTimeCD::Unregister() {
    DelayFunction::Static_RemoveRunFunctionLoop(LoopKey());
}

}  // namespace velmora
