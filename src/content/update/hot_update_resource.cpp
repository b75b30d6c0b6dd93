/*
 * Turns a version-list line into an entry and compares it with what the device stored for the same
 * id. The constructor only reads the store, and Save writes the md5, version and line that a later
 * constructor call is compared with or built from. The id is part of those keys, while the list of
 * ids lies apart under a single key.
 */
#include "content/update/hot_update_resource.h"

#include "common/text/dictionary_text.h"
#include "common/text/text_parsing.h"
#include "content/save/local_data_store.h"
#include "content/update/content_server.h"
#include "content/update/hot_update.h"

namespace velmora {
namespace {

std::string Key(std::string_view key, std::string_view id = "") {
    return std::string(key) + std::string(id);
}

std::string Value(const StringDictionary& dic, const std::string& key) {
    const auto found = dic.find(key);
    return found == dic.end() ? std::string() : found->second;
}

}  // namespace

HotUpdateResource::HotUpdateResource(std::string_view line) : baseInfo(line) {
    const StringDictionary dic = Commonfun::StringToDictionary(line);
    id = Value(dic, "id");
    // An id that could reach a path or an address as more than one file name counts as none.
    if (!ContentServer::IsPlainBundleId(id)) id.clear();
    md5 = Value(dic, "md5");
    size = Commonfun::ConvertInt(Value(dic, "size"));
    // id must be set by now, as both lookups build their key from it. With stored version 3, an
    // unchanged md5 asks for 3 and a changed one for 4; without a stored version the default of 1
    // counts.
    isCache = LocalMD5() == md5;
    versionCache = Localversion() + (isCache ? 0 : 1);
}

void HotUpdateResource::Save() const {
    LocalMD5(md5);
    Localversion(versionCache);
    LocalBaseInfo(baseInfo);
    std::vector<std::string> ids = AssetBundleIds();
    // Appended without a search, so a bundle downloaded twice is listed twice.
    ids.push_back(id);
    AssetBundleIds(ids);
}

std::vector<std::string> HotUpdateResource::AssetBundleIds() {
    const std::string text = LocalDataStore::GetString(Key(HotUpdate::kAssetBundleIdsKey), "");
    std::vector<std::string> ids;
    if (text.empty()) return ids;
    size_t start = 0;
    while (true) {
        const size_t slash = text.find('/', start);
        // At the last id slash is npos and the count is huge, which substr cuts to the end of the
        // text: "a/b" gives "a" and "b".
        ids.push_back(text.substr(start, slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return ids;
}

void HotUpdateResource::AssetBundleIds(const std::vector<std::string>& ids) {
    std::string text;
    // An id holding a slash would come back as two.
    for (size_t i = 0; i < ids.size(); ++i) text += (i ? "/" : "") + ids[i];
    LocalDataStore::SetString(Key(HotUpdate::kAssetBundleIdsKey), text);
}

std::string HotUpdateResource::GetBaseInfoById(std::string_view id) {
    return LocalDataStore::GetString(Key(HotUpdate::kBaseInfoKey, id), "");
}

int HotUpdateResource::Localversion() const {
    return LocalDataStore::GetInt(Key(HotUpdate::kVersionKey, id), 1);
}

void HotUpdateResource::Localversion(int value) const {
    LocalDataStore::SetInt(Key(HotUpdate::kVersionKey, id), value);
}

std::string HotUpdateResource::LocalMD5() const {
    return LocalDataStore::GetString(Key(HotUpdate::kMd5Key, id), "");
}

void HotUpdateResource::LocalMD5(std::string_view value) const {
    LocalDataStore::SetString(Key(HotUpdate::kMd5Key, id), value);
}

std::string HotUpdateResource::LocalBaseInfo() const {
    return GetBaseInfoById(id);
}

void HotUpdateResource::LocalBaseInfo(std::string_view value) const {
    LocalDataStore::SetString(Key(HotUpdate::kBaseInfoKey, id), value);
}

}  // namespace velmora
