/*
 * Runs the ad layer against a test ad service whose cards the tests can inspect, close and click.
 * Requests enter through Fun and Global, the manager loads and shows the ads, and the outcome is
 * read from callbacks, reported events, saved counters and log lines. Loading takes frames, so a
 * test calls Loaded before it expects an ad to be ready, and Frames to let a show or close be
 * delivered. Interstitials and videos stop game time while they are up, whereas banners do not.
 */
#include <gtest/gtest.h>

#include "core/log/my_debug.h"
#include "engine/ui/widgets.h"
#include "platform/ads/advertising.h"
#include "tests/platform/platform_fixture.h"

namespace velmora {
namespace {

class AdvertisingTest : public PlatformTest {
protected:
    AdvertisingTest() {
        // Several tests count log lines, so logging has to be on.
        MyDebug::isLog = true;
        // The clock is the member below, which is initialised before this constructor body runs.
        // It stays at 1000, so the end of a pause can be compared exactly.
        Game().Now = [this] { return now; };
        Game().SetIsPlayVedio = [this](bool playing) { playingVideo = playing; };
        // Above the lowest levels for banners (5) and interstitials (6), so tests that are not
        // about levels are not held up by them.
        SetLevel(10);
        manager = &world.CreateObject("AdmobManager").AddComponent<AdmobManager>();
    }
    static void SetLevel(int level) { GameRead::SetInt("LocalKeyLevelIndex", level); }
    // Long enough for a load to finish.
    void Loaded() { Frames(40); }
    static int Saved(std::string_view key) { return GameRead::GetInt(key, 0); }
    // The callback writes into this fixture, so it must not be called after the test has ended.
    RewardCallback Recorder() {
        return [this](AdResult result) { results.push_back(result); };
    }
    // The centre of a card element, in screen pixels.
    Vec2 CentreOf(std::string_view path) const {
        // An interstitial is preferred when both are up. One of the two must be open, since the
        // card is used without a check.
        const SceneObject* card = ads->Card(AdFormat::Interstitial) ? ads->Card(AdFormat::Interstitial)
                                                                    : ads->Card(AdFormat::Rewarded);
        const auto corners = card->Find(path)->GetComponent<RectLayout>()->WorldCorners();
        // Corners 0 and 2 lie diagonally opposite, so their mean is the centre.
        return (corners[0] + corners[2]) * 0.5f;
    }

    int now = 1000;
    bool playingVideo = false;
    AdmobManager* manager = nullptr;
    std::vector<AdResult> results;
};

TEST_F(AdvertisingTest, PacedInterstitialsByLevelTypeAndPause) {
    using enum InterstitialType;
    // Below level 6 nothing is shown. Win and fail ads are refused on 7 and 19 but shown on 8, 20
    // and 21, while a pause ad passes on 7. With the clock at 1000, a pause until 1012 leaves 12
    // s, and one that ends at exactly 1000 no longer blocks. The last row breaks both rules and
    // gets the level's line, so the level is checked before the pause.
    const struct {
        int level;
        InterstitialType type;
        int pauseUntil;
        bool shown;
        const char* line;
    } cases[] = {
        {5, AdPausedInterstitial, 0, false, "无法显示插屏原因  关卡小于6"},
        {5, AdWinInterstitial, 0, false, "无法显示插屏原因  关卡小于6"},
        {6, AdWinInterstitial, 0, true, "成功显示插屏"},
        {7, AdPausedInterstitial, 0, true, "成功显示插屏"},
        {7, AdWinInterstitial, 0, false, "胜利失败界面 20关卡 级数关不弹"},
        {7, AdFailInterstitial, 0, false, "胜利失败界面 20关卡 级数关不弹"},
        {8, AdWinInterstitial, 0, true, "成功显示插屏"},
        {8, AdFailInterstitial, 0, true, "成功显示插屏"},
        {19, AdFailInterstitial, 0, false, "胜利失败界面 20关卡 级数关不弹"},
        {20, AdFailInterstitial, 0, true, "成功显示插屏"},
        {21, AdWinInterstitial, 0, true, "成功显示插屏"},
        {21, AdFailInterstitial, 0, true, "成功显示插屏"},
        {21, AdPausedInterstitial, 1012, false, "无法显示插屏原因  冷却时间未到   还差 12秒"},
        {21, AdPausedInterstitial, 1000, true, "成功显示插屏"},
        {4, AdWinInterstitial, 1012, false, "无法显示插屏原因  关卡小于6"},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so a count of 1 means this request and not an earlier one.
        log.Clear();
        SetLevel(c.level);
        Fun::InterstitialTime = c.pauseUntil;
        Fun::ShowInterstitial(c.type);
        const std::string label = std::to_string(c.level) + " " + std::string(NameOf(c.type));
        EXPECT_EQ(log.Count(c.line), 1) << label;
        // No ad has been given time to load here, so this line tells that the request passed the
        // rules, not that a card appeared.
        EXPECT_EQ(log.Count("SdkAdManager: ShowInterstitial"), c.shown ? 1 : 0) << label;
        EXPECT_EQ(manager->insAd->_insType, c.shown ? c.type : manager->insAd->_insType) << label;
    }
}

TEST_F(AdvertisingTest, ABannerWaitsForLevelFiveAndSkipsPropUnlockLevelsSilently) {
    Game().m_openPropLv = [] { return std::vector<int>{8, 12}; };
    const struct {
        int level;
        bool requested;
        int lines;
    } cases[] = {{4, false, 1}, {5, true, 0}, {8, false, 0}, {12, false, 0}, {13, true, 0}};
    for (const auto& c : cases) {
        // Withdraws the request of the case before, which would otherwise leave NeedShowBanner
        // true.
        manager->HideBanner();
        log.Clear();
        SetLevel(c.level);
        Fun::ShowBanner();
        EXPECT_EQ(manager->NeedShowBanner, c.requested) << c.level;
        EXPECT_EQ(log.Count("无法显示Banner原因  关卡小于5"), c.lines) << c.level;
        // A level that is too low explains itself in one line, while prop unlock levels 8 and 12
        // must log nothing.
        EXPECT_EQ(log.Count("<b>"), c.lines) << "no other line at level " << c.level;
    }
}

TEST_F(AdvertisingTest, AWantedBannerShowsWhenItLoadsAndIsCountedEachTime) {
    Fun::ShowBanner();
    // The request only starts a load; the card comes some frames later.
    EXPECT_FALSE(ads->Card(AdFormat::Banner));
    Loaded();
    ASSERT_TRUE(ads->Card(AdFormat::Banner));
    Fun::ShowBanner();
    EXPECT_FALSE(ads->Card(AdFormat::Banner)) << "the earlier view is destroyed first";
    Loaded();
    EXPECT_TRUE(ads->Card(AdFormat::Banner));
    const auto shown = Events("Ads_Banner");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1]["Times"], 2);
    EXPECT_EQ(log.Count("BannerShow1"), 2);
    EXPECT_EQ(Time::TimeScale(), 1) << "a banner does not stop the game";
}

