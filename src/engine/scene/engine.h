#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace velmora {

// A part of the engine with work in the frame: physics, animation, layout, audio, saving, drawing.
// Each phase runs for every module in the order they were added.
class EngineModule {
public:
    virtual ~EngineModule() = default;

    virtual void BeginFrame() {}  // input and finished requests
    virtual void FixedStep() {}   // after the fixed-step hooks
    virtual void Animate() {}     // after the routines
    virtual void LateFrame() {}   // after the late hooks
    virtual void Save() {}        // after destruction
    virtual void Draw() {}
    // Once, when the run ends, while the scene still stands: the last word of a service that
    // reports on it.
    virtual void Closing() {}
    // Folded into the engine's state hash: what this module simulates, bit for bit.
    virtual uint64_t StateHash() const { return 0; }
};

struct EngineSettings {
    std::unique_ptr<Clock> clock;  // the system clock when none is given
    uint64_t seed = 1;
    int screenWidth = 540;  // logical pixels, for the whole run
    int screenHeight = 960;
    Rect safeArea;  // the whole screen when empty
    std::filesystem::path dataFolder;
};

// Owns everything of one run. Constructing one resets every class-level static, so that a test can
// quit and restart the game in one process. Only one exists at a time.
class Engine {
public:
    explicit Engine(EngineSettings settings);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& Current();
    static bool Exists();

    World& GetWorld() { return *world_; }
    const FrameTimes& Times() const { return times_; }
    FrameTimes& MutableTimes() { return times_; }
    Clock& GetClock() { return *settings_.clock; }
    const EngineSettings& Settings() const { return settings_; }

    template <class T>
    T& AddModule(std::unique_ptr<T> module) {
        T& added = *module;
        modules_.push_back({typeid(T), std::move(module)});
        return added;
    }
    template <class T>
    T* Module() const {
        for (const auto& entry : modules_) {
            if (entry.type == typeid(T)) return static_cast<T*>(entry.module.get());
        }
        return nullptr;
    }

    // The scene's and the modules' state, bit for bit: the same seed and input give the same hash.
    uint64_t StateHash() const;

    // One whole frame, timed by the clock.
    void RunFrame(bool draw = true);
    // Focus and pause reach every component; losing focus also releases the pointer (input module).
    void SetFocus(bool focused);
    void SetPaused(bool paused);

private:
    struct ModuleEntry {
        std::type_index type;
        std::unique_ptr<EngineModule> module;
    };

    template <class Phase>
    void ForModules(Phase phase);
    void AdvanceTimes();

    EngineSettings settings_;
    FrameTimes times_;
    double lastClock_ = 0;
    std::vector<ModuleEntry> modules_;
    std::unique_ptr<World> world_;
};

// The screen of the run, in logical pixels (origin bottom left).
namespace Screen {

int Width();
int Height();
Rect SafeArea();

}  // namespace Screen
}  // namespace velmora
