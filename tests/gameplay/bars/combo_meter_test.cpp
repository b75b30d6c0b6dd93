/*
 * Dispatches the combo meter's events by name and checks how its time window opens, refills,
 * pauses and ends. The game state holds the running count and the meter reads it on the combo
 * event, so the count has to be raised before the event is sent. When the window runs out, the
 * count moves into the game state's list of combos and returns to zero, while the hide event drops
 * the window with nothing recorded.
 */
#include <string>

#include "core/events/message_dispatcher.h"
#include "gameplay/bars/item_combo.h"
#include "gameplay/bars/item_top_bar.h"
#include "tests/gameplay/bars/bars_fixture.h"

namespace velmora {
namespace {

class ComboMeterTest : public BarsTest {
protected:
    void SetUp() override {
        ItemTopBar* bar = ItemTopBar::Create();
        ASSERT_NE(bar, nullptr);
        meter = bar->Object().GetComponentInChildren<ItemCombo>();
        ASSERT_NE(meter, nullptr);
        // The run times in the tests are worked out from this window of 4 s.
        Times().m_comboDur = 4;
        DispathMethod::dispathEvent("ItemComboEventHide");
    }
    // A piece falls into the hole: the game state counts it, then the meter hears of it.
    void PieceIn() {
        Game().m_combo += 1;
        DispathMethod::dispathEvent("ItemComboEventCombo");
    }
    bool Shown() const { return meter->Object().ActiveSelf(); }

    ItemCombo* meter = nullptr;
};

TEST_F(ComboMeterTest, PiecesWithinTheWindowCountUpAndTheLengthIsRecordedWhenItRunsOut) {
    EXPECT_FALSE(Shown());
    for (int piece = 1; piece <= 3; ++piece) {
        PieceIn();
        EXPECT_TRUE(Shown());
        EXPECT_EQ(meter->m_Des->text, "combo x " + std::to_string(piece));
        Run(3);
    }
    EXPECT_TRUE(Game().m_listCombos.empty()) << "each piece refilled the window";
    // The last piece came 3 s ago, so this reaches 4.1 s, just past the window.
    Run(1.1);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Game().m_listCombos, std::vector<int>{3});
    EXPECT_EQ(Game().m_combo, 0);
}

TEST_F(ComboMeterTest, APauseHoldsTheWindowAndTheRestRunsAfterwards) {
    PieceIn();
    Run(2);
    DispathMethod::dispathEvent("ItemComboEventPause");
    // Two of the four seconds are used, which leaves 2 / 4 = 0.5.
    EXPECT_NEAR(meter->_nowPer, 0.5f, 0.02f);
    Run(10);
    EXPECT_TRUE(Shown()) << "paused";
    DispathMethod::dispathEvent("ItemComboEventResume");
    // With the 2 s before the pause this makes 3.9 s of running time, and the next 0.2 s crosses
    // the limit.
    Run(1.9);
    EXPECT_TRUE(Shown());
    Run(0.2);
    EXPECT_FALSE(Shown()) << "half the window was left";
    EXPECT_EQ(Game().m_listCombos, std::vector<int>{1});
}

TEST_F(ComboMeterTest, TheLevelStartHidesTheMeterWithoutRecordingAnything) {
    PieceIn();
    DispathMethod::dispathEvent("ItemComboEventHide");
    EXPECT_FALSE(Shown());
    Run(5);
    EXPECT_TRUE(Game().m_listCombos.empty()) << "the old window does not end into the new level";
}

}  // namespace
}  // namespace velmora
