/*
 * Runs one game at a time, with the world and the modules taking turns in a fixed order within
 * each frame. The clock feeds scaled time, which decides how many fixed steps a frame runs before
 * its ordinary update. A pointer to the running engine serves `Current()` and the screen
 * functions.
 */
#include "engine/scene/engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/random.h"
#include "engine/base/run_static.h"

namespace velmora {
namespace {

constinit Engine* current = nullptr;

}  // namespace

Engine::Engine(EngineSettings settings) : settings_(std::move(settings)) {
    // Checked before anything is reset, so a refused second engine leaves the statics of the
    // running one untouched.
    if (current) throw std::logic_error("only one engine may run at a time");
    if (!settings_.clock) settings_.clock = std::make_unique<SystemClock>();
    if (settings_.safeArea.width <= 0 || settings_.safeArea.height <= 0) {
        settings_.safeArea = {0, 0, static_cast<float>(settings_.screenWidth),
                              static_cast<float>(settings_.screenHeight)};
    }
    RunStaticBase::ResetAll();
    Random::Seed(settings_.seed);
    current = this;
    lastClock_ = settings_.clock->Seconds();
    world_ = std::make_unique<World>();
}

Engine::~Engine() {
    for (const ModuleEntry& entry : modules_) entry.module->Closing();
    // The scene goes first: its destruction hooks may still use the modules.
    world_.reset();
    while (!modules_.empty()) modules_.pop_back();
    // Cleared only now, so that destructors of the world and the modules can still call
    // `Engine::Current()`.
    current = nullptr;
    RunStaticBase::ResetAll();
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("no engine is running");
    return *current;
}

bool Engine::Exists() {
    return current != nullptr;
}

template <class Phase>
void Engine::ForModules(Phase phase) {
    // By index, with the size read anew: a phase may add a module, which then runs in this same
    // phase.
    for (size_t i = 0; i < modules_.size(); ++i) phase(*modules_[i].module);
}

void Engine::AdvanceTimes() {
    const double now = settings_.clock->Seconds();
    // A clock that steps back from 10 to 9 counts as 0 elapsed; a next reading of 9.5 then gives
    // 0.5.
    const double elapsed = std::max(0.0, now - lastClock_);
    lastClock_ = now;
    times_.unscaledDeltaTime = static_cast<float>(elapsed);
    times_.unscaledTime += elapsed;
    // The cap comes before the scale, so at a scale of 2 a long frame advances by twice
    // `kMaximumStep`; unscaled time is not capped.
    times_.deltaTime = std::min(static_cast<float>(elapsed), FrameTimes::kMaximumStep) * times_.timeScale;
    times_.time += times_.deltaTime;
    ++times_.frameCount;
}

void Engine::RunFrame(bool draw) {
    AdvanceTimes();
    ForModules([](EngineModule& module) { module.BeginFrame(); });
    world_->RunFirstFrameHooks();
    // Steps in scaled time; a step belongs to the frame in which its moment has passed.
    while (times_.fixedTime + FrameTimes::kFixedStep <= times_.time + 1e-9) {
        // With scaled time 2.5 steps ahead, two steps run and the half waits for a later frame;
        // the 1e-9 absorbs rounding at an exact boundary.
        times_.fixedTime += FrameTimes::kFixedStep;
        times_.inFixedStep = true;
        world_->FixedUpdate();
        ForModules([](EngineModule& module) { module.FixedStep(); });
        world_->StepRoutines(true);
        times_.inFixedStep = false;
    }
    world_->Update();
    world_->StepRoutines(false);
    ForModules([](EngineModule& module) { module.Animate(); });
    world_->LateUpdate();
    ForModules([](EngineModule& module) { module.LateFrame(); });
    world_->EndFrame();
    ForModules([](EngineModule& module) { module.Save(); });
    if (draw) ForModules([](EngineModule& module) { module.Draw(); });
}

uint64_t Engine::StateHash() const {
    uint64_t hash = world_->StateHash();
    // Multiplying after each XOR makes the order of the modules count.
    for (const ModuleEntry& entry : modules_) hash = (hash ^ entry.module->StateHash()) * 0x100000001b3ull;
    return hash;
}

void Engine::SetFocus(bool focused) {
    world_->SendApplicationFocus(focused);
}

void Engine::SetPaused(bool paused) {
    world_->SendApplicationPause(paused);
}

int Screen::Width() {
    return Engine::Exists() ? Engine::Current().Settings().screenWidth : 0;
}

int Screen::Height() {
    return Engine::Exists() ? Engine::Current().Settings().screenHeight : 0;
}

Rect Screen::SafeArea() {
    return Engine::Exists() ? Engine::Current().Settings().safeArea : Rect{};
}

}  // namespace velmora
