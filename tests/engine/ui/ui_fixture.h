/*
 * Sets up UI tests that run frames only on request and measure text by simple arithmetic. The
 * fixture adds a UI module, built on its own InputState, to a test engine. Tests place canvases,
 * boxes and pictures in the world, send one pointer event a frame, then look at handler counts or
 * at the quads among the drawn items. FixedAdvanceText is the module's text renderer, so expected
 * text sizes depend on no font.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/utf8.h"
#include "engine/input/input_state.h"
#include "engine/ui/layout_groups.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/ui_module.h"
#include "engine/ui/widgets.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_engine.h"

namespace velmora {

// Every character is half the font size wide and one font size high; wrapping breaks anywhere.
class FixedAdvanceText : public TextRenderer {
public:
    static float Advance(const TextSettings& settings) { return settings.fontSize * 0.5f; }

    Vec2 Measure(const TextSettings& settings, float width) const override {
        // Counts decoded characters, not bytes, so a character of several bytes takes one advance.
        // The count is a float so that the division for the lines keeps its fraction for ceil.
        const float count = static_cast<float>(Utf8::Decode(settings.text).size());
        const float line = count * Advance(settings);
        // A width of zero or less sets no limit. Five characters at font size 20 advance 10 each
        // and make a line of 50; a width of 25 holds floor(2.5) = 2 of them, so the result is 20
        // wide and ceil(5 / 2) = 3 lines, 60 high.
        if (settings.wrap && width > 0 && line > width) {
            // At least one character a line, or a width below one advance would give zero and the
            // next line would divide by it.
            const float perLine = std::max(1.0f, std::floor(width / Advance(settings)));
            return {perLine * Advance(settings), std::ceil(count / perLine) * settings.fontSize};
        }
        return {line, count > 0 ? settings.fontSize : 0};
    }

    // Adds one quad a character, spaces included, in a single row along the top of the rectangle,
    // whatever the wrap setting. At font size 20 in {100, 50, 200, 40} the quads start at x 100,
    // 110, 120 and so on, with y 50 + 40 - 20 = 70; each is 8 wide, which leaves a gap of 2.
    void AppendQuads(const TextSettings& settings, Color color, const Rect& rect, float,
                     std::vector<Quad>& out) const override {
        const size_t count = Utf8::Decode(settings.text).size();
        for (size_t i = 0; i < count; ++i) {
            const float x = rect.x + static_cast<float>(i) * Advance(settings);
            out.push_back(Quad::FromRect(
                {x, rect.y + rect.height - settings.fontSize, Advance(settings) * 0.8f, settings.fontSize},
                color));
        }
    }
};

class UiTest : public testing::Test {
protected:
    UiTest() {
        RegisterUiComponents();
        ui = &engine.Get().AddModule(std::make_unique<UiModule>(input, std::make_unique<FixedAdvanceText>()));
    }

    SceneObject& MakeCanvas(std::string name = "Canvas", int sortingOrder = 0) {
        SceneObject& object = world.CreateObject(std::move(name));
        object.AddComponent<Canvas>().sortingOrder = sortingOrder;
        return object;
    }
    // An element whose rectangle is `rect` in its parent's rectangle, from the parent's bottom left.
    RectLayout& Box(SceneObject& parent, std::string name, Rect rect) {
        SceneObject& object = world.CreateObject(std::move(name), &parent);
        auto& layout = object.AddComponent<RectLayout>();
        // With both anchors and the pivot at the parent's bottom left, the position is the box's
        // own corner and sizeDelta its whole size: {10, 20, 30, 40} gives position (10, 20) and
        // size (30, 40).
        layout.anchorMin = layout.anchorMax = layout.pivot = {0, 0};
        layout.anchoredPosition = rect.Min();
        layout.sizeDelta = rect.Size();
        layout.Apply();
        return layout;
    }
    Image& Picture(SceneObject& parent, std::string name, Rect rect, Color color = {}) {
        auto& image = Box(parent, std::move(name), rect).Object().AddComponent<Image>();
        image.color = color;
        return image;
    }

    // Runs one whole frame for one event, so a press and its release take two frames. The event
    // goes in after BeginFrame and before Run, to belong to the frame that is run.
    void Pointer(PointerKind kind, Vec2 at) {
        input.BeginFrame(0);
        input.InjectPointer(kind, at);
        engine.Run();
    }
    void Press(Vec2 at) { Pointer(PointerKind::Down, at); }
    void MoveTo(Vec2 at) { Pointer(PointerKind::Move, at); }
    void Release(Vec2 at) { Pointer(PointerKind::Up, at); }
    void Idle(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            input.BeginFrame(0);
            engine.Run();
        }
    }

    // Keeps the drawing order but drops items of other kinds, so an index here need not be the
    // item's index in the canvas.
    static std::vector<Quad> QuadsOf(const std::vector<CanvasItem>& items) {
        std::vector<Quad> quads;
        for (const CanvasItem& item : items) {
            if (const Quad* quad = std::get_if<Quad>(&item)) quads.push_back(*quad);
        }
        return quads;
    }

    LogCapture log;
    InputState input;  // outlives the engine's modules
    TestEngine engine;
    // Members are initialised in the order they are declared, so the engine has to stand above
    // this line.
    World& world = engine.GetWorld();
    UiModule* ui = nullptr;
};

// Counts what reaches it, for handler tests.
class Recorder : public Component, public PressHandler, public ReleaseHandler, public ClickHandler {
public:
    int presses = 0, releases = 0, clicks = 0;
    void OnPointerPress(const PointerData&) override { ++presses; }
    void OnPointerRelease(const PointerData&) override { ++releases; }
    void OnPointerClick(const PointerData&) override { ++clicks; }
};

// A swipe detector: takes presses and drags but no clicks.
class Swipe : public Component, public PressHandler, public DragHandler {
public:
    int presses = 0, drags = 0;
    void OnPointerPress(const PointerData&) override { ++presses; }
    void OnDrag(const PointerData&) override { ++drags; }
};

}  // namespace velmora
