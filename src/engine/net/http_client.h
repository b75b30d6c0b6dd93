#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace velmora {

struct HttpOptions {
    double timeoutSeconds = 0;  // for the whole request; 0 for none
    double stallSeconds = 0;    // fails when no byte arrives for this long; 0 for never
    std::int64_t maxBytes = 0;  // fails as soon as the body passes this many bytes; 0 for no limit
    // Request headers as "Name: value"; one that holds a line break is refused, so that no caller's
    // text can add headers of its own.
    std::vector<std::string> headers;
};

struct HttpResult {
    bool ok = false;
    long status = 0;   // the HTTP status, 0 when no answer came
    std::string body;  // what `Get` received; empty on failure
    std::string error;
};

using HttpRequestId = std::uint64_t;

// HTTP and HTTPS requests that advance only when `Poll` is called, once a frame, on one thread.
// Certificates are verified. A status of 400 or more is a failure. Every callback runs from `Poll`;
// none may destroy the client.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResult&)>;
    // Bytes received so far and expected in all; expected is -1 while unknown.
    using Progress = std::function<void(std::int64_t received, std::int64_t expected)>;

    HttpClient();
    // Cancels every request without calling back.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    HttpRequestId Get(const std::string& url, const HttpOptions& options, Callback callback);
    // Receives into a file beside `destination` and renames it over `destination` only when all of
    // it arrived, so a failure leaves `destination` as it was.
    HttpRequestId Download(const std::string& url, const std::filesystem::path& destination,
                           const HttpOptions& options, Callback callback, Progress progress = {});
    // Runs `callback` at the next `Poll`, in turn with the requests that finish.
    HttpRequestId Later(std::function<void()> callback);
    // Its callback will not run. Unknown or finished ids are ignored.
    void Cancel(HttpRequestId id);

    // Advances every request and runs the callbacks of those that finished.
    void Poll();
    // Requests and `Later` calls whose callbacks have not run yet.
    int Pending() const;

private:
    struct Request;
    struct Multi;

    HttpRequestId Start(std::unique_ptr<Request> request, const std::string& url);
    void Finish(Request& request, HttpResult result);
    HttpRequestId NewId() { return ++lastId_; }

    std::unique_ptr<Multi> multi_;
    std::map<HttpRequestId, std::unique_ptr<Request>> requests_;
    struct Ready {
        HttpRequestId id;
        std::function<void()> call;
    };
    std::deque<Ready> ready_;
    HttpRequestId lastId_ = 0;
};

}  // namespace velmora
