/*
 * Checks the settings classes, whose i() loads an asset on first use and keeps the outcome,
 * whether an object or null. Most tests write content, call i(), then change the content and call
 * again to show that the second call does not look. Values absent from an asset keep the defaults
 * of a newly made object.
 */
#include <gtest/gtest.h>

#include "content/catalogue/load_manager.h"
#include "content/settings/settings_assets.h"
#include "tests/content/content_fixture.h"

namespace velmora {
namespace {

class SettingsTest : public ContentTest {
protected:
    // Builds the chain that a load follows: catalogue row, container entry, then the asset under
    // S/. Each call rewrites the catalogue and the container, so just the latest name is listed.
    void WriteSettings(const std::string& name, const std::string& yaml) {
        WriteCatalogue({{name, "ScriptableObject", "ScriptableObject"}});
        WriteContainer("ScriptableObject", "ResourceScriptableObject", {{name, "S/" + name + ".asset"}});
        Write("S/" + name + ".asset", yaml);
    }
};

TEST(SettingsDefaults, ANewAssetHoldsTheInitialValues) {
    const ConfigOther other;
    EXPECT_EQ(other.m_PowerMax, 30);
    EXPECT_EQ(other.m_PowerRecover, 600);
    EXPECT_EQ(other.m_vedioStarLv, 6);
    EXPECT_EQ(other.m_lvlIdReset, 6);
    EXPECT_EQ(other.m_pigOpenLv, 5);
    EXPECT_EQ(other.m_lvlAwardPig, 500);
    EXPECT_EQ(other.m_pigPer1, 3000);
    EXPECT_EQ(other.m_pigPer2, 6000);
    EXPECT_EQ(other.m_prop1Gold, 1200);
    EXPECT_EQ(other.m_prop2Gold, 900);
    EXPECT_EQ(other.m_prop3Gold, 900);
    EXPECT_EQ(other.m_shakeNum, 5);
    EXPECT_EQ(other.m_markNum, 3);
    EXPECT_EQ(other.m_lvCircle, 10);
    EXPECT_EQ(other.m_starChestCircle, 3);
    EXPECT_EQ(other.m_yDistance, 1);
    EXPECT_EQ(other.m_quickTime, 800);
    // The scales start out unset, so they must be tested before they are read through, as the
    // loaded case below does.
    EXPECT_FALSE(other.m_clickScale);
    EXPECT_FALSE(other.m_obsScale);
    EXPECT_TRUE(other.m_openPropLv.empty());

    const ConfigDev dev;
    EXPECT_FALSE(dev.IsClear);
    EXPECT_TRUE(dev.isLog);
    const ConfigSpeed speed;
    EXPECT_TRUE(speed.isDecelerate1);
    EXPECT_FLOAT_EQ(speed.decelerate2, 0.2f);
    EXPECT_EQ(ConfigLayout().homeoffset, 200);
    EXPECT_EQ(ConfigTime().m_addSecond, 0);
    EXPECT_TRUE(ConfigCurve().m_06.Empty());
}

TEST_F(SettingsTest, TheContentReplacesInitialValuesAndIsLoadedOnce) {
    WriteSettings("ConfigOther",
                  "m_PowerMax: 40\nm_clickScale: {_scale: 1.2, _time: 0.15}\nm_obsScale: {_scale: 2}\n"
                  "m_openPropLv: [2, 3, 5, 8]\nm_yDistance: 0.5\n");
    const ConfigOther* other = ConfigOther::i();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->m_PowerMax, 40);
    EXPECT_EQ(other->m_PowerRecover, 600);
    ASSERT_TRUE(other->m_clickScale);
    EXPECT_FLOAT_EQ(other->m_clickScale->_scale, 1.2f);
    EXPECT_FLOAT_EQ(other->m_clickScale->_time, 0.15f);
    ASSERT_TRUE(other->m_obsScale);
    // The asset gives this scale no _time, so 0.1 is the default of the nested value; defaults
    // fill in at that level too.
    EXPECT_FLOAT_EQ(other->m_obsScale->_time, 0.1f);
    EXPECT_EQ(other->m_openPropLv, (std::vector<int>{2, 3, 5, 8}));
    EXPECT_FLOAT_EQ(other->m_yDistance, 0.5f);

    Write("S/ConfigOther.asset", "m_PowerMax: 50\n");
    LoadManager::Remove("ConfigOther");
    // The same pointer after the file was rewritten and the loader told to remove it shows that
    // ConfigOther holds on to its own instance.
    EXPECT_EQ(ConfigOther::i(), other);
    EXPECT_EQ(ConfigOther::i()->m_PowerMax, 40);
}

TEST_F(SettingsTest, AFailedLoadIsNotTriedAgain) {
    WriteCatalogue({});
    EXPECT_EQ(ConfigTime::i(), nullptr);
    // Marks that a load was attempted, not that it succeeded, which is why the valid asset written
    // next is not picked up.
    EXPECT_TRUE(*ConfigTime::isReady);
    WriteSettings("ConfigTime", "m_comboDur: 2\n");
    LoadManager::Remove("ConfigTime");
    EXPECT_EQ(ConfigTime::i(), nullptr);
    // A single failure line confirms that the second call did not reach the loader.
    EXPECT_EQ(log.Count("加载 id = ConfigTime 失败"), 1);
}

TEST_F(SettingsTest, AnAssetOfAnotherClassIsRejectedOnce) {
    // The file exists and is listed, but its key is a field of ConfigOther, so the failure comes
    // from the content and not from a missing asset.
    WriteSettings("ConfigCurve", "m_PowerMax: 40\n");
    EXPECT_EQ(ConfigCurve::i(), nullptr);
    const std::vector<std::string> failures = log.TakeFailures();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("ConfigCurve"), std::string::npos);
    EXPECT_EQ(ConfigCurve::i(), nullptr);
    // The earlier failure was already taken, so an empty list means that the second call reported
    // nothing new.
    EXPECT_TRUE(log.TakeFailures().empty());
}

TEST_F(SettingsTest, CurvesAreReadAsKeyframedCurves) {
    WriteSettings("ConfigCurve", "m_02: [[0, 0], [1, 1]]\n");
    ASSERT_NE(ConfigCurve::i(), nullptr);
    EXPECT_FLOAT_EQ(ConfigCurve::i()->m_02.Evaluate(1), 1);
    // A curve that the asset does not mention stays empty.
    EXPECT_TRUE(ConfigCurve::i()->m_01.Empty());
}

TEST_F(SettingsTest, DeveloperSettingsComeFromTheBuiltInResourcesAlone) {
    Write("ConfigDev.asset", "IsClear: true\n");  // no catalogue at all
    ConfigDev* dev = ConfigDev::i();
    ASSERT_NE(dev, nullptr);
    EXPECT_TRUE(dev->IsClear);
    EXPECT_TRUE(dev->isLog);
    // i() hands out the one shared object for writing, so a change made here is seen by later
    // callers.
    dev->IsClear = false;
    EXPECT_FALSE(ConfigDev::i()->IsClear);
    // Nothing was stored in the loader, so this asset was read without passing through it.
    EXPECT_TRUE(LoadManager::i()->datas.empty());
}

}  // namespace
}  // namespace velmora
