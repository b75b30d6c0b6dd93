// The draw pass of the developer panel: what each group shows and what its controls do.
#include <fmt/format.h>

#include "common/files/data_folder.h"
#include "common/scene/templates.h"
#include "common/text/text_parsing.h"
#include "common/text/time_texts.h"
#include "content/clock/network_time.h"
#include "content/save/local_data.h"
#include "content/tables/LevelMap.h"
#include "content/tables/starchest.h"
#include "core/effects/effect_objects.h"
#include "core/events/message_dispatcher.h"
#include "core/layers/layer_control.h"
#include "core/log/my_debug.h"
#include "devtools/dev_assistant_gui.h"
#include "engine/device/device_info.h"
#include "engine/scene/engine.h"
#include "engine/scene/time.h"
#include "gameplay/economy/reason.h"
#include "gameplay/level/data.h"
#include "platform/ads/advertising.h"
#include "ui/dialogs/panel_fail.h"
#include "ui/dialogs/panel_win.h"
#include "ui/guide/panel_guide.h"
#include "ui/loading/panel_loading.h"
#include "ui/loading/panel_waiting.h"
#include "ui/pages/menu_bars.h"
#include "ui/rewards/chest_panel.h"
#include "ui/rewards/skin_unlock_panel.h"

namespace velmora {
namespace {

// The widgets of the banner's group that move out of its way.
constexpr int kBannerGroup = 2000;

// Dereferences the singleton without a check, so the game data must exist before a group that uses
// it is drawn.
Data& Game() {
    return *Singleton<Data>::i();
}

// Spelled out because fmt would print a bool in lower case.
std::string TrueFalse(bool value) {
    return value ? "True" : "False";
}

std::string OnOff(bool value) {
    return value ? "开" : "关";
}

// The change goes through the setter, which reports it with the reason the panel sets first.
template <class Get, class Set>
void ChangeWithReason(Get get, Set set, int by) {
    // The getter and setter come as member pointers of `Data`, and the value is read at the moment
    // of the press: with Power at 4 and `by` at -1 the setter receives 3. No limit is applied
    // here.
    Data& data = Game();
    data.commonreason = reason::GM;
    (data.*set)((data.*get)() + by);
}

// The chest row is looked up before the dialog is created, so that without a row no uninitialised
// dialog is left on screen. A dialog that cannot be created ends the call quietly.
void OpenChest(BoxType box) {
    const starchestInfo* chest = starchestInfo::CurrInfo();
    if (!chest) return;
    PanelBaoxiang* dialog = PanelBaoxiang::Create();
    if (!dialog) return;
    dialog->SetInit(chest->AwakeList(), box, chest->m_CommodityItem);
}

void Ribbons() {
    SceneObject* layer = LayerControl::LayerGameUI.Get();
    // The ribbons stand at x -500 and 500, the second turned half round about y. Each is created
    // and checked by itself, so one failing does not hold back the other.
    if (jiao_caidai4* ribbon = jiao_caidai4::Create(layer)) ribbon->SetInit({-500, -300, -800}, {0, 0, 0});
    if (jiao_caidai4* ribbon = jiao_caidai4::Create(layer)) ribbon->SetInit({500, -300, -800}, {0, -180, 0});
}

std::string DeviceTypeText(DeviceType type) {
    // There is no default, which lets the compiler warn of an enumerator left out; `Unknown` and a
    // value outside the list both reach the return at the end.
    switch (type) {
        case DeviceType::Handheld:
            return "Handheld";
        case DeviceType::Console:
            return "Console";
        case DeviceType::Desktop:
            return "Desktop";
        case DeviceType::Unknown:
            break;
    }
    return "Unknown";
}

}  // namespace

// Group numbers are the positions in the caption list of `DrawSwitches` plus one, so the two must
// change together. `index` is shared by the drawing functions and set again ahead of the input
// group, so that this starts from 4 whichever groups were drawn earlier. The ad readiness and the
// readouts set it to 1 themselves; with group 8 on, the groups right after it carry on from what
// it leaves, not from 4.
void DevAssistantGUI::OnGUI() {
    index = 0;
    DrawSwitches();
    index = 4;
    if (GetEnable(8)) DrawAdReadiness();
    if (GetEnable(7)) DrawSdkGroup();
    if (GetEnable(6)) DrawAnimationGroup();
    if (GetEnable(2)) DrawValueGroup();
    if (GetEnable(5)) DrawScreenGroup();
    if (GetEnable(1)) DrawSwitchGroup();
    index = 4;
    if (GetEnable(3)) DrawInputGroup();
    if (GetEnable(4)) DrawReadouts();
}

void DevAssistantGUI::DrawSwitches() {
    static constexpr std::array<std::string_view, 8> kGroups{"开关", "修改", "输入", "log",
                                                             "界面", "动画", "SDK",  "SDKLog"};
    for (size_t group = 0; group < kGroups.size(); ++group) {
        const int number = static_cast<int>(group) + 1;
        // `number` is captured by value, so each button keeps its own: the caption at position 7,
        // SDKLog, switches group 8.
        ButtonSwitch([this, number] { SwitchEnable(number); }, kGroups[group], "");
    }
}

void DevAssistantGUI::DrawAdReadiness() {
    index = 1;
    const AdmobManager* ads = AdmobManager::Instance.Get();
    // Without a manager the test stops at `ads`, and the label reads False instead of null being
    // dereferenced.
    MyLabel(fmt::format("激励视频是否可用  ({0})", TrueFalse(ads && ads->IsVedioReady())));
    MyLabel(fmt::format("插屏是否可用  ({0})", TrueFalse(ads && ads->IsInsReady())));
}

void DevAssistantGUI::DrawSdkGroup() {
    // The actions are built on the first draw and reused in later passes. They capture nothing and
    // look up the ad manager at the press, so one created after the first draw is still found.
    static const Action kInit = [] { PanelLoading::InitSDK(); };
    static const Action kShowBanner = [] {
        if (AdmobManager* ads = AdmobManager::Instance.Get()) ads->ShowBanner();
    };
    static const Action kHideBanner = [] {
        if (AdmobManager* ads = AdmobManager::Instance.Get()) ads->HideBanner();
    };
    static const Action kRewarded = [] { Global::ShowRewardedVideo({}, adReason::GM); };
    static const Action kInterstitial = [] {
        Global::ShowNextInterstitial(InterstitialType::AdPausedInterstitial, {});
    };
    // The second field picks the place: going by the captions, 0 puts the widgets of the group
    // back and 1 moves them up.
    static const Action kBannerBack = [] {
        DispathMethod::dispathEvent("CommonChooseMoveEventTarget", CommonChooseMoveType{kBannerGroup, 0});
    };
    static const Action kBannerUp = [] {
        DispathMethod::dispathEvent("CommonChooseMoveEventTarget", CommonChooseMoveType{kBannerGroup, 1});
    };
    static const Action kSlow = [] { Time::SetTimeScale(0.1f); };
    // Stops the scaled clock; motions stepped by unscaled time, such as the panel transitions, go
    // on.
    static const Action kStop = [] { Time::SetTimeScale(0); };
    static const Action kNormal = [] { Time::SetTimeScale(1); };
    static const Action kNothing = [] {};
    Button(kInit, "初始化SDK", "");
    Button(kShowBanner, "显示Banner", "");
    Button(kHideBanner, "隐藏Banner", "");
    Button(kRewarded, "显示激励", "");
    Button(kInterstitial, "显示插屏", "");
    Button(kBannerBack, "BannerUI还原", "");
    Button(kBannerUp, "BannerUI上移", "");
    Button(kSlow, "时间0.1", "");
    Button(kStop, "时间0", "");
    Button(kNormal, "时间", "");
    Button(kNothing, "spine动画", "");
}

void DevAssistantGUI::DrawAnimationGroup() {
    static const Action kCombo = [] {
        // Raised before the event is sent, so that a listener reading `m_combo` finds the new
        // count.
        Game().m_combo += 1;
        DispathMethod::dispathNullParamEvent("ItemComboEventCombo");
    };
    static const Action kRibbons = [] { Ribbons(); };
    static const Action kGoldChest = [] { OpenChest(BoxType::Gold); };
    static const Action kBlueChest = [] { OpenChest(BoxType::Blue); };
    Button(kCombo, "combo动画", "");
    Button(kRibbons, "彩带", "");
    Button(kGoldChest, "宝箱动画(金)", "");
    Button(kBlueChest, "宝箱动画(蓝)", "");
}

void DevAssistantGUI::DrawValueGroup() {
    // Level and chest steps go straight to their setters without setting a reason, unlike the
    // amounts that use `ChangeWithReason`. The index is read at the press, not at the draw, and is
    // not limited here.
    static const Action kLevelDown = [] { Game().SetLevelIndex(Game().LevelIndex() - 1); };
    static const Action kLevelUp = [] { Game().SetLevelIndex(Game().LevelIndex() + 1); };
    static const Action kLevelDown100 = [] { Game().SetLevelIndex(Game().LevelIndex() - 100); };
    static const Action kLevelUp100 = [] { Game().SetLevelIndex(Game().LevelIndex() + 100); };
    // These amounts are in seconds: 60 for a minute and 3600 for an hour.
    static const Action kMinuteBack = [] { NetworkTime::SetTestTime(-60); };
    static const Action kMinuteOn = [] { NetworkTime::SetTestTime(60); };
    static const Action kHourBack = [] { NetworkTime::SetTestTime(-3600); };
    static const Action kHourOn = [] { NetworkTime::SetTestTime(3600); };
    static const Action kPowerDown = [] { ChangeWithReason(&Data::Power, &Data::SetPower, -1); };
    static const Action kPowerUp = [] { ChangeWithReason(&Data::Power, &Data::SetPower, 1); };
    static const Action kStarsDown = [] { ChangeWithReason(&Data::TotalStar, &Data::SetTotalStar, -500); };
    static const Action kStarsUp = [] { ChangeWithReason(&Data::TotalStar, &Data::SetTotalStar, 500); };
    // Ten thousand, whatever the caption says.
    static const Action kGoldDown = [] { ChangeWithReason(&Data::Gold, &Data::SetGold, -10000); };
    static const Action kGoldUp = [] { ChangeWithReason(&Data::Gold, &Data::SetGold, 10000); };
    static const Action kProp1 = [] { ChangeWithReason(&Data::Prop1, &Data::SetProp1, 10); };
    static const Action kProp2 = [] { ChangeWithReason(&Data::Prop2, &Data::SetProp2, 10); };
    static const Action kProp3 = [] { ChangeWithReason(&Data::Prop3, &Data::SetProp3, 10); };
    static const Action kInfinite = [] { Game().AddInfinitePower(10); };
    static const Action kWin = [] { Game().ForceSucc(); };
    static const Action kChestDown = [] { Game().SetLevelChestBoxIndex(Game().LevelChestBoxIndex() - 1); };
    static const Action kChestUp = [] { Game().SetLevelChestBoxIndex(Game().LevelChestBoxIndex() + 1); };

    Data& data = Game();
    // Formatted once, so the four time captions of a pass agree.
    const std::string clock = Commonfun::IntChooseTime(NetworkTime::DayNow());
    // Captions are rebuilt from the present data in each pass, so a change shows at the next draw,
    // while the actions above stay the same objects.
    Button(kLevelDown, fmt::format("关卡-1({0})", data.LevelIndex()), "");
    Button(kLevelUp, fmt::format("关卡+1({0})", data.LevelIndex()), "");
    Button(kLevelDown100, fmt::format("关卡-100({0})", data.LevelIndex()), "");
    Button(kLevelUp100, fmt::format("关卡+100({0})", data.LevelIndex()), "");
    Button(kMinuteBack, fmt::format("时间-Min({0})", clock), "");
    Button(kMinuteOn, fmt::format("时间+Min({0})", clock), "");
    Button(kHourBack, fmt::format("时间-1({0})", clock), "");
    Button(kHourOn, fmt::format("时间+1({0})", clock), "");
    Button(kPowerDown, fmt::format("体力-1({0})", data.Power()), "");
    Button(kPowerUp, fmt::format("体力+1({0})", data.Power()), "");
    Button(kStarsDown, fmt::format("星星-500({0})", data.TotalStar()), "");
    Button(kStarsUp, fmt::format("星星+500({0})", data.TotalStar()), "");
    Button(kGoldDown, "金币-1000(" + data.GoldDes() + ")", "");
    Button(kGoldUp, "金币+1000(" + data.GoldDes() + ")", "");
    Button(kProp1, fmt::format("道具1+10({0})", data.Prop1()), "");
    Button(kProp2, fmt::format("道具2+10({0})", data.Prop2()), "");
    Button(kProp3, fmt::format("道具3+10({0})", data.Prop3()), "");
    Button(kInfinite, "无限体力+10秒)", "");
    Button(kWin, "关卡瞬间胜利", "");
    Button(kChestDown, fmt::format("等级宝箱-1({0})", data.LevelChestBoxIndex()), "");
    Button(kChestUp, fmt::format("等级宝箱+1({0})", data.LevelChestBoxIndex()), "");
}

void DevAssistantGUI::DrawScreenGroup() {
    // The dialog is created first and initialised second; when `Create` yields null the press does
    // nothing.
    static const Action kFail = [] {
        if (PanelFail* panel = PanelFail::Create()) panel->SetInit();
    };
    static const Action kWin = [] {
        if (PanelWin* panel = PanelWin::Create()) panel->SetInit();
    };
    // The 5 is the number of seconds named in the caption.
    static const Action kBlock = [] { PanelWaiting::Create(0, 5); };
    static const Action kUnlock = [] { PanelCubeUnlock::Create(LayerControl::UI3D.Get()); };
    Button(kFail, "失败界面", "");
    Button(kWin, "胜利界面", "");
    Button(kBlock, "禁止操作5秒", "");
    Button(kUnlock, "解锁界面", "");
}

void DevAssistantGUI::DrawSwitchGroup() {
    // Works one way: it creates the reporter and turns logging on, and a further press does not
    // turn it off.
    static const Action kLog = [] {
        Commonfun::InstancePrefab("Reporter", nullptr, false);
        *MyDebug::isLog = true;
    };
    // Reads the stored flag at the press and writes its opposite; the caption reads it anew in
    // each pass to show 开 for on or 关 for off.
    static const Action kFreePower = [] { LocalData::SetisfreePower(!LocalData::isfreePower()); };
    static const Action kFreeAd = [] { LocalData::SetisfreeAwardAd(!LocalData::isfreeAwardAd()); };
    Button(kLog, "开启Log", "");
    Button(kFreePower, "免体力(" + OnOff(LocalData::isfreePower()) + ")", "");
    Button(kFreeAd, "免激励广告奖励(" + OnOff(LocalData::isfreeAwardAd()) + ")", "");
}

void DevAssistantGUI::DrawInputGroup() {
    // The typed text is ignored: the level info sent is that of the current index in the game
    // data.
    static const StringDelegate kRestart = [](const std::string&) {
        DispathMethod::dispathEvent("CylinderCodeEventCreateItemByInfo",
                                    LevelMapInfo::getLevelInfo(Game().LevelIndex()));
    };
    // The number typed becomes the index itself, not a step added to the old one as with the chest
    // buttons.
    static const StringDelegate kChest = [](const std::string& text) {
        Game().SetLevelChestBoxIndex(Commonfun::ConvertInt(text));
    };
    static const StringDelegate kGuide = [](const std::string& text) {
        if (PanelGuide* guide = PanelGuide::Create()) guide->SetInit(Commonfun::ConvertInt(text));
    };
    MyInput(kRestart, "重置关卡");
    MyInput(kChest, "关卡宝箱");
    MyInput(kGuide, "强制引导");
}

void DevAssistantGUI::DrawReadouts() {
    index = 1;
    // Device details are read again in each pass while this group is on.
    const DeviceInfo device = ReadDeviceInfo(Engine::Current().Settings().dataFolder);
    // This and the next value are held in locals because each appears twice in its label, as the
    // raw number and as a time text; reading once keeps the two in step.
    const int launch = LocalData::LaunchTime();
    const int infinite = LocalData::InfinitePower();
    MyLabel(fmt::format(" 游戏帧率 : {0}", m_FPS));
    MyLabel(" 文件保持路径 : " + DataFolder::Path());
    MyLabel(" 设备型号 : " + device.model);
    MyLabel(" 操作系统 : " + device.operatingSystem);
    MyLabel(" 设备名称 : " + device.deviceName);
    MyLabel(" 设备类型 : " + DeviceTypeText(device.deviceType));
    MyLabel(fmt::format(" 显卡编号 : {0}", device.graphicsDeviceId));
    MyLabel(" 显卡名称 : " + device.graphicsDeviceName);
    MyLabel(fmt::format(" 着色器等级 : {0}", device.graphicsShaderLevel));
    MyLabel(fmt::format(" 广告加载状态 : {0}", TrueFalse(Game().isAdStatus)));
    MyLabel(fmt::format(" 游戏启动时间点 : {0}  ==> {1}(北京时间)", launch, Commonfun::GetTime3(launch)));
    MyLabel(
        fmt::format(" 无限体力结束时间 : {0}  ==> {1}(北京时间)", infinite, Commonfun::GetTime3(infinite)));
    MyLabel(fmt::format(" 游戏天数 :  {0}", Game().GameDay()));
    MyLabel(fmt::format(" 累计广告次数 :  {0}", LocalData::AdsNum()));
    MyLabel(fmt::format(" 当天广告次数 :  {0}", LocalData::ToDayAdsNum()));
}

}  // namespace velmora
