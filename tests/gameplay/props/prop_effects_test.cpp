/*
 * Checks what the props do to the pieces by calling the game data directly, without the bar's
 * buttons and stocks. A test lays pieces in a chosen order, calls an effect and reads back states,
 * marks or the pieces that remain. The order of creation matters, because several effects take the
 * first piece that fits. SetUp gives a wave of kinds 62 and 63, which makes 62 the first target,
 * and kinds from 1001 up serve as special pieces.
 */
#include <string>
#include <vector>

#include "core/effects/effect_objects.h"
#include "gameplay/field/game3d.h"
#include "gameplay/field/magnet_glow_fx.h"
#include "gameplay/level/cylinder_code.h"
#include "tests/gameplay/bars/bars_fixture.h"

namespace velmora {
namespace {

class PropEffectsTest : public BarsTest {
protected:
    void SetUp() override { Game().m_listTargetNow = {{62, 3, 0}, {63, 3, 0}}; }
    // The test of the level's row points CurrLevel at a LevelInfo on its own stack, which would
    // dangle once that test returns.
    void TearDown() override { Game().CurrLevel = nullptr; }

    // Gives positions in the order of creation, so an expectation can name pieces by index.
    static std::vector<int> Marked(const std::vector<Cell3D*>& pieces) {
        std::vector<int> marked;
        for (size_t i = 0; i < pieces.size(); ++i) {
            if (pieces[i]->m_hasMark) marked.push_back(static_cast<int>(i));
        }
        return marked;
    }
};

TEST_F(PropEffectsTest, AHintMarksTheFirstUnmarkedWavePiecesInTheBoxUpToItsCount) {
    // The first call marks 0, 4 and 6. Piece 5 was marked beforehand and uses up none of the
    // three, and the second call finds only 7 left.
    Other().m_markNum = 3;
    std::vector<Cell3D*> pieces = {&AddPiece(62),   &AddPiece(70), &AddPiece(63, CellState::ClickUp),
                                   &AddPiece(1001), &AddPiece(63), &AddPiece(62),
                                   &AddPiece(62),   &AddPiece(63)};
    pieces[5]->m_hasMark = true;
    Game().DoHelpMark();
    EXPECT_EQ(Marked(pieces), (std::vector<int>{0, 4, 5, 6}))
        << "skips other kinds, held, special and marked";
    Game().DoHelpMark();
    EXPECT_EQ(Marked(pieces), (std::vector<int>{0, 4, 5, 6, 7}));
    Game().DoHelpMark();
    EXPECT_EQ(Marked(pieces), (std::vector<int>{0, 4, 5, 6, 7})) << "nothing left to mark";
}

TEST_F(PropEffectsTest, TheMagnetPullsTheFirstPieceOfTheFirstTargetAndLightsTheHoleOnce) {
    // Made before any piece of kind 62, so the magnet must go by the target and not simply take
    // the first piece in the box.
    Cell3D& other = AddPiece(63);
    Cell3D& held = AddPiece(62, CellState::ClickUp);
    Cell3D& wanted = AddPiece(62);
    Game().AutoPickCell();
    EXPECT_EQ(wanted.m_state, CellState::AutoChoose);
    EXPECT_EQ(other.m_state, CellState::Normal);
    EXPECT_EQ(held.m_state, CellState::ClickUp);
    ASSERT_TRUE(magnetGlowFX::i);
    EXPECT_TRUE(magnetGlowFX::i->Object().IsChildOf(*Game3D::i->m_doorPlane));
    Game().AutoPickCell();
    EXPECT_EQ(world.FindAll<magnetGlowFX>().size(), 1u) << "a live glow is only extended";

    Game().gameState = GameState::fail;
    // This piece would fit in every other way, so the game state alone keeps it in place.
    Cell3D& late = AddPiece(62);
    Game().AutoPickCell();
    EXPECT_EQ(late.m_state, CellState::Normal) << "only while the level is played";
}

// Two shakes over two pieces must give 2, not 4: the counter goes by the call and not by the
// piece.
TEST_F(PropEffectsTest, TheShakePushesEveryPieceAndCountsOneUse) {
    AddPiece(62);
    AddPiece(1002);
    Game().DoUpsetCells();
    Game().DoUpsetCells();
    EXPECT_EQ(Game().Item_0, 2);
}

TEST_F(PropEffectsTest, LightningRemovesNonTargetPiecesOneEveryTenthOfASecond) {
    // A limit above the two pieces that qualify, so the run ends for want of pieces and the limit
    // plays no part.
    Other().m_shakeNum = 4;
    Game().m_targetIds = {62, 63};
    AddPiece(62);
    // A Ref turns false once its piece is destroyed, which a plain reference could not show.
    const Ref<Cell3D> first = &AddPiece(70);
    AddPiece(1003);
    AddPiece(63);
    const Ref<Cell3D> second = &AddPiece(71);
    Game().DoLightning();
    // Pieces are claimed as the run starts: the second is already in the Lightning state before
    // its own removal begins.
    EXPECT_EQ(second->m_state, CellState::Lightning);
    // The first removal runs from 0 to 0.3 s and the second from 0.1 to 0.4 s, so the checks at
    // 0.36 s and 0.46 s fall after each end.
    Run(0.36);
    EXPECT_FALSE(first) << "its 0.3 s removal began at once";
    EXPECT_TRUE(second);
    Run(0.1);
    EXPECT_FALSE(second) << "begun 0.1 s later";
    EXPECT_EQ(Game().m_cells.size(), 3u) << "targets and specials stay";
}

TEST_F(PropEffectsTest, LightningEndsWithTheEntryThatStartedIt) {
    Other().m_shakeNum = 3;
    Game().m_targetIds = {62};
    for (int i = 0; i < 3; ++i) AddPiece(70 + i);
    Game().DoLightning();
    // Short of the first 0.1 s step, so the run still has pieces waiting when the entry changes.
    Run(0.05);
    // The level is restarted: a new entry, whose pieces are its own.
    Game().m_levelEntry += 1;
    Game().CleanAllCells();
    Cell3D& fresh = AddPiece(70);
    // Same kind and same state as a piece of the old run, so a run that looked for its victims by
    // either would wrongly take this one.
    fresh.m_state = CellState::Lightning;
    Run(1);
    EXPECT_TRUE(Game().GetGameCellById(70)) << "the old run touches nothing of the new entry";
    EXPECT_EQ(Game().m_cells.size(), 1u);
}

TEST_F(PropEffectsTest, TheEnlargerGrowsOneUngrownPieceOfTheFirstTarget) {
    Cell3D& grown = AddPiece(62);
    grown.m_scaleByObs = 1.5f;
    Cell3D& other = AddPiece(63);
    Cell3D& next = AddPiece(62);
    Game().DoScaleCell();
    EXPECT_GT(next.m_scaleByObs, 1);
    EXPECT_EQ(other.m_scaleByObs, 1);
    // With the wave empty there is no first target to read, and the call must cope with that.
    Game().m_listTargetNow.clear();
    Cell3D& late = AddPiece(62);
    Game().DoScaleCell();
    EXPECT_EQ(late.m_scaleByObs, 1) << "nothing without a wave";
}

// Pieces 0 to 2 get the effect while 3 and 4 wait. Collecting 1 hands its effect to 3, and
// collecting 4, which only waited, frees none, so the number of effects stays at 3.
TEST_F(PropEffectsTest, AtMostThreeSpecialsCarryTheHintEffectAndADroppedOnePassesItOn) {
    std::vector<Cell3D*> specials;
    for (int i = 0; i < 5; ++i) specials.push_back(&AddPiece(1001 + i % 3));
    const auto carrying = [&] {
        std::vector<int> with;
        for (size_t i = 0; i < specials.size(); ++i) {
            if (specials[i]->m_obsTx) with.push_back(static_cast<int>(i));
        }
        return with;
    };
    EXPECT_EQ(carrying(), (std::vector<int>{0, 1, 2})) << "each special asks for it as it is made";
    EXPECT_EQ(Game().m_cellsEmptyObs.size(), 2u);
    Game().ObsCellCollect(*specials[1]);
    EXPECT_EQ(carrying(), (std::vector<int>{0, 2, 3}));
    Game().ObsCellCollect(*specials[4]);
    EXPECT_TRUE(Game().m_cellsEmptyObs.empty()) << "a waiting one that falls in leaves the queue";
    EXPECT_EQ(Game().m_obsTxNum, 3);
}

TEST_F(PropEffectsTest, TheLevelsSpecialPiecesAreMadeFromItsRow) {
    SceneObject& root = world.CreateObject("CylinderCode");
    CylinderCode::i = &root.AddComponent<CylinderCode>();
    LevelInfo level;
    level.m_obs = "1001_2;1003_1";
    // The pointer is kept, so changing level.m_obs below changes what the next CreateObs reads.
    Game().CurrLevel = &level;
    // Parts are split at the semicolon and each holds a kind and a count: two of 1001 and one of
    // 1003 give three pieces, numbered from 0 within their kind.
    Game().CreateObs();
    std::vector<std::string> names;
    for (const Ref<Cell3D>& piece : Game().m_cells) names.push_back(piece->Object().Name());
    EXPECT_EQ(names, (std::vector<std::string>{"1001_0", "1001_1", "1003_0"}));

    level.m_obs = "1002;1002_1";
    Game().CreateObs();
    EXPECT_EQ(Game().m_cells.size(), 4u) << "a part without a count is skipped";
    EXPECT_EQ(log.Count("特殊块"), 1);
    level.m_obs.clear();
    Game().CreateObs();
    EXPECT_EQ(Game().m_cells.size(), 4u);

    // A kind without a model row would be an invisible piece: it is logged and gets none, as the
    // level's ordinary pieces are.
    level.m_obs = "1999_2;1002_1";
    Game().CreateObs();
    // Only the 1002 part adds a piece, 4 + 1 = 5. Its number starts at 0 again although an earlier
    // call made a 1002_0, and the two missing 1999 pieces give a single log line.
    ASSERT_EQ(Game().m_cells.size(), 5u);
    EXPECT_EQ(Game().m_cells.back()->Object().Name(), "1002_0");
    EXPECT_EQ(log.Count("没有种类 1999 的模型"), 1);
}

// The held piece is made first, so the query for normal pieces has to pass over it while the other
// one returns it.
TEST_F(PropEffectsTest, QueriesFindPiecesByKindAndTheGuideKnowsItsDragSteps) {
    Cell3D& held = AddPiece(62, CellState::ClickUp);
    Cell3D& lying = AddPiece(62);
    EXPECT_EQ(Game().GetGameNormalCellById(62), &lying);
    EXPECT_EQ(Game().GetGameCellById(62), &held);
    EXPECT_EQ(Game().GetGameNormalCellById(99), nullptr);
    std::vector<int> dragSteps;
    for (int step = 0; step <= 12; ++step) {
        if (Game().IsGuideMove(step)) dragSteps.push_back(step);
    }
    EXPECT_EQ(dragSteps, (std::vector<int>{1, 6, 7, 8, 9}));
}

}  // namespace
}  // namespace velmora
