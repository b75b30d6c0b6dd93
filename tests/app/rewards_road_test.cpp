// The home page's rewards, walked through the whole game by taps only: the star chest doubled by a
// video, and the piggy bank refused while too light and emptied into the gold once full enough.

#include <any>
#include <string>
#include <vector>

#include "content/save/local_data.h"
#include "core/events/message_dispatcher.h"
#include "core/playback/skeleton_playback.h"
#include "gameplay/bars/item_fly_star.h"
#include "tests/app/road.h"
#include "ui/home/panel_home.h"
#include "ui/labels/value_labels.h"
#include "ui/rewards/chest_panel.h"
#include "ui/widgets/small_widgets.h"

namespace velmora {
namespace {

// Drives the star chest and the piggy bank from prepared saves, then compares stored values,
// labels, toasts and open panels after each tap. Each test calls Start() with the numbers it needs
// and ReachHome() before touching a widget. Rewards arrive over time, so the waits between a tap
// and its check are part of the test. HeardEvents listens to the game's message dispatcher while
// it is in scope, which lets one test check the order of sound events.
constexpr const char* kChest = "PanelBaoxiang(Clone)";
constexpr const char* kPiggy = "PanelPiggyBank(Clone)";

// The named skeleton events that the game broadcasts for their sounds.
struct HeardEvents {
    std::vector<std::string> names;
    // The pointer form of any_cast yields null for a payload that is not a string, so other
    // payloads are skipped instead of throwing. The listener is a member so that the same object
    // is given to registerEvent and removeEvent.
    DispathMethod::MethodDelgate listener{[this](const std::any& obj) {
        if (const auto* name = std::any_cast<std::string>(&obj)) names.push_back(*name);
    }};

