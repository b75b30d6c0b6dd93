#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "common/text/text_parsing.h"
#include "content/settings/settings_asset.h"
#include "core/component/my_behaviour.h"
#include "engine/base/run_static.h"
#include "engine/scene/delegate.h"
#include "platform/analytics/analytics_sdk.h"
#include "platform/native/java_bridge.h"

namespace velmora {

// The publisher's framework class, reached through the Java bridge with one text argument.
class Engine2Android : public MyBehaviour {
public:
    static constexpr std::string_view kClass = "com.tarnwell.sdk.framework.AndroidFun";
    static inline RunStatic<bool> isLoading{false};
    static inline RunStatic<bool> Afun{false};  // the class was found

    // Calls the method named by "fun" with the other entries as dictionary text; a static call when
    // "static" is among them (it does not travel). Without "fun": nothing.
    static void Send(StringDictionary dic);
    static void StaticCall(std::string_view fun, std::string_view s1);
    static void Call(std::string_view fun, std::string_view s1);
    // Looks the class up once; a failed lookup is not tried again.
    static void Loading();
    // A static field of the class as text; nothing when it has none.
    static std::optional<std::string> Get(std::string_view name);
    // The same read as a number or a truth value; nothing when the text is not one.
    template <class T>
    static std::optional<T> Get(std::string_view name) {
        const std::optional<std::string> text = Get(name);
        if (!text) return std::nullopt;
        if constexpr (std::is_same_v<T, std::string>) {
            return text;
        } else if constexpr (std::is_same_v<T, bool>) {
            if (*text == "true") return true;
            if (*text == "false") return false;
            return std::nullopt;
        } else {
            T value{};
            const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
            if (error != std::errc() || end != text->data() + text->size()) return std::nullopt;
            return value;
        }
    }
};

struct QXUtilsDelegate {
    Delegate<void(std::string)> OnATTTrackDelegate;
};

// The publisher bootstrap: the scene object "QXUtils" that Java calls back with the tracking
// consent status.
class QXUtils : public MyBehaviour, public JavaReceiver {
public:
    static QXUtilsDelegate& Delegate() { return *delegate_; }

    static void Initialize();
    void TrackATT(const std::string& status);
    // The map as a Java JSON object; nothing (with an error line) when it cannot be made.
    static std::shared_ptr<const JavaObject> ConvertDictionaryToJsonObject(const AnalyticsProperties& map);

    void OnJavaMessage(std::string_view method, const std::string& text) override;

private:
    static inline RunStatic<QXUtilsDelegate> delegate_;
};

struct AppsflyerConvertionDelegate {
    velmora::Delegate<void(std::string)> OnConversionDataSuccess;
    velmora::Delegate<void(std::string)> OnConversionDataFail;
    velmora::Delegate<void(std::string)> OnAppOpenAttribution;
    velmora::Delegate<void(std::string)> OnAppOpenAttributionFailure;
};

// The attribution account: a settings asset of the built-in resources, so that it holds before any
// catalogue. Both keys are empty until the content supplies them.
class AppsflyerSetting : public SettingsAsset<AppsflyerSetting> {
public:
    static constexpr std::string_view kAssetName = "AppsflyerSetting";
    static constexpr bool kBuiltIn = true;

    std::string AppKey;
    std::string AppleID;  // not used on Android

    static void Fields(SettingsFields<AppsflyerSetting>& fields);
};

// The install-attribution wrapper: the scene object "AppsflyerSDK" receives the conversion data.
class AppsflyerSDK : public MyBehaviour, public JavaReceiver {
public:
    // The attribution class, as the bridge names it.
    static constexpr std::string_view AppsflyerAndroid = "com.tarnwell.sdk.appsflyer.AppsflyerSDK";
    static inline RunStatic<std::optional<AppsflyerConvertionDelegate>> _convertionDelegate;

    static void Initialize(AppsflyerConvertionDelegate d);
    static void SetCustomerUserId(std::string_view id);
    static void SendEvent(std::string_view eventName, const AnalyticsProperties& eventValues);
    // Java's instance method with the arguments; its answer as text.
    static std::string CallAndroidFunc(std::string_view method, const JavaArguments& args = {});

    void OnConversionDataSuccess(const std::string& text);
    void OnConversionDataFail(const std::string& text);
    void OnAppOpenAttribution(const std::string& text);
    void OnAppOpenAttributionFailure(const std::string& text);
    void OnJavaMessage(std::string_view method, const std::string& text) override;
};

struct FBUserInfo {
    std::string Name;
    std::string Status;
};
struct FBFriendsInfo {
    std::string Data;
    std::string Status;
};
// The social account, a settings asset of the catalogue; nothing reads it.
class FacebookSetting : public SettingsAsset<FacebookSetting> {
public:
    static constexpr std::string_view kAssetName = "FacebookSetting";
    static constexpr bool kBuiltIn = false;

    std::string AppID;

    static void Fields(SettingsFields<FacebookSetting>& fields);
};

// The social wrapper: the scene object "FacebookSDK" receives the answers. Each kind of request
// keeps at most one callback: a new request replaces an unanswered one, an answer clears it. An
// answer whose JSON cannot be read is dropped with an error line, and its callback with it.
class FacebookSDK : public MyBehaviour, public JavaReceiver {
public:
    // The social class, as the bridge names it.
    static constexpr std::string_view FacebookAndroid = "com.tarnwell.sdk.facebook.FacebookSDK";
    static inline RunStatic<Delegate<void(FBUserInfo)>> _onCompleteUserInfoDelegate;
    static inline RunStatic<Delegate<void(std::string)>> _onCompleteLoginDelegate;
    static inline RunStatic<Delegate<void(FBFriendsInfo)>> _onCompleteFriendsDelegate;
    static inline RunStatic<Delegate<void(std::string)>> _onCompleteShareDelegate;

    static void Initialize();
    static void LogAppEvent(std::string_view eventName);
    static void LogAppEvent(std::string_view eventName, const AnalyticsProperties& properties);
    static void LogAppEvent(std::string_view eventName, double valueToSum,
                            const AnalyticsProperties& properties);
    static void Login(Delegate<void(std::string)> callback);
    static void getUserInfo(Delegate<void(FBUserInfo)> callback);
    static std::string GetUserID();
    static void AutoLogin();
    static void Logout();
    static void GetFriends(Delegate<void(FBFriendsInfo)> callback);
    static void ShareLink(std::string_view linkUrl, std::string_view quote,
                          Delegate<void(std::string)> callback);
    static std::string CallAndroidFunc(std::string_view method, const JavaArguments& args = {});

    void OnCompleteLogin(const std::string& channel);
    void OnGetUserInfo(const std::string& msg);
    void OnGetFriends(const std::string& msg);
    void OnShare(const std::string& msg);
    void OnJavaMessage(std::string_view method, const std::string& text) override;
};

class AppConfig : public MyBehaviour {
public:
    static inline Ref<AppConfig> getInstance;
    void OnAwake() override { getInstance = this; }
    // 500 while an `AppConfig` exists, else 1.
    static int Static_LuckGold() { return getInstance ? 500 : 1; }
};

// The phone's back key closes the object it sits on.
class GameExitManager : public MyBehaviour {
public:
    void OnUpdate() override;
};

}  // namespace velmora
