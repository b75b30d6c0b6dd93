/*
 * Runs libcurl transfers without blocking, moved on by Poll. Get and Download build a Request and
 * pass it to Start, which adds it to the multi handle and to requests_. When a transfer ends,
 * Finish moves its callback into ready_ and destroys the Request; Later puts a function there
 * directly. Poll empties ready_ as its last step, so no result callback runs inside Get, Download
 * or Cancel.
 */
#include "engine/net/http_client.h"

#include <curl/curl.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <vector>

#include <fmt/format.h>

namespace velmora {
namespace {

using Clock = std::chrono::steady_clock;
using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

void InitialiseCurl() {
    // A local static is initialised once, however many clients are made.
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
}

}  // namespace

struct HttpClient::Multi {
    Multi() : handle(curl_multi_init()) {}
    ~Multi() { curl_multi_cleanup(handle); }
    CURLM* handle;
};

// One transfer with all that curl points into while it runs. It stays at one heap address from
// creation to destruction, because curl keeps raw pointers to it and to errorText.
struct HttpClient::Request {
    Request(CURLM* owner, HttpRequestId id, const std::string& url) : multi(owner), id(id), url(url) {}
    ~Request() {
        // The easy handle must leave the multi handle before its cleanup, and the header list must
        // outlast the transfer that reads it. A file still open here means the download was not
        // kept, so its draft is deleted.
        if (added) curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
        if (file) {
            file.reset();
            std::remove(draft.c_str());
        }
    }

    // Takes a piece of the body into the file or into memory. With maxBytes 1000 and 900 received,
    // a piece of 200 makes 1100 and ends the transfer, while one of 100 lands on the limit and is
    // accepted. tooLarge and writeError tell Poll why it was cut short.
    static size_t Write(char* data, size_t size, size_t count, void* self) {
        auto& request = *static_cast<Request*>(self);
        const size_t bytes = size * count;
        request.lastByte = Clock::now();
        request.received += static_cast<std::int64_t>(bytes);
        // Returning short ends the transfer: a body past its limit is never kept whole.
        if (request.maxBytes > 0 && request.received > request.maxBytes) {
            request.tooLarge = true;
            return 0;
        }
        if (!request.file) {
            request.body.append(data, bytes);
            return bytes;
        }
        if (std::fwrite(data, 1, bytes, request.file.get()) == bytes) return bytes;
        request.writeError = errno;
        return 0;
    }

    static size_t Header(char*, size_t size, size_t count, void* self) {
        // Headers show that the server is alive, so they put off the stall limit, but they do not
        // count towards received.
        static_cast<Request*>(self)->lastByte = Clock::now();
        return size * count;
    }

    std::int64_t Expected() const {
        curl_off_t length = -1;
        curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        return length;
    }

    // Closes the draft and puts it in place; "" or the problem.
    std::string Keep() {
        // Released first, so that the file is not closed twice and the destructor leaves the draft
        // alone. fclose writes out what is still buffered, so a full disk may show only here.
        std::FILE* open = file.release();
        if (std::fclose(open) != 0) {
            const std::string problem =
                fmt::format("cannot write {}: {}", draft.string(), std::strerror(errno));
            std::remove(draft.c_str());
            return problem;
        }
        std::error_code error;
        std::filesystem::rename(draft, destination, error);
        if (!error) return "";
        std::remove(draft.c_str());
        return fmt::format("cannot write {}: {}", destination.string(), error.message());
    }