    HeardEvents() { DispathMethod::registerEvent(std::string(SpineEventSound::EventSound), listener); }
    ~HeardEvents() { DispathMethod::removeEvent(std::string(SpineEventSound::EventSound), listener); }
    // The listener's lambda holds this, so a copy would write into the first object's names, and
    // its destructor would remove a listener it never registered.
    HeardEvents(const HeardEvents&) = delete;
    HeardEvents& operator=(const HeardEvents&) = delete;
};

class RewardsRoadTest : public Road {
protected:
    void ReachHome() {
        // Polls for up to five seconds, and the throw ends the test before later taps meet a
        // missing page.
        if (!WaitFor([this] { return Open("PanelHome(Clone)/Btn_Play") != nullptr; }, 5))
            throw std::runtime_error("the home page did not open");
        Game().RunFor(0.5);
    }
};

TEST_F(RewardsRoadTest, TheStarChestOpensOnceReadyAndAWatchedVideoDoublesIt) {
    Start({{"TotalStar", 26}, {"StarChestBoxStar", 26}, {"Gold", 300}, {"LevelIndex", 6}});
    ReachHome();
    const Ref<ItemStarChest> widget = Game().Component<ItemStarChest>();
    ASSERT_TRUE(widget);
    EXPECT_TRUE(widget->isState) << "20 stars make the first chest ready";
    // The save holds 26 stars, yet the label stops at the 20 the chest needs.
    EXPECT_EQ(Shown<ItemUpdataStarChestBoxStar>(), "20/20");

    Game().Tap(widget->Object());
    ASSERT_TRUE(WaitFor([this] { return Shows(kChest, "Btn_Ad"); }, 3));
    // A video closed early grants nothing; the chest stays.
    Press(kChest, "Btn_Ad");
    // One second is too short to earn the reward, so gold stays at 300 and the same button can be
    // pressed again. The default length used next is 3.5 seconds.
    WatchVideo(1);
    EXPECT_EQ(State().Gold(), 300);
    ASSERT_NE(Open(kChest), nullptr);
    Press(kChest, "Btn_Ad");
    WatchVideo();
    // 300 + 2 * 50 = 400.
    EXPECT_EQ(State().Gold(), 400) << "50 gold, doubled";
    EXPECT_EQ(Toast(), "Reward received!");
    EXPECT_EQ(Open(kChest), nullptr);
    // Progress goes back to zero: the 6 stars above the needed 20 are not carried to the next
    // chest, which asks for 30.
    EXPECT_EQ(LocalData::StarChestBoxStar(), 0);
    EXPECT_EQ(LocalData::StarChestBox(), 2);
    EXPECT_EQ(LocalData::StarBoxCount(), 1);
    EXPECT_EQ(State().TotalStar(), 26) << "the stars stay the player's";
    EXPECT_FALSE(widget->isState);
    EXPECT_EQ(Shown<ItemUpdataStarChestBoxStar>(), "0/30");
    // The gold flies to its counter, a dozen coins at most, and is gone once there.
    const Ref<ItemGold> counter = Game().Component<ItemGold>();
    ASSERT_TRUE(counter);
    // Long enough for the coins to be in the air and short enough that none has landed; after one
    // more second they must all be gone.
    Game().RunFor(0.6);
    const std::vector<ItemFly*> coins = Game().GetWorld().FindAll<ItemFly>(false);
    EXPECT_EQ(coins.size(), 12u);
    for (const ItemFly* coin : coins) EXPECT_EQ(coin->target.Get(), &counter->Object());
    Game().RunFor(1);
    EXPECT_TRUE(Game().GetWorld().FindAll<ItemFly>(false).empty());

    // Not ready any more: a tap only clicks.
    Game().Tap(widget->Object());
    Game().RunFor(2);
    EXPECT_EQ(Open(kChest), nullptr);
}

// A chest of two rewards: each reward's icon and count are lifted out of it onto the panel, after
// every reward's turning halo, and follow the reward's place and its growth; they go with the panel.
TEST_F(RewardsRoadTest, EachChestRewardIsDrawnOverItsNeighboursHalo) {
    // Chest 2 needs 30 stars, so this save makes it ready at once, and unlike the first chest it
    // holds two rewards.
    Start({{"TotalStar", 40}, {"StarChestBox", 2}, {"StarChestBoxStar", 30}, {"LevelIndex", 6}});
    ReachHome();
    const Ref<ItemStarChest> widget = Game().Component<ItemStarChest>();
    ASSERT_TRUE(widget);
    Game().Tap(widget->Object());
    ASSERT_TRUE(WaitFor([this] { return Shows(kChest, "Btn_Get"); }, 4));
    // Gives the rewards time to fly out and grow, which the scale check at the end of the loop
    // relies on.
    Game().RunFor(0.5);
    SceneObject* panel = Open(kChest);
    ASSERT_NE(panel, nullptr);
    const std::vector<ItemMat*> rewards = Game().GetWorld().FindAll<ItemMat>(false);
    ASSERT_EQ(rewards.size(), 2u) << "gold and a hint";
    const SceneObject* flown = Open(std::string(kChest) + "/Rewards");
    ASSERT_NE(flown, nullptr);
    for (const ItemMat* reward : rewards) {
        const SceneObject& cell = reward->Object();
        EXPECT_EQ(cell.Parent(), flown);
        // The place stays inside the reward's cell and its original points to the part lifted onto
        // the panel, so the two can be compared although they have different parents.
        const UIBatchesBackUp* place = cell.GetComponentInChildren<UIBatchesBackUp>();
        ASSERT_NE(place, nullptr);
        const SceneObject* front = place->original.Get();
        ASSERT_NE(front, nullptr);
        EXPECT_EQ(front->Parent(), panel) << "lifted onto the panel";
        // Siblings are drawn in order, so a higher index than the whole Rewards group puts the
        // icon above the halos of both cells.
        EXPECT_GT(front->SiblingIndex(), flown->SiblingIndex()) << "so drawn after every halo";
        EXPECT_EQ(reward->m_icon->Object().Parent(), front) << "the icon goes with it";
        const Vec3 at = front->GetTransform().Position(), want = place->GetTransform().Position();
        EXPECT_NEAR(at.x, want.x, 0.5f);
        EXPECT_NEAR(at.y, want.y, 0.5f);
        // The lifted part is no longer a child of the cell and does not inherit its scale, so the
        // growth has to be copied to it.
        EXPECT_NEAR(front->GetTransform().LocalScale().x, cell.GetTransform().LocalScale().x, 1e-4f);
        EXPECT_GT(cell.GetTransform().LocalScale().x, 1.5f) << "grown as it flew out";
    }
    Press(kChest, "Btn_Get");
    Game().RunFor(1);
    EXPECT_EQ(Open(kChest), nullptr);
    EXPECT_TRUE(Game().GetWorld().FindAll<UIBatches>(true).empty()) << "the lifted rewards went with it";
}

TEST_F(RewardsRoadTest, ThePiggyBankRefusesWhileLightAndPaysOutOnceFullEnough) {
    Start({{"LevelIndex", 6}, {"PigGold", 2500}, {"Gold", 300}});
    ReachHome();
    ASSERT_NE(Open("ItemPiggy(Clone)"), nullptr) << "the piggy bank is open from level 5";
    EXPECT_EQ(Shown<ItemUpdataPiggyGold>(), "2500");
    {
        // The inner block limits listening to the first opening; the bank is opened again below,
        // and those events must not be counted. Comparing the whole vector checks order and
        // number, so an extra event fails too.
        const HeardEvents heard;
        Game().Tap(*Open("ItemPiggy(Clone)"));
        Game().RunFor(2.5);
        EXPECT_EQ(heard.names, (std::vector<std::string>{"hop", "coin"}))
            << "the piggy hops in and a coin drops, each sending its sound's event";
    }
    // 2500 is not enough, so both amounts stay as they were and the panel stays open for the close
    // button.
    Press(kPiggy, "Btn_Buy");
    EXPECT_EQ(Toast(), "Not enough gold in the piggy bank yet.");
    EXPECT_EQ(State().Gold(), 300);
    EXPECT_EQ(State().Pig_Gold(), 2500);
    Press(kPiggy, "Btn_Close");
    EXPECT_EQ(Open(kPiggy), nullptr);
    Game().Tap(*Open("ItemPiggy(Clone)"));
    Game().RunFor(0.5);
    ASSERT_NE(Open(kPiggy), nullptr);
    Game().Back();
    Game().RunFor(0.2);
    EXPECT_EQ(Open(kPiggy), nullptr) << "the back key closes the bank";

    // Only PigGold is written, over what the ended session left. The 300 gold and level 6 come
    // from the earlier save, and without that level the piggy bank would not be on the page.
    Start({{"PigGold", 3500}});
    ReachHome();
    Game().Tap(*Open("ItemPiggy(Clone)"));
    Game().RunFor(0.5);
    Press(kPiggy, "Btn_Buy");
    EXPECT_EQ(Toast(), "Piggy bank gold collected!");
    // The bank is emptied completely: 300 + 3500 = 3800.
    EXPECT_EQ(State().Gold(), 3800);
    EXPECT_EQ(State().Pig_Gold(), 0);
    EXPECT_EQ(Shown<ItemUpdataPiggyGold>(), "0");
    EXPECT_EQ(Open(kPiggy), nullptr);
}

}  // namespace
}  // namespace velmora
