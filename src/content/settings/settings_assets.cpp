/*
 * Fetches the text of settings assets and declares which keys of that text fill which members.
 * Text has two routes, the built-in resources or the load manager, and both answer with an
 * optional string. Reject writes the failure line for an asset whose content does not fit its
 * class. Each Fields function is a pure list of key and member pointer pairs, so it holds no
 * values and reads nothing itself. A member left out of its list is never offered to the
 * SettingsFields object and keeps its initial value.
 */
#include "content/settings/settings_assets.h"

#include "content/catalogue/content_formats.h"
#include "content/catalogue/load_manager.h"
#include "engine/base/log.h"
#include "engine/resources/resource_module.h"

namespace velmora {

std::optional<std::string> SettingsSource::Text(std::string_view assetName, bool builtIn) {
    if (builtIn) {
        // Built-in files are looked up with the extension added, while the load manager below
        // takes the bare asset name.
        const std::string file = std::string(assetName) + std::string(ContentFiles::kAssetExtension);
        std::optional<std::string> text = Resources::Read(file);
        // The miss is only logged; the empty optional still goes back, so the caller has to handle
        // it.
        if (!text) Log::Error(file + ": missing from the built-in resources");
        return text;
    }
    const std::shared_ptr<const ScriptableObject> asset = LoadManager::LoadScriptableObjec(assetName);
    if (!asset) return std::nullopt;
    // The text is copied into the result, so it outlives the shared pointer that holds the asset
    // here.
    return asset->text;
}

void SettingsSource::Reject(std::string_view assetName, std::string_view problem) {
    Log::Failure(std::string(assetName) + " is not a settings asset of its class: " + std::string(problem));
}

// The quoted keys are separate from the C++ names: renaming a member leaves the key as it is, and
// changing a key changes what is looked up in the content. The two scale entries are optionals
// without a value until something fills them.
void ConfigOther::Fields(SettingsFields<ConfigOther>& fields) {
    fields.Field("m_PowerMax", &ConfigOther::m_PowerMax)
        .Field("m_PowerRecover", &ConfigOther::m_PowerRecover)
        .Field("m_vedioStarLv", &ConfigOther::m_vedioStarLv)
        .Field("m_lvlIdReset", &ConfigOther::m_lvlIdReset)
        .Field("m_pigOpenLv", &ConfigOther::m_pigOpenLv)
        .Field("m_lvlAwardPig", &ConfigOther::m_lvlAwardPig)
        .Field("m_pigPer1", &ConfigOther::m_pigPer1)
        .Field("m_pigPer2", &ConfigOther::m_pigPer2)
        .Field("m_prop1Gold", &ConfigOther::m_prop1Gold)
        .Field("m_prop2Gold", &ConfigOther::m_prop2Gold)
        .Field("m_prop3Gold", &ConfigOther::m_prop3Gold)
        .Field("m_shakeNum", &ConfigOther::m_shakeNum)
        .Field("m_clickScale", &ConfigOther::m_clickScale)
        .Field("m_obsScale", &ConfigOther::m_obsScale)
        .Field("m_markNum", &ConfigOther::m_markNum)
        .Field("m_openPropLv", &ConfigOther::m_openPropLv)
        .Field("m_lvCircle", &ConfigOther::m_lvCircle)
        .Field("m_starChestCircle", &ConfigOther::m_starChestCircle)
        .Field("m_yDistance", &ConfigOther::m_yDistance)
        .Field("m_quickTime", &ConfigOther::m_quickTime);
}

// The fields are floats except m_add and m_del, which are ints; the member pointer carries that
// type to Field.
void ConfigTime::Fields(SettingsFields<ConfigTime>& fields) {
    fields.Field("m_StoneStay", &ConfigTime::m_StoneStay)
        .Field("m_Stonefly", &ConfigTime::m_Stonefly)
        .Field("m_00", &ConfigTime::m_00)
        .Field("m_01", &ConfigTime::m_01)
        .Field("m_02", &ConfigTime::m_02)
        .Field("m_03", &ConfigTime::m_03)
        .Field("m_upSetTime", &ConfigTime::m_upSetTime)
        .Field("m_autoTime", &ConfigTime::m_autoTime)
        .Field("m_comboDur", &ConfigTime::m_comboDur)
        .Field("m_add", &ConfigTime::m_add)
        .Field("m_del", &ConfigTime::m_del)
        .Field("m_iceDuration", &ConfigTime::m_iceDuration)
        .Field("m_autoRoDelay", &ConfigTime::m_autoRoDelay)
        .Field("m_addSecond", &ConfigTime::m_addSecond);
}

// Keys such as m_00 also occur in ConfigTime, but each list belongs to its own class and asset
// name, so they do not collide.
void ConfigCurve::Fields(SettingsFields<ConfigCurve>& fields) {
    fields.Field("m_00", &ConfigCurve::m_00)
        .Field("m_01", &ConfigCurve::m_01)
        .Field("m_02", &ConfigCurve::m_02)
        .Field("m_03", &ConfigCurve::m_03)
        .Field("m_04", &ConfigCurve::m_04)
        .Field("m_05", &ConfigCurve::m_05)
        .Field("m_CombineRot", &ConfigCurve::m_CombineRot)
        .Field("m_06", &ConfigCurve::m_06)
        .Field("m_Box00", &ConfigCurve::m_Box00)
        .Field("m_Box01", &ConfigCurve::m_Box01)
        .Field("m_Fly01", &ConfigCurve::m_Fly01);
}

// This is the one settings class with kBuiltIn set to true. The two keys differ in the case of
// their first letter, just as the members do.
void ConfigDev::Fields(SettingsFields<ConfigDev>& fields) {
    fields.Field("IsClear", &ConfigDev::IsClear).Field("isLog", &ConfigDev::isLog);
}

void ConfigLayout::Fields(SettingsFields<ConfigLayout>& fields) {
    fields.Field("m_talentHeight", &ConfigLayout::m_talentHeight)
        .Field("m_talentOffset", &ConfigLayout::m_talentOffset)
        .Field("home", &ConfigLayout::home)
        .Field("homeoffset", &ConfigLayout::homeoffset);
}

// The bool isDecelerate1 and the float decelerate1 are separate entries with similar keys, so take
// care not to swap them.
void ConfigSpeed::Fields(SettingsFields<ConfigSpeed>& fields) {
    fields.Field("speed", &ConfigSpeed::speed)
        .Field("acc", &ConfigSpeed::acc)
        .Field("maxSpeed", &ConfigSpeed::maxSpeed)
        .Field("crashForce", &ConfigSpeed::crashForce)
        .Field("crashForceUp", &ConfigSpeed::crashForceUp)
        .Field("isDecelerate1", &ConfigSpeed::isDecelerate1)
        .Field("decelerate1", &ConfigSpeed::decelerate1)
        .Field("decelerate2", &ConfigSpeed::decelerate2);
}

// All four lists start empty, so no index is valid until content has filled them.
void ConfigString::Fields(SettingsFields<ConfigString>& fields) {
    fields.Field("m_PropName", &ConfigString::m_PropName)
        .Field("m_PropDes", &ConfigString::m_PropDes)
        .Field("m_PropUpgrade", &ConfigString::m_PropUpgrade)
        .Field("m_PropIcon", &ConfigString::m_PropIcon);
}

}  // namespace velmora
