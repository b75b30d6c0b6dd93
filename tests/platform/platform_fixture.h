/*
 * Gives each platform test its own engine, temporary folder and log capture, with the local
 * analytics, Java and advert services already installed. Tests act through Frames, Pointer and
 * Click, then read the results back through Records, Events and JavaCalls. The members are built
 * in the order they are declared, before the constructor body runs, so the body can rely on the
 * folder, the engine and the input module.
 */
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/host/input_module.h"
#include "engine/host/preferences.h"
#include "engine/input/input_state.h"
#include "engine/ui/ui_module.h"
#include "platform/ads/local_ad_network.h"
#include "platform/analytics/local_analytics.h"
#include "platform/game_link.h"
#include "platform/native/local_java_side.h"
#include "platform/platform_components.h"
#include "platform/platform_module.h"
#include "tests/engine/ui/ui_fixture.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_engine.h"

namespace velmora {

using Json = nlohmann::ordered_json;

// A run with a preference store, the interface and the three local services in a folder of its own.
class PlatformTest : public testing::Test {
protected:
    PlatformTest() {
        RegisterUiComponents();
        engine.Get().AddModule(std::make_unique<PreferencesModule>(folder.Path()));
        engine.Get().AddModule(std::make_unique<UiModule>(input, std::make_unique<FixedAdvanceText>()));
        RegisterPlatformComponents();
        AddLocalPlatform(engine.Get(), folder.Path());
        // These look-ups must follow AddLocalPlatform. The pointers do not own the services, and a
        // cast gives null if another implementation is installed.
        analytics = dynamic_cast<LocalAnalytics*>(Platform::Analytics());
        java = dynamic_cast<LocalJavaSide*>(Platform::Java());
        ads = dynamic_cast<LocalAdNetwork*>(Platform::Ads());
    }

    void Frames(int count = 1, double seconds = 1.0 / 60) {
        for (int i = 0; i < count; ++i) {
            inputModule->PrepareFrame(0);
            engine.Run(1, seconds);
        }
    }
    // The event goes in after PrepareFrame and before the run, so it belongs to the frame that run
    // handles.
    void Pointer(PointerKind kind, Vec2 at) {
        inputModule->PrepareFrame(0);
        input.InjectPointer(kind, at);
        engine.Run();
    }
    // Press and release fall in two separate frames.
    void Click(Vec2 at) {
        Pointer(PointerKind::Down, at);
        Pointer(PointerKind::Up, at);
    }

    // Every record written so far, after the frame's end has stored them.
    std::vector<Json> Records() {
        // Records still held back would be missing from the file without this flush.
        analytics->Flush();
        std::vector<Json> records;
        std::ifstream in(analytics->FilePath());
        for (std::string line; std::getline(in, line);) records.push_back(Json::parse(line));
        return records;
    }
    // The events of that name, in order.
    std::vector<Json> Events(std::string_view name) {
        std::vector<Json> found;
        for (const Json& record : Records()) {
            // The contains test has to come first: reading a missing key of a const Json through
            // [] is not allowed.
            if (record.contains("event") && record["event"] == name) found.push_back(record["properties"]);
        }
        return found;
    }
    // The keys of an event's properties that the game added (the dynamic ones follow them).
    static std::vector<std::string> Keys(const Json& properties) {
        // Relies on ordered_json keeping insertion order. Properties a, b, level_Max, c give a and
        // b; without level_Max the result is every key.
        std::vector<std::string> keys;
        for (const auto& [key, value] : properties.items()) {
            if (key == "level_Max") break;
            keys.push_back(key);
        }
        return keys;
    }
    // The Java calls of a method, in order.
    std::vector<LocalJavaSide::CallRecord> JavaCalls(std::string_view method) const {
        // Returns copies, so a test may keep them while further calls are recorded. Calls that the
        // Java side has already dropped from memory are not found.
        std::vector<LocalJavaSide::CallRecord> found;
        for (const auto& call : java->Calls()) {
            if (call.method == method) found.push_back(call);
        }
        return found;
    }

    // Declared first and therefore destroyed last, after the engine and the modules it holds.
    TempFolder folder;
    LogCapture log;
    TestEngine engine;
    World& world = engine.GetWorld();
    InputModule* inputModule = &engine.Get().AddModule(std::make_unique<InputModule>());
    InputState& input = inputModule->State();
    LocalAnalytics* analytics = nullptr;
    LocalJavaSide* java = nullptr;
    LocalAdNetwork* ads = nullptr;
};

}  // namespace velmora
