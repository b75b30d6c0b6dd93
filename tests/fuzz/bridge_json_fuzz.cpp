// The texts that Java hands the game's receivers: the social answers, read as JSON, the install
// attribution's conversion data and the consent status; and the game's own maps made into Java's JSON
// objects, whatever their texts hold.

#include <fuzzer/FuzzedDataProvider.h>

#include <memory>
#include <string>

#include "engine/host/input_module.h"
#include "engine/host/preferences.h"
#include "engine/ui/ui_module.h"
#include "platform/analytics/log_event.h"
#include "platform/native/local_java_side.h"
#include "platform/native/publisher_sdk.h"
#include "platform/platform_components.h"
#include "tests/engine/ui/ui_fixture.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_engine.h"
#include "ui/loading/panel_loading.h"

namespace velmora {
namespace {

struct Game {
    Game() {
        RegisterUiComponents();
        engine.Get().AddModule(std::make_unique<PreferencesModule>(folder.Path()));
        engine.Get().AddModule(std::make_unique<UiModule>(input, std::make_unique<FixedAdvanceText>()));
        RegisterPlatformComponents();
        AddLocalPlatform(engine.Get(), folder.Path());
        QXUtils::Initialize();
        QXUtils::Delegate().OnATTTrackDelegate = [](std::string status) {
            LogEvent::I().Track("").Add("AttActive", status).UserSet();
        };
        AppsflyerConvertionDelegate conversion;
        conversion.OnConversionDataSuccess = [](std::string text) {
            PanelLoading::OnConversionDataSuccess(text);
        };
        AppsflyerSDK::Initialize(conversion);
        FacebookSDK::Initialize();
        engine.Run();
    }

    TempFolder folder;
    TestEngine engine;
    InputModule& inputModule = engine.Get().AddModule(std::make_unique<InputModule>());
    InputState& input = inputModule.State();
};

Game& TheGame() {
    static Game* game = new Game;
    return *game;
}

}  // namespace
}  // namespace velmora

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    velmora::fuzz::QuietLog();
    velmora::TheGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace velmora;
    Game& game = TheGame();
    const std::string text = fuzz::Text(data, size);

    FacebookSDK::getUserInfo([](FBUserInfo) {});
    DeliverJavaMessage("FacebookSDK", "OnGetUserInfo", text);
    FUZZ_EXPECT(!*FacebookSDK::_onCompleteUserInfoDelegate, "an answer clears its callback");
    FacebookSDK::GetFriends([](FBFriendsInfo) {});
    DeliverJavaMessage("FacebookSDK", "OnGetFriends", text);
    FUZZ_EXPECT(!*FacebookSDK::_onCompleteFriendsDelegate, "an answer clears its callback");
    DeliverJavaMessage("AppsflyerSDK", "OnConversionDataSuccess", text);
    DeliverJavaMessage("QXUtils", "TrackATT", text);

    // Event values are the game's own, but their texts may come from anywhere.
    FuzzedDataProvider input(data, size);
    AnalyticsProperties properties;
    properties[input.ConsumeRandomLengthString(12)] = input.ConsumeRandomLengthString(24);
    properties["number"] = input.ConsumeFloatingPoint<double>();
    FUZZ_EXPECT(QXUtils::ConvertDictionaryToJsonObject(properties) != nullptr, "every map becomes an object");

    // The frame's end writes what the analytics kept.
    game.inputModule.PrepareFrame(0);
    game.engine.Run();
    return 0;
}
