#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "core/component/my_behaviour.h"
#include "engine/base/run_static.h"
#include "engine/scene/delegate.h"
#include "engine/scene/ref.h"
#include "platform/ads/ad_network.h"

namespace velmora {

struct ShopInfoInfo;
struct SpecialPackInfo;

// Why a rewarded video is asked for; the member names travel to analytics.
enum class adReason {
    AdBox = 0,
    AdRevive = 1,
    AdEnergy = 2,
    AdItem = 3,
    AdGold = 4,
    GM = 5,
    AdDoubleStar = 6
};
enum class AdResult { Succ = 0, Fail = 1 };
enum class InterstitialType { AdWinInterstitial = 0, AdPausedInterstitial = 1, AdFailInterstitial = 2 };

std::string_view NameOf(adReason reason);
std::string_view NameOf(InterstitialType type);

using RewardCallback = Delegate<void(AdResult)>;

// The rewarded format: one ad at a time, replaced after every show attempt that found nothing
// loaded, every failed show and every close.
class RewardVideo {
public:
    // One result slot for the whole run: each request replaces it, nothing clears it.
    static inline RunStatic<RewardCallback> m_onRewardAdCloseDelegate;

    std::shared_ptr<AdUnit> rewardedAd;
    adReason m_place = adReason::AdGold;
    bool m_isReward = false;  // the viewer earned the reward during the current show

    void LoadNew();
    void ShowVedio(RewardCallback callback, adReason reason);

private:
    void OnOpening();
    void OnFailedToShow();
    void OnClosed();
};

// The interstitial format: at most one ad, replaced after every close and every show request that
// found it not loaded.
class InsAd {
public:
    std::shared_ptr<AdUnit> interstitial;
    InterstitialType _insType = InterstitialType::AdFailInterstitial;

    void LoadNew();
    void ShowInterstitialAd(InterstitialType type);

private:
    void OnClosed();
};

class BannerAd {
public:
    std::shared_ptr<AdUnit> bannerView;  // null while there is no banner
    void RequestBanner();
    void Destroy();
};

// The advertising component of the main scene: starts the ad network and holds the three formats.
class AdmobManager : public MyBehaviour {
public:
    static inline Ref<AdmobManager> Instance;

    std::unique_ptr<RewardVideo> rewardedAd;
    std::unique_ptr<BannerAd> bannerAd;  // made on the first banner request
    std::unique_ptr<InsAd> insAd;
    bool NeedShowBanner = false;  // a banner is wanted now

    void OnAwake() override;
    void ShowVedio(RewardCallback callback, adReason reason);
    void ShowInsAd(InterstitialType type);
    // Always destroys the earlier banner first; the new one shows when it loads while still wanted.
    void ShowBanner();
    void HideBanner();
    bool IsVedioReady() const;
    bool IsInsReady() const;
    void ShowMediationTestSuite() {}
};

// The entry points the rest of the game calls.
namespace Global {
inline RunStatic<std::string> AppVersion;
// Grants go only to `Succ`; a callback whose owner is gone is not called.
void ShowRewardedVideo(RewardCallback callback, adReason reason);
// Unpaced; the callback is never called.
void ShowNextInterstitial(InterstitialType type, Delegate<void(std::string)> callback);
void ShowInterstitial(Delegate<void(std::string)> callback, InterstitialType place);
}  // namespace Global

// The pacing of interstitials and the banner. The game's economy operations join this class.
class Fun : public MyBehaviour {
public:
    static inline RunStatic<int> bannerlessScreens{0};
    static inline RunStatic<bool> bannerAfterScreens{false};  // a banner was asked for behind them
    static inline RunStatic<bool> fullScreenAd{false};
    // The game-clock moment before which no paced interstitial shows; 45 s after every close of an
    // interstitial or rewarded video. Never stored.
    static inline RunStatic<int64_t> InterstitialTime{0};

    // Level 6 on; win and fail ones only on even levels up to 20; not within the pause.
    static void ShowInterstitial(InterstitialType type);
    // Level 5 on, but not on a prop-unlock level.
    static void ShowBanner();
    // Whether the banner's level rules let it show on the player's current level.
    static bool BannerAllowed();
    // Loading screens and the main menu take no banner: while one is up, the banner is off the screen
    // and a request for it waits; the last one to go lets a request made meanwhile through (the rules
    // are applied again then). Each screen calls this once when it opens and once when it goes.
    static void BannerlessScreen(bool opened);
    // Whether a full-screen ad covers the game, from its opening to its close.
    static bool FullScreenAdShows();
    static void LoopBarRemoveItem() {}

    // Grants a shop offer: a toast, "ShopPaySucc", its purchase count, its shop entry `cell` removed
    // once it is sold out, the report, then its goods. Without an offer it logs and grants nothing.
    static void PaySucceed(SceneObject* cell, ShopInfoInfo* info, const std::string& id,
                           const std::string& location);
    // Grants a special pack: a toast, "ShopPaySucc", the reports, then its goods.
    static void PayGiftSuccess(SceneObject* panel, SpecialPackInfo* info, const std::string& id);
};

// Records the moment of the latest ad request; nothing reads it.
class AdManager {
public:
    static AdManager& I();
    static void Initialize();

    std::chrono::system_clock::time_point unfocusTime;

    void UpdateAdvertisingCD();
    void ShowInterstitial(Delegate<void(std::string)> callback, int placement);

private:
    static inline RunStatic<std::shared_ptr<AdManager>> instance_;
};

}  // namespace velmora
