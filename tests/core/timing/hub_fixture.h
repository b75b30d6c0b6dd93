#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/timing/delay_function.h"
#include "engine/scene/time.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_engine.h"

namespace velmora {

// Notes every call with the frame it came in ("tick@3"), so a test can read order and timing at once.
class HubProbe : public Component {
public:
    std::vector<std::string>* journal = nullptr;
    std::string name;  // put before every note
    std::vector<float> values;
    std::function<void()> onTick;
    std::function<void()> onEnd;

    void Tick() {
        Note("tick");
        if (onTick) onTick();
    }
    void Other() { Note("other"); }
    void End() {
        Note("end");
        if (onEnd) onEnd();
    }
    void Index(int index) { Note("i" + std::to_string(index)); }
    void Value(float value) { values.push_back(value); }
    void Note(const std::string& what) {
        journal->push_back(name + what + "@" + std::to_string(Time::FrameCount()));
    }

    DelayFunction::VoidDelegate TickCall() { return {this, &HubProbe::Tick}; }
    DelayFunction::VoidDelegate OtherCall() { return {this, &HubProbe::Other}; }
    DelayFunction::VoidDelegate EndCall() { return {this, &HubProbe::End}; }
    DelayFunction::IntDelegate IndexCall() { return {this, &HubProbe::Index}; }
    DelayFunction::FloatDelegate ValueCall() { return {this, &HubProbe::Value}; }
};

using Journal = std::vector<std::string>;

// An engine with a hub, a probe on an object of its own, and a separate owner object. Frames last a
// quarter second unless a test says otherwise: binary fractions keep the clocks exact.
class HubTest : public testing::Test {
protected:
    void Frames(int count, double seconds = 0.25) { engine.Run(count, seconds); }
    // A lambda callback that notes `what`; each call makes a callback of its own.
    DelayFunction::VoidDelegate Noting(std::string what) {
        return [this, what] { probe.Note(what); };
    }

    LogCapture log;
    TestEngine engine;
    World& world = engine.GetWorld();
    DelayFunction& hub = *DelayFunction::i();
    Journal journal;
    HubProbe& probe = MakeProbe();
    SceneObject& ownerObject = world.CreateObject("owner");
    Ref<SceneObject> owner{ownerObject};

private:
    HubProbe& MakeProbe() {
        HubProbe& made = world.CreateObject("probe").AddComponent<HubProbe>();
        made.journal = &journal;
        return made;
    }
};

}  // namespace velmora
