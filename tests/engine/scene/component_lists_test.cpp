/*
 * Checks the world's per-type component lists through one long life: attach, destroy, end of
 * frame, scene change. The steps build on each other, so their order matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/data_node.h"
#include "engine/scene/engine.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

class Shape : public Component {};
class Square final : public Shape {};
class Other final : public Component {};

// The world's list of a kind follows components as they are attached, destroyed and freed, whether
// it was first asked for before or after they came.
TEST(ComponentListsTest, FollowTheComponentsOfAKindAndItsSubtypesAsTheyComeAndGo) {
    TestEngine engine;
    World& world = engine.GetWorld();
    SceneObject& first = world.CreateObject("first");
    Shape& early = first.AddComponent<Shape>();
    first.AddComponent<Other>();
    EXPECT_EQ(world.ComponentsOf<Shape>(), (std::vector<Shape*>{&early}))
        << "those made before the first ask";

    SceneObject& second = world.CreateObject("second", &first);
    Square& square = second.AddComponent<Square>();
    // The object is inactive before its component comes, so asleep belongs in the full list but
    // not in the active one.
    SceneObject& hidden = world.CreateObject("hidden");
    hidden.SetActive(false);
    Shape& asleep = hidden.AddComponent<Shape>();
    EXPECT_EQ(world.ComponentsOf<Shape>(), (std::vector<Shape*>{&early, &square, &asleep}));
    EXPECT_EQ(world.ActiveComponentsOf<Shape>(), (std::vector<Shape*>{&early, &square}));
    // Shape's list already existed when square was attached, while Square's is first asked for
    // here; both must hold it.
    EXPECT_EQ(world.ComponentsOf<Square>(), (std::vector<Square*>{&square}));

    world.Destroy(early);
    world.Destroy(second);
    // These checks must come before Run, which frees what was destroyed; until then early can
    // still be asked whether it is alive.
    EXPECT_EQ(world.ComponentsOf<Shape>().size(), 3u) << "kept until the frame's end";
    EXPECT_FALSE(early.IsAlive());
    // early was destroyed itself, square only through its object, and asleep is still inactive.
    EXPECT_EQ(world.ActiveComponentsOf<Shape>(), (std::vector<Shape*>{})) << "dead, or on an object going";
    engine.Run();
    EXPECT_EQ(world.ComponentsOf<Shape>(), (std::vector<Shape*>{&asleep}));
    EXPECT_TRUE(world.ComponentsOf<Square>().empty());

    hidden.SetActive(true);
    EXPECT_EQ(world.ActiveComponentsOf<Shape>(), (std::vector<Shape*>{&asleep}));
    world.AddTemplate("Empty", DataNode::Parse("objects: []", "empty.yaml"));
    world.LoadScene("Empty");
    engine.Run();
    EXPECT_TRUE(world.ComponentsOf<Shape>().empty()) << "a scene's unload frees them all";
    // The one Other sat on first, which nothing destroyed before the scene change.
    EXPECT_EQ(world.ComponentsOf<Other>().size(), 0u);
}

}  // namespace
}  // namespace velmora
