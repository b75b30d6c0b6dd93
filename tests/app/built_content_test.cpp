// The content that the build made, loaded the way the game loads it: every catalogue row through the
// asset loader, every template built with the game's component types.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "app/component_list.h"
#include "app/foundation_start.h"
#include "content/catalogue/load_manager.h"
#include "content/catalogue/load_vo.h"
#include "content/catalogue/resource_info.h"
#include "content/settings/settings_assets.h"
#include "content/tables/Model.h"
#include "content/tables/Skin.h"
#include "engine/host/standard_modules.h"
#include "engine/ui/graphics.h"
#include "tests/app/built_game.h"
#include "tests/content/catalogue_rows.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

TEST(BuiltContentTest, EveryCatalogueRowLoadsAndEveryTemplateBuilds) {
    BuiltGame game;
    LogCapture& log = game.log;
    TestEngine& engine = game.engine;

    ASSERT_NE(ResourceInfo::GetId("Sound"), nullptr) << "the catalogue holds the sound table";
    int rows = 0;
    for (const auto& [id, row] : *ResourceInfo::ListDic) {
        EXPECT_TRUE(testing_rows::Loads(row, true)) << row.type << " " << id;
        ++rows;
    }
    EXPECT_GT(rows, 5);

    // The settings assets answer with the values written in assets/, not their defaults.
    ASSERT_NE(ConfigOther::i(), nullptr);
    EXPECT_TRUE(ConfigOther::i()->m_clickScale.has_value());
    EXPECT_EQ(ConfigOther::i()->m_openPropLv.size(), 4u);
    ASSERT_NE(ConfigTime::i(), nullptr);
    EXPECT_GT(ConfigTime::i()->m_iceDuration, 0);
    ASSERT_NE(ConfigCurve::i(), nullptr);
    EXPECT_NEAR(ConfigCurve::i()->m_02.Evaluate(1), 1, 1e-5);
    ASSERT_NE(ConfigString::i(), nullptr);
    EXPECT_EQ(ConfigString::i()->m_PropName.size(), 4u);
    for (const bool loaded :
         {ConfigLayout::i() != nullptr, ConfigSpeed::i() != nullptr, ConfigColor::i() != nullptr,
          ConfigMaterial::i() != nullptr, ConfigDev::i() != nullptr}) {
        EXPECT_TRUE(loaded);
    }
    engine.Run();
    EXPECT_EQ(log.Count("失败"), 0) << "no load failed";
}

// Every piece kind has a model the pile can hold, an icon for the target strip and, in a skin, the
// preview the new-skin panel spins; every skin holds its own kinds.
TEST(BuiltContentTest, EveryPieceKindHasItsModelIconMaterialsAndPreview) {
    BuiltGame game;
    std::set<int> kinds;
    for (const ModelInfo* row : ModelInfo::GetAllInfo(1)) {
        const std::string where = "kind " + std::to_string(row->m_Id);
        kinds.insert(row->m_Id);
        const std::shared_ptr<const MeshAsset> mesh = LoadManager::LoadMeshFilter(row->m_model);
        ASSERT_NE(mesh, nullptr) << where;
        EXPECT_LE(mesh->data.indices.size() / 3, 600u) << where;
        // A piece grows uniformly by its base scale's x, so the scale is one number, and the piece
        // at its size is about a unit across; a long piece up to half as long again.
        const Vec3 scale = row->m_scale;
        EXPECT_TRUE(scale.y == scale.x && scale.z == scale.x) << where << ": a uniform base scale";
        float reach = 0;
        for (const MeshVertex& vertex : mesh->data.vertices)
            reach = std::max(reach, glm::length(vertex.position - mesh->bounds.Center()));
        EXPECT_GT(reach * scale.x, 0.4f) << where;
        EXPECT_LE(reach * scale.x, 0.8f) << where;
        EXPECT_TRUE(LoadManager::LoadSprite(row->m_icon).has_value()) << where;
        EXPECT_FALSE(row->m_mat.empty()) << where;
        for (const std::string& material : row->m_mat)
            EXPECT_NE(LoadManager::LoadMaterial(material), nullptr) << where;
    }
    for (const int special : {1001, 1002, 1003}) EXPECT_TRUE(kinds.contains(special)) << special;

    std::set<int> skinned;
    for (const SkinInfo* skin : SkinInfo::GetAllInfo(1)) {
        for (const int kind : skin->m_Tids) {
            const std::string where = "skin " + std::to_string(skin->m_Id) + " kind " + std::to_string(kind);
            EXPECT_TRUE(kinds.contains(kind)) << where;
            EXPECT_TRUE(skinned.insert(kind).second) << where << " is in another skin too";
            const std::shared_ptr<MaterialAsset> preview =
                LoadManager::LoadMaterial("Mat18_" + std::to_string(kind));
            ASSERT_NE(preview, nullptr) << where;
            EXPECT_FALSE(preview->settings.transparent) << where << ": the turning model hides its back";
        }
    }
    EXPECT_TRUE(skinned.contains(62)) << "the first level's kind";
    EXPECT_GE(skinned.size(), 60u);
}

}  // namespace
}  // namespace velmora
