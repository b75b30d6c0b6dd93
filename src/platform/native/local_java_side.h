#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/native/java_bridge.h"

namespace velmora {

// The Java side of this build. It knows the publisher's classes and the JSON object class, answers
// what the game waits for, and writes each call as one JSON line of "java_calls.jsonl" in the data
// folder: {"class": ..., "method": ..., "static": ..., "args": [...]}, a JSON object argument as its
// text and a text holding an account key or the request key as "(hidden)". When the file would pass
// `maxBytes` it is moved to "java_calls.1.jsonl" (replacing the older one) and a new file begun, as
// the analytics file is.
//
// Answers, a frame later on the main thread: when "QXUtils" is ready, its "TrackATT" with
// `consentStatus`; after the attribution class's "initialize", "OnConversionDataSuccess" of
// "AppsflyerSDK" with `ConversionData()`. The framework class has the static fields in `fields`.
class LocalJavaSide final : public JavaBridge {
public:
    struct CallRecord {
        std::string className;
        std::string method;
        JavaArguments args;
        bool isStatic = false;
    };

    static constexpr uintmax_t kDefaultMaxBytes = 10'000'000;

    explicit LocalJavaSide(std::filesystem::path dataFolder, uintmax_t maxBytes = kDefaultMaxBytes);

    std::string consentStatus = "authorized";
    // The organic install's data, as the attribution service answers it; a phone says whether this is
    // the first launch, here told by the file "attribution_installed" in the data folder, which the
    // first answer leaves behind.
    std::string ConversionData();
    std::vector<std::pair<std::string, std::string>> fields;

    bool HasClass(std::string_view className) override;
    std::string CallStatic(std::string_view className, std::string_view method,
                           const JavaArguments& args) override;
    std::string Call(std::string_view className, std::string_view method, const JavaArguments& args,
                     bool viaInstance) override;
    std::optional<std::string> GetStatic(std::string_view className, std::string_view field) override;
    std::shared_ptr<const JavaObject> NewObject(std::string_view className, std::string_view text) override;
    void ReceiverReady(std::string_view objectName) override;
    void DeliverPending() override;

    // The latest calls, oldest first; the file keeps them all, so a long run holds no more than these.
    static constexpr size_t kKeptCalls = 256;
    const std::deque<CallRecord>& Calls() const { return calls_; }
    // Queues a call from Java, as the platform would deliver it.
    void CallBack(std::string objectName, std::string method, std::string text);

private:
    void Record(std::string_view className, std::string_view method, const JavaArguments& args,
                bool isStatic);

    struct Message {
        std::string object, method, text;
    };
    std::filesystem::path folder_;
    std::filesystem::path file_;
    uintmax_t maxBytes_;
    std::deque<CallRecord> calls_;
    std::vector<Message> pending_;
    bool writeFailed_ = false;
};

}  // namespace velmora
