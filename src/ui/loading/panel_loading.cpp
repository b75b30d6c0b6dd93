/*
 * Start-up runs here in two halves. `SetInit` fills the object pools and reads the level tables at
 * once, then hands the rest to the stepped base as timed slots behind the progress bar. `GameInit`
 * picks between the first level and the main menu, and `InitSDK` brings up the platform services
 * ten ticks later, so the choice of screen does not wait for them. The attribution callback given
 * to the services comes back through `OnConversionDataSuccess`.
 */
#include "ui/loading/panel_loading.h"

#include <nlohmann/json.hpp>

#include "content/save/local_data.h"
#include "core/layers/layer_control.h"
#include "engine/base/log.h"
#include "engine/device/device_info.h"
#include "engine/scene/object_pool.h"
#include "engine/scene/world.h"
#include "gameplay/level/data.h"
#include "gameplay/level/level_tables.h"
#include "platform/ads/advertising.h"
#include "platform/analytics/game_events.h"
#include "platform/analytics/log_event.h"
#include "platform/native/publisher_sdk.h"
#include "ui/pages/panel_main_scroll_view.h"

namespace velmora {
namespace {

void SetUserProperty(std::string_view name, const auto& value) {
    LogEvent::I().Track("").Add(name, value).UserSet();
}

}  // namespace

void PanelLoading::Describe(TypeBuilder<PanelLoading>& type) {
    DescribeLoading(type);
    type.Field("m_pools", &PanelLoading::m_pools).Handler("Btn_OnClick", &PanelLoading::Btn_OnClick);
}

PanelLoading* PanelLoading::Create() {
    return Instantiate(LayerControl::Loading);
}

void PanelLoading::SetInit() {
    if (ObjectPools* pools = Pools::Get()) {
        for (const StartupPool& pool : m_pools) pools->Prepare(pool.name, pool.count);
    }
    ReadLevelTables();
    // The empty slots use up ticks without doing anything: at five ticks a slot, `GameInit` in
    // slot 1 falls on tick 5 and `InitSDK` in slot 3 on tick 15, out of 4 × 5 = 20. Adding or
    // dropping a slot moves both.
    Run({nullptr, {this, &PanelLoading::GameInit}, nullptr, [] { InitSDK(); }});
}

void PanelLoading::GameInit() {
    Commonfun::PlayAudio(7);
    Data* data = Singleton<Data>::i();
    // Both conditions must hold: with the flag still set but the level index past 1, the player
    // gets the menu. The flag is cleared before the level is entered, so the next start goes to
    // the menu even if level 1 was not finished.
    if (LocalData::isLaucherEntryLevel() && data->LevelIndex() == 1) {
        // The first level of a first launch is entered directly, and costs no energy.
        LocalData::SetisLaucherEntryLevel(false);
        data->EnterLevel();
        return;
    }
    if (PanelMainScrollView* menu = PanelMainScrollView::Create()) menu->SetInit();
}

void PanelLoading::InitSDK() {
    QXUtils::Initialize();
    QXUtils::Delegate().OnATTTrackDelegate = [](std::string status) { SetUserProperty("AttActive", status); };
    TAApiUtility::Instance()->AutoTrack();
    AppsflyerConvertionDelegate conversion;
    // The callback is filled in before `Initialize` takes the struct.
    conversion.OnConversionDataSuccess = [](std::string text) { OnConversionDataSuccess(text); };
    AppsflyerSDK::Initialize(conversion);
    AdManager::Initialize();
    FacebookSDK::Initialize();

    // The count is raised before it is reported, so "OpenNum" includes this launch. Another call
    // of `InitSDK` in the same run counts as one more.
    LocalData::SetOpenNum(LocalData::OpenNum() + 1);
    const DeviceInfo device = ReadDeviceInfo(Engine::Current().Settings().dataFolder);
    SetUserProperty("OpenNum", LocalData::OpenNum());
    SetUserProperty("PhoneModel", device.model);
    SetUserProperty("OSVersion", device.operatingSystem);
    LogEvent::I().TimeEvent("Leave_Game");
    LogEventLogin::Start_Login();
    Singleton<Data>::i()->SendFirstData();
}

void PanelLoading::OnConversionDataSuccess(const std::string& text) {
    if (text.empty()) return;
    // With exceptions turned off, malformed text gives a discarded value instead of a throw. That
    // value is no object, so it ends in the same warning as valid JSON of another kind, such as
    // `[1]`.
    const nlohmann::json data = nlohmann::json::parse(text, nullptr, false);
    if (!data.is_object()) {
        Log::Warning("install attribution: the conversion data is no JSON object");
        return;
    }
    std::string source = "Organic";
    // A missing key keeps "Organic", while a key that holds something other than a string gives an
    // empty source.
    if (const auto found = data.find("media_source"); found != data.end())
        source = found->is_string() ? found->get<std::string>() : "";
    const auto first = data.find("is_first_launch");
    if (first == data.end()) return;
    // The flag may come as a boolean or as text. `true`, "true" and "True" count as a first
    // launch; anything else, such as the number 1, does not.
    const bool isFirst = first->is_boolean() ? first->get<bool>()
                                             : first->is_string() && (*first == "true" || *first == "True");
    if (!isFirst) return;
    Log::Info("init : " + source);
    SetUserProperty("Source", source);
}

void PanelLoading::End() {
    Leave(0.2f);
}

}  // namespace velmora
