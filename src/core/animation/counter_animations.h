#pragma once

#include "core/animation/ani_base.h"
#include "engine/scene/ref.h"
#include "engine/ui/graphics.h"

namespace velmora {

// How a number of seconds is shown: "MM:SS" below an hour, "HH:MM:SS", or that with the days in front.
enum class CDFormat { MMSS = 0, HHMMSS = 1, DHHMMSS = 2 };
// Which kind of label a countdown writes.
enum class CDLabel { Text = 0, TMPro = 1 };

// Counting labels. The engine has one label kind, which also shows rich text and outlines; it serves
// both the plain and the rich-text forms, so each has one `Create`. The label's object receives the
// component; a label destroyed while its object lives is skipped and the run goes on. `tail...` is the
// common tail of `AniTail`.

// Counts in whole numbers, cut toward zero and grouped by ",": `Create(text, start, end, tail...)`.
class AniRollInt : public AniMember<AniRollInt> {
public:
    Ref<Label> text;
    Ref<Label> tmp;
    bool istmp = false;

    template <class... Tail>
    void OnPlay(Label& label, int start, int end, Tail&&... tail) {
        text = &label;
        PlayValue(static_cast<float>(start), static_cast<float>(end), AniTail(std::forward<Tail>(tail)...));
    }
    void MyUpdata(float value) override;
};

// Counts with the whole part grouped and two decimals cut: `Create(text, start, end, tail...)`.
class AniRollFloat : public AniMember<AniRollFloat> {
public:
    Ref<Label> text;

    template <class... Tail>
    void OnPlay(Label& label, int start, int end, Tail&&... tail) {
        text = &label;
        PlayValue(static_cast<float>(start), static_cast<float>(end), AniTail(std::forward<Tail>(tail)...));
    }
    void MyUpdata(float value) override;
};

// Counts seconds shown as a time: `Create(text, start, end, format, tail...)`. A format outside the
// three leaves the label as it is; the run still ends and calls back.
class AniRollTime : public AniMember<AniRollTime> {
public:
    Ref<Label> text;
    Ref<Label> m_tmpro;
    CDFormat format = CDFormat::MMSS;
    bool isTMPro = false;

    // Down from `start` seconds to 0 in as many seconds of the chosen clock.
    static void CreateZero(Label& text, float start, CDFormat format, float delay = 0,
                           Delegate<void()> callBack = {}, const Curve* curve = nullptr, bool isLoop = false,
                           bool isIgnoreTime = false);

    template <class... Tail>
    void OnPlay(Label& label, float start, float end, CDFormat format, Tail&&... tail) {
        text = &label;
        this->format = format;
        PlayValue(start, end, AniTail(std::forward<Tail>(tail)...));
    }
    void MyUpdata(float value) override;
};

// Rolls every gold label through the message "ItemUpdataGoldUpdata", whose payload is the rolled
// amount grouped by ",". `Create(start, end, tail...)` starts the roll after the next fixed step; of
// the requests of one frame only the last runs, and it replaces the roll in progress without its
// callback. The roll lives on the layer root's own object (`LayerControl::newSceneObject`); without one, or
// without a hub, nothing rolls. A curve must last until the roll starts.
class AniRollGold : public AniMember<AniRollGold> {
public:
    // The layer root's own object, which outlives the callers.

    template <class... Tail>
    static void Create(int start, int end, Tail&&... tail) {
        Request(start, end, AniTail(std::forward<Tail>(tail)...));
    }
    template <class... Tail>
    void OnPlay(int start, int end, Tail&&... tail) {
        PlayValue(static_cast<float>(start), static_cast<float>(end), AniTail(std::forward<Tail>(tail)...));
    }
    void MyUpdata(float value) override;

private:
    static void Request(int start, int end, AniTail tail);
};

// A countdown to a moment of the unscaled clock, `endTime` seconds after the call. The label is
// written at the hub's next tick and then every 0.25 s of scaled time, so it stands still while the
// time scale is 0 and catches up afterwards. It shows 0 from a second before the moment to a second
// after it, and ends at the first update that finds a second or more past: the callback runs and the
// component goes. `delay` is accepted and not applied.
class AniTimeCD : public AniMember<AniTimeCD> {
public:
    double m_endTime = 0;
    CDFormat m_Format = CDFormat::MMSS;
    Ref<Label> m_text;
    Ref<Label> m_tmpro;

    static void Create(Label& go, double endTime, CDFormat format, float delay = 0,
                       Delegate<void()> callBack = {});

    void OnPlay(Label& lable, double endTime, CDFormat format, CDLabel type, float delay,
                Delegate<void()> callBack);
    void UpdataText();
    void UpdataTMPro();
    void DestroyAni();
    // The time left, in the chosen form; "00:00" for a form outside the three.
    std::string des() const;

protected:
    void Unregister() override;

private:
    DelayFunction::VoidDelegate LoopKey();
    int Remaining() const;

    CDLabel type_ = CDLabel::Text;
};

}  // namespace velmora
