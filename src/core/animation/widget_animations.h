#pragma once

#include <memory>
#include <string>

#include "core/animation/ani_base.h"
#include "engine/base/math.h"
#include "engine/scene/ref.h"
#include "engine/ui/graphics.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/widgets.h"

namespace velmora {

class LightSource;
class MaterialAsset;

// Widget, light and material values. Each `Create` takes the widget first and puts the component on
// the widget's object; `tail...` is the common tail of `AniTail`. A widget destroyed while its object
// lives is no longer written; the run goes on and calls back as usual.

// The canvas group's alpha from `start` to `end`.
class AniAlphaCanvasGroup : public AniMember<AniAlphaCanvasGroup> {
public:
    Ref<CanvasGroup> m_CanvasGroup;

    template <class... Tail>
    void OnPlay(CanvasGroup& canvasGroup, float start, float end, Tail&&... tail) {
        m_CanvasGroup = &canvasGroup;
        PlayValue(start, end, AniTail(std::forward<Tail>(tail)...));
    }
    void MyUpdata(float value) override;
};

// The image's colour becomes white with alpha v, whatever its colour was.
class AniAlphaImage : public AniMember<AniAlphaImage> {
public:
    Ref<Image> m_image;

    template <class... Tail>
    void OnPlay(Image& image, float start, float end, Tail&&... tail) {
        m_image = &image;
        PlayValue(start, end, AniTail(std::forward<Tail>(tail)...));
    }
    void MyUpdata(float value) override;
};

// The image's fill amount from `start` to `end`.
class AniImageFill : public AniMember<AniImageFill> {
public:
    Ref<Image> m_image;

    template <class... Tail>
    void OnPlay(Image& image, float start, float end, Tail&&... tail) {
        m_image = &image;
        PlayValue(start, end, AniTail(std::forward<Tail>(tail)...));
    }
    void MyUpdata(float value) override;
};

// The colour of an image, a label or a light from `color1` to `color2` (the factor clamped to 0..1).
// Its run is keyed by the writer of its target kind, which `Shop<AniColor>` stops like any other.
class AniColor : public AniMember<AniColor> {
public:
    Ref<Image> m_Image;
    Ref<Label> m_Text;
    Ref<LightSource> m_Light;
    Color m_color1;
    Color m_color2;
    float m_dur = 0;
    float m_delay = 0;
    const Curve* m_curve = nullptr;  // read once, at the start

    template <class Target, class... Tail>
    void OnPlay(Target& target, Color color1, Color color2, Tail&&... tail) {
        Begin(target, color1, color2, AniTail(std::forward<Tail>(tail)...));
    }
    // Keeps the six values of the run.
    void SetData(Color color1, Color color2, float dur, float delay, Delegate<void()> callBack,
                 const Curve* curve);
    void MyUpdataImage(float value);
    void MyUpdataText(float value);
    void MyUpdataLight(float value);

protected:
    DelayFunction::FloatDelegate Updater() override;

private:
    void Begin(Image& image, Color color1, Color color2, const AniTail& tail);
    void Begin(Label& text, Color color1, Color color2, const AniTail& tail);
    void Begin(LightSource& light, Color color1, Color color2, const AniTail& tail);
    void Register(const AniTail& tail);
};

// A colour property of a material, by name, from `color1` to `color2`: `Create(go, material, name,
// color1, color2, tail...)`. The run keeps the material alive.
class AniMatColor : public AniMember<AniMatColor> {
public:
    Color m_color1;
    Color m_color2;
    std::shared_ptr<MaterialAsset> m_material;
    std::string m_name;

    template <class... Tail>
    void OnPlay(std::shared_ptr<MaterialAsset> material, std::string name, Color color1, Color color2,
                Tail&&... tail) {
        Begin(std::move(material), std::move(name), color1, color2, AniTail(std::forward<Tail>(tail)...));
    }
    void MyUpdata(float value) override;

private:
    void Begin(std::shared_ptr<MaterialAsset> material, std::string name, Color color1, Color color2,
               const AniTail& tail);
};

// Scrolls a material's main texture: each step adds x2 times its share of the run to the offset's x
// and sets its y to 0. `Create(go, _material, x2, tail...)`.
class AniUVOffect : public AniMember<AniUVOffect> {
public:
    float m_offset = 0;
    std::shared_ptr<MaterialAsset> m_material;

    template <class... Tail>
    void OnPlay(std::shared_ptr<MaterialAsset> _material, float x2, Tail&&... tail) {
        Begin(std::move(_material), x2, AniTail(std::forward<Tail>(tail)...));
    }
    void MyUpdata(float value) override;

private:
    void Begin(std::shared_ptr<MaterialAsset> material, float x2, const AniTail& tail);
};

// The scroll view's horizontal normalised position from `start` to `end`.
class AniScrollRectHor : public AniMember<AniScrollRectHor> {
public:
    Ref<ScrollView> m_scrollRect;

    template <class... Tail>
    void OnPlay(ScrollView& scrollView, float start, float end, Tail&&... tail) {
        m_scrollRect = &scrollView;
        PlayValue(start, end, AniTail(std::forward<Tail>(tail)...));
    }
    void MyUpdata(float value) override;
};

// The scroll view's vertical normalised position from `start` to `end`.
class AniScrollRectVer : public AniMember<AniScrollRectVer> {
public:
    Ref<ScrollView> m_scrollRect;

    template <class... Tail>
    void OnPlay(ScrollView& scrollView, float start, float end, Tail&&... tail) {
        m_scrollRect = &scrollView;
        PlayValue(start, end, AniTail(std::forward<Tail>(tail)...));
    }
    void MyUpdata(float value) override;
};

}  // namespace velmora
