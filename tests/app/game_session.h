#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace velmora {

class Renderer;
class TempFolder;

// Save-store values by property name ("Gold", "LevelIndex"), written under the game's own keys.
using SaveValues = std::map<std::string, int>;

// The whole game, started headless on a manual clock with the built content and its own data folder
// (or a given one, to start again on a kept save), with the main scene loaded. Time passes only when
// the test steps it; the player acts through pointer events at screen positions, as a person does.
// One session lives at a time, as one engine does.
class GameSession {
public:
    struct Settings {
        int width = 1080;
        int height = 1920;
        Rect safeArea;                     // the whole screen when empty
        std::filesystem::path dataFolder;  // a new temporary one when empty
        Renderer* renderer = nullptr;      // draws the frames when given
        bool debug = false;                // as the command line's --debug
        std::string timeServer;            // as the command line's --time-server
        std::string contentServer;         // as the command line's --content-server: the update screen first
        uint64_t seed = 1;                 // the game's random draws, fixed so that a run can be repeated
        // Builds the draw list of every frame even without a renderer, as the game's frames do.
        bool drawList = false;
        // Told the wall-clock seconds each frame took, when given (for benchmarks).
        std::function<void(double)> timeFrame;
        // Handed the game's mixed sound of each frame (interleaved stereo at the mixer's rate), when
        // given; otherwise the sounds only run their course unheard.
        std::function<void(std::span<const float>)> hear;
    };

    // Writes `values` into the save in `folder`, with the first launch's direct entry into level 1
    // turned off, so that a game started there opens its main menu unless `values` say otherwise.
    static void WriteSave(const std::filesystem::path& folder, const SaveValues& values);

    explicit GameSession(Settings settings);
    GameSession() : GameSession(Settings{}) {}
    ~GameSession();

    Engine& GetEngine() { return *engine_; }
    World& GetWorld() { return engine_->GetWorld(); }
    const std::filesystem::path& DataFolder() const { return dataFolder_; }

    // Frames of 1/60 s.
    void Step(int frames = 1);
    // One frame that took `seconds`, as on a slow machine.
    void StepSlow(double seconds);
    // With a renderer, whether frames are drawn (they are from the start).
    void SetDrawing(bool drawing) { drawing_ = drawing && hasRenderer_; }
    void RunFor(double seconds);

    // The first active object of that name, or "/"-separated path from one, anywhere in the scene.
    SceneObject* Find(std::string_view nameOrPath) const;
    // The first active descendant of `root` (or `root` itself) named `name`.
    static SceneObject* FindUnder(SceneObject& root, std::string_view name);
    // The active element `name` inside the open object `panel` (a name or a path), or null.
    SceneObject* FindIn(std::string_view panel, std::string_view name) const;
    // The first live T in the scene.
    template <class T>
    T* Component() const {
        const std::vector<T*> all = engine_->GetWorld().FindAll<T>(false);
        return all.empty() ? nullptr : all.front();
    }
    // The centre of an interface element on the screen, in pixels with the origin at the bottom left.
    static Vec2 ScreenPosition(const SceneObject& element);

    // Pointer events, each in a frame of its own.
    void Press(Vec2 at);
    void MoveTo(Vec2 at);
    void Release(Vec2 at);
    void Tap(Vec2 at);
    void Tap(const SceneObject& element) { Tap(ScreenPosition(element)); }
    // Taps the element `name` of the open object `panel`; false when either is missing.
    bool TapButton(std::string_view panel, std::string_view name);
    // Whether a full-screen advertisement card covers the game.
    bool AdvertShows() const { return Find("AdCard") != nullptr; }
    // Taps the close button of the advertisement card, as a person does; false when none shows.
    bool CloseAdvert();
    // Presses at `from`, moves to `to` in `frames` even steps, and releases there.
    void Drag(Vec2 from, Vec2 to, int frames = 12);
    // Types `text` one character a frame, as a keyboard does (the key where the game has one, and the
    // text event), then Return when `enter`.
    void Type(std::string_view text, bool enter = true);
    // One pointer event with `touches` fingers on the screen after it, in a frame of its own.
    void Touch(int kind, Vec2 at, int touches);
    // The back key, in a frame of its own.
    void Back();
    // The window loses or gains focus, as the window's events tell it, in a frame of its own.
    void SetFocus(bool focused);
    // Moves the clock on by `seconds` at once, as a device asleep or a stalled process does; the next
    // frame sees the whole gap.
    void JumpClock(double seconds) { clock_->Advance(seconds); }

private:
    void RunFrame();
    void Inject(int kind, Vec2 at);
    void InjectKey(int key);

    std::unique_ptr<TempFolder> ownFolder_;
    std::filesystem::path dataFolder_;
    ManualClock* clock_ = nullptr;
    std::unique_ptr<Engine> engine_;
    bool hasRenderer_ = false;
    bool drawing_ = false;
    std::function<void(double)> timeFrame_;
};

}  // namespace velmora
