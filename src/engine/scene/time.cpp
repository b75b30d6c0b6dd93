/*
 * Gives static access to the running engine's frame times. Readers go through one lookup that
 * yields null without an engine and then return a neutral value, such as 0 for times and 1 for the
 * time scale; setters then do nothing. During a fixed step, DeltaTime and Now switch to the fixed
 * values, while the unscaled readers do not.
 */
#include "engine/scene/time.h"

#include <chrono>
#include <cmath>

#include "engine/scene/engine.h"

namespace velmora {

double SystemClock::Seconds() {
    using namespace std::chrono;
    // The steady clock never runs backwards, but its starting point is arbitrary, so only
    // differences between readings mean anything.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

namespace {

const FrameTimes* Times() {
    return Engine::Exists() ? &Engine::Current().Times() : nullptr;
}

}  // namespace

float Time::DeltaTime() {
    const FrameTimes* times = Times();
    if (!times) return 0;
    return times->inFixedStep ? FrameTimes::kFixedStep : times->deltaTime;
}

float Time::UnscaledDeltaTime() {
    const FrameTimes* times = Times();
    return times ? times->unscaledDeltaTime : 0;
}

double Time::Now() {
    const FrameTimes* times = Times();
    if (!times) return 0;
    return times->inFixedStep ? times->fixedTime : times->time;
}

double Time::UnscaledNow() {
    const FrameTimes* times = Times();
    return times ? times->unscaledTime : 0;
}

float Time::TimeScale() {
    const FrameTimes* times = Times();
    return times ? times->timeScale : 1;
}

void Time::SetTimeScale(float scale) {
    if (!Engine::Exists()) return;
    // NaN needs its own test because it compares false with 0; both NaN and negative scales become
    // 0, which stops scaled time.
    Engine::Current().MutableTimes().timeScale = std::isnan(scale) || scale < 0 ? 0 : scale;
}

float Time::FixedDeltaTime() {
    return FrameTimes::kFixedStep;
}

int64_t Time::FrameCount() {
    const FrameTimes* times = Times();
    return times ? times->frameCount : 0;
}

int Time::TargetFrameRate() {
    const FrameTimes* times = Times();
    return times ? times->targetFrameRate : -1;
}

void Time::SetTargetFrameRate(int framesPerSecond) {
    if (Engine::Exists()) Engine::Current().MutableTimes().targetFrameRate = framesPerSecond;
}

}  // namespace velmora