TEST_F(AdvertisingTest, AHideBeforeTheLoadEndsAndAFailedLoadBothLeaveNoBanner) {
    Fun::ShowBanner();
    // The load is still under way, so the hide has to cancel the wish and not just remove a view.
    manager->HideBanner();
    Loaded();
    EXPECT_FALSE(ads->Card(AdFormat::Banner));
    EXPECT_TRUE(Events("Ads_Banner").empty());

    ads->FailNextLoad(AdFormat::Banner);
    Fun::ShowBanner();
    Loaded();
    // A failed load drops the wish but keeps the view object, so the two must be tested
    // separately.
    EXPECT_FALSE(manager->NeedShowBanner);
    EXPECT_FALSE(ads->Card(AdFormat::Banner));
    EXPECT_TRUE(manager->bannerAd->bannerView) << "the view stays until the next hide or request";
}

// A loading screen or the menu takes the banner off the screen; a request made behind them waits for
// the last of them to go, and one made before the first of them is forgotten.
TEST_F(AdvertisingTest, BannerlessScreensHoldTheBannerBackUntilTheLastGoes) {
    Fun::ShowBanner();
    Loaded();
    ASSERT_TRUE(ads->Card(AdFormat::Banner));
    Fun::BannerlessScreen(true);
    EXPECT_FALSE(ads->Card(AdFormat::Banner));
    Fun::BannerlessScreen(false);
    Loaded();
    EXPECT_FALSE(ads->Card(AdFormat::Banner)) << "the banner from before the screen stays off";

    // Screens are counted: two opened here need two closes before the waiting request may go
    // ahead.
    Fun::BannerlessScreen(true);
    Fun::BannerlessScreen(true);
    Fun::ShowBanner();
    Loaded();
    EXPECT_FALSE(ads->Card(AdFormat::Banner));
    Fun::BannerlessScreen(false);
    Loaded();
    EXPECT_FALSE(ads->Card(AdFormat::Banner)) << "one screen is still up";
    // The request was made at level 10 and is released at level 4, so it is refused only if the
    // rules are checked at release.
    SetLevel(4);
    Fun::BannerlessScreen(false);
    Loaded();
    EXPECT_FALSE(ads->Card(AdFormat::Banner)) << "the level rules are applied again when it comes";
    SetLevel(10);
    Fun::BannerlessScreen(true);
    Fun::ShowBanner();
    Fun::BannerlessScreen(false);
    Loaded();
    EXPECT_TRUE(ads->Card(AdFormat::Banner));
    // If this took the count to -1, the next open would bring it back to 0 and the banner would
    // stay on the screen.
    Fun::BannerlessScreen(false);
    Fun::BannerlessScreen(true);
    EXPECT_FALSE(ads->Card(AdFormat::Banner)) << "an unmatched close counts for nothing";
}

