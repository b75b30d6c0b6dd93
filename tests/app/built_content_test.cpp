// The content that the build made, loaded the way the game loads it: every catalogue row through the
// asset loader, every template built with the game's component types.

#include <gtest/gtest.h>

#include "app/component_list.h"
#include "app/foundation_start.h"
#include "content/catalogue/load_manager.h"
#include "content/catalogue/load_vo.h"
#include "content/catalogue/resource_info.h"
#include "engine/host/standard_modules.h"
#include "engine/ui/graphics.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

// Neither measures nor draws: the content is checked, not its looks.
class NoText final : public TextRenderer {
public:
    Vec2 Measure(const TextSettings&, float) const override { return {0, 0}; }
    void AppendQuads(const TextSettings&, Color, const Rect&, float, std::vector<Quad>&) const override {}
};

bool Loads(const ResourceInfo& row) {
    switch (ResourceTypeOf(row.type)) {
        case ResourceType::Prefabs:
        case ResourceType::FBX:
        case ResourceType::PrefabsVariant:
            return LoadManager::Load(row.id) != nullptr;
        case ResourceType::Sprite:
            return LoadManager::LoadSprite(row.id).has_value();
        case ResourceType::SpriteAtlas:
            if (row.id != row.atlas) return LoadManager::LoadSprite(row.id).has_value();
            // The atlas's own row: its picture and rectangles.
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

TEST(BuiltContentTest, EveryCatalogueRowLoadsAndEveryTemplateBuilds) {
    LogCapture log;
    TempFolder data;
    TestEngine engine;
    AddStandardModules(engine.Get(), {.contentFolder = VELMORA_BUILT_CONTENT,
                                      .dataFolder = data.Path(),
                                      .audio = AudioOutput::None,
                                      .text = std::make_unique<NoText>()});
    RegisterComponentTypes();
    Options options;
    options.dataFolder = data.Path();
    StartFoundation(options);

    ASSERT_NE(ResourceInfo::GetId("Sound"), nullptr) << "the catalogue holds the sound table";
    int rows = 0;
    for (const auto& [id, row] : *ResourceInfo::ListDic) {
        EXPECT_TRUE(Loads(row)) << row.type << " " << id;
        ++rows;
    }
    EXPECT_GT(rows, 5);
    engine.Run();
    EXPECT_EQ(log.Count("失败"), 0) << "no load failed";
}

}  // namespace
}  // namespace velmora
