/*
 * Checks how scene helpers make, cache, find, pool, show and remove objects. Each test starts from
 * the fixture's world, three small templates and one parent object; instances come from the
 * templates through the fake catalogue. Destruction is deferred, so tests run the engine before
 * they look at its effect. Handles taken before a destruction show how the helpers treat objects
 * that are gone.
 */
#include <gtest/gtest.h>

#include "common/scene/hierarchy.h"
#include "common/scene/pools.h"
#include "common/scene/show_hide.h"
#include "common/scene/templates.h"
#include "core/layers/layer_control.h"
#include "core/timing/delay_function.h"
#include "engine/scene/fields.h"
#include "tests/common/scene/scene_content_fixture.h"

namespace velmora {
namespace {

// Counts its enablings, so a test can see the hooks run again.
class Marker : public Component {
public:
    int enabled = 0;
    void OnEnabled() override { ++enabled; }
};

// A second type that no template carries, for searches that find the name but not the component.
class Other : public Component {};

class TemplatesTest : public SceneContentTest {
protected:
    // "Item" is inactive, moved, scaled and turned, so that a test can tell a reset value from one
    // kept from the template. "Deep" has its Marker on a child only, and "Plain" has none.
    void SetUp() override {
        RegisterComponent<Marker>("Marker");
        RegisterComponent<Other>("Other");
        AddTemplate("Item", R"(
position: [1, 2, 3]
scale: 2
rotation: [0, 90, 0]
active: false
components:
  - type: Marker
)");
        AddTemplate("Plain", "components: []\n");
        AddTemplate("Deep", R"(
children:
  - name: Child
    components:
      - type: Marker
)");
    }

    SceneObject& parent = world.CreateObject("parent");
};

TEST_F(TemplatesTest, InstancePrefabPlacesAnActiveInstanceUnderTheParent) {
    const size_t roots = world.Roots().size();
    EXPECT_EQ(Commonfun::InstancePrefab<Marker>("Missing", &parent), nullptr);
    EXPECT_EQ(world.Roots().size(), roots) << "an unknown name makes nothing";

    // Away from the origin, so that a local position of zero cannot be mistaken for a world
    // position of zero.
    parent.GetTransform().SetLocalPosition({5, 5, 5});
    Marker* item = Commonfun::InstancePrefab<Marker>("Item", &parent);
    ASSERT_NE(item, nullptr);
    SceneObject& object = item->Object();
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_EQ(object.Parent(), &parent);
    EXPECT_EQ(object.Name(), "Item(Clone)");
    EXPECT_EQ(object.GetTransform().LocalPosition(), Vec3(0, 0, 0));
    EXPECT_EQ(object.GetTransform().LocalScale(), Vec3(1, 1, 1));
    EXPECT_NEAR(glm::length(object.GetTransform().LocalEulerAngles()), 0, 1e-4);

    // Without a parent the instance becomes a root and is still activated, but its placement is
    // not reset.
    Marker* loose = Commonfun::InstancePrefab<Marker>("Item", nullptr);
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->Object().Parent(), nullptr);
    EXPECT_TRUE(loose->Object().ActiveSelf());
    EXPECT_EQ(loose->GetTransform().LocalPosition(), Vec3(1, 2, 3)) << "the template's own placement";

