/*
 * Follows one offer point as time passes and packs are granted, with a small SpecialPack table
 * built by the fixture. OpenPointGift makes the first choice and, once a pack has run out, the
 * next one; OnGiftPaySucc moves on at once without waiting. The point's state lives in Data under
 * GIFT_ keys, which the tests read back after each step. A point is opened before anything is
 * granted on it, and the clock moves before the point is opened again.
 */
#include <string>
#include <vector>

#include "tests/gameplay/level/level_fixture.h"

namespace velmora {
namespace {

// Point 2 offers type 1 (packs 10, 11 at level 0; 12, 13 at level 1; 14 at level 2) and type 2
// (pack 20, one-time, at level 0). Every pack stays current for 100 s.
class OfferRotationTest : public LevelTest {
protected:
    // Must match m_entrance in the table rows, which is what ties the packs to this point.
    static constexpr int kPoint = 2;

    // The table is in place before a test body can open the point.
    OfferRotationTest() {
        std::vector<SheetRow> packs;
        const auto pack = [&packs](int id, int type, int level, bool oneTime = false) {
            packs.push_back({{"m_Id", std::to_string(id)},
                             {"m_logType", "p" + std::to_string(id)},
                             {"m_gType", std::to_string(type)},
                             {"m_gLvl", std::to_string(level)},
                             {"m_goodsContent", ""},
                             {"m_entrance", std::to_string(kPoint)},
                             {"m_oneTime", oneTime ? "1" : "0"},
                             {"m_Duration", "100"}});
        };
        pack(10, 1, 0);
        pack(11, 1, 0);
        pack(12, 1, 1);
        pack(13, 1, 1);
        pack(14, 1, 2);
        pack(20, 2, 0, true);
        tables["SpecialPack"] = SheetAsset("SpecialPack", packs);
    }

    // A result of -1 is the default passed in, so it means that nothing is stored for the point.
    int Current() const { return data.GetGiftInfoById(kPoint, "GIFT_REAL_ID", -1); }
    int now = kStart;
    // Lets the current pack run out and opens the point again.
    int Expire() {
        // One second more than the 100 s a pack lasts.
        now += 101;
        SetNow(now);
        data.OpenPointGift(kPoint);
        return Current();
    }
};

// Type 1 shows its level 0 packs 10 and 11, then type 2 shows 20, then the walk wraps to 10.
// Opening again within the 100 s changes nothing.
TEST_F(OfferRotationTest, ExpiriesWalkThePacksThenTheTypes) {
    data.OpenPointGift(kPoint);
    EXPECT_EQ(Current(), 10);
    data.OpenPointGift(kPoint);  // not yet run out
    EXPECT_EQ(Current(), 10);
    EXPECT_EQ(Expire(), 11);
    EXPECT_EQ(Expire(), 20);
    EXPECT_EQ(Expire(), 10);
    EXPECT_EQ(data.GetGiftInfoById(kPoint, "GIFT_OPEN_TIME", -1), now);
}

// Grants of 10 and 11 make two, so the level becomes 1 and its first pack, 12, follows; the third
// grant only moves on to 13.
TEST_F(OfferRotationTest, EverySecondGrantStepsTheLevelUp) {
    data.OpenPointGift(kPoint);
    data.OnGiftPaySucc(kPoint, 10);
    EXPECT_EQ(Current(), 11);
    data.OnGiftPaySucc(kPoint, 11);
    EXPECT_EQ(data.GetGiftInfoById(kPoint, "GIFT_LVL", -1), 1);
    EXPECT_EQ(Current(), 12);
    data.OnGiftPaySucc(kPoint, 12);
    EXPECT_EQ(Current(), 13);
}

TEST_F(OfferRotationTest, ADayWithoutGrantStepsBackOneLevelAPackChange) {
    data.OpenPointGift(kPoint);
    // Two level steps: 10 and 11 lead to level 1, then 12 and 13 lead to level 2, where 14 is the
    // only pack.
    for (int i = 0; i < 4; ++i) data.OnGiftPaySucc(kPoint, Current());
    EXPECT_EQ(data.GetGiftInfoById(kPoint, "GIFT_LVL", -1), 2);
    EXPECT_EQ(Current(), 14);
    // One second over a day, which also outlasts the current pack, so the next opening both
    // changes the pack and lowers the level.
    now += 86401;
    SetNow(now);
    data.OpenPointGift(kPoint);
    EXPECT_EQ(data.GetGiftInfoById(kPoint, "GIFT_LVL", -1), 1);
    EXPECT_EQ(Current(), 13);
    // Stepping down lands on the second pack of the lower level, 13 and then 11.
    EXPECT_EQ(Expire(), 11);
    EXPECT_EQ(data.GetGiftInfoById(kPoint, "GIFT_LVL", -1), 0);
    EXPECT_EQ(Expire(), 20);  // level 0: the normal rotation again
}

// A one-time pack leaves the point's types once granted; the rotation then keeps within the list.
TEST_F(OfferRotationTest, GrantedOneTimePackDropsItsType) {
    data.OpenPointGift(kPoint);
    Expire();
    EXPECT_EQ(Expire(), 20);
    data.OnGiftPaySucc(kPoint, 20);
    EXPECT_TRUE(data.CheckGiftHasPay(20));
    EXPECT_EQ(SpecialPackInfo::GetGiftTypesByPointId(kPoint), (std::vector<int>{1}));
    EXPECT_EQ(Current(), 10);
    EXPECT_EQ(Expire(), 11);
    EXPECT_EQ(Expire(), 10);
}

// Level 3 has no packs in the table, so the second grant keeps pack 10 but still sets the grant
// count back to 0.
TEST_F(OfferRotationTest, TopLevelGrantsKeepThePackAndPointsStayClosed) {
    data.OpenPointGift(kPoint);
    data.SetGiftInfoById(kPoint, "GIFT_LVL", 3);
    data.SetGiftInfoById(kPoint, "GIFT_BUY_COUNT", 1);
    data.OnGiftPaySucc(kPoint, 10);
    EXPECT_EQ(Current(), 10);
    EXPECT_EQ(data.GetGiftInfoById(kPoint, "GIFT_BUY_COUNT", -1), 0);
    EXPECT_FALSE(data.CheckGiftPointIOpen(1));
    data.OpenPointGift(7);  // a point without packs stays unopened
    EXPECT_EQ(data.GetGiftInfoById(7, "GIFT_TYPE_IDX", -1), -1);
}

}  // namespace
}  // namespace velmora
