#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/archive.h"
#include "engine/base/run_static.h"

namespace velmora {

// Which entries a bundle request covers.
enum class HotUpdateType { All = 0, Cache = 1, Update = 2 };

// The update screen's mode: no new build time, or a new one with some or none of its bundles cached.
enum class HotUpdateType2 { AllCache = 0, AllUpdate = 2, Part = 1 };

// One bundle of the server's version list, and what this device stored of it when it was last
// downloaded (preference keys "HotUpdateFlag..." followed by the id).
class HotUpdateResource {
public:
    std::string id;
    std::string md5;
    int size = 0;
    // The stored md5 of this id is `md5`: the bundle is already on the device.
    bool isCache = false;
    // The bundle once its request completed; null when it failed.
    std::shared_ptr<const Archive> ab;
    std::string baseInfo;
    // The cache version to request: the stored one, one higher when the bundle changed.
    int versionCache = 1;

    // Bundle requests sent and not yet completed, over all entries.
    static inline RunStatic<int> RequestCount{0};

    HotUpdateResource() = default;
    // From a version-list line; a line without a plain "id" gives an entry with an empty id.
    explicit HotUpdateResource(std::string_view line);

    // Records a fresh download: md5, version and line, and the id in the list of downloaded ids.
    void Save() const;

    // Every id downloaded so far, in order, repeats included.
    static std::vector<std::string> AssetBundleIds();
    static void AssetBundleIds(const std::vector<std::string>& ids);
    // The stored line of `id`; empty when there is none.
    static std::string GetBaseInfoById(std::string_view id);

    int Localversion() const;
    void Localversion(int value) const;
    std::string LocalMD5() const;
    void LocalMD5(std::string_view value) const;
    std::string LocalBaseInfo() const;
    void LocalBaseInfo(std::string_view value) const;
};

}  // namespace velmora
