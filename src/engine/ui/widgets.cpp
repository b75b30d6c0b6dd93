/*
 * Turns pointer events and typed edits into the state of buttons, sliders and single-line text
 * fields, and shows that state through other components: a graphic's tint, an image's fill, a
 * handle's anchors, a label's text. Presses, clicks and `BeginEdit` check the widget's own switch
 * and the canvas groups above it, while `SetValue` and `SetText` do not. The line editor holds the
 * text and caret, and `Show` copies its text out after a change. Listeners run last, once the new
 * state is in place.
 */
#include "engine/ui/widgets.h"

#include <algorithm>
#include <cmath>

#include "engine/base/utf8.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_module.h"

namespace velmora {
namespace {

// The callers here run this as their last step, so they touch no member after a listener may have
// destroyed the widget.
void CallAll(const std::vector<Delegate<void()>>& listeners) {
    // A listener may change the list (or destroy its owner): call a copy.
    const std::vector<Delegate<void()>> calls = listeners;
    for (const auto& call : calls) call();
}

}  // namespace

bool GroupsAllowInteraction(const SceneObject& object) {
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        for (const CanvasGroup* group : at->GetComponents<CanvasGroup>()) {
            // A disabled group has no say. One enabled group that is not interactable blocks the
            // whole subtree, and no group further down can lift that.
            if (group->Enabled() && !group->interactable) return false;
        }
    }
    return true;
}

// --- Button ---

Graphic* Button::Target() const {
    if (Graphic* graphic = target.Get()) return graphic;
    return Object().GetComponent<Graphic>();
}

// Also runs on every late update, so a change to a group above shows without any pointer event.
void Button::ShowState() {
    Graphic* graphic = Target();
    if (!graphic) return;
    graphic->tint = !IsInteractable() ? disabledColor : pressed_ ? pressedColor : normalColor;
}

void Button::OnPointerPress(const PointerData&) {
    // A second press while held must not pass, or `restScale_` would record the already scaled
    // size.
    if (!IsInteractable() || pressed_) return;
    pressed_ = true;
    restScale_ = GetTransform().LocalScale();
    if (pressedScale != 1) GetTransform().SetLocalScale(restScale_ * pressedScale);
    ShowState();
}

void Button::OnPointerRelease(const PointerData&) {
    // Interactability is not checked here: a button switched off while held must still get its
    // scale back.
    if (!pressed_) return;
    pressed_ = false;
    if (pressedScale != 1) GetTransform().SetLocalScale(restScale_);
    ShowState();
}

void Button::OnDisabled() {
    // A button disabled while held would otherwise stay marked as pressed and scaled.
    OnPointerRelease({});
}

void Button::OnPointerClick(const PointerData&) {
    if (IsInteractable()) CallAll(onClick);
}

// --- Slider ---

float Slider::NormalizedValue() const {
    if (maxValue == minValue) return 0;
    return Clamp01((value - minValue) / (maxValue - minValue));
}

void Slider::SetValue(float next) {
    // The range may run backwards, but `std::clamp` needs its bounds in order.
    const float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
    next = std::isnan(next) ? minValue : std::clamp(next, low, high);
    // An unchanged value notifies nobody, which also ends the recursion when a listener sets the
    // same value again.
    if (next == value) return;
    value = next;
    ShowValue();
    CallAll(onValueChanged);
}

void Slider::ShowValue() {
    const float shown = NormalizedValue();
    if (Image* image = fill.Get()) image->fillAmount = shown;
    if (RectLayout* knob = handle.Get()) {
        knob->anchorMin.x = knob->anchorMax.x = shown;
        knob->Apply();
    }
}

void Slider::SetFromPointer(Vec2 screenPoint) {
    if (!interactable || !GroupsAllowInteraction(Object())) return;
    const auto* layout = Object().GetComponent<RectLayout>();
    if (!layout) return;
    const Rect rect = layout->LocalRect();
    if (rect.width <= 0) return;
    const float along = Clamp01((layout->ScreenToLocal(screenPoint).x - rect.x) / rect.width);
    // With a range of 0 to 10 and a rectangle from x = -50, 200 wide, local x = 0 gives 0.25 along
    // and a value of 2.5.
    SetValue(minValue + (maxValue - minValue) * along);
}

// --- TextInput ---

Label* TextInput::ShownBy() const {
    if (Label* shown = label.Get()) return shown;
    return Object().GetComponent<Label>();
}

void TextInput::OnCreated() {
    SetText(text);
}