TEST_F(AdvertisingTest, ARewardIsGrantedOnlyForAVideoWatchedToItsEnd) {
    // The cases straddle the 3 s a video must be watched. The saved counters carry over from case
    // to case, so adsNum is a running total: 0, 0, 1, 2.
    const struct {
        double watched;
        AdResult result;
        int adsNum;
    } cases[] = {
        {1.0, AdResult::Fail, 0}, {2.9, AdResult::Fail, 0}, {3.1, AdResult::Succ, 1}, {6, AdResult::Succ, 2}};
    for (const auto& c : cases) {
        results.clear();
        Loaded();
        ASSERT_TRUE(manager->IsVedioReady());
        // Game time is noted before the video, because RunFor moves the engine on while the time
        // scale is 0.
        const double gameTime = Time::Now();
        Global::ShowRewardedVideo(Recorder(), adReason::AdDoubleStar);
        Frames();
        EXPECT_TRUE(playingVideo);
        EXPECT_EQ(Time::TimeScale(), 0);
        engine.RunFor(c.watched);
        EXPECT_NEAR(Time::Now(), gameTime, 1e-9) << "game time stands still";
        // Even after enough watching the result waits for the close.
        EXPECT_TRUE(results.empty());
        ASSERT_TRUE(ads->CloseCard());
        Frames();
        EXPECT_EQ(results, std::vector<AdResult>{c.result}) << c.watched;
        EXPECT_EQ(Saved("LocalKeyAdsNum"), c.adsNum);
        EXPECT_EQ(Saved("LocalKeyToDayAdsNum"), c.adsNum);
        EXPECT_FALSE(playingVideo);
        EXPECT_EQ(Time::TimeScale(), 1);
        EXPECT_EQ(*Fun::InterstitialTime, now + 45) << "either way the interstitial pause opens";
    }
    EXPECT_EQ(Events("Ads_Click").size(), 4u);
    // Ads_Suc is reported for all four videos, Ads_Return only for the two that earned their
    // reward.
    EXPECT_EQ(Events("Ads_Suc").size(), 4u);
    EXPECT_EQ(Events("Ads_Return").size(), 2u);
    EXPECT_EQ(Events("Ads_Return").at(0)["AdsType"], "AdDoubleStar");
}

TEST_F(AdvertisingTest, NothingLoadedFailsAtOnceAndRestartsTheLoad) {
    // Set before the first frames run, so that it hits the load the manager starts with.
    ads->FailNextLoad(AdFormat::Rewarded);
    Loaded();
    EXPECT_FALSE(manager->IsVedioReady());
    Global::ShowRewardedVideo(Recorder(), adReason::AdEnergy);
    // With nothing loaded the callback runs inside the request itself, and the same request starts
    // the next load.
    EXPECT_EQ(results, std::vector<AdResult>{AdResult::Fail}) << "before the call returns";
    Loaded();
    EXPECT_TRUE(manager->IsVedioReady());

    ads->FailNextShow(AdFormat::Rewarded);
    Global::ShowRewardedVideo(Recorder(), adReason::AdEnergy);
    // Here a video was loaded, so its failed show is reported some frames later and not from
    // within the call.
    EXPECT_EQ(results.size(), 1u);
    Frames();
    EXPECT_EQ(results, (std::vector<AdResult>{AdResult::Fail, AdResult::Fail}));
    EXPECT_FALSE(ads->Card(AdFormat::Rewarded));
    Loaded();
    EXPECT_TRUE(manager->IsVedioReady());
    EXPECT_EQ(Saved("LocalKeyAdsNum"), 0);
}

