/*
 * Starts the whole game on a clock that moves only when told, and plays it one frame at a time.
 * Each frame moves the clock first and then runs the engine; an injected event goes into the input
 * state between the two, so the frame that follows sees it. Elements are looked up in the active
 * scene tree, turned into screen points and pressed through those same pointer events, so a tap
 * passes through the game's own input handling.
 */
#include "tests/app/game_session.h"

#include <array>
#include <chrono>
#include <cmath>

#include "app/component_list.h"
#include "app/foundation_start.h"
#include "app/game_links.h"
#include "app/launch_script.h"
#include "engine/base/utf8.h"
#include "engine/host/input_module.h"
#include "engine/host/service_modules.h"
#include "engine/host/standard_modules.h"
#include "engine/storage/preference_store.h"
#include "engine/ui/rect_layout.h"
#include "platform/platform_components.h"
#include "tests/support/temp_folder.h"

namespace velmora {
namespace {

constexpr double kFrame = 1.0 / 60;
// The preloading start scene needs two; more means its content is broken.
constexpr int kMostPreloadFrames = 10;

// Depth first, a parent before its children. The path's first part may match at any depth, and
// only that object must be active; if the rest is not found below it, the search goes on, so "A/B"
// can still match a later A that does hold a B.
SceneObject* FindPath(SceneObject& object, std::string_view path) {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    if (object.ActiveInHierarchy() && object.Name() == first) {
        if (slash == std::string_view::npos) return &object;
        if (SceneObject* found = object.Find(path.substr(slash + 1))) return found;
    }
    for (SceneObject* child : object.Children()) {
        if (SceneObject* found = FindPath(*child, path)) return found;
    }
    return nullptr;
}

}  // namespace

void GameSession::WriteSave(const std::filesystem::path& folder, const SaveValues& values) {
    PreferenceStore store;
    store.Open(folder);
    // Written before `values`, so an entry of the same name there overrides it.
    store.SetInt("LocalKeyisLaucherEntryLevel", 0);
    // "Gold" is stored as "LocalKeyGold".
    for (const auto& [name, value] : values) store.SetInt("LocalKey" + name, value);
    store.Commit();
    store.Close();
}

GameSession::GameSession(Settings settings) {
    if (settings.dataFolder.empty()) {
        ownFolder_ = std::make_unique<TempFolder>();
        dataFolder_ = ownFolder_->Path();
    } else {
        dataFolder_ = settings.dataFolder;
    }
    auto clock = std::make_unique<ManualClock>();
    // The engine takes ownership of the clock below; this pointer stays usable only as long as the
    // engine lives.
    clock_ = clock.get();
    EngineSettings engineSettings;
    engineSettings.clock = std::move(clock);
    engineSettings.screenWidth = settings.width;
    engineSettings.screenHeight = settings.height;
    engineSettings.safeArea = settings.safeArea;
    engineSettings.dataFolder = dataFolder_;
    engineSettings.seed = settings.seed;
    engine_ = std::make_unique<Engine>(std::move(engineSettings));
    // A draw list alone counts as drawing too, so SetDrawing can switch it off and on again
    // without a renderer.
    hasRenderer_ = drawing_ = settings.renderer != nullptr || settings.drawList;
    timeFrame_ = std::move(settings.timeFrame);
    AddStandardModules(*engine_, {.contentFolder = VELMORA_BUILT_CONTENT,
                                  .dataFolder = dataFolder_,
                                  .audio = AudioOutput::None,
                                  .renderer = settings.renderer});
    if (settings.hear) engine_->Module<AudioModule>()->Mixer().SetRecorder(std::move(settings.hear));
    AddLocalPlatform(*engine_, dataFolder_);
    RegisterComponentTypes();
    Options options;
    options.dataFolder = dataFolder_;
    options.timeServer = settings.timeServer;
    options.contentServer = settings.contentServer;
    StartFoundation(options);
    StartGameLinks();
    *LaunchScript::debugBuild = settings.debug;
    World& world = engine_->GetWorld();
    world.LoadScene(FirstScene(options));
    Step();
    // The preloading start scene hands over to the main scene once the content's index is in.
    for (int frame = 0; frame < kMostPreloadFrames && world.SceneName() == "PreloadScene"; ++frame) Step();
}

// The engine goes first, while the data folder and the frame callback still exist. Defined here
// because the header only declares TempFolder, which its owning pointer must see complete to
// delete.
GameSession::~GameSession() {
    engine_.reset();
}

void GameSession::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        clock_->Advance(kFrame);
        RunFrame();
    }
}

void GameSession::StepSlow(double seconds) {
    clock_->Advance(seconds);
    RunFrame();
}