void TextInput::Show() {
    text = editor_.Text();
    if (Label* shown = ShownBy()) shown->text = text;
    if (Label* count = counter.Get()) {
        const bool shows = editing_ && characterLimit > 0;
        if (shows) count->text = std::to_string(editor_.Length()) + "/" + std::to_string(characterLimit);
        // The counter's object is switched only when its state differs, as this runs after every
        // edit.
        if (count->Object().ActiveSelf() != shows) count->Object().SetActive(shows);
    }
}

void TextInput::SetText(std::string next) {
    editor_.SetLimit(characterLimit);
    editor_.SetText(next);
    Show();
}

void TextInput::InsertText(std::string_view typed) {
    if (!editing_) return;
    editor_.Insert(typed);
    Show();
}

void TextInput::ApplyEdits(const std::vector<TextEdit>& edits) {
    if (!editing_ || edits.empty()) return;
    const LineEditor::Outcome outcome = editor_.Apply(edits);
    Show();
    if (outcome == LineEditor::Outcome::Ended) EndEdit();
}

void TextInput::BeginEdit() {
    if (editing_ || !interactable || !GroupsAllowInteraction(Object())) return;
    editing_ = true;
    // The caret starts at the end, where a player who taps a name to change it expects it.
    editor_.SetLimit(characterLimit);
    // Reloads the editor from the public field, which may have been written directly since the
    // last `Show`.
    editor_.SetText(text);
    editStart_ = Engine::Current().Times().unscaledTime;
    if (auto* module = Engine::Current().Module<UiModule>()) module->SetEditing(this);
    Show();
}

void TextInput::EndEdit() {
    if (!editing_) return;
    // Cleared before anything else is called, so a nested `EndEdit` returns at once and
    // `onEndEdit` runs once per edit.
    editing_ = false;
    if (Engine::Exists()) {
        // Another field may have become the edited one by now; its registration is left alone.
        if (auto* module = Engine::Current().Module<UiModule>(); module && module->Editing() == this) {
            module->SetEditing(nullptr);
        }
    }
    Show();
    CallAll(onEndEdit);
}

void TextInput::OnPointerClick(const PointerData&) {
    BeginEdit();
}

void TextInput::Draw(const Rect& rect, float, GraphicOutput& out) const {
    if (!editing_) return;
    // The caret blinks twice a second from the start of the edit.
    const double since = Engine::Current().Times().unscaledTime - editStart_;
    // Drawn for the first half second, hidden for the next: 0.3 s gives 0, 0.7 s gives 1, 1.2 s
    // gives 2.
    if (static_cast<long>(std::floor(since * 2)) % 2 != 0) return;
    const Label* shown = ShownBy();
    const TextRenderer* renderer = CurrentTextRenderer();
    const auto* own = Object().GetComponent<RectLayout>();
    Rect area = rect;
    float width = 0, before = 0, height = rect.height;
    int alignment = 0;
    if (shown && renderer) {
        TextSettings settings = shown->Settings();
        width = renderer->Measure(settings, 0).x;
        settings.text = editor_.BeforeCaret();
        before = renderer->Measure(settings, 0).x;
        height = shown->bestFit ? shown->maxFontSize : shown->fontSize;
        alignment = static_cast<int>(shown->alignment);
        if (const auto* labelLayout = shown->Object().GetComponent<RectLayout>(); labelLayout && own) {
            // The label's rectangle in this object's space.
            const auto corners = labelLayout->WorldCorners();
            const Vec2 low = own->ScreenToLocal(corners[0]), high = own->ScreenToLocal(corners[2]);
            area = {low.x, low.y, high.x - low.x, high.y - low.y};
        }
        // A best-fitting label shrinks a text too wide for it, and the caret's place with it.
        if (shown->bestFit && width > area.width && width > 0) {
            // With sizes 10 to 40, a text 400 wide in an area of 200 scales by 0.5; one 2000 wide
            // stops at 0.25.
            const float scale = std::max(shown->minFontSize / shown->maxFontSize, area.width / width);
            width *= scale;
            before *= scale;
            height *= scale;
        }
    }
    // Alignment counts three columns per row, from the top left: 4 gives 0.5 both ways, the
    // centre.
    const float column = static_cast<float>(alignment % 3) * 0.5f;
    const float row = 1 - static_cast<float>(alignment / 3) * 0.5f;
    // The free space is shared out first, then the caret moves past the text before it: area 200,
    // text 80, centred, 30 before the caret gives 60 + 30 = 90.
    const float x = area.x + (area.width - width) * column + before;
    const float y = area.y + (area.height - height) * row;
    out.quads.push_back(Quad::FromRect({x, y, std::max(2.0f, height / 14), height}, color * tint));
}

}  // namespace velmora