    EXPECT_NE(Commonfun::InstancePrefab<Marker>("Deep", &parent), nullptr) << "found on a descendant";
    EXPECT_EQ(Commonfun::InstancePrefab<Marker>("Plain", &parent), nullptr);
    // The three are the instances of "Item", "Deep" and "Plain"; the last stays although its call
    // returned null.
    EXPECT_EQ(parent.ChildCount(), 3) << "an instance without the component stays";
}

// A panel made under a hidden slot is still the caller's panel; its descendants, inactive there,
// are not looked at.
TEST_F(TemplatesTest, UnderAnInactiveParentTheInstanceItselfStillAnswers) {
    parent.SetActive(false);
    Marker* item = Commonfun::InstancePrefab<Marker>("Item", &parent);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(&item->Object(), parent.Children().back());
    EXPECT_TRUE(item->Object().ActiveSelf());
    // The Marker sits on a child, which is inactive in the hierarchy because of the parent, so
    // null comes back.
    EXPECT_EQ(Commonfun::InstancePrefab<Marker>("Deep", &parent), nullptr);
    // Starts as true so that the check below proves the call wrote false.
    bool cached = true;
    Marker* kept = Commonfun::InstancePrefabCache<Marker>("Item", &parent, cached);
    EXPECT_FALSE(cached);
    EXPECT_NE(kept, nullptr) << "the cache keeps it too";
}

TEST_F(TemplatesTest, TheObjectFormKeepsTheTemplatesActiveFlagAndCanScaleToZero) {
    // The last argument asks for a scale of zero; with false the scale becomes 1, not the
    // template's 2.
    SceneObject* object = Commonfun::InstancePrefab("Item", &parent, true);
    ASSERT_NE(object, nullptr);
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(object->GetTransform().LocalScale(), Vec3(0, 0, 0));
    EXPECT_EQ(Commonfun::InstancePrefab("Item", &parent, false)->GetTransform().LocalScale(), Vec3(1, 1, 1));
    EXPECT_EQ(Commonfun::InstancePrefab("Missing", &parent, false), nullptr);
}

TEST_F(TemplatesTest, TheCacheReusesItsLiveInstanceUntilItIsGone) {
    SceneObject& other = world.CreateObject("other");
    bool cached = true;
    Marker* first = Commonfun::InstancePrefabCache<Marker>("Item", &parent, cached);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(cached);
    // Added after the cached instance, which therefore has to move from index 0 to 1 when it is
    // reused.
    world.CreateObject("sibling", &parent);
    // Taken before the second call, since the first has already run the hook; only the difference
    // shows that reuse runs it again.
    const int enabled = first->enabled;

    Marker* again = Commonfun::InstancePrefabCache<Marker>("Item", &other, cached);
    EXPECT_EQ(again, first);
    EXPECT_TRUE(cached);
    EXPECT_EQ(first->enabled, enabled + 1) << "its enable hooks run again";
    EXPECT_EQ(first->Object().Parent(), &parent) << "the new parent is ignored";
    EXPECT_EQ(first->Object().SiblingIndex(), 1) << "moved above its siblings";
    EXPECT_EQ(CommonFunction::InstancePrefabCache<Marker>("Item", &other, cached)->Object().Parent(), &other)
        << "the twin has a cache of its own";

    // Taken while the object lives. A new component may be given the old address, so comparing raw
    // pointers would prove nothing.
    const Ref<Marker> firstRef(first);
    world.Destroy(first->Object());
    // Destroy only marks the object; running the engine removes it, and after that the cache has
    // to make a new one.
    engine.Run();
    Marker* fresh = Commonfun::InstancePrefabCache<Marker>("Item", &parent, cached);
    EXPECT_FALSE(cached);
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(Ref<Marker>(fresh) == firstRef);
}

TEST_F(TemplatesTest, WalksListDescendantsInPreOrderAndFindByTheNearestSubtree) {
    // The tree is A with children B and D, and C under B. C is inactive, which separates the walks
    // that skip inactive objects from those that do not.
    SceneObject& a = world.CreateObject("A");
    SceneObject& b = world.CreateObject("B", &a);
    SceneObject& c = world.CreateObject("C", &b);
    SceneObject& d = world.CreateObject("D", &a);
    c.SetActive(false);
    EXPECT_EQ(Commonfun::GetChildFormList(a), (std::vector<SceneObject*>{&b, &c, &d}));
    EXPECT_EQ(Commonfun::GetChildFormList1(a), (std::vector<SceneObject*>{&b, &d}));
    EXPECT_EQ(Commonfun::Find(a, "C"), &c);
    // Names are matched by case.
    EXPECT_EQ(Commonfun::Find(a, "c"), nullptr);
    EXPECT_EQ(Commonfun::Find(a, "A"), nullptr) << "the object itself is left out";

    Marker& onC = c.AddComponent<Marker>();
    d.AddComponent<Marker>();
    EXPECT_EQ(Commonfun::GetComponentInChildren<Marker>(a), &onC) << "inactive descendants count";
    EXPECT_EQ(Commonfun::GetComponentsInChildren<Marker>(a).size(), 2u);
    // Only the Marker on D counts here, because this walk leaves out the inactive C.
    EXPECT_EQ(Commonfun::GetComponentsInChildrenDeep1<Marker>(a).size(), 1u);

    // From B: its own subtree lacks "D", the parent's subtree has it.
    EXPECT_EQ(Commonfun::GetComponentsByName<Marker>(b, "D"), d.GetComponent<Marker>());
    // The nearest "Twin" lacks an Other; a farther one with it does not count.
    world.CreateObject("Twin", &b);
    world.CreateObject("Twin", &d).AddComponent<Other>();
    // C's own subtree has no "Twin", so the search widens to B's and finds the bare one. It stops
    // at that name and returns null, although the "Twin" under D has an Other.
    EXPECT_EQ(Commonfun::GetComponentsByName<Other>(c, "Twin"), nullptr);
    EXPECT_EQ(Commonfun::GetComponentsByName<Other>(b, "Nobody"), nullptr);
}

TEST_F(TemplatesTest, PoolsGrowOneAtATimeAndHandBackWhatWasPutBack) {
    std::vector<Ref<Marker>> grown;
    // Index 5 of an empty list adds one instance, not six, and the new one is returned. Index 0
    // then finds that same instance.
    Marker* made = Commonfun::GetItem<Marker>("Item", &parent, 5, grown);
    ASSERT_EQ(grown.size(), 1u);
    EXPECT_EQ(grown[0].Get(), made);
    EXPECT_EQ(Commonfun::GetItem<Marker>("Item", &parent, 0, grown), made);
    EXPECT_EQ(grown.size(), 1u);

    // Recycle switches the instances off and returns them as a list, which PushItem can draw from.
    std::vector<Ref<Marker>> idle = Commonfun::Recycle(grown);
    EXPECT_FALSE(made->Object().ActiveSelf());
    ASSERT_EQ(idle.size(), 1u);
    SceneObject& elsewhere = world.CreateObject("elsewhere");
    // Reuse takes the instance out of the idle list, activates it and moves it under the new
    // parent.
    EXPECT_EQ(Commonfun::PushItem<Marker>("Item", &elsewhere, idle), made);
    EXPECT_TRUE(idle.empty());
    EXPECT_TRUE(made->Object().ActiveSelf());
    EXPECT_EQ(made->Object().Parent(), &elsewhere);
    EXPECT_NE(Commonfun::PushItem<Marker>("Item", &elsewhere, idle), made) << "an empty list makes one";
    // A newly made instance is handed to the caller without being listed as idle.
    EXPECT_TRUE(idle.empty());

    Commonfun::PoolLists<Marker> dic;
    Commonfun::PoolLists<Marker> sceneItem;
    // `dic` holds idle instances and `sceneItem` those handed out. Both are keyed by the
    // instance's name, "Item(Clone)", not by the template's name.
    Marker* keyed = Commonfun::PushItem<Marker>("Item", &parent, dic, sceneItem);
    ASSERT_NE(keyed, nullptr);
    EXPECT_FALSE(keyed->Object().ActiveSelf()) << "a new one keeps its template's flag";
    ASSERT_EQ(sceneItem["Item(Clone)"].size(), 1u);
    // Puts the instance back by hand, so the next call finds it idle, activates it and leaves its
    // entry in `sceneItem` alone.
    dic["Item(Clone)"].push_back(keyed);
    EXPECT_EQ(Commonfun::PushItem<Marker>("Item", &parent, dic, sceneItem), keyed);
    EXPECT_TRUE(keyed->Object().ActiveSelf());
    EXPECT_EQ(sceneItem["Item(Clone)"].size(), 1u) << "not registered twice";
    EXPECT_TRUE(dic["Item(Clone)"].empty());
}

TEST_F(TemplatesTest, DelayedShowingIsOwnedByTheLayerRoot) {
    DelayFunction::i();
    SceneObject& root = world.CreateObject("root");
    root.AddComponent<LayerControl>();
    SceneObject& shown = world.CreateObject("shown");
    shown.SetActive(false);

    Commonfun::SetActiveDelay(0, true, &shown);
    EXPECT_TRUE(shown.ActiveSelf()) << "0 acts at once";

    // The half second runs out between 20 and 40 frames, so the object is still shown at the first
    // check and hidden at the second.
    Commonfun::SetActiveDelay(0.5f, false, &shown);
    engine.Run(20);
    EXPECT_TRUE(shown.ActiveSelf());
    engine.Run(20);
    EXPECT_FALSE(shown.ActiveSelf());

    Commonfun::SetActiveDelay(0.5f, true, &shown);
    world.Destroy(root);
    // 60 frames are well past the delay, so a call still pending would have shown the object by
    // now.
    engine.Run(60);
    EXPECT_FALSE(shown.ActiveSelf()) << "dropped with its owner";
}

TEST_F(TemplatesTest, BulkShowingAndRemovingSkipsWhatIsGone) {
    SceneObject& kept = world.CreateObject("kept");
    SceneObject& gone = world.CreateObject("gone");
    // The handle is taken before the destruction, and the run below completes it, so the helpers
    // receive a handle whose object is gone.
    const Ref<SceneObject> goneRef(gone);
    world.Destroy(gone);
    engine.Run();
    // Pointers, handles and null can be mixed in one call; the live object is still switched
    // although the others lead nowhere.
    Commonfun::SetActive(false, &kept, goneRef, static_cast<SceneObject*>(nullptr));
    EXPECT_FALSE(kept.ActiveSelf());

    world.CreateObject("one", &parent);
    world.CreateObject("two", &parent);
    Commonfun::DestroyChild(&parent);
    EXPECT_EQ(parent.ChildCount(), 2) << "removal waits for the frame's end";
    engine.Run();
    EXPECT_EQ(parent.ChildCount(), 0);

    std::vector<Ref<SceneObject>> list{&kept, goneRef};
    // The list is emptied at once, but the live object goes only when the engine runs.
    Commonfun::DestroyList(list);
    EXPECT_TRUE(list.empty());
    engine.Run();
    // Looked up by name, because the reference `kept` no longer refers to a live object.
    EXPECT_EQ(world.Find("kept"), nullptr);
}

}  // namespace
}  // namespace velmora
