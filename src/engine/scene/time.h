#pragma once

#include <cstdint>

namespace velmora {

// Where the engine reads the passing of real time. Tests and the test player hand in a manual one.
class Clock {
public:
    virtual ~Clock() = default;
    // Seconds from any fixed moment; never decreasing.
    virtual double Seconds() = 0;
};

class SystemClock final : public Clock {
public:
    double Seconds() override;
};

class ManualClock final : public Clock {
public:
    double Seconds() override { return seconds_; }
    void Advance(double seconds) { seconds_ += seconds; }

private:
    double seconds_ = 0;
};

// The frame's times, as the running engine keeps them.
struct FrameTimes {
    static constexpr float kFixedStep = 0.02f;
    // Scaled time never advances more than this in one frame.
    static constexpr float kMaximumStep = 1.0f / 3;

    double time = 0;  // scaled seconds since the start
    double unscaledTime = 0;
    double fixedTime = 0;  // scaled time of the last fixed step
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    int64_t frameCount = 0;
    int targetFrameRate = -1;  // frames a second; -1: as fast as the display allows
    bool inFixedStep = false;
};

// The running engine's times. Reading them with no engine gives zeros.
namespace Time {

float DeltaTime();  // scaled; the fixed step inside fixed-step hooks
float UnscaledDeltaTime();
double Now();  // scaled seconds since the start
double UnscaledNow();
float TimeScale();
// Negative and NaN scales count as 0.
void SetTimeScale(float scale);
float FixedDeltaTime();
int64_t FrameCount();
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

}  // namespace Time
}  // namespace velmora
