/*
 * Covers what flies over the level and what it flies to: earned stars, bursts of icons, the
 * anchors that name a goal, and the event groups and control channel the bars answer to. The top
 * bar is made first for each test, since it carries the counter a star heads for and is later
 * reached through its static pointer. Time moves only through Run, so positions and numbers of
 * icons are checked at chosen moments of a flight.
 */
#include <string>

#include "common/scene/catalogue_reads.h"
#include "core/events/message_dispatcher.h"
#include "core/layers/message_channels.h"
#include "engine/ui/graphics.h"
#include "engine/ui/widgets.h"
#include "gameplay/bars/fly_anchors.h"
#include "gameplay/bars/item_bottom_bar.h"
#include "gameplay/bars/item_fly_star.h"
#include "gameplay/bars/item_ice_buff.h"
#include "gameplay/bars/item_top_bar.h"
#include "tests/gameplay/bars/bars_fixture.h"

namespace velmora {
namespace {

class FlyStarTest : public BarsTest {
protected:
    // The frame run at the end gives the new bar's components a chance to start before a test
    // relies on them.
    void SetUp() override {
        ItemTopBar* bar = ItemTopBar::Create();
        ASSERT_NE(bar, nullptr);
        bar->SetInit();
        Run(0.02);
    }
    // A small icon template beside the built ones, as a shop would name its own.
    void AddTemplateIcon() {
        world.AddTemplate(
            "FlyIconForTest",
            DataNode::Parse("components: [{type: RectLayout}, {type: ItemFly}]\n", "icon.yaml"));
        // The current function is copied before it is replaced. Calling through the shared pointer
        // inside the new one would make it call itself without end for any other name.
        const auto built = *CatalogueReads::templates;
        *CatalogueReads::templates = [this, built](std::string_view name) -> SceneObject* {
            if (name == "FlyIconForTest") return &world.Instantiate(name);
            return built(name);
        };
    }
};

TEST_F(FlyStarTest, AStarGrowsAtItsStartWaitsThenFliesToTheCounterAndGoes) {
    Times().m_StoneStay = 0.3f;
    Times().m_Stonefly = 0.5f;
    ItemFlyStar* star = ItemFlyStar::Create(120, 300, 0);
    ASSERT_NE(star, nullptr);
    // The reference turns false once the star is destroyed, whereas the plain pointer would dangle
    // and must not be used after the last run.
    const Ref<ItemFlyStar> alive = star;
    star->SetInit();
    Run(0.2);
    EXPECT_NEAR(star->GetTransform().Position().x, 120, 0.5f) << "it waits where it was earned";
    EXPECT_GT(star->GetTransform().LocalScale().x, 0.2f);
    // This brings the total to 0.42 s, just past the end of the growth. The star is under way at
    // 0.62 s and gone by 1.02 s.
    Run(0.22);
    EXPECT_NEAR(star->GetTransform().LocalScale().x, 1, 1e-4f) << "grown in 0.4 s";
    Run(0.2);
    EXPECT_GT(std::abs(star->GetTransform().Position().x - 120), 1) << "on its way";
    Run(0.4);
    EXPECT_FALSE(alive) << "gone on arrival";
}

TEST_F(FlyStarTest, ABurstOfFlyingIconsStartsAtMostTwelve) {
    AddTemplateIcon();
    SceneObject& goal = world.CreateObject("Goal", LayerControl::Overlay.Get());
    // Twenty are asked for, so that the limit of twelve is what ends the burst.
    ItemFly::Create("FlyIconForTest", goal.GetTransform(), 20);
    EXPECT_EQ(world.FindAll<ItemFly>().size(), 1u) << "the first at once";
    // One icon at the start and ten more from 0.05 s to 0.5 s make eleven.
    Run(0.52);
    EXPECT_EQ(world.FindAll<ItemFly>().size(), 11u) << "one every 0.05 s";
    // At 0.72 s the pace alone would have allowed fifteen icons, so a count of twelve shows the
    // limit at work.
    Run(0.2);
    EXPECT_EQ(world.FindAll<ItemFly>().size(), 12u);
    ItemFly::ShopFly(5);
    ItemFly::Create("FlyIconForTest", goal.GetTransform(), 3);
    Run(0.2);
    EXPECT_EQ(world.FindAll<ItemFly>().size(), 12u) << "held back while the shop's own icons fly";
}

TEST_F(FlyStarTest, ListedAnchorsAnswerTheLatestLiveOne) {
    SceneObject& first = world.CreateObject("GoldA");
    first.AddComponent<ItemPositionGold>();
    SceneObject& second = world.CreateObject("GoldB");
    second.AddComponent<ItemPositionGold>();
    Run(0.02);
    // Both anchors are alive and the one added last answers. Once it is destroyed the earlier one
    // takes over again, and a kind with no anchor in the scene gives null.
    EXPECT_EQ(ItemPositionGold::GetTrf(), &second.GetTransform());
    world.Destroy(second);
    Run(0.02);
    EXPECT_EQ(ItemPositionGold::GetTrf(), &first.GetTransform());
    EXPECT_EQ(ItemPositionLife::GetTrf(), nullptr);
}

// What the level's scene relies on in these templates.
TEST_F(FlyStarTest, TheBarsKeepToTheirPartOfTheControlChannelAndTheOverlaysCatchNoTouches) {
    ItemBottomBar* props = ItemBottomBar::Create();
    ASSERT_NE(props, nullptr);
    ItemIceBuff* ice = ItemIceBuff::Create(LayerControl::LayerWindowUI.Get());
    ItemFlyStar* star = ItemFlyStar::Create(0, 0, 0);
    ASSERT_TRUE(ice && star);
    EXPECT_EQ(world.FindAll<ItemPositionStar>().size(), 1u) << "one star counter";

    // The control channel hides the buttons one by one and leaves the bars active, so the timer,
    // stars, targets and combo stay in view while the player can't act.
    HideObjectManager::DispathEvent(HideEvent::Control, false);
    const ItemTopBar& top = *ItemTopBar::i;
    EXPECT_FALSE(top.Object().Find("Btn_Pause")->ActiveSelf());
    for (const char* prop : {"Tray/BtnUpSet", "Tray/BtnTips", "Tray/BtnBack", "Tray/BtnProp3"})
        EXPECT_FALSE(props->Object().Find(prop)->ActiveSelf()) << prop;
    for (const char* stays : {"Timer", "Stars", "Strip", "Combo"})
        EXPECT_TRUE(top.Object().Find(stays)->ActiveSelf()) << stays;
    EXPECT_TRUE(top.Object().ActiveSelf() && props->Object().ActiveSelf());
    HideObjectManager::DispathEvent(HideEvent::Control, true);
    EXPECT_TRUE(top.Object().Find("Btn_Pause")->ActiveSelf());

    // A graphic that catches touches here would lie over the play field and swallow taps meant for
    // the pieces, so neither overlay may hold a raycast target or a button.
    for (SceneObject* overlay : {&ice->Object(), &star->Object()}) {
        for (const Graphic* graphic : overlay->GetComponentsInChildren<Graphic>(true))
            EXPECT_FALSE(graphic->raycastTarget) << graphic->Path();
        EXPECT_TRUE(overlay->GetComponentsInChildren<Button>(true).empty());
    }
}

// Other parts may silence a bar by its group's name, so the names are part of the bars' interface.
TEST_F(FlyStarTest, TheBarsListenInTheirNamedGroups) {
    ItemBottomBar* props = ItemBottomBar::Create();
    ItemIceBuff::Create(LayerControl::LayerWindowUI.Get());
    ASSERT_NE(props, nullptr);
    EXPECT_TRUE(DispathMethod::hasFun("ItemIceBuffEventXxx", {}));

    ItemTopBar& top = *ItemTopBar::i;
    DispathMethod::removeEvent2("ItemTopBarEventGroup");
    // A bar that still listened would show 50 seconds as 00:50, so any other text proves that the
    // removed group took this event with it.
    DispathMethod::dispathEvent("ItemTopBarEventCDTime", 50);
    EXPECT_NE(top.time->text, "00:50");
    // Read before the level changes, so that the comparison below covers both the new level and
    // the lock event.
    const std::string before = props->m_itemLock[0]->m_txtLv->text;
    Game().SetLevelIndex(1);
    DispathMethod::removeEvent2("ItemBottomBarEventGroup");
    DispathMethod::dispathEvent("ItemBottomBarEventLock");
    EXPECT_EQ(props->m_itemLock[0]->m_txtLv->text, before);
}

}  // namespace
}  // namespace velmora