TEST_F(AdvertisingTest, ALaterRequestTakesTheResultSlotAndAGoneAskerHearsNothing) {
    Loaded();
    std::vector<AdResult> first;
    Global::ShowRewardedVideo([&first](AdResult result) { first.push_back(result); }, adReason::AdBox);
    Frames();
    // There is one slot for the result. This request fails at once, yet its callback stays in the
    // slot and later receives the success of the video that the first request opened.
    Global::ShowRewardedVideo(Recorder(), adReason::AdGold);
    EXPECT_EQ(results, std::vector<AdResult>{AdResult::Fail}) << "the showing video is not loaded";
    engine.RunFor(3.5);
    ads->CloseCard();
    Frames();
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(results, (std::vector<AdResult>{AdResult::Fail, AdResult::Succ}));
    EXPECT_EQ(Events("Ads_Return").at(0)["AdsType"], "AdGold") << "the place of the latest request";

    struct Panel : Component {
        int heard = 0;
        void Heard(AdResult) { ++heard; }
    };
    SceneObject& object = world.CreateObject("Panel");
    Panel& panel = object.AddComponent<Panel>();
    Loaded();
    // The callback is bound to a component, which is destroyed while the video is up. The close
    // must then skip the call but still count the video, the second after the one above.
    Global::ShowRewardedVideo({&panel, &Panel::Heard}, adReason::AdRevive);
    world.Destroy(object);
    engine.RunFor(3.5);
    ads->CloseCard();
    EXPECT_NO_THROW(Frames(2));
    EXPECT_EQ(Saved("LocalKeyAdsNum"), 2) << "the video still counts";
}

TEST_F(AdvertisingTest, TheFreeSwitchGrantsAtOnceWithoutAnAd) {
    GameRead::SetBool("LocalKeyisfreeAwardAd", true);
    Loaded();
    Global::ShowRewardedVideo(Recorder(), adReason::GM);
    // A request without a callback must be accepted as well.
    Global::ShowRewardedVideo(nullptr, adReason::GM);
    EXPECT_EQ(results, std::vector<AdResult>{AdResult::Succ});
    Frames();
    EXPECT_FALSE(ads->Card(AdFormat::Rewarded));
    EXPECT_EQ(Events("Ads_Click").size(), 2u);
    EXPECT_EQ(Events("Ads_Click").at(0)["AdsType"], "GM");
    EXPECT_EQ(Saved("LocalKeyAdsNum"), 0);
    // No ad was shown, so no pause for interstitials starts.
    EXPECT_EQ(*Fun::InterstitialTime, 0);
}

TEST_F(AdvertisingTest, AnInterstitialTakesEveryTouchUntilItIsClosed) {
    SceneObject& canvas = world.CreateObject("Game");
    canvas.AddComponent<Canvas>();
    SceneObject& play = world.CreateObject("Play", &canvas);
    // The button fills the screen, so a touch let through at either point below would raise the
    // count.
    play.AddComponent<RectLayout>().sizeDelta = {540, 960};
    play.AddComponent<Image>();
    int plays = 0;
    play.AddComponent<Button>().onClick.emplace_back([&plays] { ++plays; });
    Loaded();
    ASSERT_TRUE(manager->IsInsReady());
    SetLevel(12);
    Fun::ShowInterstitial(InterstitialType::AdWinInterstitial);
    Frames();
    ASSERT_TRUE(ads->Card(AdFormat::Interstitial));
    EXPECT_EQ(Events("Ads_Interstitial").at(0)["Reason"], "AdWinInterstitial");
    EXPECT_EQ(Time::TimeScale(), 0);
    Click({30, 30});
    Click({270, 480});
    EXPECT_EQ(plays, 0);
    // The touch that closes the ad must not reach the button beneath it either.
    Click(CentreOf("Card/Close"));
    Frames();
    EXPECT_FALSE(ads->Card(AdFormat::Interstitial));
    EXPECT_EQ(plays, 0);
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_EQ(*Fun::InterstitialTime, now + 45);
    // The same point as before the close now counts, which shows that the ad alone had kept the
    // button from reacting.
    Click({270, 480});
    EXPECT_EQ(plays, 1);
    Loaded();
    EXPECT_TRUE(manager->IsInsReady()) << "a new one loads after the close";
}

TEST_F(AdvertisingTest, APacedRequestWhileNothingIsLoadedShowsNothingAndReloads) {
    ads->FailNextLoad(AdFormat::Interstitial);
    Loaded();
    EXPECT_FALSE(manager->IsInsReady());
    // The level and pause rules allow this one; only the failed load stops it, and the request
    // itself sets off a new load.
    Fun::ShowInterstitial(InterstitialType::AdPausedInterstitial);
    Frames();
    EXPECT_FALSE(ads->Card(AdFormat::Interstitial));
    EXPECT_TRUE(Events("Ads_Interstitial").empty());
    Loaded();
    EXPECT_TRUE(manager->IsInsReady());
}

// These names end up in reported events, such as the AdsType and Reason fields above, so renaming
// an enumerator changes what is reported.
TEST_F(AdvertisingTest, TheEnumerationsTravelByName) {
    EXPECT_EQ(NameOf(adReason::AdDoubleStar), "AdDoubleStar");
    EXPECT_EQ(NameOf(adReason::GM), "GM");
    EXPECT_EQ(NameOf(InterstitialType::AdFailInterstitial), "AdFailInterstitial");
    EXPECT_EQ(static_cast<int>(AdResult::Fail), 1);
}

}  // namespace
}  // namespace velmora
