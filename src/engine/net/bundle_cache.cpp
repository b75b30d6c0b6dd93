/*
 * Keeps one current version per bundle name, held in current_ and written to a record file beside
 * the bundles. Fetch hands over the kept file once its check passes, or downloads; a download goes
 * through CheckThen to Arrived, which records it as current. The steps are chained through the
 * HttpClient, so they advance only while it is polled, and current_ changes on the polling thread
 * alone. waiting_ holds the ids of queued steps, and each callback takes its own id out first.
 */
#include "engine/net/bundle_cache.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <exception>
#include <future>
#include <sstream>
#include <system_error>

#include <fmt/format.h>

#include "engine/base/archive.h"
#include "engine/base/file_io.h"
#include "engine/base/log.h"

namespace velmora {
namespace {

// One line a bundle: name, a tab, version. Neither may hold a control character.
constexpr const char* kRecordName = "bundles.txt";

bool HasControl(std::string_view text) {
    // Without the cast, a signed char would make UTF-8 bytes from 0x80 up negative, hence below
    // 0x20, and refuse such names.
    return std::ranges::any_of(text,
                               [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

// "maps.zip" passes; "a/b" and ".." do not, nor does "a..b", as two dots are refused anywhere in
// the name.
bool IsPlainName(std::string_view name) {
    return !name.empty() && name != "." && name.find("..") == std::string_view::npos &&
           name.find_first_of("/\\") == std::string_view::npos && !HasControl(name);
}

bool IsVersion(std::string_view version) {
    return !version.empty() && !HasControl(version);
}

// Safe in a file name, and never containing '@', which joins name and version.
std::string Encode(std::string_view text) {
    // "a b@1" becomes "a%20b%401". The percent sign is itself encoded, as %25, so two different
    // texts never give the same result.
    std::string encoded;
    for (const char c : text) {
        const bool plain = std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_';
        encoded += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

}  // namespace

BundleCache::BundleCache(std::filesystem::path folder, HttpClient& http)
    : folder_(std::move(folder)), http_(http) {
    std::filesystem::create_directories(folder_);
    const std::filesystem::path record = folder_ / kRecordName;
    if (!std::filesystem::exists(record)) return;
    try {
        std::istringstream lines(ReadFile(record));
        std::string line;
        while (std::getline(lines, line)) {
            const size_t tab = line.find('\t');
            if (tab == std::string::npos) continue;
            std::string name = line.substr(0, tab);
            std::string version = line.substr(tab + 1);
            // Lines are held to the same rules as Fetch's arguments. "maps", tab, "1", tab, "2"
            // splits at the first tab, and its version is refused for holding the second. When a
            // name occurs twice, the later line wins.
            if (IsPlainName(name) && IsVersion(version)) current_[std::move(name)] = std::move(version);
        }
    } catch (const std::filesystem::filesystem_error& error) {
        Log::Warning(fmt::format(
            "The bundle record cannot be read, so every bundle will be fetched again: {}", error.what()));
    }
}

BundleCache::~BundleCache() {
    // The queued callbacks hold this, so none may outlive the cache, and http_ must still exist
    // here. Cancelling a pending look drops its std::async future, whose destructor waits for a
    // check that is still running.
    for (const HttpRequestId id : waiting_) http_.Cancel(id);
}

void BundleCache::Fetch(const std::string& url, const std::string& name, const std::string& version,
                        Callback callback, const HttpOptions& options, Check check,
                        OtherVersion otherVersion) {
    if (!IsPlainName(name)) {
        return Answer(std::move(callback), false,
                      fmt::format("\"{}\" is not a plain file name for a bundle", name));
    }
    if (!IsVersion(version)) {
        return Answer(std::move(callback), false,
                      fmt::format("bundle {} has an empty version or one with control characters", name));
    }
    if (!check) {
        check = [](const std::filesystem::path& file) {
            try {
                Archive(file).Verify();
                // An empty text means the file passed, so an exception has to become a non-empty
                // one.
                return std::string();
            } catch (const std::exception& error) {
                return std::string("not a readable zip: ") + error.what();
            }
        };
    }
    const std::filesystem::path kept = CachedPath(name);
    // The record can name a version whose file is gone from the folder. kept is then empty, and
    // the fetch goes on to a download.
    if (CachedVersion(name) == version && !kept.empty()) {
        return CheckThen(check, kept,
                         [this, name, kept, callback = std::move(callback)](std::string problem) {
                             if (problem.empty()) return callback(true, kept.string());
                             // Forgotten before the callback runs, so that a callback which
                             // fetches again at once gets a download and not the same failing
                             // file.
                             Forget(name);
                             callback(false, fmt::format("the kept bundle {} is dropped: {}", name, problem));
                         });
    }
    // With a kept file, the versions differ by now: if "1" is kept and "2" is asked for, a pass
    // hands over the file of "1" and leaves the record alone.
    if (otherVersion == OtherVersion::ServeWhenItPasses && !kept.empty()) {
        return CheckThen(check, kept,
                         [this, url, name, version, kept, callback = std::move(callback), options,
                          check](const std::string& problem) {
                             if (problem.empty()) return callback(true, kept.string());
                             Download(url, name, version, callback, options, check);
                         });
    }
    Download(url, name, version, std::move(callback), options, std::move(check));
}

void BundleCache::Download(const std::string& url, const std::string& name, const std::string& version,
                           Callback callback, const HttpOptions& options, Check check) {
    // The callback needs an id that is known only after the call returns. Both share this cell,
    // which is filled in time because callbacks run only from a later Poll.
    auto id = std::make_shared<HttpRequestId>();
    *id = http_.Download(url, FileOf(name, version), options,
                         [this, id, url, name, version, check = std::move(check),
                          callback = std::move(callback)](const HttpResult& result) {
                             waiting_.erase(*id);
                             if (!result.ok) return callback(false, result.error);
                             // The file already has its final name, but CachedPath does not give
                             // it out until Arrived has put the version into current_.
                             CheckThen(check, FileOf(name, version),
                                       [this, name, version, url, callback](std::string problem) {
                                           Arrived(name, version, url, callback, problem);
                                       });
                         });
    waiting_.insert(*id);
}

void BundleCache::CheckThen(const Check& check, const std::filesystem::path& file,
                            std::function<void(std::string problem)> then) {
    // The async policy is needed: a deferred task never reports ready to wait_for, and the look
    // below would requeue itself for ever.
    auto verdict = std::make_shared<std::future<std::string>>(std::async(std::launch::async, check, file));
    auto id = std::make_shared<HttpRequestId>();
    // Looks again at each poll until the verdict is in.
    auto look = std::make_shared<std::function<void()>>();
    *look = [this, id, verdict, then = std::move(then), weakLook = std::weak_ptr(look)] {
        waiting_.erase(*id);
        if (verdict->wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            // Holding itself by a shared pointer, the function would never be freed. The queued
            // call that is running now owns it, and the new one takes over that ownership.
            const auto again = weakLook.lock();
            if (!again) return;
            *id = http_.Later([again] { (*again)(); });
            waiting_.insert(*id);
            return;
        }
        then(verdict->get());
    };
    *id = http_.Later([look] { (*look)(); });
    waiting_.insert(*id);
}

void BundleCache::Forget(const std::string& name) {
    // Looked up before the erase, since CachedPath finds the version through current_.
    const std::filesystem::path file = CachedPath(name);
    current_.erase(name);
    try {
        SaveRecord();
    } catch (const std::filesystem::filesystem_error& error) {
        Log::Warning(fmt::format("cannot record that bundle {} is dropped: {}", name, error.what()));
    }
    std::error_code ignored;
    if (!file.empty()) std::filesystem::remove(file, ignored);
}

void BundleCache::Answer(Callback callback, bool ok, std::string pathOrError) {
    // Queues the answer, so that a refused Fetch never calls back before it has returned to its
    // caller.
    auto id = std::make_shared<HttpRequestId>();
    *id = http_.Later([this, id, ok, callback = std::move(callback), pathOrError = std::move(pathOrError)] {
        waiting_.erase(*id);
        callback(ok, pathOrError);
    });
    waiting_.insert(*id);
}

void BundleCache::Arrived(const std::string& name, const std::string& version, const std::string& url,
                          const Callback& callback, const std::string& problem) {
    const std::filesystem::path file = FileOf(name, version);
    if (!problem.empty()) {
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
        return callback(false, fmt::format("{}: bundle {} is not kept: {}", url, name, problem));
    }

    // Remembered for two uses: going back to it when the record cannot be written, and deleting
    // its file once the record names the new one.
    const std::string previous = CachedVersion(name);
    current_[name] = version;
    try {
        SaveRecord();
    } catch (const std::filesystem::filesystem_error& error) {
        if (previous.empty()) {
            current_.erase(name);
        } else {
            current_[name] = previous;
        }
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
        return callback(false, fmt::format("cannot record bundle {}: {}", name, error.what()));
    }
    // The old file goes only after the record is saved, so the record does not name a file deleted
    // here. With equal versions both paths are the same, and removing the old would remove the
    // new.
    if (!previous.empty() && previous != version) {
        std::error_code ignored;
        std::filesystem::remove(FileOf(name, previous), ignored);
    }
    callback(true, file.string());
}

std::filesystem::path BundleCache::CachedPath(const std::string& name) const {
    const auto found = current_.find(name);
    if (found == current_.end()) return {};
    std::filesystem::path file = FileOf(name, found->second);
    // With an error code, is_regular_file does not throw; a file that cannot be examined counts as
    // absent.
    std::error_code error;
    return std::filesystem::is_regular_file(file, error) ? file : std::filesystem::path();
}

std::string BundleCache::CachedVersion(const std::string& name) const {
    const auto found = current_.find(name);
    return found == current_.end() ? "" : found->second;
}

std::filesystem::path BundleCache::FileOf(const std::string& name, const std::string& version) const {
    return folder_ / (Encode(name) + "@" + Encode(version));
}

void BundleCache::SaveRecord() const {
    std::string text;
    for (const auto& [name, version] : current_) text += name + '\t' + version + '\n';
    ReplaceFile(folder_ / kRecordName, text);
}

}  // namespace velmora
