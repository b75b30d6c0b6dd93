/*
 * Takes a level through its course: target text is parsed into waves, collected pieces are
 * counted, a finished wave gives way to the next, and the last one wins the level. The wave tests
 * start with Play, which loads a level row and sets the playing state, then count pieces and read
 * the lists in Data. Those lists change at once, while some messages follow after a delay, so
 * tests that listen for them run the engine in small steps. Tests of the level entry go through
 * CylinderCode, the level's root.
 */
#include <any>
#include <string>
#include <vector>

#include "content/save/local_data.h"
#include "core/layers/message_channels.h"
#include "gameplay/level/cylinder_code.h"
#include "tests/gameplay/level/level_fixture.h"

namespace velmora {
namespace {

using FlowTest = LevelTest;

std::vector<int> Kinds(const std::vector<TargetInfo>& wave) {
    // Packs kind and count into one number so that a wave compares as a plain list: 62_3 becomes
    // 6203. This is unambiguous while counts stay below 100.
    std::vector<int> kinds;
    for (const TargetInfo& target : wave) kinds.push_back(target.m_id * 100 + target.m_targetNum);
    return kinds;
}

TEST_F(FlowTest, TargetTextBecomesWavesInPlayOrder) {
    // Semicolons part the waves, commas the targets within a wave, and an underscore parts kind
    // from count.
    Play("62_3,15_2;7_4");
    EXPECT_EQ(Kinds(data.m_listTargetNow), (std::vector<int>{6203, 1502}));
    ASSERT_EQ(data.m_listTargetNext.size(), 1u);
    EXPECT_EQ(Kinds(data.m_listTargetNext[0]), (std::vector<int>{704}));
    EXPECT_EQ(data.m_targetIds, (std::vector<int>{62, 15, 7}));
    // 3 + 2 + 4, the pieces wanted over both waves.
    EXPECT_EQ(data.ModelNum, 9);
}

// A broken target or wave is logged and left out; the waves that remain can still be won.
TEST_F(FlowTest, MalformedTargetsAreLoggedAndLeftOut) {
    // Three targets are broken: 62 has no count, x is no number, and 8 asks for zero pieces. The
    // first wave loses both its targets and the second is blank, so the third becomes the current
    // one.
    Play("62,x_2;;7_4,8_0");
    EXPECT_EQ(Kinds(data.m_listTargetNow), (std::vector<int>{704}));
    EXPECT_TRUE(data.m_listTargetNext.empty());
    EXPECT_EQ(data.m_targetIds, (std::vector<int>{7}));
    EXPECT_EQ(data.ModelNum, 4);
    EXPECT_EQ(log.Count("的目标有误"), 3);
    EXPECT_GE(log.Count("空目标"), 1);
    Collect(7, 4);
    EXPECT_EQ(data.gameState, GameState::win);
}

TEST_F(FlowTest, OnlyUnfinishedTargetsOfTheCurrentWaveMatch) {
    Play("62_3,15_2;7_4");
    // The answer is the target's index in the current wave, or -1 when nothing there wants the
    // kind.
    EXPECT_EQ(data.CheckInNowTarget(62), 0);
    EXPECT_EQ(data.CheckInNowTarget(15), 1);
    EXPECT_EQ(data.CheckInNowTarget(7), -1);  // a later wave's kind is thrown back
    EXPECT_EQ(data.CheckInNowTarget(99), -1);
    Collect(62, 3);
    EXPECT_EQ(data.CheckInNowTarget(62), -1);  // its target is complete
    // Kind 15 moved up from index 1 when the finished target was taken out, so an index must not
    // be kept across a collect.
    EXPECT_EQ(data.CheckInNowTarget(15), 0);
}

TEST_F(FlowTest, CompletingTargetsHidesThemAndSwitchesWavesWithTheStripLater) {
    Play("62_3,15_2;7_4");
    // Listening starts after Play, so messages sent while the level starts are not recorded.
    Listen({"ItemTargetEventOnCollect", "ItemTargetEventOnHideTarget", "EventInitTop"});
    Collect(62, 3);
    EXPECT_EQ(Count("ItemTargetEventOnCollect"), 3);
    // The third message carries its own copy of the target as counted, which can still be read
    // although the target has left the list.
    EXPECT_EQ(std::any_cast<TargetInfo>(sent[2].second).m_collectNum, 3);
    ASSERT_EQ(Count("ItemTargetEventOnHideTarget"), 1);
    EXPECT_EQ(std::any_cast<int>(sent.back().second), 62);
    EXPECT_EQ(Kinds(data.m_listTargetNow), (std::vector<int>{1502}));

    Collect(15, 2);
    EXPECT_EQ(std::any_cast<int>(sent.back().second), 15);
    // The lists have already switched, with no time run since the last piece.
    EXPECT_EQ(Kinds(data.m_listTargetNow), (std::vector<int>{704}));
    EXPECT_TRUE(data.m_listTargetNext.empty());
    EXPECT_EQ(data.m_targetIds, (std::vector<int>{7}));
    // The strip's message is due 0.3 s after the switch: absent at 0.25 s, present at 0.35 s.
    engine.RunFor(0.25);
    EXPECT_EQ(Count("EventInitTop"), 0);
    engine.RunFor(0.1);
    ASSERT_EQ(Count("EventInitTop"), 1);
    EXPECT_TRUE(std::any_cast<bool>(sent.back().second));
    EXPECT_EQ(data.gameState, GameState::game);
}

// The wave switch of a level that was restarted or left within 0.3 s never reaches the next level.
TEST_F(FlowTest, WaveSwitchEndsWithItsLevelEntry) {
    Listen({"EventInitTop"});
    for (const bool leave : {false, true}) {
        Play("62_1;7_1");
        // One piece finishes the first wave and leaves the delayed message pending, which the
        // restart or CleanData below has to cancel.
        Collect(62);
        if (leave) {
            data.CleanData();
        } else {
            Play("62_1;7_1");
        }
        // Forgets what was sent so far, so the half second below, longer than the delay, shows
        // late messages alone.
        sent.clear();
        engine.RunFor(0.5);
        EXPECT_EQ(Count("EventInitTop"), 0) << (leave ? "left" : "restarted");
    }
}

TEST_F(FlowTest, ComboStarsGrowToSixAPiece) {
    Play("62_9");
    Cell3D& piece = Piece(62);
    std::vector<int> stars;
    for (int i = 0; i < 8; ++i) {
        data.CollectData(piece);
        stars.push_back(data.Star());
    }
    // The gains are 1, 2, 3, 4, 5 and 6, then 6 again for the seventh and eighth pieces. No time
    // runs between the pieces, so the combo does not lapse.
    EXPECT_EQ(stars, (std::vector<int>{1, 3, 6, 10, 15, 21, 27, 33}));
    EXPECT_EQ(data.m_listCombos, (std::vector<int>{1}));
    EXPECT_EQ(data.m_combo, 8);
}

TEST_F(FlowTest, MeanComboIsTruncated) {
    // 7 / 3 is cut to 2, and an empty list gives 0 instead of dividing by zero.
    const std::vector<std::pair<std::vector<int>, int>> cases = {{{1, 4, 2}, 2}, {{}, 0}, {{5}, 5}};
    for (const auto& [combos, mean] : cases) {
        data.m_listCombos = combos;
        EXPECT_EQ(data.CalcCombo(), mean);
    }
}

TEST_F(FlowTest, LeftTargetCountSpansEveryWave) {
    Play("62_3,15_2;7_4");
    Collect(62, 2);
    // Nine pieces wanted over both waves, less the two collected.
    EXPECT_EQ(data.CalcLeftTargetNum(), 7);
}

TEST_F(FlowTest, TutorialStepFollowsTheLevel) {
    const std::vector<int> props = {3, 5, 7, 9};
    // Levels 3, 5, 7 and 9 come from `props` and give steps 2 to 5 by their position; 1, 16, 21
    // and 31 are fixed in the code under test; 2 and 40 match nothing and give 0.
    const std::vector<std::pair<int, int>> cases = {{1, 1},  {3, 2},  {5, 3},  {7, 4}, {9, 5},
                                                    {16, 6}, {21, 7}, {31, 8}, {2, 0}, {40, 0}};
    for (const auto& [level, step] : cases) EXPECT_EQ(CylinderCode::GuideStep(level, props), step) << level;
    EXPECT_EQ(CylinderCode::GuideStep(1, {1, 1, 1, 1}), 1);  // level 1 wins over a prop level
    // A prop level is matched before the fixed level 16: at position 0 it gives step 2, not 6.
    EXPECT_EQ(CylinderCode::GuideStep(16, {16, 5, 7, 9}), 2);
    EXPECT_EQ(CylinderCode::GuideStep(5, {3}), 0);  // a short list matches only what it lists
}

// The entry ends in the playing state; props and controls open 1 s later, 2 s on levels 16, 21, 31.
TEST_F(FlowTest, EntryOpensTheLevelAfterItsDelay) {
    Listen({"ItemTopBarEventCDTime", "EventInitTop", "EventRefreshTop", "EventSetUpCd",
            "ItemBottomBarEventTipsMask", EventName(HideEvent::Control)});
    for (const auto& [level, delay] : std::vector<std::pair<int, double>>{{2, 1.0}, {16, 2.0}}) {
        LocalData::SetLevelIndex(level);
        SceneObject& object = world.CreateObject("CylinderCode");
        CylinderCode& root = object.AddComponent<CylinderCode>();
        const LevelInfo* row = &Level("62_3", 45);
        // The payload is the pointer itself and the game state keeps it, so the row has to outlive
        // the level; the fixture's `rows` owns it.
        DispathMethod::dispathEvent(CylinderCode::EventCreateItemByInfo, row);
        EXPECT_EQ(data.CurrLevel, row);
        EXPECT_EQ(data.gameState, GameState::game);
        EXPECT_FALSE(data.isHelp);
        EXPECT_EQ(SentNames(), (std::vector<std::string>{"Control", "ItemTopBarEventCDTime", "EventInitTop",
                                                         "EventRefreshTop", "EventSetUpCd",
                                                         "ItemBottomBarEventTipsMask"}));
        EXPECT_EQ(std::any_cast<int>(sent[1].second), 45);
        // Stops 0.1 s short of the delay, then goes 0.05 s past it, which pins the opening to that
        // window.
        engine.RunFor(delay - 0.1);
        EXPECT_FALSE(data.isHelp) << level;
        engine.RunFor(0.15);
        EXPECT_TRUE(data.isHelp) << level;
        ASSERT_EQ(sent.back().first, "Control") << testing::PrintToString(SentNames());
        EXPECT_TRUE(std::any_cast<bool>(sent.back().second));
        world.Destroy(object);
        // Runs the engine after the destroy and before the next pass makes a root of its own, so
        // that the old root is not there to answer the next entry message.
        engine.Run();
        sent.clear();
        static_cast<void>(root);
    }
}

TEST_F(FlowTest, PropsOpenAtTheirLevels) {
    LocalData::SetLevelIndex(5);
    // Prop 0 opened at level 3 and prop 1 opens on level 5 itself, while prop 2 waits for level 7.
    EXPECT_TRUE(data.CheckPropOpen(0));
    EXPECT_TRUE(data.CheckPropOpen(1));
    EXPECT_FALSE(data.CheckPropOpen(2));
    EXPECT_FALSE(data.CheckPropOpen(4));  // no unlock level: closed
}

// The first level from the built content: its pieces under the level root, named by kind and index,
// in random order, and its three waves.
TEST_F(FlowTest, EnteringTheFirstLevelFillsTheBoxFromTheContent) {
    // This test defines no tables, so the fixture's lookup has to go on to the built content;
    // without the flag it would find none.
    builtTables = true;
    data.EnterLevel();
    ASSERT_TRUE(CylinderCode::i);
    EXPECT_EQ(data.gameState, GameState::game);
    size_t pieces = 0;
    // The expected number is summed from the level's own row, so a changed count in the content
    // does not break the comparison.
    for (const int count : data.CurrLevel->m_knums) pieces += static_cast<size_t>(count);
    EXPECT_EQ(data.m_cells.size(), pieces);
    EXPECT_GE(pieces, 7u);
    int named = 0;
    for (const Ref<Cell3D>& cell : data.m_cells) {
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->Object().Parent(), &CylinderCode::i->Object());
        // Index 0 occurs once for each kind, so this counts the kinds in the box.
        named += cell->Object().Name() == std::to_string(cell->m_id) + "_0" ? 1 : 0;
    }
    EXPECT_EQ(named, 4);  // one first piece of each of the four kinds
    EXPECT_EQ(Kinds(data.m_listTargetNow), (std::vector<int>{6201}));
    EXPECT_EQ(data.m_listTargetNext.size(), 2u);
    EXPECT_EQ(data.ModelNum, 4);
    engine.RunFor(1.1);
    EXPECT_TRUE(data.isHelp);
}

}  // namespace
}  // namespace velmora
