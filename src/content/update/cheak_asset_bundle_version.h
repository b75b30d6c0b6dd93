#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/text/text_parsing.h"
#include "core/component/my_behaviour.h"
#include "engine/base/ordered_map.h"
#include "engine/base/run_static.h"
#include "engine/scene/ref.h"
#include "engine/scene/type_registry.h"
#include "engine/ui/graphics.h"
#include "engine/ui/widgets.h"

namespace velmora {

// One bundle line of a version list, as the file checker keeps it.
class AssetBundleInfo {
public:
    std::string id;
    std::string md5;
    int64_t size = 1;
    uint32_t version = 1;

    AssetBundleInfo() = default;
    // Missing keys keep the defaults above, except that a missing id or md5 is empty.
    explicit AssetBundleInfo(const StringDictionary& dic);

    // The record as a bundle line: id, md5, size, version.
    std::string lineInfo() const;
};

// Compares the server's version list with the local version file, downloads the bundles that are
// new or changed, and rewrites the file. A bundle whose download failed keeps its old line (or none),
// so it is fetched again next time.
class CheakAssetBundleVersion : public MyBehaviour {
public:
    static constexpr std::string_view kLocalFile = "LocalAssetBundleVersion.txt";

    static inline RunStatic<CheakAssetBundleVersion*> Instance{nullptr};

    Ref<Slider> m_slider;
    Ref<Label> m_label;
    bool isSucceed = false;
    std::string SeverAssetBundleVersion = "2019/8/28 11:12:53";
    std::string LocalAssetBundleVersion = "2019/8/28 11:12:53";
    // In the order of their lists; the local file is written back in the local map's order, so a
    // known bundle keeps its line's place and a new one is added after the others.
    OrderedMap<std::string, AssetBundleInfo> SeverAssetBundleInfo;
    OrderedMap<std::string, AssetBundleInfo> LocalAssetBundleInfo;
    int AllDownLoadFlag = 0;
    int64_t totalSize = 0;
    int64_t downloadSize = 0;

    static void Describe(TypeBuilder<CheakAssetBundleVersion>& type);

    // The local version of `id`, or 1 without a checker or such an entry.
    static uint32_t Static_GetAssetBundleVersion(std::string_view id);

    void OnAwake() override;
    void OnStart() override;
    void Destroy() override;

    // Asks for the server's list and goes on with `Complete`.
    void RequestVersionList();
    void Complete();
    void CalculateSize();
    void DownloadComplete();

private:
    // Fetches `record` under its (new) version; once all are done, the successes enter the local map.
    void RequestBundle(const AssetBundleInfo& record);
    std::string LocalFilePath() const;
    void Show(const std::string& text);

    std::vector<AssetBundleInfo> downloads_;
    std::set<std::string> arrived_;  // ids of the downloads that brought their bundle
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace velmora