    CURLM* multi;
    HttpRequestId id;
    std::string url;
    CURL* easy = curl_easy_init();
    bool added = false;
    char errorText[CURL_ERROR_SIZE] = {};
    Callback callback;
    Progress progress;
    std::string body;
    std::filesystem::path destination;
    std::filesystem::path draft;
    File file{nullptr, std::fclose};
    int writeError = 0;
    bool tooLarge = false;
    std::int64_t maxBytes = 0;
    double stallSeconds = 0;
    // Counts from creation, so a server that never sends anything stalls as well.
    Clock::time_point lastByte = Clock::now();
    std::int64_t received = 0;
    // Starts at -1 to differ from received even at 0, which gives a first report before any byte
    // has come.
    std::int64_t reported = -1;
    curl_slist* headers = nullptr;  // kept while the transfer runs
};

HttpClient::HttpClient() {
    InitialiseCurl();
    multi_ = std::make_unique<Multi>();
}

HttpClient::~HttpClient() {
    // Requests take themselves out of the multi handle, so they must go while multi_ still exists.
    // Their callbacks are dropped uncalled.
    requests_.clear();
    ready_.clear();
}

namespace {

// False when a header would break the request apart.
bool AddHeaders(CURL* easy, curl_slist*& list, const std::vector<std::string>& headers) {
    // The list is filled through the reference, so the Request frees it even when a later header
    // is refused.
    for (const std::string& header : headers) {
        if (header.find_first_of("\r\n") != std::string::npos || header.find(':') == std::string::npos)
            return false;
        list = curl_slist_append(list, header.c_str());
    }
    if (list) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, list);
    return true;
}

}  // namespace

HttpRequestId HttpClient::Get(const std::string& url, const HttpOptions& options, Callback callback) {
    auto request = std::make_unique<Request>(multi_->handle, NewId(), url);
    request->callback = std::move(callback);
    request->stallSeconds = options.stallSeconds;
    request->maxBytes = options.maxBytes;
    if (!AddHeaders(request->easy, request->headers, options.headers)) {
        const HttpRequestId id = request->id;
        // This request never entered requests_, so Finish only queues the failure, and the local
        // pointer frees the request on return.
        Finish(*request, {.error = url + ": a request header is malformed"});
        return id;
    }
    if (options.timeoutSeconds > 0) {
        curl_easy_setopt(request->easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeoutSeconds * 1000));
    }
    return Start(std::move(request), url);
}

HttpRequestId HttpClient::Download(const std::string& url, const std::filesystem::path& destination,
                                   const HttpOptions& options, Callback callback, Progress progress) {
    auto request = std::make_unique<Request>(multi_->handle, NewId(), url);
    request->callback = std::move(callback);
    request->progress = std::move(progress);
    request->stallSeconds = options.stallSeconds;
    request->maxBytes = options.maxBytes;
    request->destination = destination;
    if (!AddHeaders(request->easy, request->headers, options.headers)) {
        const HttpRequestId id = request->id;
        Finish(*request, {.error = url + ": a request header is malformed"});
        return id;
    }
    // Destination "pack" with id 7 gives "pack.7.part". The id keeps two downloads of this client
    // to one destination from writing into the same draft.
    request->draft = fmt::format("{}.{}.part", destination.string(), request->id);
    request->file.reset(std::fopen(request->draft.c_str(), "wb"));
    if (!request->file) {
        Finish(*request,
               {.error = fmt::format("cannot write {}: {}", request->draft.string(), std::strerror(errno))});
        return request->id;
    }
    if (options.timeoutSeconds > 0) {
        curl_easy_setopt(request->easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeoutSeconds * 1000));
    }
    return Start(std::move(request), url);
}

HttpRequestId HttpClient::Later(std::function<void()> callback) {
    const HttpRequestId id = NewId();
    ready_.push_back({id, std::move(callback)});
    return id;
}

HttpRequestId HttpClient::Start(std::unique_ptr<Request> request, const std::string& url) {
    CURL* easy = request->easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    // Lets Poll get from a finished curl handle back to its Request.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, request.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, request->errorText);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Request::Write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, request.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Request::Header);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, request.get());
    // Keeps curl from using signals for its timeouts, which do not go well with several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // A URL from a server must not reach the local files or other protocols.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);

    const HttpRequestId id = request->id;
    if (curl_multi_add_handle(multi_->handle, easy) != CURLM_OK) {
        Finish(*request, {.error = fmt::format("{}: cannot start the request", url)});
        return id;
    }
    // Set only after the multi handle has accepted the transfer, as the destructor removes it from
    // there when this is true.
    request->added = true;
    requests_.emplace(id, std::move(request));
    return id;
}

