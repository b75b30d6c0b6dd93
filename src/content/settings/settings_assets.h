#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/settings/scale_act_data.h"
#include "content/settings/settings_asset.h"
#include "engine/animation/curve.h"
#include "engine/base/math.h"
#include "engine/base/run_static.h"

// The game's tunables, one class per settings asset. The initial values are those of a newly made
// asset; the content's values replace them.
namespace velmora {

// General tunables. Prop numbers: 0 shake, 1 hint, 2 magnet, 3 freeze.
class ConfigOther : public SettingsAsset<ConfigOther> {
public:
    static constexpr std::string_view kAssetName = "ConfigOther";
    static constexpr bool kBuiltIn = false;

    int m_PowerMax = 30;
    int m_PowerRecover = 600;  // seconds for one energy point
    int m_vedioStarLv = 6;
    int m_lvlIdReset = 6;
    int m_pigOpenLv = 5;
    int m_lvlAwardPig = 500;
    int m_pigPer1 = 3000;
    int m_pigPer2 = 6000;
    int m_prop1Gold = 1200;
    int m_prop2Gold = 900;
    int m_prop3Gold = 900;
    int m_shakeNum = 5;
    std::optional<ScaleActData> m_clickScale;  // required content
    std::optional<ScaleActData> m_obsScale;    // required content
    int m_markNum = 3;
    std::vector<int> m_openPropLv;  // the unlock level of each prop, by prop number; required content
    int m_lvCircle = 10;
    int m_starChestCircle = 3;
    float m_yDistance = 1;
    float m_quickTime = 800;  // milliseconds

    static void Fields(SettingsFields<ConfigOther>& fields);
};

// Durations in seconds, except the two counts.
class ConfigTime : public SettingsAsset<ConfigTime> {
public:
    static constexpr std::string_view kAssetName = "ConfigTime";
    static constexpr bool kBuiltIn = false;

    float m_StoneStay = 0;
    float m_Stonefly = 0;
    float m_00 = 0;
    float m_01 = 0;
    float m_02 = 0;
    float m_03 = 0;
    float m_upSetTime = 0;
    float m_autoTime = 0;
    float m_comboDur = 0;
    int m_add = 0;
    int m_del = 0;
    float m_iceDuration = 0;
    float m_autoRoDelay = 0;
    float m_addSecond = 0;

    static void Fields(SettingsFields<ConfigTime>& fields);
};

// Easing curves over 0..1; a new asset's curves are empty and evaluate to 0.
class ConfigCurve : public SettingsAsset<ConfigCurve> {
public:
    static constexpr std::string_view kAssetName = "ConfigCurve";
    static constexpr bool kBuiltIn = false;

    Curve m_00, m_01, m_02, m_03, m_04, m_05, m_CombineRot, m_06, m_Box00, m_Box01, m_Fly01;

    static void Fields(SettingsFields<ConfigCurve>& fields);
};

// Developer switches, read from the built-in resources so that they hold before any catalogue.
class ConfigDev : public SettingsAsset<ConfigDev> {
public:
    static constexpr std::string_view kAssetName = "ConfigDev";
    static constexpr bool kBuiltIn = true;

    bool IsClear = false;  // wipe the preferences at launch
    bool isLog = true;

    static void Fields(SettingsFields<ConfigDev>& fields);
};

class ConfigLayout : public SettingsAsset<ConfigLayout> {
public:
    static constexpr std::string_view kAssetName = "ConfigLayout";
    static constexpr bool kBuiltIn = false;

    int m_talentHeight = 300;
    int m_talentOffset = 5400;
    int home = 5400;
    int homeoffset = 200;

    static void Fields(SettingsFields<ConfigLayout>& fields);
};

class ConfigSpeed : public SettingsAsset<ConfigSpeed> {
public:
    static constexpr std::string_view kAssetName = "ConfigSpeed";
    static constexpr bool kBuiltIn = false;

    float speed = 4;
    float acc = 2;
    float maxSpeed = 10;
    float crashForce = 10;
    float crashForceUp = 10;
    bool isDecelerate1 = true;
    float decelerate1 = 0.1f;
    float decelerate2 = 0.2f;

    static void Fields(SettingsFields<ConfigSpeed>& fields);
};

class ConfigString : public SettingsAsset<ConfigString> {
public:
    static constexpr std::string_view kAssetName = "ConfigString";
    static constexpr bool kBuiltIn = false;

    std::vector<std::string> m_PropName;
    std::vector<std::string> m_PropDes;
    std::vector<std::string> m_PropUpgrade;
    std::vector<std::string> m_PropIcon;

    static void Fields(SettingsFields<ConfigString>& fields);
};

class ConfigColor : public SettingsAsset<ConfigColor> {
public:
    static constexpr std::string_view kAssetName = "ConfigColor";
    static constexpr bool kBuiltIn = false;

    static void Fields(SettingsFields<ConfigColor>&) {}
};

class ConfigMaterial : public SettingsAsset<ConfigMaterial> {
public:
    static constexpr std::string_view kAssetName = "ConfigMaterial";
    static constexpr bool kBuiltIn = false;

    static void Fields(SettingsFields<ConfigMaterial>&) {}
};

// A colour as a data asset of its own; it has no accessor.
class LColor {
public:
    Color _color;

    static void Fields(SettingsFields<LColor>& fields) { fields.Field("_color", &LColor::_color); }
};

// The advertising account's unit identifiers, read by the ad formats when they load. The local ad
// network needs none, so they stay empty in the desktop game; a port to a real network sets them at
// start-up. A new engine empties them again.
namespace Constants {

inline RunStatic<std::string> bannerPosId;
inline RunStatic<std::string> intersititialNoVideoPosId;
inline RunStatic<std::string> intersititialVideoPosId;
inline RunStatic<std::string> intersititialFullScreenVideoPosId;
inline RunStatic<std::string> rewardVideoPosId;

}  // namespace Constants
}  // namespace velmora
