// The content that the build made, loaded the way the game loads it: every catalogue row through the
// asset loader, every template built with the game's component types.

#include <gtest/gtest.h>

#include "app/component_list.h"
#include "app/foundation_start.h"
#include "content/catalogue/load_manager.h"
#include "content/catalogue/load_vo.h"
#include "content/catalogue/resource_info.h"
#include "content/settings/settings_assets.h"
#include "engine/host/standard_modules.h"
#include "engine/ui/graphics.h"
#include "tests/content/catalogue_rows.h"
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

}  // namespace
}  // namespace velmora
