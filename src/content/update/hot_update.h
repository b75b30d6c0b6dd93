#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "content/update/hot_update_resource.h"
#include "core/component/my_behaviour.h"
#include "engine/base/archive.h"
#include "engine/base/math.h"
#include "engine/base/run_static.h"
#include "engine/scene/delegate.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type_registry.h"

namespace velmora {

// The update screen of the start scene. With game time frozen it asks the content server for the
// build time of its bundle set; when that changed it shows what is new and downloads it on a press
// of its button, otherwise it loads the bundles kept from earlier. Then it puts the bundles in front
// of the built-in content, switches the loader to the preloaded index table and loads the main
// scene. The new build time is stored only once every listed bundle is in place, so that a failed
// download is tried again at the next start.
class HotUpdate : public MyBehaviour {
public:
    using HotUpdateResourceDelegate = std::function<void(HotUpdateResource&)>;

    // The preference keys of the update; those of one bundle are followed by its id.
    static constexpr std::string_view Flag = "HotUpdateFlag";
    static constexpr std::string_view kBuildingTimeKey = "HotUpdateFlagBuildingTime";
    static constexpr std::string_view kAssetBundleIdsKey = "HotUpdateFlagAssetBundleIds";
    static constexpr std::string_view kBaseInfoKey = "HotUpdateFlagbaseInfo";
    static constexpr std::string_view kMd5Key = "HotUpdateFlagmd5";
    static constexpr std::string_view kVersionKey = "HotUpdateFlagversion";
    static constexpr std::string_view kGameScene = "velmoraScene";
    // The most bundles a version list may name; the game's own set has a few dozen.
    static constexpr size_t kMostBundles = 256;

    // The live screen, or null.
    static inline RunStatic<HotUpdate*> _instance{nullptr};
    // Made empty and never filled.
    static inline RunStatic<std::map<std::string, std::shared_ptr<const Archive>>> TmpAssetBundle;

    std::map<std::string, HotUpdateResource> m_Lists;
    HotUpdateType2 m_hotUpdateType2 = HotUpdateType2::AllCache;
    std::string BuildingTime;
    bool isUpdataBuildingTime = false;
    int FinishCount = 0;
    int64_t FinishSize = 0;
    bool changeScene = false;
    // The file checker's progress panel, shown while the new bundles download. The checker asks for
    // the same bundles, which the two share, and keeps its own record of them.
    Ref<SceneObject> m_fileCheck;

    int HorizontalCount = 4;
    int VerticalCount = 42;
    float fontStyle2 = 32;
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    int index = 0;
    std::array<Color, 8> colors = {{{0.7f, 0.7f, 1, 1},
                                    {1, 0.7f, 0.7f, 1},
                                    {1, 1, 1, 1},
                                    {1, 0.92f, 0.016f, 1},
                                    {0, 1, 1, 1},
                                    {1, 0.7f, 0, 1},
                                    {0, 1, 0, 1},
                                    {0.7f, 1, 0.7f, 1}}};

    static void Describe(TypeBuilder<HotUpdate>& type);

    // Runs `routine` on the live screen; without one, logs that a start scene is needed.
    static void StartRoutine(const std::function<void(HotUpdate&)>& routine);

    void OnStart() override;
    void OnUpdate() override;
    void Destroy() override;

    // An answer that does not read as a build time counts as none.
    void GetBuildingTime(const std::string& answer);
    void AssetBundleVersion(const std::string& Version);
    void LosdCacheResource();
    // Requests the bundle of `hotUpdateResource` when `type` covers it; `Finish` runs when it completes.
    void RequestAssetBundle(HotUpdateResource& hotUpdateResource, const HotUpdateResourceDelegate& Finish,
                            HotUpdateType type);
    void FinishAb(HotUpdateResource& hot);
    void FinishSucceed();
    // The update button's step: starts every bundle that is not cached.
    void PressUpdate();

    int AssetBundleCount() const;
    int64_t AssetBundleSize() const;
    std::string AssetBundleSizeDes() const;
    std::string FinishPercentDes() const;
    std::string LocalBuildingTime() const;

    void GUIInit();
    void MyLabel(std::string_view Des);
    void Button(const std::function<void()>& fun, std::string_view buttonDes, std::string_view log = "");
    // The top left corner of grid cell `index`, counted along the rows.
    Vec2 getPos(int index) const;

private:
    // Every listed bundle arrived in this run.
    bool AllInPlace() const;
    // Stores the build time when every bundle is in place, then finishes.
    void FinishUpdate();
    // A rectangle given from the top of the screen, as the GUI takes it, below any notch.
    Rect Place(float left, float top, float width, float height) const;
    void OnGui();
    // False once the screen is gone, for the answers that come after.
    std::shared_ptr<bool> Alive() const;

    int notch_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace velmora