void GameSession::RunFrame() {
    if (!timeFrame_) {
        engine_->RunFrame(drawing_);
        return;
    }
    // Real time, not the manual clock, which stands still while the frame runs.
    const auto start = std::chrono::steady_clock::now();
    engine_->RunFrame(drawing_);
    timeFrame_(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

void GameSession::RunFor(double seconds) {
    // Rounds to the nearest whole frame: 0.5 s gives 30 frames, and less than half a frame gives
    // none.
    Step(static_cast<int>(std::lround(seconds / kFrame)));
}

SceneObject* GameSession::Find(std::string_view nameOrPath) const {
    for (SceneObject* root : engine_->GetWorld().Roots()) {
        if (SceneObject* found = FindPath(*root, nameOrPath)) return found;
    }
    return nullptr;
}

SceneObject* GameSession::FindUnder(SceneObject& root, std::string_view name) {
    // Nothing below an inactive object can be active, so its whole branch is skipped.
    if (!root.ActiveInHierarchy()) return nullptr;
    if (root.Name() == name) return &root;
    for (SceneObject* child : root.Children()) {
        if (SceneObject* found = FindUnder(*child, name)) return found;
    }
    return nullptr;
}

SceneObject* GameSession::FindIn(std::string_view panel, std::string_view name) const {
    // Only the first match for `panel` is searched, even if another open object has the same name.
    SceneObject* root = Find(panel);
    return root ? FindUnder(*root, name) : nullptr;
}

bool GameSession::TapButton(std::string_view panel, std::string_view name) {
    SceneObject* found = FindIn(panel, name);
    if (found) Tap(*found);
    // True says that the element was found and tapped, not that it reacted; when it is missing, no
    // frame runs.
    return found != nullptr;
}

bool GameSession::CloseAdvert() {
    SceneObject* close = Find("Card/Close");
    if (close) Tap(*close);
    return close != nullptr;
}

Vec2 GameSession::ScreenPosition(const SceneObject& element) {
    if (const auto* rect = element.GetComponent<RectLayout>()) {
        const std::array<Vec2, 4> corners = rect->WorldCorners();
        // Opposite corners average to the centre wherever the pivot lies: (100, 200) and (300,
        // 260) give (200, 230).
        return (corners[0] + corners[2]) * 0.5f;
    }
    // Without a layout the position is taken as pixels already. Objects on the play field need the
    // camera's projection first, as in FieldHands::OnScreen.
    const Vec3 at = element.GetTransform().Position();
    return {at.x, at.y};
}

// `kind` is a PointerKind passed as an int, since the header names no input types.
void GameSession::Inject(int kind, Vec2 at) {
    InputModule* input = engine_->Module<InputModule>();
    clock_->Advance(kFrame);
    input->PrepareFrame(clock_->Seconds());
    input->State().InjectPointer(static_cast<PointerKind>(kind), at);
    RunFrame();
}

void GameSession::InjectKey(int key) {
    InputModule* input = engine_->Module<InputModule>();
    clock_->Advance(kFrame);
    input->PrepareFrame(clock_->Seconds());
    input->State().InjectKey(static_cast<Key>(key));
    RunFrame();
}

void GameSession::Touch(int kind, Vec2 at, int touches) {
    InputModule* input = engine_->Module<InputModule>();
    clock_->Advance(kFrame);
    input->PrepareFrame(clock_->Seconds());
    input->State().InjectPointer(static_cast<PointerKind>(kind), at, touches);
    engine_->RunFrame(drawing_);
}

void GameSession::Back() {
    InjectKey(static_cast<int>(Key::Escape));
}

// Both the input state and the engine are told before the frame runs, so one frame sees both.
void GameSession::SetFocus(bool focused) {
    InputModule* input = engine_->Module<InputModule>();
    clock_->Advance(kFrame);
    input->PrepareFrame(clock_->Seconds());
    input->State().InjectFocus(focused);
    engine_->SetFocus(focused);
    engine_->RunFrame(drawing_);
}

void GameSession::Type(std::string_view text, bool enter) {
    // As a keyboard does: each character's key where the game knows one, and its text event.
    for (const char32_t character : Utf8::Decode(text)) {
        InputModule* input = engine_->Module<InputModule>();
        clock_->Advance(kFrame);
        input->PrepareFrame(clock_->Seconds());
        if (character == U' ') input->State().InjectKey(Key::Space);
        // Counts on the letter keys being consecutive: 'c' is Key::A + 2. Capitals and punctuation
        // send only their text event.
        if (character >= U'a' && character <= U'z')
            input->State().InjectKey(static_cast<Key>(static_cast<int>(Key::A) + (character - U'a')));
        if (character >= U'0' && character <= U'9')
            input->State().InjectKey(static_cast<Key>(static_cast<int>(Key::Num0) + (character - U'0')));
        input->State().InjectText(Utf8::Encode(std::u32string(1, character)));
        RunFrame();
    }
    // Return takes a frame of its own, so "ab" with `enter` lasts three frames.
    if (enter) InjectKey(static_cast<int>(Key::Return));
}

void GameSession::Press(Vec2 at) {
    Inject(static_cast<int>(PointerKind::Down), at);
}

void GameSession::MoveTo(Vec2 at) {
    Inject(static_cast<int>(PointerKind::Move), at);
}

void GameSession::Release(Vec2 at) {
    Inject(static_cast<int>(PointerKind::Up), at);
}

void GameSession::Tap(Vec2 at) {
    Press(at);
    Release(at);
}

// Lasts `frames` + 2 frames, with the last move already at `to`. From x 0 to 120 in 12 steps, each
// move covers 10 pixels; with 0 steps it is a press at `from` and a release at `to`.
void GameSession::Drag(Vec2 from, Vec2 to, int frames) {
    Press(from);
    for (int i = 1; i <= frames; ++i)
        MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
    Release(to);
}

}  // namespace velmora
