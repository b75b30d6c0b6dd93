#pragma once

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "content/save/local_data.h"
#include "core/events/message_dispatcher.h"
#include "core/layers/layer_control.h"
#include "core/timing/delay_function.h"
#include "engine/base/data_node.h"
#include "engine/host/input_module.h"
#include "engine/ui/rect_layout.h"
#include "gameplay/level/data.h"
#include "platform/ads/advertising.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_engine.h"
#include "tests/ui/panel_engine.h"
#include "ui/dialogs/dialog_components.h"
#include "ui/toasts/toask.h"

namespace velmora {

// Neither measures nor draws text: these tests look at behaviour, not looks.
class NoText final : public TextRenderer {
public:
    Vec2 Measure(const TextSettings&, float) const override { return {0, 0}; }
    void AppendQuads(const TextSettings&, Color, const Rect&, float, std::vector<Quad>&) const override {}
};

// The interface root of the main scene, reduced to its layer slots, on a 1080 x 1920 canvas.
inline constexpr const char* kTestUiRoot = R"(
name: UiRoot
components:
  - type: Canvas
  - type: CanvasScaler
  - type: LayerControl
    m_LayerGameUI: LayerGameUI
    m_LayerWindowUI: LayerWindowUI
    m_UI3D: UI3D
    m_Loading: Loading
    m_Overlay: Overlay
    m_Zero: Zero
children:
  - name: LayerGameUI
    components: [{type: RectLayout, anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}]
  - name: LayerWindowUI
    components: [{type: RectLayout, anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}]
  - name: UI3D
    components: [{type: RectLayout, anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}]
  - name: Loading
    components: [{type: RectLayout, anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}]
  - name: Overlay
    components: [{type: RectLayout, anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}]
  - name: Zero
)";

// The game's components over the built content, with the layer slots, the timer hub and the game
// state in place, and a pointer that taps by screen pixel.
class DialogEngine {
public:
    explicit DialogEngine(std::unique_ptr<TextRenderer> text = std::make_unique<NoText>(), int width = 540,
                          int height = 960, Renderer* renderer = nullptr)
        : engine(width, height) {
        PrepareForPanels(engine, data.Path(), renderer, std::move(text));
        World& world = engine.GetWorld();
        world.AddTemplate("TestUiRoot", DataNode::Parse(kTestUiRoot, "test_ui_root.yaml"));
        world.Instantiate("TestUiRoot");
        DelayFunction::Instance();
        Data::i();
        world.CreateObject("Ads").AddComponent<AdmobManager>();
        engine.Run();
    }

    World& GetWorld() { return engine.GetWorld(); }
    void Run(int frames = 1) { engine.Run(frames); }
    void RunFor(double seconds) { engine.RunFor(seconds); }

    // Presses and releases the pointer at the centre of the element.
    void Tap(const SceneObject& element) {
        const auto corners = element.GetComponent<RectLayout>()->WorldCorners();
        const Vec2 centre = (corners[0] + corners[2]) * 0.5f;
        Pointer(PointerKind::Down, centre);
        Pointer(PointerKind::Up, centre);
    }
    void Pointer(PointerKind kind, Vec2 at) {
        InputModule* input = engine.Get().Module<InputModule>();
        input->PrepareFrame(0);
        input->State().InjectPointer(kind, at);
        engine.Run();
    }

    int Toasts() const { return static_cast<int>(engine_world().FindAll<Toask>().size()); }

    TempFolder data;
    TestEngine engine;

private:
    World& engine_world() const { return const_cast<TestEngine&>(engine).GetWorld(); }
};

// Counts the sends of one message and keeps the last payload.
class MessageProbe {
public:
    explicit MessageProbe(std::string message)
        : message_(std::move(message)), listener_([this](const std::any& payload) { Heard(payload); }) {
        DispathMethod::registerEvent(message_, listener_);
    }
    ~MessageProbe() { DispathMethod::removeEvent(message_, listener_); }
    MessageProbe(const MessageProbe&) = delete;
    MessageProbe& operator=(const MessageProbe&) = delete;

    int count = 0;
    std::any last;

private:
    void Heard(const std::any& payload) {
        ++count;
        last = payload;
    }
    std::string message_;
    DispathMethod::MethodDelgate listener_;
};

}  // namespace velmora
