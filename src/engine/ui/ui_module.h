#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "engine/input/input_state.h"
#include "engine/render/draw_list.h"
#include "engine/scene/engine.h"
#include "engine/ui/graphics.h"
#include "engine/ui/immediate_gui.h"
#include "engine/ui/pointer.h"

namespace velmora {

class TextInput;

// One entry of the canvas sequence, drawn in order over the scene.
using CanvasItem = std::variant<Quad, CanvasMesh>;

// Registers the widget components under their names: Canvas, CanvasScaler, CanvasGroup, RectLayout,
// RowLayout, ColumnLayout, ContentFitter, Image, Label, MeshPreview, Button, Slider,
// ScrollView, TextInput.
void RegisterUiComponents();

// The interface's part of the frame: the pointer is dispatched at the frame's start, layout runs
// after the late hooks, and the canvas sequence is built for drawing.
class UiModule : public EngineModule {
public:
    // Moves beyond this many screen pixels from the press start a drag and cancel the click.
    static constexpr float kDragThreshold = 10;

    // `input` is read at every frame's start and must outlive the module.
    explicit UiModule(const InputState& input, std::unique_ptr<TextRenderer> text = nullptr);

    void SetTextRenderer(std::unique_ptr<TextRenderer> text) { text_ = std::move(text); }
    const TextRenderer* Text() const { return text_.get(); }
    const InputState& Input() const { return input_; }

    void BeginFrame() override;
    void LateFrame() override;
    void Draw() override;

    // Places every canvas and the elements below it.
    void Layout();
    // The frame's canvas sequence: the canvases by sorting order, each in tree order, then the
    // immediate-mode calls of this frame. Clip rectangles come from scroll viewports.
    std::vector<CanvasItem> BuildQuads();
    // What the last `Draw` built.
    const std::vector<CanvasItem>& FrameItems() const { return frameItems_; }

    // The topmost element that catches a press at a screen point, or null.
    SceneObject* Raycast(Vec2 screenPoint);

    // The text input being edited; it receives the typed keys.
    TextInput* Editing() const { return editing_.Get(); }
    void SetEditing(TextInput* input);
    // Whether this frame's keys belong to a text field, edited as the frame began: a key that types or
    // ends the edit there means nothing else.
    bool KeysTaken() const { return keysTaken_; }

    ImmediateGui& Gui() { return gui_; }

private:
    struct Press {
        bool active = false;
        bool dragging = false;
        bool clickCancelled = false;
        Ref<SceneObject> hit;
        Ref<Component> pressed;  // takes the release
        Ref<Component> clicked;
        Ref<Component> dragged;
        Vec2 start{0, 0};
        Vec2 last{0, 0};
    };

    void Dispatch(const PointerEvent& event);
    // Enters and leaves the elements under the pointer at `event` (all of them left without one).
    void Hover(const PointerEvent* event);
    void EndPress(const PointerEvent& event, bool released);
    void ReleasePressed(const PointerData& data);
    PointerData DataFor(const PointerEvent& event) const;
    void FeedKeys();

    const InputState& input_;
    std::unique_ptr<TextRenderer> text_;
    Press press_;
    std::vector<Ref<SceneObject>> hovered_;  // the topmost element under the pointer first
    Ref<TextInput> editing_;
    bool keysTaken_ = false;
    ImmediateGui gui_;
    std::vector<CanvasItem> frameItems_;
    uint64_t laidOutAt_ = ~uint64_t{0};  // the world's shape count at the last layout
};

}  // namespace velmora
