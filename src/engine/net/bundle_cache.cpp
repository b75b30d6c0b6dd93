#include "engine/net/bundle_cache.h"

#include <algorithm>
#include <cctype>
#include <exception>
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
    return std::ranges::any_of(text,
                               [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

bool IsPlainName(std::string_view name) {
    return !name.empty() && name != "." && name.find("..") == std::string_view::npos &&
           name.find_first_of("/\\") == std::string_view::npos && !HasControl(name);
}

bool IsVersion(std::string_view version) {
    return !version.empty() && !HasControl(version);
}

// Safe in a file name, and never containing '@', which joins name and version.
std::string Encode(std::string_view text) {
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
            if (IsPlainName(name) && IsVersion(version)) current_[std::move(name)] = std::move(version);
        }
    } catch (const std::filesystem::filesystem_error& error) {
        Log::Warning(fmt::format(
            "The bundle record cannot be read, so every bundle will be fetched again: {}", error.what()));
    }
}

BundleCache::~BundleCache() {
    for (const HttpRequestId id : waiting_) http_.Cancel(id);
}

void BundleCache::Fetch(const std::string& url, const std::string& name, const std::string& version,
                        Callback callback, const HttpOptions& options) {
    if (!IsPlainName(name)) {
        return Answer(std::move(callback), false,
                      fmt::format("\"{}\" is not a plain file name for a bundle", name));
    }
    if (!IsVersion(version)) {
        return Answer(std::move(callback), false,
                      fmt::format("bundle {} has an empty version or one with control characters", name));
    }
    if (CachedVersion(name) == version && !CachedPath(name).empty()) {
        return Answer(std::move(callback), true, CachedPath(name).string());
    }
    auto id = std::make_shared<HttpRequestId>();
    *id = http_.Download(
        url, FileOf(name, version), options,
        [this, id, url, name, version, callback = std::move(callback)](const HttpResult& result) {
            waiting_.erase(*id);
            Arrived(name, version, url, result, callback);
        });
    waiting_.insert(*id);
}

void BundleCache::Answer(Callback callback, bool ok, std::string pathOrError) {
    auto id = std::make_shared<HttpRequestId>();
    *id = http_.Later([this, id, ok, callback = std::move(callback), pathOrError = std::move(pathOrError)] {
        waiting_.erase(*id);
        callback(ok, pathOrError);
    });
    waiting_.insert(*id);
}

void BundleCache::Arrived(const std::string& name, const std::string& version, const std::string& url,
                          const HttpResult& result, const Callback& callback) {
    if (!result.ok) return callback(false, result.error);
    const std::filesystem::path file = FileOf(name, version);
    try {
        Archive(ReadFile(file), file.string()).Verify();
    } catch (const std::exception& error) {
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
        return callback(false,
                        fmt::format("{}: bundle {} is not a readable zip: {}", url, name, error.what()));
    }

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
