/*
 * Runs the physics module through the scene layer: objects are built from templates, the engine is
 * advanced, and results are read back from transforms, components and ray queries. The fixture
 * registers the components, adds the module and defines two templates, a floor and a falling
 * piece, before each test body. Tests place the floor at -0.5 so that its top lies at height 0,
 * which the expected heights build on.
 */
#include <gtest/gtest.h>

#include "engine/physics/physics_module.h"
#include "engine/scene/fields.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

class Toucher : public Component {
public:
    std::vector<std::string> touched;
    void OnCollisionEnter(const Collision& collision) override { touched.push_back(collision.other->Tag()); }
};

class PhysicsBindingTest : public testing::Test {
protected:
    void SetUp() override {
        Physics::RegisterComponents();
        RegisterComponent<Toucher>("Toucher");
        engine.Get().AddModule(std::make_unique<PhysicsModule>());
        world.AddTemplate("Floor", DataNode::Parse(R"(
tag: Floor
scale: [10, 1, 10]
components:
  - type: BoxCollider
)",
                                                   "Floor.yaml"));
        world.AddTemplate("Piece", DataNode::Parse(R"(
tag: Piece
position: [0, 3, 0]
components:
  - type: BoxCollider
    size: [0.5, 0.5, 0.5]
  - type: Rigidbody
  - type: Toucher
)",
                                                   "Piece.yaml"));
    }

    // Order matters: `world` is bound from `engine`, and since members are destroyed in reverse,
    // the log capture outlives the engine.
    LogCapture log;
    TestEngine engine;
    World& world = engine.GetWorld();
};

TEST_F(PhysicsBindingTest, APieceFallsLandsAndReportsWhatItTouched) {
    world.Instantiate("Floor").GetTransform().SetPosition({0, -0.5f, 0});
    SceneObject& piece = world.Instantiate("Piece");
    engine.RunFor(2);
    // A cube of side 0.5 resting on a top at 0 has its centre at 0.25.
    EXPECT_NEAR(piece.GetTransform().Position().y, 0.25f, 0.05f);
    EXPECT_EQ(piece.GetComponent<Toucher>()->touched, (std::vector<std::string>{"Floor"}));
    const auto hits = Physics::RaycastAll({{0, 10, 0}, {0, -1, 0}});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].object.Get(), &piece);
    EXPECT_EQ(hits[1].object->Tag(), "Floor");
}

TEST_F(PhysicsBindingTest, TeleportsDisabledCollidersAndInactiveObjects) {
    world.Instantiate("Floor").GetTransform().SetPosition({0, -0.5f, 0});
    SceneObject& piece = world.Instantiate("Piece");
    engine.RunFor(1);
    piece.GetTransform().SetPosition({2, 5, 0});
    // No step runs between the move and this ray, so a body synced only by the next step would be
    // missed.
    const auto hit = Physics::Raycast({{2, 10, 0}, {0, -1, 0}});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object.Get(), &piece) << "a moved transform moves its body at once";
    piece.GetComponent<Collider>()->SetEnabled(false);
    engine.RunFor(1.5);
    EXPECT_LT(piece.GetTransform().Position().y, -1) << "with its collider off it falls through the floor";
    piece.SetActive(false);
    // Read after the object is switched off, so half a second more must leave it exactly equal.
    const float y = piece.GetTransform().Position().y;
    engine.RunFor(0.5);
    EXPECT_EQ(piece.GetTransform().Position().y, y);
    const auto hits = Physics::RaycastAll({{2, 10, 0}, {0, -1, 0}}, 100);
    ASSERT_EQ(hits.size(), 1u) << "an inactive object's body is out of the world";
    EXPECT_EQ(hits[0].object->Tag(), "Floor");
}

TEST_F(PhysicsBindingTest, ForcesAndConstraintsGiveTheAskedMotion) {
    SceneObject& piece = world.Instantiate("Piece");
    auto* body = piece.GetComponent<Rigidbody>();
    body->SetUseGravity(false);
    // Frozen before the velocity is set, so the x and z parts of that velocity must be dropped
    // while y keeps its 2.
    body->SetConstraints(FreezePositionX | FreezePositionZ);
    body->SetVelocity({3, 2, 3});
    engine.Run(1, 0.02);
    EXPECT_EQ(body->Velocity().x, 0);
    EXPECT_NEAR(body->Velocity().y, 2, 1e-4);
    body->SetConstraints(None);
    // The freeze left z at 0, so the force alone accounts for 50 * 0.02 = 1 at a mass of 1.
    body->AddForce({0, 0, 50});
    engine.Run(1, 0.02);
    EXPECT_NEAR(body->Velocity().z, 1, 1e-3) << "a force is an impulse of force times the step";
}

}  // namespace
}  // namespace velmora
