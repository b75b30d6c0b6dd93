/*
 * Brings this device's bundles in line with the server's version list. The list is fetched and
 * parsed, the local file is read, and the two are compared by md5; what differs is fetched, and
 * the local file is rewritten once no request is outstanding. Each step starts the next, from
 * RequestVersionList through Complete, CalculateSize and RequestBundle to DownloadComplete, and an
 * unanswered list ends the chain before anything changes. The server and local maps carry the
 * records between the steps, and AllDownLoadFlag counts the requests under way.
 */
#include "content/update/cheak_asset_bundle_version.h"

#include <fmt/format.h>

#include <charconv>
#include <filesystem>

#include "common/files/data_folder.h"
#include "common/text/dictionary_text.h"
#include "common/text/time_texts.h"
#include "content/catalogue/load_vo.h"
#include "content/update/content_server.h"
#include "engine/base/file_io.h"
#include "engine/base/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/time.h"

namespace velmora {
namespace {

const std::string kRule(48, '-');

// Keeps empty pieces: "a\nb\n" split at "\n" gives "a", "b" and "", and an empty text gives one
// empty piece. The separator must not be empty, or the loop would never advance.
std::vector<std::string> Split(const std::string& text, std::string_view separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true) {
        const size_t found = text.find(separator, start);
        pieces.push_back(text.substr(start, found == std::string::npos ? found : found - start));
        if (found == std::string::npos) return pieces;
        start = found + separator.size();
    }
}

// The dictionary text form's value, or nothing.
const std::string* Find(const StringDictionary& dic, const std::string& key) {
    const auto found = dic.find(key);
    return found == dic.end() ? nullptr : &found->second;
}

// The whole text must be a decimal number: "12" gives 12, while "12x", "" and a value beyond 64
// bits all give 0.
int64_t Number(std::string_view text) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

AssetBundleInfo::AssetBundleInfo(const StringDictionary& dic) {
    if (const std::string* value = Find(dic, "id")) id = *value;
    if (const std::string* value = Find(dic, "md5")) md5 = *value;
    // A size that is present but unreadable becomes 0, not the default 1, and FetchBundle refuses
    // a record of size 0.
    if (const std::string* value = Find(dic, "size")) size = Number(*value);
    if (const std::string* value = Find(dic, "version")) version = static_cast<uint32_t>(Number(*value));
}

// Writes the same four keys that the constructor reads, so a record comes back unchanged when the
// local file is read in the next run.
std::string AssetBundleInfo::lineInfo() const {
    StringDictionary dic;
    dic["id"] = id;
    dic["md5"] = md5;
    dic["size"] = std::to_string(size);
    dic["version"] = std::to_string(version);
    return Commonfun::DictionaryToString(dic);
}

void CheakAssetBundleVersion::Describe(TypeBuilder<CheakAssetBundleVersion>& type) {
    type.Field("m_slider", &CheakAssetBundleVersion::m_slider)
        .Field("m_label", &CheakAssetBundleVersion::m_label);
}

// Until Complete has read the local file the map is empty, so an early call gets 1 for every id.
uint32_t CheakAssetBundleVersion::Static_GetAssetBundleVersion(std::string_view id) {
    CheakAssetBundleVersion* checker = *Instance;
    if (!checker) return 1;
    const auto found = checker->LocalAssetBundleInfo.find(std::string(id));
    if (found == checker->LocalAssetBundleInfo.end()) return 1;
    Log::Error(fmt::format("资源名称 {0}__ 热更新版本  {1}", id, found->second.version));
    return found->second.version;
}

void CheakAssetBundleVersion::OnAwake() {
    Instance = this;
}

void CheakAssetBundleVersion::OnStart() {
    RequestVersionList();
}

// The pending callbacks hold their own share of this flag, so they can still test it when the
// object itself is gone.
void CheakAssetBundleVersion::Destroy() {
    *alive_ = false;
    // A checker that awoke later may have taken the place; only the own entry is cleared.
    if (*Instance == this) Instance = nullptr;
}

void CheakAssetBundleVersion::RequestVersionList() {
    ContentServer::GetVersionList(
        LoadVo::ServerURL() + "AssetBundleVersion.txt", [this, alive = alive_](const std::string& text) {
            // The flag has to be tested before any member is touched. An empty text means that the
            // request failed.
            if (!*alive || text.empty()) return;
            const std::vector<std::string> pieces = Split(text, "\n");
            // The first piece is the list's own version text and the bundle lines follow, so a
            // single piece names no bundle.
            if (pieces.size() <= 1) return;
            isSucceed = true;
            SeverAssetBundleVersion = pieces[0];
            for (size_t i = 1; i < pieces.size(); ++i) {
                AssetBundleInfo record(Commonfun::StringToDictionary(pieces[i]));
                // Refused like a line without an id: nothing can be fetched by it.
                if (!ContentServer::IsPlainBundleId(record.id)) {
                    // A list that ends in a line break leaves an empty last piece, which is
                    // skipped without a warning.
                    if (!pieces[i].empty())
                        Log::Warning("A version-list line names no plain bundle id: " + pieces[i]);
                    continue;
                }
                SeverAssetBundleInfo[record.id] = record;
            }
            Complete();
        });
}

std::string CheakAssetBundleVersion::LocalFilePath() const {
    return DataFolder::Path() + "/" + std::string(kLocalFile);
}

void CheakAssetBundleVersion::Complete() {
    if (!isSucceed) return;
    std::string text;
    try {
        // Without a readable file the local map stays empty, and every bundle on the server's list
        // counts as new.
        if (std::filesystem::exists(LocalFilePath())) text = ReadFile(LocalFilePath());
    } catch (const std::filesystem::filesystem_error& error) {
        Log::Warning(std::string("The local version file cannot be read: ") + error.what());
    }
    // The separator is the one DownloadComplete writes between the lines.
    const std::vector<std::string> lines = text.empty() ? std::vector<std::string>() : Split(text, "\r\n");
    if (lines.size() > 1) {
        LocalAssetBundleVersion = lines[0];
        for (size_t i = 1; i < lines.size(); ++i) {
            AssetBundleInfo record(Commonfun::StringToDictionary(lines[i]));
            LocalAssetBundleInfo[record.id] = record;
        }
    }
    CalculateSize();
}

void CheakAssetBundleVersion::CalculateSize() {
    totalSize = 0;
    downloadSize = 0;
    downloads_.clear();
    arrived_.clear();
    for (const auto& [id, server] : SeverAssetBundleInfo) {
        const auto local = LocalAssetBundleInfo.find(id);
        if (local == LocalAssetBundleInfo.end()) {
            // A new bundle takes over the server's record whole, its version number included.
            downloads_.push_back(server);
        } else if (local->second.md5 != server.md5) {
            // The local line changes only once the new bundle is in.
            AssetBundleInfo changed = local->second;
            changed.size = server.size;
            changed.md5 = server.md5;
            // A known bundle's version counts the changes seen on this device and ignores the
            // server's number: local version 3 with a different md5 is fetched as version 4.
            changed.version += 1;
            downloads_.push_back(changed);
        } else {
            continue;
        }
        // Reached only for bundles to download, since matching ones have gone on to the next turn
        // of the loop.
        totalSize += server.size;
    }
    AllDownLoadFlag = 0;
    Show(downloads_.empty() ? "最新资源    (✪ω✪)Y" : Commonfun::FormatSizeMB(totalSize));
    const std::vector<AssetBundleInfo> listed = downloads_;
    // With nothing to download no request is made, so DownloadComplete does not run and the local
    // file stays as it is.
    for (const AssetBundleInfo& record : listed) RequestBundle(record);
}

void CheakAssetBundleVersion::RequestBundle(const AssetBundleInfo& record) {
    // The progress lines go to the platform log as they are: written as errors, a sound download
    // would read as a failing one.
    Log::Info(kRule + fmt::format("请求开始时间:{0}  名称:{1}", Time::UnscaledNow(), record.id));
    // Counted before the call, because FetchBundle answers at once when there are no web requests.
    ++AllDownLoadFlag;
    ContentServer::FetchBundle(
        LoadVo::ServerURL() + record.id, record.id, static_cast<int>(record.version),
        {record.md5, record.size}, [this, record, alive = alive_](std::shared_ptr<const Archive> bundle) {
            if (!*alive) return;
            Log::Info(kRule + fmt::format("请求完成时间:{0}  名称:{1}", Time::UnscaledNow(), record.id));
            --AllDownLoadFlag;
            if (bundle) arrived_.insert(record.id);
            // A failed download counts too, so the bar still reaches its end. With bundles of 30
            // and 10 bytes, the first answer gives 30 / 40 = 0.75.
            downloadSize += record.size;
            Show(fmt::format("{0}/{1}", Commonfun::FormatSizeMB(downloadSize),
                             Commonfun::FormatSizeMB(totalSize)));
            if (Slider* slider = m_slider.Get(); slider && totalSize > 0)
                slider->SetValue(
                    static_cast<float>(static_cast<double>(downloadSize) / static_cast<double>(totalSize)));
            if (AllDownLoadFlag == 0) DownloadComplete();
        });
}

void CheakAssetBundleVersion::DownloadComplete() {
    Log::Info(kRule + fmt::format("所有资源下载完成:{0}", Time::UnscaledNow()));
    Show("资源下载完毕    (✪ω✪)Y__" + Commonfun::FormatSizeMB(totalSize));
    // In the order of the server's list, whatever order the downloads finished in.
    for (const AssetBundleInfo& record : downloads_) {
        if (arrived_.contains(record.id)) LocalAssetBundleInfo[record.id] = record;
    }
    // The server's version text is written even after a failed download. The retry rests on the
    // old md5 kept in that bundle's line, not on this text.
    std::string text = SeverAssetBundleVersion;
    // Bundles that the server no longer lists keep their lines, as nothing removes them from the
    // local map.
    for (const auto& [id, record] : LocalAssetBundleInfo) text += "\r\n" + record.lineInfo();
    try {
        ReplaceFile(LocalFilePath(), text);
    } catch (const std::filesystem::filesystem_error& error) {
        Log::Warning(std::string("The local version file cannot be written: ") + error.what());
    }
}

void CheakAssetBundleVersion::Show(const std::string& text) {
    if (Label* label = m_label.Get()) label->text = text;
}

}  // namespace velmora
