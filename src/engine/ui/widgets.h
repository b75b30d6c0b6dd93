#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/delegate.h"
#include "engine/scene/fields.h"
#include "engine/ui/graphics.h"
#include "engine/ui/line_editor.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_layout.h"

namespace velmora {

// Whether a widget may be used: its own switch and every `CanvasGroup` above it.
bool GroupsAllowInteraction(const SceneObject& object);

// Tints its image by state and calls `onClick` on a click while interactable. While pressed the object
// is scaled by `pressedScale`.
class Button : public Component, public PressHandler, public ReleaseHandler, public ClickHandler {
public:
    bool interactable = true;
    Ref<Graphic> target;  // the graphic tinted; the object's own when empty
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float pressedScale = 1;
    std::vector<Delegate<void()>> onClick;

    static void Describe(TypeBuilder<Button>& type) {
        type.Field("interactable", &Button::interactable)
            .Field("target", &Button::target)
            .Field("normalColor", &Button::normalColor)
            .Field("pressedColor", &Button::pressedColor)
            .Field("disabledColor", &Button::disabledColor)
            .Field("pressedScale", &Button::pressedScale)
            .Field("onClick", &Button::onClick);
    }

    bool IsInteractable() const { return interactable && GroupsAllowInteraction(Object()); }
    bool IsPressed() const { return pressed_; }

    void OnPointerPress(const PointerData& pointer) override;
    void OnPointerRelease(const PointerData& pointer) override;
    void OnPointerClick(const PointerData& pointer) override;
    void OnLateUpdate() override { ShowState(); }
    void OnDisabled() override;

private:
    void ShowState();
    Graphic* Target() const;

    bool pressed_ = false;
    Vec3 restScale_{1, 1, 1};
};

// A value between `minValue` and `maxValue`, set by pressing or dragging along the slider's width.
class Slider : public Component, public PressHandler, public DragHandler {
public:
    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    bool interactable = true;
    Ref<Image> fill;         // its fill amount follows the value
    Ref<RectLayout> handle;  // its anchors follow the value along x
    std::vector<Delegate<void()>> onValueChanged;

    static void Describe(TypeBuilder<Slider>& type) {
        type.Field("value", &Slider::value)
            .Field("minValue", &Slider::minValue)
            .Field("maxValue", &Slider::maxValue)
            .Field("interactable", &Slider::interactable)
            .Field("fill", &Slider::fill)
            .Field("handle", &Slider::handle)
            .Field("onValueChanged", &Slider::onValueChanged);
    }

    // Clamps into the range (NaN goes to the minimum) and calls `onValueChanged` on a change.
    void SetValue(float next);
    float NormalizedValue() const;

    void OnCreated() override { SetValue(value), ShowValue(); }
    void OnPointerPress(const PointerData& pointer) override { SetFromPointer(pointer.position); }
    void OnDrag(const PointerData& pointer) override { SetFromPointer(pointer.position); }

private:
    void SetFromPointer(Vec2 screenPoint);
    void ShowValue();
};

// Moves `content` inside `viewport` by dragging, clips what lies outside the viewport, glides on
// after a release and springs back past the edges. Disabling the component stops all movement.
// A drag that begins on a pressed child is taken over and the child is released.
class ScrollView : public Component, public PressHandler, public DragHandler {
public:
    Ref<RectLayout> content;
    Ref<RectLayout> viewport;  // the object's own rectangle when empty
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;  // the share of speed left after a second
    bool elastic = true;              // else clamped at the edges
    float elasticity = 0.1f;          // seconds to spring back

    static void Describe(TypeBuilder<ScrollView>& type) {
        type.Field("content", &ScrollView::content)
            .Field("viewport", &ScrollView::viewport)
            .Field("horizontal", &ScrollView::horizontal)
            .Field("vertical", &ScrollView::vertical)
            .Field("inertia", &ScrollView::inertia)
            .Field("decelerationRate", &ScrollView::decelerationRate)
            .Field("elastic", &ScrollView::elastic)
            .Field("elasticity", &ScrollView::elasticity);
    }

    // 0 shows the content's left (bottom) edge, 1 its right (top) edge; 0 when it fits the viewport.
    Vec2 NormalizedPosition() const;
    // Moves the content at once and stops its motion.
    void SetNormalizedPosition(Vec2 position);
    Vec2 Velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {0, 0}; }
    // The object whose rectangle clips the content.
    const SceneObject& ViewportObject() const;

    void OnPointerPress(const PointerData& pointer) override;
    void OnDragBegin(const PointerData& pointer) override;
    void OnDrag(const PointerData& pointer) override;
    void OnDragEnd(const PointerData& pointer) override;
    void OnLateUpdate() override;
    void OnDisabled() override;

private:
    const RectLayout* Viewport() const;
    Rect ContentBounds() const;
    Rect ViewBounds() const;
    // The move that brings the content, shifted by `delta`, back within the edges.
    Vec2 OutOfBounds(Vec2 delta) const;
    Vec2 PointerInView(Vec2 screenPoint) const;
    // Places the content and the viewport where their fields put them now. A size or position changed
    // after this frame's layout pass would otherwise read as content past an edge, and the spring's
    // pull would carry the content on once the layout caught up.
    void PlaceByFields();
    void MoveContentTo(Vec2 anchored);

    bool dragging_ = false;
    Vec2 velocity_{0, 0};
    Vec2 dragStartPointer_{0, 0};
    Vec2 dragStartContent_{0, 0};
    Vec2 previousPosition_{0, 0};
};

// A single line of editable text shown by `label`, edited as on a desktop. A click starts editing; text
// goes in at the caret, and Backspace, Delete, Left, Right, Home and End work on the caret. Return,
// Escape, or a press elsewhere end the edit and call `onEndEdit`. While editing, a blinking caret is
// drawn in the graphic's colour, and `counter`, when set, shows how much of `characterLimit` is used.
class TextInput : public Graphic, public ClickHandler {
public:
    std::string text;
    int characterLimit = 0;  // none at 0
    bool interactable = true;
    Ref<Label> label;    // the object's own label when empty
    Ref<Label> counter;  // shown only while editing
    std::vector<Delegate<void()>> onEndEdit;

    static void Describe(TypeBuilder<TextInput>& type) {
        DescribeGraphic(type);
        type.Field("text", &TextInput::text)
            .Field("characterLimit", &TextInput::characterLimit)
            .Field("interactable", &TextInput::interactable)
            .Field("label", &TextInput::label)
            .Field("counter", &TextInput::counter)
            .Field("onEndEdit", &TextInput::onEndEdit);
    }

    bool IsEditing() const { return editing_; }
    void BeginEdit();
    void EndEdit();
    // Puts text in at the caret, as much as the limit lets in; line breaks are dropped.
    void InsertText(std::string_view typed);
    // Applies a frame's typing; Return or Escape among it ends the edit.
    void ApplyEdits(const std::vector<TextEdit>& edits);
    // Replaces the text (cut to the limit) and puts the caret at its end.
    void SetText(std::string next);
    // In characters from the start.
    size_t Caret() const { return editor_.Caret(); }

    void OnCreated() override;
    void OnDisabled() override { EndEdit(); }
    void OnPointerClick(const PointerData& pointer) override;
    void Draw(const Rect& rect, float pixelsPerUnit, GraphicOutput& out) const override;

private:
    Label* ShownBy() const;
    // Copies the editor's text to `text`, the label and the counter.
    void Show();

    LineEditor editor_;
    bool editing_ = false;
    double editStart_ = 0;
};

}  // namespace velmora
