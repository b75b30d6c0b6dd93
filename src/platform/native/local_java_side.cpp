/*
 * Stands in for the Java side by recording calls and queueing the few answers the game waits for.
 * A call is kept in a short in-memory list and appended to a log file, which is moved aside when
 * it would grow past its limit. Answers are not delivered from within the call that causes them:
 * they wait in a queue until DeliverPending looks up the named scene object and passes the text to
 * its receiver.
 */
#include "platform/native/local_java_side.h"

#include <array>
#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "platform/native/publisher_sdk.h"
#include "platform/platform_settings.h"

namespace velmora {

namespace {

// The code below refers to these by position: 0 has the static fields, 1 answers "initialize" and
// 3 can be built from text. Keep the order when adding a class.
constexpr std::array<std::string_view, 4> kClasses = {
    "com.tarnwell.sdk.framework.AndroidFun", "com.tarnwell.sdk.appsflyer.AppsflyerSDK",
    "com.tarnwell.sdk.facebook.FacebookSDK", "org.json.JSONObject"};

// Account keys travel to Java as arguments; the file never holds them.
// The accounts are looked at only once loaded: asking for them here would load them out of turn.
bool IsSecret(const std::string& text) {
    std::vector<const std::string*> secrets = {&PlatformSettings::Current().requestKey};
    if (const auto& attribution = *AppsflyerSetting::Instance) secrets.push_back(&attribution->AppKey);
    if (const auto& social = *FacebookSetting::Instance) secrets.push_back(&social->AppID);
    for (const std::string* secret : secrets) {
        // The empty check matters because an empty string is found in every text, so one unset key
        // would hide all text arguments. A match anywhere in the text is enough to count.
        if (!secret->empty() && text.find(*secret) != std::string::npos) return true;
    }
    return false;
}

}  // namespace

void DeliverJavaMessage(std::string_view objectName, std::string_view method, const std::string& text) {
    if (!World::Exists()) return;
    SceneObject* object = World::Current().Find(objectName);
    if (!object || object->IsDestroying()) return;
    for (Component* component : object->Components()) {
        // The first component that is a JavaReceiver takes the message, even if it ignores the
        // method; later receivers on the same object are not asked.
        if (auto* receiver = dynamic_cast<JavaReceiver*>(component)) {
            receiver->OnJavaMessage(method, text);
            return;
        }
    }
}

LocalJavaSide::LocalJavaSide(std::filesystem::path dataFolder, uintmax_t maxBytes)
    : folder_(std::move(dataFolder)), file_(folder_ / "java_calls.jsonl"), maxBytes_(maxBytes) {}

// Asking changes the answer: the first call leaves the mark file, so the next one reports "false".
// File errors do not throw, and while the mark cannot be written each call reports a first launch.
// The flag is sent as quoted text, not as a JSON truth value.
std::string LocalJavaSide::ConversionData() {
    const std::filesystem::path mark = folder_ / "attribution_installed";
    std::error_code error;
    const bool first = !std::filesystem::exists(mark, error);
    if (first) {
        std::filesystem::create_directories(folder_, error);
        std::ofstream(mark, std::ios::binary) << "1\n";
    }
    return std::string(R"({"af_status":"Organic","is_first_launch":")") + (first ? "true" : "false") + "\"}";
}

bool LocalJavaSide::HasClass(std::string_view className) {
    return std::find(kClasses.begin(), kClasses.end(), className) != kClasses.end();
}

void LocalJavaSide::Record(std::string_view className, std::string_view method, const JavaArguments& args,
                           bool isStatic) {
    calls_.push_back({std::string(className), std::string(method), args, isStatic});
    // The 257th call pushes out the oldest.
    if (calls_.size() > kKeptCalls) calls_.pop_front();
    nlohmann::ordered_json line;
    line["class"] = className;
    line["method"] = method;
    line["static"] = isStatic;
    line["args"] = nlohmann::ordered_json::array();
    for (const JavaArgument& arg : args) {
        if (const auto* text = std::get_if<std::string>(&arg)) {
            line["args"].push_back(IsSecret(*text) ? "(hidden)" : *text);
        } else if (const auto* number = std::get_if<double>(&arg)) {
            line["args"].push_back(*number);
        } else {
            const auto& object = std::get<std::shared_ptr<const JavaObject>>(arg);
            line["args"].push_back(object ? nlohmann::ordered_json(object->text) : nlohmann::ordered_json());
        }
    }
    // An indent of -1 keeps the record on one line, with line breaks inside texts escaped. The
    // replace handler swaps invalid UTF-8 for U+FFFD, where the default one would throw.
    const std::string text =
        line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    std::error_code error;
    const uintmax_t size =
        std::filesystem::exists(file_, error) ? std::filesystem::file_size(file_, error) : 0;
    // With a limit of 100 bytes, a file of 90 and a line of 20, the file is moved first and the
    // line begins a new one. The size > 0 test keeps an empty file in place, so a line longer than
    // the limit is still written whole.
    if (!error && size > 0 && size + text.size() > maxBytes_) {
        std::filesystem::rename(file_, std::filesystem::path(file_).replace_filename("java_calls.1.jsonl"),
                                error);
    }
    std::ofstream out(file_, std::ios::binary | std::ios::app);
    out << text;
    // A lasting failure is logged once rather than on every call; a successful write resets the
    // flag, so a later failure is logged again.
    if (!out && !writeFailed_) Log::Error("java side: cannot write " + file_.string());
    writeFailed_ = !out;
}

std::string LocalJavaSide::CallStatic(std::string_view className, std::string_view method,
                                      const JavaArguments& args) {
    Record(className, method, args, true);
    return "";
}

std::string LocalJavaSide::Call(std::string_view className, std::string_view method,
                                const JavaArguments& args, bool viaInstance) {
    // Fetching the instance is a Java call of its own, so such a call leaves two records,
    // "getInstance" first.
    if (viaInstance) Record(className, "getInstance", {}, true);
    Record(className, method, args, false);
    if (className == kClasses[1] && method == "initialize") {
        // Only queued here, so the caller's initialize returns before the conversion data arrives.
        CallBack("AppsflyerSDK", "OnConversionDataSuccess", ConversionData());
    }
    return "";
}

std::optional<std::string> LocalJavaSide::GetStatic(std::string_view className, std::string_view field) {
    if (className != kClasses[0]) return std::nullopt;
    for (const auto& [name, value] : fields) {
        if (name == field) return value;
    }
    return std::nullopt;
}

std::shared_ptr<const JavaObject> LocalJavaSide::NewObject(std::string_view className,
                                                           std::string_view text) {
    if (className != kClasses[3]) return nullptr;
    // With exceptions turned off, bad text parses to a discarded value. Valid JSON that is not an
    // object, such as "[1]", is refused too.
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return nullptr;
    return std::make_shared<const JavaObject>(JavaObject{std::string(className), std::string(text)});
}

void LocalJavaSide::ReceiverReady(std::string_view objectName) {
    if (objectName == "QXUtils") CallBack("QXUtils", "TrackATT", consentStatus);
}

void LocalJavaSide::CallBack(std::string objectName, std::string method, std::string text) {
    pending_.push_back({std::move(objectName), std::move(method), std::move(text)});
}

void LocalJavaSide::DeliverPending() {
    std::vector<Message> now;
    // Taking the whole queue first lets a receiver cause new callbacks while this loop runs: they
    // go into the emptied pending_ and wait for the next delivery, and the list being walked does
    // not change.
    now.swap(pending_);
    for (const Message& message : now) DeliverJavaMessage(message.object, message.method, message.text);
}

}  // namespace velmora
