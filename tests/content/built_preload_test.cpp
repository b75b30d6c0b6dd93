// The preload over the content that the build made, then every catalogue row loaded from the
// preloaded table.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/catalogue/engine_sources.h"
#include "content/catalogue/load_addressables.h"
#include "content/catalogue/load_manager.h"
#include "content/catalogue/load_vo.h"
#include "content/catalogue/resource_info.h"
#include "engine/host/standard_modules.h"
#include "tests/content/content_fixture.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

// Templates are taken as they are, not built: building them needs the game's component types.
bool Loads(const ResourceInfo& row) {
    switch (ResourceTypeOf(row.type)) {
        case ResourceType::Prefabs:
        case ResourceType::FBX:
        case ResourceType::PrefabsVariant:
            return LoadManager::LoadTemplate(row.id) != nullptr;
        case ResourceType::Sprite:
            return LoadManager::LoadSprite(row.id).has_value();
        case ResourceType::SpriteAtlas:
            if (row.id != row.atlas) return LoadManager::LoadSprite(row.id).has_value();
            LoadManager::Add(row.id);
            return LoadManager::Static_GetVoByName(row.id)->_SpriteAtlas != nullptr;
        case ResourceType::ScriptableObject:
            return LoadManager::LoadScriptableObjec(row.id) != nullptr;
        case ResourceType::AudioClip:
            return LoadManager::LoadAudioClip(row.id) != nullptr;
        case ResourceType::MeshFilter:
            return LoadManager::LoadMeshFilter(row.id) != nullptr;
        case ResourceType::Materials:
            return LoadManager::LoadMaterial(row.id) != nullptr;
        case ResourceType::Curve:
            return LoadManager::LoadCurve(row.id) != nullptr;
        case ResourceType::AnimationClip:
            return LoadManager::LoadAnimationClip(row.id) != nullptr;
        case ResourceType::SkeletonDataAsset:
            return LoadManager::LoadSkeletonDataAsset(row.id) != nullptr;
        case ResourceType::Texture:
            return LoadManager::LoadTexture(row.id) != nullptr;
        case ResourceType::Font:
            return LoadManager::LoadFont(row.id) != nullptr;
        case ResourceType::TextAsset:
            return !LoadManager::LoadString(row.id).empty();
        case ResourceType::Color:
            return LoadManager::LoadColor(row.id) != Color{0, 0, 0, 0};
        default:
            return false;
    }
}

TEST(BuiltPreloadTest, EveryGroupArrivesThenEveryRowLoadsFromTheTable) {
    LogCapture log;
    TempFolder data;
    TestEngine engine;
    AddStandardModules(
        engine.Get(),
        {.contentFolder = BuiltContent(), .dataFolder = data.Path(), .audio = AudioOutput::None});
    InstallCatalogueSources();

    const std::vector<std::string> list = BuiltGroups();
    const std::set<std::string> groups(list.begin(), list.end());
    ASSERT_GE(groups.size(), 2u);
    int finished = 0;
    size_t arrivedByThen = 0;
    LoadAddressables::Load([&] {
        ++finished;
        arrivedByThen = LoadManager::i()->m_abIndex.size();
    });
    EXPECT_EQ(*LoadAddressables::count, static_cast<int>(groups.size()));
    engine.Run(3);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(arrivedByThen, groups.size());
    std::set<std::string> preloaded;
    for (const auto& [group, container] : LoadManager::i()->m_abIndex) {
        EXPECT_NE(container, nullptr) << group;
        preloaded.insert(group);
    }
    EXPECT_EQ(preloaded, groups);

    ResourceLoadType::m_type = 1;
    ASSERT_NE(ResourceInfo::GetId("Sound"), nullptr) << "the catalogue holds the sound table";
    int rows = 0;
    for (const auto& [id, row] : *ResourceInfo::ListDic) {
        EXPECT_TRUE(groups.contains(row.AddressablePath)) << id;
        EXPECT_TRUE(Loads(row)) << row.type << " " << id;
        ++rows;
    }
    EXPECT_GT(rows, 5);
    engine.Run();
    EXPECT_EQ(log.Count("失败"), 0) << "no load failed";
    EXPECT_GT(log.Count("协程热更新资源    =    "), 5) << "the rows came through the preloaded table";
}

}  // namespace
}  // namespace velmora
