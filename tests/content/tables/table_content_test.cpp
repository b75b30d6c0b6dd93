/*
 * Checks the game's real tables for references that lead nowhere and for numbers that break the
 * rules of levels, rewards, offers and rankings. The fixture points the table source at the
 * generated assets, and the tests walk the first sheet of a table or ask for fixed ids. They read
 * the rows' own fields and not the re-mapped kinds, so no saved level state takes part. EXPECT
 * lets a test go on and report further rows, while ASSERT mainly stands where going on would read
 * a missing row or value.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/text/text_parsing.h"
#include "content/tables/GiftPoint.h"
#include "content/tables/Guide.h"
#include "content/tables/Level.h"
#include "content/tables/LevelMap.h"
#include "content/tables/Model.h"
#include "content/tables/Ranking.h"
#include "content/tables/ShopInfo.h"
#include "content/tables/Skin.h"
#include "content/tables/Sound.h"
#include "content/tables/SpecialPack.h"
#include "content/tables/Toasks.h"
#include "content/tables/levelchest.h"
#include "content/tables/starchest.h"
#include "engine/base/file_io.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

// The game's own tables, held to what the game relies on.
class TableContentTest : public testing::Test {
protected:
    // The engine member is built before this body runs, so the source is set with an engine in
    // place and before a test looks up a table.
    TableContentTest() {
        *sheetAssetSource = [](std::string_view name) -> std::optional<std::string> {
            const std::filesystem::path file =
                std::filesystem::path(VELMORA_REAL_TABLES_OUT) / (std::string(name) + ".asset");
            if (!std::filesystem::exists(file)) return std::nullopt;
            return ReadFile(file);
        };
    }

    LogCapture log;
    TestEngine engine;
};

// Takes a flat list of goods id and amount pairs, as AwakeList reads it. The bound i + 1 < size
// keeps the last id of an odd list from being paired with a value past the end; the size check has
// reported it by then. An empty list passes.
void ExpectGoods(const std::vector<int>& pairs, const std::string& where) {
    EXPECT_EQ(pairs.size() % 2, 0u) << where;
    for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
        EXPECT_NE(MatInfo::GetInfoById(pairs[i]), nullptr) << where << " names goods " << pairs[i];
        EXPECT_GT(pairs[i + 1], 0) << where;
    }
}

TEST_F(TableContentTest, EveryLevelKeepsTheRulesOfItsSkinsAndModels) {
    ASSERT_FALSE(LevelInfo::GetAllInfo(1).empty());
    for (const LevelInfo* level : LevelInfo::GetAllInfo(1)) {
        const std::string where = "level row " + std::to_string(level->m_Id);
        // The loop below uses positions of m_kids to index m_knums, so lists of different lengths
        // end the test here.
        ASSERT_EQ(level->m_kids.size(), level->m_knums.size()) << where;
        std::map<int, int> perSkin;
        std::map<int, int> pieces;
        for (size_t i = 0; i < level->m_kids.size(); ++i) {
            const int kind = level->m_kids[i];
            // Kinds stay below 1000 and the ids allowed in m_obs start at 1001, so the two groups
            // of model ids cannot meet.
            EXPECT_LT(kind, 1000) << where;
            EXPECT_NE(ModelInfo::GetInfoById(kind), nullptr) << where << " kind " << kind;
            const int skin = SkinInfo::GetSkinIdById(kind);
            EXPECT_NE(skin, 0) << where << " kind " << kind;
            ++perSkin[skin];
            // Summed by kind, because a kind listed at two positions has pieces at both.
            pieces[kind] += level->m_knums[i];
        }
        for (const auto& [skin, kinds] : perSkin) {
            // A kind without a skin was counted under 0 and reported above; testing the pointer
            // keeps a missing skin row from being dereferenced. A level with more kinds of a skin
            // than the skin lists breaks the re-mapping rules and would play its own kinds.
            if (const SkinInfo* info = SkinInfo::GetInfoById(skin)) {
                EXPECT_LE(static_cast<size_t>(kinds), info->m_Tids.size()) << where;
            }
        }
        const std::vector<std::string> waves = Commonfun::SplitFromStringList(level->m_targets, ";");
        EXPECT_FALSE(waves.empty()) << where;
        for (const std::string& wave : waves) {
            for (const std::string& target : Commonfun::SplitFromStringList(wave, ",")) {
                const std::vector<int> parts = Commonfun::SplitFromList(target, "_");
                ASSERT_EQ(parts.size(), 2u) << where << " target " << target;
                EXPECT_GT(parts[1], 0) << where;
                // A kind the level does not have reads as 0 pieces from the map, so a target
                // naming it fails here, its count being above 0.
                EXPECT_GE(pieces[parts[0]], parts[1]) << where << " target " << target;
            }
        }
        for (const std::string& group : Commonfun::SplitFromStringList(level->m_obs, ";")) {
            // A group is an id and a second number joined by "_". The id must be 1001, 1002 or
            // 1003 and have a model row.
            const std::vector<int> parts = Commonfun::SplitFromList(group, "_");
            ASSERT_EQ(parts.size(), 2u) << where;
            EXPECT_TRUE(parts[0] >= 1001 && parts[0] <= 1003) << where;
            EXPECT_NE(ModelInfo::GetInfoById(parts[0]), nullptr) << where;
        }
    }
    for (const LevelMapInfo* map : LevelMapInfo::GetAllInfo(1)) {
        // getLevelInfo plays level row 1 when a map row names an absent one, so a wrong trueId
        // would not show as an error in play.
        EXPECT_NE(LevelInfo::GetInfoById(map->trueId), nullptr) << "map row " << map->m_Id;
    }
}

// The tutorial's two drag steps point at the one banana and then the one cherry: no other piece of
// either kind lies in the box for the finger to be taken as pointing at.
TEST_F(TableContentTest, TheFirstLevelTeachesWithOnePieceOfEachTutorialKind) {
    // Goes through map row 1 and its trueId, since the first level need not be level row 1.
    const LevelInfo* first = LevelInfo::GetInfoById(LevelMapInfo::GetInfoById(1)->trueId);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_targets, "62_1;63_1;64_2");
    for (const int kind : {62, 63}) {
        const auto at = std::find(first->m_kids.begin(), first->m_kids.end(), kind);
        // The position found also indexes m_knums, so the kind must be present before the next
        // line uses it.
        ASSERT_NE(at, first->m_kids.end()) << kind;
        EXPECT_EQ(first->m_knums[static_cast<size_t>(at - first->m_kids.begin())], 1) << kind;
    }
    EXPECT_GT(first->m_kids.size(), 2u);
}

TEST_F(TableContentTest, RewardsNameGoodsAndChestsStandInOrder) {
    // Starting at 0 also requires the first chest's level to be above 0. Equal levels fail, so no
    // two neighbouring chests share one.
    int previous = 0;
    for (const levelchestInfo* chest : levelchestInfo::GetAllInfo(1)) {
        EXPECT_GT(chest->m_Level, previous) << "level chest " << chest->m_Id;
        previous = chest->m_Level;
        ExpectGoods(chest->m_awardList, "level chest " + std::to_string(chest->m_Id));
    }
    int id = 0;
    for (const starchestInfo* chest : starchestInfo::GetAllInfo(1)) {
        // Ids must run 1, 2, 3 without a gap, because the current chest number is used as a row id
        // up to the last row.
        EXPECT_EQ(chest->m_Id, ++id);
        EXPECT_GT(chest->m_Star, 0);
        ExpectGoods(chest->m_awardList, "star chest " + std::to_string(chest->m_Id));
    }
    // An empty table would pass the loop unchecked; it leaves id at 0 and fails here.
    EXPECT_GT(id, 0);
    for (const ShopInfoInfo* offer : ShopInfoInfo::GetAllInfo(1)) {
        ExpectGoods(offer->goodsContent, "offer " + std::to_string(offer->m_Id));
        // An offer with a positive showTime needs a cdTime of 0 or more; for the others cdTime is
        // not checked.
        EXPECT_TRUE(offer->showTime <= 0 || offer->cdTime >= 0) << "offer " << offer->m_Id;
    }
    EXPECT_NE(ShopInfoInfo::GetInfoById(24), nullptr);
    for (const SpecialPackInfo* pack : SpecialPackInfo::GetAllInfo(1)) {
        ExpectGoods(pack->m_goodsContent, "pack " + std::to_string(pack->m_Id));
        EXPECT_NE(GiftPointInfo::GetInfoById(pack->m_entrance), nullptr) << "pack " << pack->m_Id;
    }
}

TEST_F(TableContentTest, TheSoundsToastsAndStepsTheGameNamesExist) {
    // These ids must keep their rows. The null check ends the test before the clip of a missing
    // row is read.
    for (const int id : {1, 6, 7, 8, 10, 11, 12, 13, 16, 18, 19, 20, 21, 22}) {
        const SoundInfo* sound = SoundInfo::GetInfoById(id);
        ASSERT_NE(sound, nullptr) << "sound " << id;
        EXPECT_FALSE(sound->m_clip.empty()) << "sound " << id;
    }
    for (const int id : {1, 3, 4, 5, 6, 7, 8, 11, 15}) {
        ASSERT_NE(ToasksInfo::GetInfoById(id), nullptr) << "toast " << id;
        EXPECT_FALSE(ToasksInfo::GetInfoById(id)->m_Tips.empty()) << "toast " << id;
    }
    for (int id = 1; id <= 9; ++id) EXPECT_NE(GuideInfo::GetInfoById(id), nullptr) << "step " << id;
    for (int id = 1; id <= 6; ++id) EXPECT_NE(GiftPointInfo::GetInfoById(id), nullptr) << "point " << id;
    // Starting from the highest int lets the first rival pass. From row to row the stars may then
    // stay equal or fall, but not rise.
    int stars = std::numeric_limits<int>::max();
    for (const RankingInfo* rival : RankingInfo::GetAllInfo(1)) {
        EXPECT_LE(rival->m_Star, stars) << rival->m_playName;
        stars = rival->m_Star;
    }
}

}  // namespace
}  // namespace velmora
