/*
 * Checks a pool of prepared template copies in a live test world: one of three idle copies is lent
 * out and handed back, and the idle count must still be three after another scene is loaded. The
 * last part hands the pool an object that it never made.
 */
#include "engine/scene/object_pool.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

TEST(ObjectPoolTest, PreparedCopiesAreReusedAndSurviveASceneLoad) {
    LogCapture log;
    TestEngine engine;
    World& world = engine.GetWorld();
    auto& pools = engine.Get().AddModule(std::make_unique<ObjectPools>());
    world.AddTemplate("Star", DataNode::Parse("children: [{name: Glow}]", "Star.yaml"));
    world.AddTemplate("Empty", DataNode::Parse("objects: []", "Empty.yaml"));
    pools.Prepare("Star", 3);
    EXPECT_EQ(pools.IdleCount("Star"), 3);
    // Taken after Prepare, so the idle copies are already in it. By the next count only the parent
    // "Bar" may have been added.
    const size_t made = world.LiveEntityCount();
    SceneObject& parent = world.CreateObject("Bar");
    SceneObject& star = pools.Spawn("Star", &parent);
    EXPECT_TRUE(star.ActiveInHierarchy());
    EXPECT_EQ(star.Parent(), &parent);
    EXPECT_EQ(world.LiveEntityCount(), made + 1) << "no new copy was made";
    pools.Despawn(star);
    EXPECT_FALSE(star.ActiveInHierarchy());
    EXPECT_EQ(pools.IdleCount("Star"), 3);
    world.LoadScene("Empty");
    engine.Run();
    EXPECT_EQ(pools.IdleCount("Star"), 3) << "the idle copies are kept across loads";
    SceneObject& stranger = world.CreateObject("Stranger");
    const Ref<SceneObject> strangerRef = &stranger;
    pools.Despawn(stranger);
    engine.Run();
    EXPECT_FALSE(strangerRef) << "what came from no pool is destroyed";
}

}  // namespace
}  // namespace velmora