// Queues the outcome and destroys the request if it is in requests_, so callers must not touch
// such a request afterwards.
void HttpClient::Finish(Request& request, HttpResult result) {
    Ready ready{request.id, nullptr};
    // The bytes that came in the last poll may not have been reported yet. A success therefore
    // reports the full count as both received and expected just before its callback.
    if (result.ok && request.progress) {
        ready.call = [callback = std::move(request.callback), progress = std::move(request.progress),
                      received = request.received, result = std::move(result)] {
            progress(received, received);
            callback(result);
        };
    } else {
        ready.call = [callback = std::move(request.callback), result = std::move(result)] {
            callback(result);
        };
    }
    ready_.push_back(std::move(ready));
    requests_.erase(request.id);
}

void HttpClient::Cancel(HttpRequestId id) {
    // Destroying the request stops the transfer and deletes its draft.
    if (requests_.erase(id) > 0) return;
    for (Ready& ready : ready_) {
        // Emptied but left in the queue: Poll counts the entries it has to run, and removing one
        // would let it reach an entry queued during that same poll.
        if (ready.id == id) ready.call = nullptr;
    }
}

void HttpClient::Poll() {
    int running = 0;
    // Comes before the stall check, so bytes that were waiting since the last poll are read before
    // a request is judged silent.
    curl_multi_perform(multi_->handle, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_->handle, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        Request* request = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
        // Copied now, because the message is no longer valid once Finish has removed the handle.
        const CURLcode code = message->data.result;
        HttpResult result;
        curl_easy_getinfo(request->easy, CURLINFO_RESPONSE_CODE, &result.status);
        if (code != CURLE_OK) {
            const std::string problem =
                request->tooLarge ? fmt::format("more than {} bytes", request->maxBytes)
                : request->writeError != 0
                    ? fmt::format("cannot write {}: {}", request->draft.string(),
                                  std::strerror(request->writeError))
                    : (request->errorText[0] ? request->errorText : curl_easy_strerror(code));
            result.error = fmt::format("{}: {}", request->url, problem);
        } else if (result.status >= 400) {
            result.error = fmt::format("{}: HTTP status {}", request->url, result.status);
        } else if (request->file) {
            result.error = request->Keep();
            result.ok = result.error.empty();
        } else {
            result.ok = true;
            result.body = std::move(request->body);
        }
        Finish(*request, std::move(result));
    }

    const auto now = Clock::now();
    std::vector<HttpRequestId> moved;
    // Gathered first, because Finish erases from requests_ and would break the loop over it. Raw
    // pointers will do, since Finish runs no callback that could destroy another request.
    std::vector<Request*> stalled;
    for (const auto& [id, request] : requests_) {
        const std::chrono::duration<double> quiet = now - request->lastByte;
        if (request->stallSeconds > 0 && quiet.count() > request->stallSeconds) {
            stalled.push_back(request.get());
        } else if (request->progress && request->received != request->reported) {
            moved.push_back(id);
        }
    }
    for (Request* request : stalled) {
        Finish(*request, {.error = fmt::format("{}: no data for {} s", request->url, request->stallSeconds)});
    }
    // Each report may cancel or start requests.
    for (const HttpRequestId id : moved) {
        const auto found = requests_.find(id);
        if (found == requests_.end()) continue;
        Request& request = *found->second;
        request.reported = request.received;
        // A copy, since the function may cancel its own request and so destroy the original while
        // it runs.
        const Progress progress = request.progress;
        progress(request.received, request.Expected());
    }

    // Callbacks may queue more; those wait for the next poll.
    for (size_t count = ready_.size(); count > 0 && !ready_.empty(); --count) {
        // Taken out before the call, so that the callback is free to change the queue.
        Ready ready = std::move(ready_.front());
        ready_.pop_front();
        if (ready.call) ready.call();
    }
}

int HttpClient::Pending() const {
    int pending = static_cast<int>(requests_.size());
    // Finish moves a request from requests_ to ready_, so none is counted twice. One running, one
    // ready and one cancelled in the queue give 2.
    for (const Ready& ready : ready_) pending += ready.call ? 1 : 0;
    return pending;
}

}  // namespace velmora
