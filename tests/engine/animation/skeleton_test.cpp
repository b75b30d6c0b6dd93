/*
 * Loads skeletons from YAML, plays their animations on tracks and checks bone positions, the order
 * of events and a drawn picture. Most tests make a chest through the fixture, run the engine in
 * steps and then compare the bones and the lines its listeners wrote into one shared list. Bone
 * maths is also checked without a player, by composing a resting pose by hand. The last test
 * follows the whole path from template to quads to pixels, using a small rasteriser of its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_module.h"
#include "engine/animation/skeleton_player.h"
#include "engine/base/bitmap.h"
#include "engine/base/file_io.h"
#include "engine/scene/engine.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

// A chest: the lid hinges at the body's back top edge and carries a knob at its front.
constexpr const char* kChest = R"(
name: Chest
bones:
  - {name: root}
  - {name: lid, parent: root, x: -60, y: 60}
  - {name: knob, parent: lid, x: 120, y: 4}
slots:
  - {name: body, bone: root, sprite: wood, x: 0, y: 30, width: 120, height: 60, color: "#8b5a2b"}
  - {name: band, bone: root, sprite: metal, x: 0, y: 30, width: 124, height: 8, color: "#c0c0c0"}
  - {name: lid, bone: lid, sprite: wood, x: 60, y: 10, width: 124, height: 20, color: "#a0522d"}
  - {name: knob, bone: knob, sprite: metal, x: 0, y: 0, width: 14, height: 14, color: "#ffd700"}
animations:
  open:
    bones:
      lid: {rotate: [[0, 0], [0.5, 60]]}
    slots:
      knob: {color: [[0, "#ffd700"], [0.5, "#ff4000"]]}
    events: [{time: 0.25, name: creak}, {time: 0.5, name: opened}]
  shake:
    duration: 0.5
    bones:
      root: {translate: [[0, 0, 0], [0.25, 6, 0], [0.5, 0, 0]]}
    events: [{time: 0, name: start}]
)";

// Registers the module, the components and the Chest skeleton before each test, because players
// look the skeleton up by name.
class SkeletonTest : public testing::Test {
protected:
    void SetUp() override {
        engine.Get().AddModule(std::make_unique<AnimationModule>());
        RegisterAnimationComponents();
        Skeletons::Add(
            std::make_shared<const SkeletonData>(ReadSkeletonData(DataNode::Parse(kChest, "Chest.yaml"))));
    }

    // Both listeners append to heard in the order they are called, so the list shows how events
    // and completions interleave. Chests made in the same test write to the same list, and a line
    // carries the track number but not the chest.
    SkeletonPlayer& MakeChest(Vec3 at = {0, 0, 0}) {
        SceneObject& object = world.CreateObject("Chest");
        object.GetTransform().SetLocalPosition(at);
        auto& player = object.AddComponent<SkeletonPlayer>();
        EXPECT_TRUE(player.SetSkeleton("Chest"));
        player.SetCompleteListener([this](int track, const std::string& name) {
            heard.push_back("complete " + std::to_string(track) + " " + name);
        });
        player.SetEventListener([this](int track, const std::string& name) {
            heard.push_back("event " + std::to_string(track) + " " + name);
        });
        return player;
    }
    // Counts whole lines, so both the track number and the name have to match.
    int Heard(const std::string& line) const {
        return static_cast<int>(std::count(heard.begin(), heard.end(), line));
    }

    LogCapture log;
    TestEngine engine;
    World& world = engine.GetWorld();
    std::vector<std::string> heard;
};

// The shoulder turns 90 degrees, so the elbow's x of 5 points up: (10, 5). The elbow's scale of 2
// makes the wrist's 1 into 2, giving (10, 7), and the wrist's -90 brings the rotation back to 0.
// The finger's 3 becomes 6 to the right: (16, 7).
TEST_F(SkeletonTest, BoneChainsComposeParentFirst) {
    const SkeletonData arm = ReadSkeletonData(DataNode::Parse(R"(
name: Arm
bones:
  - {name: shoulder, x: 10, rotation: 90}
  - {name: elbow, parent: shoulder, x: 5, scaleX: 2, scaleY: 2}
  - {name: wrist, parent: elbow, x: 1, rotation: -90}
  - {name: finger, parent: wrist, x: 3}
)",
                                                              "Arm.yaml"));
    // The resting pose, one entry per bone in the skeleton's own order, so that an index from
    // FindBone fits the result too.
    std::vector<BonePose> pose;
    for (const BoneData& bone : arm.bones)
        pose.push_back({bone.x, bone.y, bone.rotation, bone.scaleX, bone.scaleY});
    const std::vector<BoneWorld> world = ComputeWorld(arm, pose);
    struct Case {
        const char* bone;
        Vec2 position;
        float rotation;
    };
    const std::vector<Case> cases = {
        {"shoulder", {10, 0}, 90},
        {"elbow", {10, 5}, 90},
        {"wrist", {10, 7}, 0},
        {"finger", {16, 7}, 0},  // the elbow's scale reaches the finger
    };
    for (const Case& c : cases) {
        const BoneWorld& bone = world[arm.FindBone(c.bone)];
        EXPECT_NEAR(bone.worldX, c.position.x, 1e-4f) << c.bone;
        EXPECT_NEAR(bone.worldY, c.position.y, 1e-4f) << c.bone;
        // Adding 360 first keeps fmod from returning a negative angle: -90 would read as 270.
        EXPECT_NEAR(std::fmod(bone.Rotation() + 360, 360), c.rotation, 1e-3f) << c.bone;
    }
}

TEST_F(SkeletonTest, LoopsCompleteEachPassAndQueuedAnimationsFollowTheEnd) {
    SkeletonPlayer& looping = MakeChest();
    looping.SetAnimation(0, "shake", true);
    // Shake lasts 0.5 s, so 1.25 s holds two finished passes and a third that is half done. Start
    // fires at 0, 0.5 and 1.0, which makes three.
    engine.Run(10, 0.125);  // 1.25 s: passes end at 0.5 and 1.0
    EXPECT_EQ(Heard("complete 0 shake"), 2);
    EXPECT_EQ(Heard("event 0 start"), 3) << "an event at 0 fires at the start of every pass";
    EXPECT_NEAR(looping.Bone("root").worldX, 6, 1e-4f) << "0.25 s into a pass: the peak";
    // The chests share one list. Without switching this one off, its loop would go on adding lines
    // while the second chest is checked.
    looping.Object().SetActive(false);

    heard.clear();
    SkeletonPlayer& chest = MakeChest();
    chest.SetAnimation(0, "open", false);
    // The delay counts from the end of open: 0.5 + 0.25 puts the start of shake at 0.75 s.
    ASSERT_TRUE(chest.AddAnimation(0, "shake", true, 0.25f));
    // Falls in the gap between the two animations, where open stays current and the lid stays at
    // 60 degrees.
    engine.Run(5, 0.125);  // 0.625 s: open has ended and holds its last pose
    EXPECT_EQ(chest.CurrentAnimation(0), "open");
    EXPECT_NEAR(chest.Bone("lid").Rotation(), 60, 1e-3f);
    engine.Run(1, 0.125);  // 0.75 s: shake starts
    // This step takes shake to 0.125 s, halfway to its peak at 0.25 s, so the root has moved 3 of
    // 6. Shake has no curve for the lid, which returns to its resting angle.
    engine.Run(1, 0.125);
    EXPECT_EQ(chest.CurrentAnimation(0), "shake");
    EXPECT_NEAR(chest.TrackTime(0), 0.125f, 1e-5f);
    EXPECT_NEAR(chest.Bone("root").worldX, 3, 1e-4f);
    EXPECT_NEAR(chest.Bone("lid").Rotation(), 0, 1e-3f) << "the ended animation no longer poses";
    // Opened and the completion both fall on 0.5 s, and the event comes first. Shake has not
    // finished a pass yet, so it adds only its start.
    EXPECT_EQ(heard, (std::vector<std::string>{"event 0 creak", "event 0 opened", "complete 0 open",
                                               "event 0 start"}));
}

TEST_F(SkeletonTest, EventsFireInOrderEvenWithinOneStep) {
    SkeletonPlayer& chest = MakeChest();
    chest.SetAnimation(1, "open", false);
    chest.SetTrackTimeScale(1, 2);
    // At double speed this covers 0.6 s and passes both event times and the end at 0.5 s at once.
    // Events still have to come in time order, followed by the completion.
    engine.Run(1, 0.3);  // 0.6 s of the animation in one step
    EXPECT_EQ(heard, (std::vector<std::string>{"event 1 creak", "event 1 opened", "complete 1 open"}));
    engine.Run(3, 0.3);
    EXPECT_EQ(heard.size(), 3u) << "an ended animation fires nothing more";
}

TEST_F(SkeletonTest, BrokenSkeletonsNameTheLine) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"name: A\nbones:\n  - {name: a, parent: b}\n", "Bad.yaml:3"},
        {"name: A\nbones:\n  - {name: a}\nslots:\n  - {name: s, bone: z}\n", "Bad.yaml:5"},
        {"name: A\nbones:\n  - {name: a}\nanimations:\n  go:\n    bones:\n      z: {rotate: [[0, 1]]}\n",
         "Bad.yaml:7"},
        {"name: A\nbones:\n  - {name: a}\nanimations:\n  go:\n    bones:\n      a: {rotate: [[0]]}\n",
         "Bad.yaml:7"},
    };
    for (const auto& [yaml, where] : cases) {
        try {
            ReadSkeletonData(DataNode::Parse(yaml, "Bad.yaml"));
            ADD_FAILURE() << yaml << " was accepted";
        } catch (const ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(where), std::string::npos) << error.what();
        }
    }
}

// Fills each quad as two triangles, by the pixel centres inside them (y up, as on the canvas).
void Fill(Bitmap& image, const Quad& quad) {
    // Cross product of the edge a to b with a to p: zero or more when p lies on the edge or to its
    // left. For a (0, 0), b (2, 0) and p (1, 1) it is 2. Requiring this for all four edges works
    // for convex quads whose corners run counter-clockwise; a clockwise one would fill nothing.
    const auto edge = [](Vec2 a, Vec2 b, Vec2 p) {
        return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    };
    // The first corner's colour fills the whole quad, which suits slots of a single colour.
    const Color& color = quad.colors[0];
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const Vec2 p(x + 0.5f, y + 0.5f);
            bool inside = true;
            for (size_t i = 0; i < 4; ++i)
                inside = inside && edge(quad.corners[i], quad.corners[(i + 1) % 4], p) >= 0;
            if (!inside) continue;
            // The bitmap's first row is the top one while y counts upwards, so in a 200-pixel
            // image y 0 lands in row 199.
            uint8_t* pixel = image.At(x, image.height - 1 - y);
            // Channels are expected between 0 and 1. The pixel is overwritten without blending, so
            // a later quad covers an earlier one.
            pixel[0] = static_cast<uint8_t>(std::lround(color.r * 255));
            pixel[1] = static_cast<uint8_t>(std::lround(color.g * 255));
            pixel[2] = static_cast<uint8_t>(std::lround(color.b * 255));
            pixel[3] = 255;
        }
    }
}

TEST_F(SkeletonTest, TheOpenedChestDrawsAPlausiblePose) {
    SkeletonPlayer& closed = MakeChest({80, 20, 0});
    // The template starts the animation from its own fields, so this chest opens with no call to
    // SetAnimation, next to one that plays nothing.
    world.AddTemplate("OpenChest", DataNode::Parse(R"(
position: [240, 20, 0]
components:
  - {type: SkeletonPlayer, skeleton: Chest, animation: open, loop: false}
)",
                                                   "OpenChest.yaml"));
    SkeletonPlayer& opened = *world.Instantiate("OpenChest").GetComponent<SkeletonPlayer>();
    EXPECT_EQ(opened.CurrentAnimation(0), "open");
    // 0.625 s is past the last key at 0.5 s, so the lid rests at its full 60 degrees.
    engine.Run(5, 0.125);
    std::vector<Quad> quads;
    AnimationModule::CollectSkeletonQuads(quads);
    // Two chests with four slots each.
    ASSERT_EQ(quads.size(), 8u);
    Bitmap image(320, 200);
    // Every fourth byte is alpha and stays opaque; the others are 40, the background value that a
    // later check looks for.
    for (size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = i % 4 == 3 ? 255 : 40;
    for (const Quad& quad : quads) Fill(image, quad);
    ReplaceFile(testing::TempDir() + "chest_pose.png", EncodePng(image));

    // The closed knob sits at the lid's front; the open one has swung up and back about the hinge.
    const BoneWorld closedKnob = closed.Bone("knob");
    // Hinge plus offset with no rotation: -60 + 120 = 60 and 60 + 4 = 64.
    EXPECT_NEAR(closedKnob.worldX, 60, 1e-3f);
    EXPECT_NEAR(closedKnob.worldY, 64, 1e-3f);
    const BoneWorld openKnob = opened.Bone("knob");
    const float hinge = 60 * kRadiansPerDegree;
    // The knob's offset (120, 4) is turned 60 degrees about the hinge at (-60, 60). It ends near
    // (-3.5, 165.9), which is inside the 200-pixel picture once the chest's own 20 is added.
    EXPECT_NEAR(openKnob.worldX, -60 + 120 * std::cos(hinge) - 4 * std::sin(hinge), 1e-3f);
    EXPECT_NEAR(openKnob.worldY, 60 + 120 * std::sin(hinge) + 4 * std::cos(hinge), 1e-3f);
    // Takes y upwards and applies the same flip as Fill, so the checks can use canvas coordinates.
    const auto pixel = [&](int x, int y) { return image.At(x, image.height - 1 - y); };
    // Index 1 is green: 0xd7 in #ffd700 is 215. The open knob ends on #ff4000, whose green 0x40 is
    // 64, so this channel tells the two colours apart.
    EXPECT_EQ(pixel(80 + 60, 20 + 64)[1], 215) << "the closed knob is gold";
    EXPECT_EQ(pixel(240 + 60, 20 + 64)[0], 40) << "nothing is left where the open knob was";
    const Vec2 knobPixel(240 + openKnob.worldX, 20 + openKnob.worldY);
    EXPECT_EQ(pixel(static_cast<int>(knobPixel.x), static_cast<int>(knobPixel.y))[1], 64) << "it turned red";
}

}  // namespace
}  // namespace velmora
