/*
 * Carries the game's calls to Java classes through the bridge and brings Java's answers back to
 * C++ callbacks. Outgoing calls look up `Platform::Java()` each time; without a bridge they do
 * nothing or give an empty result. Answers arrive at `OnJavaMessage` of the receiver objects made
 * by the `Initialize` methods, which picks a handler by method name. Requests are static and
 * answers land on an instance, so the callbacks pass between them through run statics, stored
 * before the Java call goes out.
 */
#include "platform/native/publisher_sdk.h"

#include <nlohmann/json.hpp>

#include "common/text/dictionary_text.h"
#include "core/log/my_debug.h"
#include "engine/base/log.h"
#include "engine/host/input_module.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "platform/analytics/properties_json.h"
#include "platform/game_link.h"
#include "platform/platform_module.h"
#include "platform/platform_settings.h"

namespace velmora {

namespace {

constexpr std::string_view kJsonObject = "org.json.JSONObject";

// A receiver object that lives for the rest of the run, announced to the Java side.
template <class T>
void MakeReceiver(std::string_view name) {
    World& world = World::Current();
    SceneObject& object = world.CreateObject(std::string(name));
    object.AddComponent<T>();
    world.KeepAcrossLoads(object);
    // Announced last, so that the component exists and the object outlasts scene loads before Java
    // hears the name.
    if (JavaBridge* java = Platform::Java()) java->ReceiverReady(name);
}

// The last argument is true here, where the answer is used, and false in `Engine2Android::Call`,
// which drops it. Without a bridge the result is "", which a caller cannot tell from an empty
// answer.
std::string CallInstance(std::string_view className, std::string_view method, const JavaArguments& args) {
    JavaBridge* java = Platform::Java();
    return java ? java->Call(className, method, args, true) : "";
}

// Takes the pending callback out of its slot, so that an answer clears it even if it throws.
template <class D>
D Take(RunStatic<D>& slot) {
    // A moved-from value is unspecified, hence the explicit reset of the slot. Both happen before
    // the caller invokes the callback: a login callback that calls `Login` again stores its new
    // callback in an empty slot, and nothing clears it afterwards.
    D taken = std::move(*slot);
    *slot = D{};
    return taken;
}

std::optional<nlohmann::json> ReadAnswer(std::string_view what, const std::string& msg) {
    // The false turns exceptions off, so malformed text yields a discarded value. Valid JSON that
    // is no object, such as [1,2], is refused as well, because `Member` looks entries up by name.
    nlohmann::json parsed = nlohmann::json::parse(msg, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        Log::Error("FacebookSDK: the " + std::string(what) + " answer is not a JSON object");
        return std::nullopt;
    }
    return parsed;
}

// A missing entry gives "", a string comes without its quotes, and other values come as JSON text:
// 1 gives "1", null gives "null".
std::string Member(const nlohmann::json& object, const char* name) {
    const auto found = object.find(name);
    if (found == object.end()) return "";
    return found->is_string() ? found->get<std::string>() : found->dump();
}

}  // namespace

// --- Engine2Android ---

void Engine2Android::Send(StringDictionary dic) {
    if (!dic.contains("fun")) return;
    // A copy, since the entry is erased next to keep the name out of the text that travels.
    const std::string fun = dic.at("fun");
    dic.erase("fun");
    // Erasing tells whether the entry was there, and its value is not looked at: fun=Show,
    // static=false, id=3 still makes a static call of Show, with id alone in the text.
    if (dic.erase("static") == 1) {
        StaticCall(fun, Commonfun::DictionaryToString(dic));
    } else {
        Call(fun, Commonfun::DictionaryToString(dic));
    }
}

void Engine2Android::StaticCall(std::string_view fun, std::string_view s1) {
    // Must come before `Afun` is read, because the first call sets it. The log line below is
    // written even when no call follows.
    Loading();
    MyDebug::LogRed(std::string(fun) + " " + std::string(s1));
    if (JavaBridge* java = Platform::Java(); java && *Afun) java->CallStatic(kClass, fun, {std::string(s1)});
}

void Engine2Android::Call(std::string_view fun, std::string_view s1) {
    Loading();
    MyDebug::LogRed(std::string(fun) + " " + std::string(s1));
    if (JavaBridge* java = Platform::Java(); java && *Afun) java->Call(kClass, fun, {std::string(s1)}, false);
}

void Engine2Android::Loading() {
    if (*isLoading) return;
    // Set before the lookup and never taken back here: it means the lookup was made, not that it
    // succeeded. A missing bridge counts as a failed lookup too, so a first call made before the
    // platform module exists leaves the later ones without effect.
    isLoading = true;
    JavaBridge* java = Platform::Java();
    Afun = java && java->HasClass(kClass);
    if (*Afun) {
        MyDebug::LogGreen("com.tarnwell.sdk.framework.AndroidFun => 加载成功");
    } else {
        MyDebug::LogRed("com.tarnwell.sdk.framework.AndroidFun => 加载失败");
    }
}

std::optional<std::string> Engine2Android::Get(std::string_view name) {
    Loading();
    JavaBridge* java = Platform::Java();
    // Nothing also without a bridge or the class. The typed `Get` parses this text whole: as an
    // int, "12" gives 12 and "12x" gives nothing.
    return java && *Afun ? java->GetStatic(kClass, name) : std::nullopt;
}

// --- QXUtils ---

void QXUtils::Initialize() {
    MakeReceiver<QXUtils>("QXUtils");
}

void QXUtils::TrackATT(const std::string& status) {
    // Inside this class `Delegate` is the static accessor, which hides the template of the same
    // name.
    Delegate().OnATTTrackDelegate(status);
}

void QXUtils::OnJavaMessage(std::string_view method, const std::string& text) {
    if (method == "TrackATT") TrackATT(text);
}

std::shared_ptr<const JavaObject> QXUtils::ConvertDictionaryToJsonObject(const AnalyticsProperties& map) {
    // Made an object explicitly, because a default JSON value is null and would be written as
    // "null" instead of "{}" for an empty map.
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    AppendProperties(object, map);
    std::string text;
    try {
        // Compact, with non-ASCII characters left unescaped. The replace handler puts U+FFFD in
        // place of invalid UTF-8, where the default handler would throw and lose the whole object.
        text = object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    } catch (const std::exception& failure) {
        Log::Error(std::string("ConvertDictionaryToJsonObject: ") + failure.what());
        return nullptr;
    }
    JavaBridge* java = Platform::Java();
    std::shared_ptr<const JavaObject> made = java ? java->NewObject(kJsonObject, text) : nullptr;
    // Also reached without a bridge. `SendEvent` and `LogAppEvent` do not check the result: the
    // event still goes out, with a null pointer as its properties argument.
    if (!made) Log::Error("ConvertDictionaryToJsonObject: the Java side refused the object");
    return made;
}

// --- AppsflyerSDK ---

void AppsflyerSetting::Fields(SettingsFields<AppsflyerSetting>& fields) {
    fields.Field("AppKey", &AppsflyerSetting::AppKey).Field("AppleID", &AppsflyerSetting::AppleID);
}

void AppsflyerSDK::Initialize(AppsflyerConvertionDelegate d) {
    // A missing asset has been logged; the service then starts without an account, as with empty keys.
    const AppsflyerSetting* setting = AppsflyerSetting::i();
    // Stored before the receiver is announced, so that conversion data arriving straight after
    // finds its delegate.
    _convertionDelegate = std::move(d);
    MakeReceiver<AppsflyerSDK>("AppsflyerSDK");
    // The identifier is an optional hook; when it is unset, an empty id is sent.
    SetCustomerUserId(Game().DeviceUniqueIdentifier ? Game().DeviceUniqueIdentifier() : "");
    CallAndroidFunc("initialize", {setting ? setting->AppKey : std::string()});
}

std::string AppsflyerSDK::CallAndroidFunc(std::string_view method, const JavaArguments& args) {
    return CallInstance(AppsflyerAndroid, method, args);
}

void AppsflyerSDK::SetCustomerUserId(std::string_view id) {
    CallAndroidFunc("setCustomerUserId", {std::string(id)});
}

void AppsflyerSDK::SendEvent(std::string_view eventName, const AnalyticsProperties& eventValues) {
    CallAndroidFunc("sendEvent",
                    {std::string(eventName), QXUtils::ConvertDictionaryToJsonObject(eventValues)});
}

// This handler and the three below leave the delegate in place, so repeated messages are all
// passed on. The check covers messages that come before `Initialize`.
void AppsflyerSDK::OnConversionDataSuccess(const std::string& text) {
    if (*_convertionDelegate) (*_convertionDelegate)->OnConversionDataSuccess(text);
}
void AppsflyerSDK::OnConversionDataFail(const std::string& text) {
    if (*_convertionDelegate) (*_convertionDelegate)->OnConversionDataFail(text);
}
void AppsflyerSDK::OnAppOpenAttribution(const std::string& text) {
    if (*_convertionDelegate) (*_convertionDelegate)->OnAppOpenAttribution(text);
}
void AppsflyerSDK::OnAppOpenAttributionFailure(const std::string& text) {
    if (*_convertionDelegate) (*_convertionDelegate)->OnAppOpenAttributionFailure(text);
}

// The names are matched exactly, and an unknown one is ignored without a log line.
void AppsflyerSDK::OnJavaMessage(std::string_view method, const std::string& text) {
    if (method == "OnConversionDataSuccess") OnConversionDataSuccess(text);
    if (method == "OnConversionDataFail") OnConversionDataFail(text);
    if (method == "OnAppOpenAttribution") OnAppOpenAttribution(text);
    if (method == "OnAppOpenAttributionFailure") OnAppOpenAttributionFailure(text);
}

// --- FacebookSDK ---

void FacebookSetting::Fields(SettingsFields<FacebookSetting>& fields) {
    fields.Field("AppID", &FacebookSetting::AppID);
}

void FacebookSDK::Initialize() {
    MakeReceiver<FacebookSDK>("FacebookSDK");
    CallAndroidFunc("initialize");
}

std::string FacebookSDK::CallAndroidFunc(std::string_view method, const JavaArguments& args) {
    return CallInstance(FacebookAndroid, method, args);
}

void FacebookSDK::LogAppEvent(std::string_view eventName) {
    CallAndroidFunc("logAppEvent", {std::string(eventName)});
}

void FacebookSDK::LogAppEvent(std::string_view eventName, const AnalyticsProperties& properties) {
    CallAndroidFunc("logAppEvent",
                    {std::string(eventName), QXUtils::ConvertDictionaryToJsonObject(properties)});
}

// The three overloads share one Java method name and differ in their arguments: name, name and
// properties, or name, sum and properties in that order.
void FacebookSDK::LogAppEvent(std::string_view eventName, double valueToSum,
                              const AnalyticsProperties& properties) {
    CallAndroidFunc("logAppEvent",
                    {std::string(eventName), valueToSum, QXUtils::ConvertDictionaryToJsonObject(properties)});
}

void FacebookSDK::Login(Delegate<void(std::string)> callback) {
    // Stored before the call, so that an answer given during it would already find the callback.
    _onCompleteLoginDelegate = std::move(callback);
    CallAndroidFunc("login");
}

void FacebookSDK::getUserInfo(Delegate<void(FBUserInfo)> callback) {
    _onCompleteUserInfoDelegate = std::move(callback);
    CallAndroidFunc("getUserInfo");
}

// The answer is the call's own result and does not come through the receiver; without a bridge it
// is "".
std::string FacebookSDK::GetUserID() {
    return CallAndroidFunc("getUserID");
}
void FacebookSDK::AutoLogin() {
    CallAndroidFunc("autoLogin");
}
void FacebookSDK::Logout() {
    CallAndroidFunc("logout");
}

void FacebookSDK::GetFriends(Delegate<void(FBFriendsInfo)> callback) {
    _onCompleteFriendsDelegate = std::move(callback);
    CallAndroidFunc("getFriends");
}

void FacebookSDK::ShareLink(std::string_view linkUrl, std::string_view quote,
                            Delegate<void(std::string)> callback) {
    _onCompleteShareDelegate = std::move(callback);
    CallAndroidFunc("shareLink", {std::string(linkUrl), std::string(quote)});
}

void FacebookSDK::OnCompleteLogin(const std::string& channel) {
    Take(_onCompleteLoginDelegate)(channel);
}

void FacebookSDK::OnGetUserInfo(const std::string& msg) {
    // Taken before the text is read, so that an unreadable answer empties the slot too.
    const auto callback = Take(_onCompleteUserInfoDelegate);
    if (const auto answer = ReadAnswer("user info", msg))
        callback(FBUserInfo{Member(*answer, "Name"), Member(*answer, "Status")});
}

void FacebookSDK::OnGetFriends(const std::string& msg) {
    const auto callback = Take(_onCompleteFriendsDelegate);
    // A list stays JSON text for the callback to parse: {"Data":[7],"Status":"ok"} gives Data
    // "[7]" and Status "ok".
    if (const auto answer = ReadAnswer("friends", msg))
        callback(FBFriendsInfo{Member(*answer, "Data"), Member(*answer, "Status")});
}

void FacebookSDK::OnShare(const std::string& msg) {
    Take(_onCompleteShareDelegate)(msg);
}

void FacebookSDK::OnJavaMessage(std::string_view method, const std::string& text) {
    if (method == "OnCompleteLogin") OnCompleteLogin(text);
    if (method == "OnGetUserInfo") OnGetUserInfo(text);
    if (method == "OnGetFriends") OnGetFriends(text);
    if (method == "OnShare") OnShare(text);
}

// --- GameExitManager ---

// The phone's back button arrives as the escape key.
void GameExitManager::OnUpdate() {
    // Only the scene object holding this component is destroyed; nothing here ends the run.
    if (Input().KeyPressed(Key::Escape)) World::Current().Destroy(Object());
}

}  // namespace velmora
