#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/timing/delay_function.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_engine.h"

namespace velmora {

// An engine with a timer hub and one object to animate. Frames last 1/16 s unless a test says
// otherwise: binary fractions keep the clocks exact.
class AniTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 16;

    void Frames(int count, double seconds = kFrame) { engine.Run(count, seconds); }
    // A callback that notes `what` with the frame it came in ("done@4").
    Delegate<void()> Noting(std::string what) {
        return [this, what] { calls.push_back(what + "@" + std::to_string(Time::FrameCount())); };
    }
    template <class T>
    int Count(const SceneObject& object) const {
        return static_cast<int>(object.GetComponents<T>().size());
    }

    LogCapture log;
    TestEngine engine{1080, 1920};
    World& world = engine.GetWorld();
    DelayFunction& hub = *DelayFunction::i();
    SceneObject& go = world.CreateObject("go");
    std::vector<std::string> calls;
};

}  // namespace velmora
