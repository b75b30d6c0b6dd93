/*
 * Feeds the values of running animations into widgets, lights and materials. A play call in the
 * header stores the target and starts a run through PlayValue or PlayDelta; its steps then arrive
 * at MyUpdata, or for AniColor at the writer that Updater picks. Widgets and lights are looked up
 * through their Ref at each step, so a step after the target is gone writes nothing. Materials are
 * held by shared pointer and checked once, before the run starts.
 */
#include "core/animation/widget_animations.h"

#include <stdexcept>

#include "engine/graphics/graphics_assets.h"
#include "engine/graphics/scene_graphics.h"
#include "engine/ui/graphics.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/widgets.h"

namespace velmora {
namespace {

void RequireMaterial(const std::shared_ptr<MaterialAsset>& material, const char* who) {
    if (!material) throw std::invalid_argument(std::string(who) + " needs a material");
}

}  // namespace

void AniAlphaCanvasGroup::MyUpdata(float value) {
    if (CanvasGroup* group = m_CanvasGroup.Get()) group->alpha = value;
}

void AniAlphaImage::MyUpdata(float value) {
    if (Image* image = m_image.Get()) image->color = Color{1, 1, 1, value};
}

void AniImageFill::MyUpdata(float value) {
    if (Image* image = m_image.Get()) image->fillAmount = value;
}

// --- colour ---

void AniColor::SetData(Color color1, Color color2, float dur, float delay, Delegate<void()> callBack,
                       const Curve* curve) {
    // Has to run before Register, which takes duration, delay, callback and curve from these
    // fields and not from the tail.
    m_color1 = color1;
    m_color2 = color2;
    m_dur = dur;
    m_delay = delay;
    m_callBack = std::move(callBack);
    m_curve = curve;
}

void AniColor::Begin(Image& image, Color color1, Color color2, const AniTail& tail) {
    SetData(color1, color2, tail.dur, tail.delay, tail.callBack, tail.curve);
    m_Image = &image;
    Register(tail);
}

void AniColor::Begin(Label& text, Color color1, Color color2, const AniTail& tail) {
    SetData(color1, color2, tail.dur, tail.delay, tail.callBack, tail.curve);
    m_Text = &text;
    Register(tail);
}

void AniColor::Begin(LightSource& light, Color color1, Color color2, const AniTail& tail) {
    SetData(color1, color2, tail.dur, tail.delay, tail.callBack, tail.curve);
    m_Light = &light;
    Register(tail);
}

void AniColor::Register(const AniTail& tail) {
    // The run carries a blend factor, not a colour: a channel going from 0.2 to 0.6 stands at 0.4
    // when the value is 0.5.
    PlayValue(0, 1, AniTail(m_dur, m_delay, m_callBack, m_curve, tail.isLoop, tail.isIgnoreTime));
}

DelayFunction::FloatDelegate AniColor::Updater() {
    // The first stored target wins, image before label before light; with none stored the base's
    // updater is used.
    if (m_Image.Id()) return {this, &AniColor::MyUpdataImage};
    if (m_Text.Id()) return {this, &AniColor::MyUpdataText};
    if (m_Light.Id()) return {this, &AniColor::MyUpdataLight};
    return AniBase::Updater();
}

void AniColor::MyUpdataImage(float value) {
    if (Image* image = m_Image.Get()) image->color = Lerp(m_color1, m_color2, value);
}

void AniColor::MyUpdataText(float value) {
    if (Label* text = m_Text.Get()) text->color = Lerp(m_color1, m_color2, value);
}

void AniColor::MyUpdataLight(float value) {
    if (LightSource* light = m_Light.Get()) light->color = Lerp(m_color1, m_color2, value);
}

// --- materials ---

void AniMatColor::Begin(std::shared_ptr<MaterialAsset> material, std::string name, Color color1, Color color2,
                        const AniTail& tail) {
    // Checked before a field changes, so a refused call leaves the component as it was and starts
    // no run.
    RequireMaterial(material, "AniMatColor");
    m_material = std::move(material);
    m_name = std::move(name);
    m_color1 = color1;
    m_color2 = color2;
    PlayValue(0, 1, tail);
}

void AniMatColor::MyUpdata(float value) {
    m_material->SetColor(m_name, Lerp(m_color1, m_color2, value));
}

void AniUVOffect::Begin(std::shared_ptr<MaterialAsset> material, float x2, const AniTail& tail) {
    RequireMaterial(material, "AniUVOffect");
    m_material = std::move(material);
    m_offset = x2;
    PlayDelta(tail);
}

void AniUVOffect::MyUpdata(float value) {
    // The offset is read back and added to, so a run continues from wherever the material stands:
    // with x2 at 0.5, a step with share 0.1 moves x by 0.05.
    const float x = m_material->settings.textureOffset.x;
    m_material->SetTextureOffset({x + m_offset * value, 0});
}

// --- scroll views ---

void AniScrollRectHor::MyUpdata(float value) {
    // The other axis is read afresh at each step, so a vertical run on the same view keeps its
    // progress.
    if (ScrollView* view = m_scrollRect.Get())
        view->SetNormalizedPosition({value, view->NormalizedPosition().y});
}

void AniScrollRectVer::MyUpdata(float value) {
    if (ScrollView* view = m_scrollRect.Get())
        view->SetNormalizedPosition({view->NormalizedPosition().x, value});
}

}  // namespace velmora
