/*
 * Tests flag lists that come into being when first written, comparisons chosen by an enum value,
 * and checks on untyped arguments. The last test uses a real world, because it needs a reference
 * whose component has been destroyed.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "common/collections/checks.h"
#include "common/collections/flags.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

TEST(FlagsTest, AMissingListIsMadeOnTheFirstWriteOnly) {
    FlagList flags;
    // Asking about a flag must leave the missing list missing.
    EXPECT_FALSE(Commonfun::IsListFlag("seen", flags));
    EXPECT_FALSE(flags.has_value());

    // Returns whether the flag was set before the call and then sets it, so the first call gives
    // false and the second true.
    EXPECT_FALSE(Commonfun::IsSetListFlag("seen", flags));
    EXPECT_EQ(flags, (std::vector<std::string>{"seen"}));
    EXPECT_TRUE(Commonfun::IsSetListFlag("seen", flags));
    EXPECT_TRUE(Commonfun::IsListFlag("seen", flags));

    FlagList other;
    Commonfun::SetListFlag("a", other);
    Commonfun::SetListFlag("a", other);
    CommonFunction::SetListFlag("b", other);
    EXPECT_EQ(other, (std::vector<std::string>{"a", "b"}));
}

TEST(ChecksTest, ComparisonsByKind) {
    struct Case {
        CompareType type;
        bool below, equal, above;  // current 1 against target 2, 2 and 3
    };
    // LessEqual, for example, gives true for 1 against 2 and for 2 against 2, but false for 3
    // against 2.
    for (const Case& c :
         {Case{CompareType::Greater, false, false, true}, Case{CompareType::Less, true, false, false},
          Case{CompareType::Equal, false, true, false}, Case{CompareType::GreaterEqual, false, true, true},
          Case{CompareType::LessEqual, true, true, false}, Case{CompareType::NotEqual, true, false, true}}) {
        EXPECT_EQ(Commonfun::HehaviorTreeCompare(c.type, 1, 2), c.below) << static_cast<int>(c.type);
        EXPECT_EQ(Commonfun::HehaviorTreeCompare(c.type, 2, 2), c.equal) << static_cast<int>(c.type);
        EXPECT_EQ(Commonfun::HehaviorTreeCompare(c.type, 3, 2), c.above) << static_cast<int>(c.type);
    }
    // A number that matches none of the kinds above gives false instead of throwing.
    EXPECT_FALSE(Commonfun::HehaviorTreeCompare(static_cast<CompareType>(6), 1, 2));
    EXPECT_FALSE(Commonfun::HehaviorTreeCompare(static_cast<CompareType>(-1), 1, 2));
}

TEST(ChecksTest, OnlyListsOfUntypedValuesHaveAnObjectLength) {
    const std::vector<std::any> two{1, std::string("x")};
    // The length is a minimum: two items satisfy 2 and 0 but not 3.
    EXPECT_TRUE(Commonfun::IsObjectLength(two, 2));
    EXPECT_TRUE(Commonfun::IsObjectLength(two, 0));
    EXPECT_FALSE(Commonfun::IsObjectLength(two, 3));
    // Long enough, yet refused because its items are typed. A value that is no list fails even for
    // length 0.
    EXPECT_FALSE(Commonfun::IsObjectLength(std::vector<int>{1, 2, 3}, 1));
    EXPECT_FALSE(Commonfun::IsObjectLength(std::any(), 0));
    EXPECT_FALSE(Commonfun::IsObjectLength(42, 0));
}

TEST(ChecksTest, TargetsAreTestedForBeingGivenNotForBeingAlive) {
    TestEngine engine;
    World& world = engine.GetWorld();
    auto& live = world.CreateObject("live").AddComponent<Component>();
    Ref<Component> destroyed = &world.CreateObject("gone").AddComponent<Component>();
    world.Destroy(*destroyed);
    // The reference now tests false like an empty one, which is what makes the next checks
    // meaningful.
    ASSERT_FALSE(destroyed);

    int value = 0;
    EXPECT_TRUE(Commonfun::IsTargetNotNull());
    // Pointers and references can be mixed. The destroyed component counts as given, while an
    // empty reference or a null pointer of any type used here does not. With no arguments nothing
    // is missing, so the result is true.
    EXPECT_TRUE(Commonfun::IsTargetNotNull(&live, &value, destroyed));
    EXPECT_FALSE(Commonfun::IsTargetNotNull(&live, Ref<Component>()));
    EXPECT_FALSE(Commonfun::IsTargetNotNull(&value, static_cast<int*>(nullptr)));
    EXPECT_FALSE(CommonFunction::IsTargetNotNull(nullptr));
}

}  // namespace
}  // namespace velmora
