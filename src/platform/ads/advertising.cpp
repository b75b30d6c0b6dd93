/*
 * Puts rewarded, interstitial and banner ads in front of the player and decides when the paced
 * ones may appear. Requests enter through the `Global` functions or the rules in `Fun`, pass to
 * the live manager, and end in a wrapper per format that holds an ad unit and loads its successor.
 * Ad events travel back through the manager's `Instance`, so `OnAwake` must run before a request
 * is made. Closing a rewarded video or an interstitial moves a shared cool-down moment, which
 * `Fun::ShowInterstitial` checks but the `Global` functions do not.
 */
#include "platform/ads/advertising.h"

#include <algorithm>
#include <array>
#include <utility>

#include "content/settings/settings_assets.h"
#include "core/log/my_debug.h"
#include "engine/base/log.h"
#include "platform/analytics/game_events.h"
#include "platform/analytics/log_event.h"
#include "platform/game_link.h"
#include "platform/platform_module.h"
#include "platform/platform_settings.h"
#include "platform/saved_keys.h"

namespace velmora {

namespace {

// Indexed by the enum's number, so the order must match `adReason`: `AdGold` is 4 and finds the
// fifth entry. A number past the end makes `at` throw.
constexpr std::array<std::string_view, 7> kReasons = {"AdBox",  "AdRevive", "AdEnergy",    "AdItem",
                                                      "AdGold", "GM",       "AdDoubleStar"};
constexpr std::array<std::string_view, 3> kInterstitials = {"AdWinInterstitial", "AdPausedInterstitial",
                                                            "AdFailInterstitial"};
// In the unit of `GameRead::Now`, which the refusal log in `Fun::ShowInterstitial` prints as
// seconds.
constexpr int kPauseSeconds = 45;

// The ad network's events reach the live manager's wrappers; after the manager is gone they are
// dropped.
template <class Wrapper, class Step>
std::function<void()> OnManager(std::unique_ptr<Wrapper> AdmobManager::*wrapper, Step step) {
    // Captures which wrapper member to use, not the wrapper itself. Both manager and wrapper are
    // looked up when the event arrives, so a late event never follows a dangling pointer.
    return [wrapper, step] {
        if (AdmobManager* manager = AdmobManager::Instance.Get(); manager && manager->*wrapper) {
            step(*(manager->*wrapper));
        }
    };
}

// Returns null when the platform has no ad network; callers test the result before loading.
std::shared_ptr<AdUnit> Make(AdFormat format, const std::string& unitId, AdEvents events) {
    AdNetwork* network = Platform::Ads();
    return network ? network->Create(format, unitId, std::move(events)) : nullptr;
}

void OpenPause() {
    // Closing at 1000 gives 1045: a paced request at 1044 is refused, one at 1045 passes.
    Fun::InterstitialTime = GameRead::Now() + kPauseSeconds;
}

}  // namespace

std::string_view NameOf(adReason reason) {
    return kReasons.at(static_cast<size_t>(reason));
}
std::string_view NameOf(InterstitialType type) {
    return kInterstitials.at(static_cast<size_t>(type));
}

// --- rewarded ---

void RewardVideo::LoadNew() {
    AdEvents events;
    events.opening = OnManager(&AdmobManager::rewardedAd, [](RewardVideo& video) { video.OnOpening(); });
    // The network passes an error text here but `OnManager` builds a handler without arguments, so
    // this outer lambda drops the text.
    events.failedToShow = [show = OnManager(&AdmobManager::rewardedAd, [](RewardVideo& video) {
                               video.OnFailedToShow();
                           })](const std::string&) { show(); };
    // Only marks the reward. The grant waits for `OnClosed`, which relies on the network sending
    // this event before `closed`.
    events.earnedReward =
        OnManager(&AdmobManager::rewardedAd, [](RewardVideo& video) { video.m_isReward = true; });
    events.closed = OnManager(&AdmobManager::rewardedAd, [](RewardVideo& video) { video.OnClosed(); });
    rewardedAd = Make(AdFormat::Rewarded, *Constants::rewardVideoPosId, std::move(events));
    if (rewardedAd) rewardedAd->Load();
}

void RewardVideo::ShowVedio(RewardCallback callback, adReason reason) {
    m_onRewardAdCloseDelegate = std::move(callback);
    m_place = reason;
    // Cleared for each request, or a reward earned in an earlier video would pay for this one.
    m_isReward = false;
    if (rewardedAd && rewardedAd->IsLoaded()) {
        rewardedAd->Show();
        return;
    }
    // With nothing ready the caller gets `Fail` inside this very call, while a fresh load starts
    // for a later request.
    LoadNew();
    (*m_onRewardAdCloseDelegate)(AdResult::Fail);
}

void RewardVideo::OnOpening() {
    *Fun::fullScreenAd = true;
    if (Game().SetIsPlayVedio) Game().SetIsPlayVedio(true);
    LogEventGold::Ads_Suc(m_place);
}

void RewardVideo::OnFailedToShow() {
    (*m_onRewardAdCloseDelegate)(AdResult::Fail);
    LoadNew();
}

// The full-screen flag is cleared before the callback runs, so a callback that asks
// `FullScreenAdShows` already gets false.
void RewardVideo::OnClosed() {
    *Fun::fullScreenAd = false;
    if (Game().SetIsPlayVedio) Game().SetIsPlayVedio(false);
    if (m_isReward) {
        // Both counters rise before the callback, which therefore sees this viewing included.
        GameRead::SetInt(LocalKeys::AdsNum, GameRead::GetInt(LocalKeys::AdsNum, 0) + 1);
        GameRead::SetInt(LocalKeys::ToDayAdsNum, GameRead::GetInt(LocalKeys::ToDayAdsNum, 0) + 1);
        (*m_onRewardAdCloseDelegate)(AdResult::Succ);
        LogEventGold::Ads_Return(m_place);
    } else {
        (*m_onRewardAdCloseDelegate)(AdResult::Fail);
        LogEventGold::Ads_Fail(m_place);
    }
    // The pause starts whether or not the reward was earned.
    OpenPause();
    LoadNew();
}

// --- interstitial ---

void InsAd::LoadNew() {
    AdEvents events;
    events.opening = OnManager(&AdmobManager::insAd, [](InsAd& ad) {
        *Fun::fullScreenAd = true;
        LogEvent::I().Ads_Interstitial(ad._insType);
    });
    events.closed = OnManager(&AdmobManager::insAd, [](InsAd& ad) { ad.OnClosed(); });
    interstitial =
        Make(AdFormat::Interstitial, *Constants::intersititialFullScreenVideoPosId, std::move(events));
    if (interstitial) interstitial->Load();
}

void InsAd::ShowInterstitialAd(InterstitialType type) {
    // Stored before showing because the `opening` event arrives later and reports this value.
    _insType = type;
    if (!interstitial) LoadNew();
    if (interstitial && interstitial->IsLoaded()) {
        interstitial->Show();
        return;
    }
    // Destroying the unit also drops its events still to come, so a late one cannot be taken for
    // an event of its replacement.
    if (interstitial) interstitial->Destroy();
    LoadNew();
}

void InsAd::OnClosed() {
    *Fun::fullScreenAd = false;
    OpenPause();
    if (interstitial) interstitial->Destroy();
    LoadNew();
}

// --- banner ---

void BannerAd::RequestBanner() {
    AdEvents events;
    // The banner may have been hidden while it loaded, so everything is looked up again and the
    // wish is checked before showing.
    events.loaded = [] {
        AdmobManager* manager = AdmobManager::Instance.Get();
        if (!manager || !manager->NeedShowBanner || !manager->bannerAd || !manager->bannerAd->bannerView)
            return;
        manager->bannerAd->bannerView->Show();
        MyDebug::Log("BannerShow1");
        LogEvent::I().Ads_Banner();
        MyDebug::Log("BannerShow2");
    };
    // A failed load withdraws the wish; the next `ShowBanner` sets it again.
    events.failedToLoad = [](const std::string&) {
        if (AdmobManager* manager = AdmobManager::Instance.Get()) manager->NeedShowBanner = false;
    };
    bannerView = Make(AdFormat::Banner, *Constants::bannerPosId, std::move(events));
    if (bannerView) bannerView->Load();
}

void BannerAd::Destroy() {
    if (bannerView) bannerView->Destroy();
    bannerView = nullptr;
}

// --- the manager ---

void AdmobManager::OnAwake() {
    // Set before the loads below, since their events find the wrappers through it.
    Instance = this;
    AdNetwork* network = Platform::Ads();
    if (network) {
        network->Initialize([] {});
        network->SetTestDevices(PlatformSettings::Current().testDevices);
    }
    // The wrappers are made even without a network. Their units then stay null, and show requests
    // take the path for an ad that is not loaded.
    rewardedAd = std::make_unique<RewardVideo>();
    rewardedAd->LoadNew();
    insAd = std::make_unique<InsAd>();
    insAd->LoadNew();
}

void AdmobManager::ShowVedio(RewardCallback callback, adReason reason) {
    rewardedAd->ShowVedio(std::move(callback), reason);
}

void AdmobManager::ShowInsAd(InterstitialType type) {
    insAd->ShowInterstitialAd(type);
}

void AdmobManager::ShowBanner() {
    // Must come before the flag is set, because `HideBanner` clears it.
    HideBanner();
    NeedShowBanner = true;
    if (!bannerAd) bannerAd = std::make_unique<BannerAd>();
    bannerAd->RequestBanner();
}

void AdmobManager::HideBanner() {
    NeedShowBanner = false;
    if (bannerAd && bannerAd->bannerView) {
        MyDebug::Log("BannerClose");
        bannerAd->Destroy();
    }
}

bool AdmobManager::IsVedioReady() const {
    return rewardedAd && rewardedAd->rewardedAd && rewardedAd->rewardedAd->IsLoaded();
}

bool AdmobManager::IsInsReady() const {
    return insAd && insAd->interstitial && insAd->interstitial->IsLoaded();
}

// --- entry points ---

namespace Global {

void ShowRewardedVideo(RewardCallback callback, adReason reason) {
    LogEventGold::Ads_Click(reason);
    MyDebug::LogOrange("显示激励");
    // The free setting answers `Succ` at once: no video, no change to the counters and no pause.
    // The click has been logged by then.
    if (GameRead::GetBool(LocalKeys::isfreeAwardAd, false)) {
        callback(AdResult::Succ);
        return;
    }
    AdmobManager::Instance->ShowVedio(std::move(callback), reason);
    AdManager::I().UpdateAdvertisingCD();
}

void ShowNextInterstitial(InterstitialType type, Delegate<void(std::string)> callback) {
    ShowInterstitial(std::move(callback), type);
}

void ShowInterstitial(Delegate<void(std::string)> callback, InterstitialType place) {
    MyDebug::LogOrange("显示插屏");
    AdmobManager::Instance->ShowInsAd(place);
    AdManager::I().ShowInterstitial(std::move(callback), static_cast<int>(place));
}

}  // namespace Global

void Fun::ShowInterstitial(InterstitialType type) {
    const int level = GameRead::GetInt(LocalKeys::LevelIndex, 1);
    const int64_t now = GameRead::Now();
    // A player without a stored level counts as level 1 and is refused.
    if (level <= 5) {
        MyDebug::LogOrange("无法显示插屏原因  关卡小于6");
        return;
    }
    if (now < *InterstitialTime) {
        MyDebug::LogOrange("无法显示插屏原因  冷却时间未到   还差 " +
                           std::to_string(*InterstitialTime - now) + "秒");
        return;
    }
    // Win and fail requests are refused on level 7, pass on 8, and pass on 21, where parity no
    // longer counts. Pause requests skip this test.
    if (type != InterstitialType::AdPausedInterstitial && level <= 20 && level % 2 == 1) {
        MyDebug::LogOrange("胜利失败界面 20关卡 级数关不弹");
        return;
    }
    MyDebug::LogOrange("成功显示插屏");
    Global::ShowNextInterstitial(type, nullptr);
}

bool Fun::BannerAllowed() {
    const int level = GameRead::GetInt(LocalKeys::LevelIndex, 1);
    if (level < 5) return false;
    // Without the hook the list is empty and only the level floor applies. With unlocks at 7,
    // level 7 is refused and level 8 allowed.
    const std::vector<int> unlocks = Game().m_openPropLv ? Game().m_openPropLv() : std::vector<int>{};
    return std::find(unlocks.begin(), unlocks.end(), level) == unlocks.end();
}

void Fun::ShowBanner() {
    // `BannerAllowed` tests the same floor; asking here first gives this refusal its own log line.
    if (GameRead::GetInt(LocalKeys::LevelIndex, 1) < 5) {
        MyDebug::LogOrange("无法显示Banner原因  关卡小于5");
        return;
    }
    if (!BannerAllowed()) return;
    // Only requests that passed the level rules are remembered.
    if (*bannerlessScreens > 0) {
        *bannerAfterScreens = true;
        return;
    }
    AdmobManager::Instance->ShowBanner();
}

void Fun::BannerlessScreen(bool opened) {
    if (opened) {
        // Opening a screen also clears a request that was already waiting, so only one made after
        // the latest opening survives.
        ++*bannerlessScreens;
        *bannerAfterScreens = false;
        if (AdmobManager* manager = AdmobManager::Instance.Get()) manager->HideBanner();
        return;
    }
    // An extra closing call is ignored, which keeps the count from going negative.
    if (*bannerlessScreens == 0) return;
    // With two screens up, the first to go leaves 1 and the flag untouched; the second reaches 0,
    // clears the flag and asks again.
    if (--*bannerlessScreens == 0 && std::exchange(*bannerAfterScreens, false)) ShowBanner();
}

bool Fun::FullScreenAdShows() {
    return *fullScreenAd;
}

AdManager& AdManager::I() {
    Initialize();
    return **instance_;
}

void AdManager::Initialize() {
    if (!*instance_) instance_ = std::make_shared<AdManager>();
}

void AdManager::UpdateAdvertisingCD() {
    unfocusTime = std::chrono::system_clock::now();
}

// Both arguments are ignored; the call only logs and records the moment.
void AdManager::ShowInterstitial(Delegate<void(std::string)> /*callback*/, int /*placement*/) {
    Log::Info("<color=yellow>============> SdkAdManager: ShowInterstitial</color>");
    UpdateAdvertisingCD();
}

}  // namespace velmora
