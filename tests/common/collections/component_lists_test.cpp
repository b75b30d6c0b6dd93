/*
 * Tests list helpers on references to components, some of which have been destroyed, and on lists
 * kept under keys in a map. The fixture makes four components and destroys one, so that its
 * reference can be compared with live and with empty ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/collections/component_lists.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

class Piece : public Component {};
using Pieces = std::vector<Ref<Piece>>;

class ComponentListsTest : public testing::Test {
protected:
    Piece& Make() { return world.CreateObject("piece").AddComponent<Piece>(); }

    TestEngine engine;
    World& world = engine.GetWorld();
    // Make uses world, which uses engine, so these must be declared after both.
    Ref<Piece> a = Make(), b = Make(), c = Make(), gone = Make();
    // After this, gone still refers to a component that no longer lives, unlike Ref<Piece>(),
    // which never had one.
    void SetUp() override { world.Destroy(*gone); }
};

TEST_F(ComponentListsTest, AddingTakesOnlyLiveComponentsNotYetListed) {
    Pieces list;
    Commonfun::AddList(list, a);
    Commonfun::AddList(list, a);
    Commonfun::AddList(list, gone);
    Commonfun::AddList(list, Ref<Piece>());
    Commonfun::AddList(list, b);
    EXPECT_EQ(list, (Pieces{a, b}));

    Pieces target{c};
    const Pieces before = target;
    // Items are added in source order. The second b is already listed and gone is dead, so only b
    // and a follow c.
    Commonfun::MergeList(Pieces{b, a, b, gone}, target);
    EXPECT_EQ(target, (Pieces{c, b, a}));
    EXPECT_EQ(before, Pieces{c});
}

TEST_F(ComponentListsTest, ADestroyedComponentMatchesAMissingOne) {
    const Pieces list{a, gone, b, Ref<Piece>(), a};
    // An empty reference equals a destroyed one, so both gone and the empty entry are removed.
    // Every match goes, not just the first, as the next line shows for a.
    EXPECT_EQ(Commonfun::RemoveListTiem(list, Ref<Piece>()), (Pieces{a, b, a}));
    EXPECT_EQ(Commonfun::RemoveListTiem(list, a), (Pieces{gone, b, Ref<Piece>()}));
    EXPECT_EQ(Commonfun::RemoveList(list, Pieces{b, gone}), (Pieces{a, a}));

    // One shared item is enough here, and gone matches the empty reference. IsContainsListList2
    // instead wants every item of its second list in the first, which also holds when both are
    // empty.
    EXPECT_TRUE(Commonfun::IsContainsListList(Pieces{c, gone}, Pieces{a, Ref<Piece>()}));
    EXPECT_FALSE(Commonfun::IsContainsListList(Pieces{c}, list));
    EXPECT_FALSE(Commonfun::IsContainsListList(Pieces{}, list));
    EXPECT_TRUE(Commonfun::IsContainsListList2(list, Pieces{b, a}));
    EXPECT_FALSE(Commonfun::IsContainsListList2(list, Pieces{b, c}));
    EXPECT_TRUE(CommonFunction::IsContainsListList2(Pieces{}, Pieces{}));
}

TEST(DictionaryListsTest, ListsUnderKeysAreMadeOnFirstAddAndStayWhenEmptied) {
    OrderedMap<std::string, std::vector<int>> lists;
    Commonfun::AddDicList(std::string("odd"), 1, lists);
    Commonfun::AddDicList(std::string("even"), 2, lists);
    Commonfun::AddDicList(std::string("odd"), 3, lists);
    Commonfun::AddDicList(std::string("odd"), 1, lists);
    EXPECT_EQ(lists.at("odd"), (std::vector<int>{1, 3}));

    Commonfun::RemoveDicList(std::string("odd"), 1, lists);
    Commonfun::RemoveDicList(std::string("even"), 2, lists);
    // Removing a value that is not there, or from a key that is not there, does nothing. It must
    // not create the key either, as the check on "none" shows.
    Commonfun::RemoveDicList(std::string("even"), 2, lists);
    Commonfun::RemoveDicList(std::string("none"), 2, lists);
    EXPECT_EQ(lists.at("odd"), (std::vector<int>{3}));
    EXPECT_TRUE(lists.contains("even"));
    EXPECT_TRUE(lists.at("even").empty());
    EXPECT_FALSE(lists.contains("none"));
}

}  // namespace
}  // namespace velmora
