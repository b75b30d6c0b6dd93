// The stepped run of the transition screen and the waiting blocker's holders, on a bare scene with
// the layer slots and the timer hub and templates of their own.

#include <gtest/gtest.h>

#include <vector>

#include "common/scene/catalogue_reads.h"
#include "core/component/core_components.h"
#include "core/layers/layer_control.h"
#include "core/timing/delay_function.h"
#include "engine/base/data_node.h"
#include "engine/host/standard_modules.h"
#include "engine/scene/time.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_engine.h"
#include "ui/loading/panel_loading_level.h"
#include "ui/loading/panel_waiting.h"
#include "ui/ui_components.h"

namespace velmora {
namespace {

// Runs the two loading panels without the full game: SetUp registers the component types, makes
// the timer hub and layer objects, and adds cut-down templates. Creating a panel then goes through
// the catalogue hook, which instantiates the template in the current world. The tests move time by
// frames or by seconds and read the panel's state, or the static key list and blocker reference of
// PanelWaiting.
class LoadingScreensTest : public testing::Test {
protected:
    void SetUp() override {
        // Registration comes first because the hub and the templates below use these types.
        RegisterEngineComponents();
        RegisterCoreComponents();
        RegisterComponent<DelayFunction>("DelayFunction");
        RegisterInterfaceComponents();
        World& world = engine.GetWorld();
        world.CreateObject("Hub").AddComponent<DelayFunction>();
        LayerControl::Loading = &world.CreateObject("Loading");
        LayerControl::Overlay = &world.CreateObject("Overlay");
        world.AddTemplate("PanelLoadingLevel", DataNode::Parse(R"(
components:
  - type: PanelLoadingLevel
    I_Progress: Bar
children:
  - name: Bar
    components:
      - type: RectLayout
      - type: Image
        imageType: 2
)",
                                                               "PanelLoadingLevel"));
        world.AddTemplate("PanelWaiting", DataNode::Parse(R"(
components:
  - type: PanelWaiting
    m_go: Spinner
children:
  - name: Spinner
)",
                                                          "PanelWaiting"));
        *CatalogueReads::templates = [](std::string_view name) {
            // Looks up the current world at each call instead of capturing one, so the hook holds
            // no reference to this fixture's world.
            return &World::Current().Instantiate(name);
        };
    }

    bool BlockerShown() const {
        SceneObject* live = PanelWaiting::panel->Get();
        // A blocker already marked for destruction counts as gone, even while the reference still
        // reaches it.
        return live && !live->IsDestroying();
    }

    LogCapture log;
    TestEngine engine;
};

TEST_F(LoadingScreensTest, AStepRunsEveryThreeTicksAndTheScreenGoesAfterTheLastTick) {
    for (const int steps : {2, 4}) {
        std::vector<int64_t> ranAt;
        std::vector<Delegate<void()>> list;
        // Each step records the frame it ran in. Only the distances are compared later, so the
        // frame of the first tick does not matter: four steps must lie 0, 3, 6 and 9 frames apart.
        for (int i = 0; i < steps; ++i) list.emplace_back([&ranAt] { ranAt.push_back(Time::FrameCount()); });
        PanelLoadingLevel* screen = PanelLoadingLevel::Create();
        ASSERT_NE(screen, nullptr);
        // The reference turns false once the screen is destroyed, where the raw pointer would
        // dangle.
        const Ref<PanelLoadingLevel> alive = screen;
        screen->SetInit(list);
        EXPECT_EQ(screen->loopTime, steps * 3);
        // Two steps take 6 ticks and four take 12; the two extra frames pass the last tick but
        // stay short of the 0.3 s after which the screen leaves.
        engine.Run(steps * 3 + 2);
        ASSERT_EQ(static_cast<int>(ranAt.size()), steps);
        for (int i = 1; i < steps; ++i) EXPECT_EQ(ranAt[i] - ranAt[0], 3 * i) << "one tick a frame";
        ASSERT_TRUE(alive);
        EXPECT_EQ(alive->I_Progress->fillAmount, 1) << "the end fills the bar";
        engine.RunFor(0.35);
        EXPECT_FALSE(alive) << "gone 0.3 s after the last tick";
    }
}

TEST_F(LoadingScreensTest, AnEmptyStepIsSkippedAndAGoneScreenDropsTheRest) {
    int ran = 0;
    PanelLoadingLevel* screen = PanelLoadingLevel::Create();
    // The empty step keeps its place in the order. After five frames only the second step has run,
    // so the third is still due when the screen is destroyed.
    screen->SetInit({nullptr, [&ran] { ++ran; }, [&ran] { ++ran; }});
    engine.Run(5);
    EXPECT_EQ(ran, 1);
    engine.GetWorld().Destroy(screen->Object());
    engine.Run(10);
    EXPECT_EQ(ran, 1);
}

TEST_F(LoadingScreensTest, TimedHoldersShareOneBlockerThatTheFirstReleaseRemoves) {
    PanelWaiting::Create(0, 2);
    engine.RunFor(1);
    // Its own release falls due at 5.5 s, but the first one removes the shared blocker at 2 s. The
    // last check, at 6.1 s, is past both and shows that the late release does no harm.
    PanelWaiting::Create(0, 4.5f);
    EXPECT_TRUE(BlockerShown());
    EXPECT_EQ(engine.GetWorld().FindAll<PanelWaiting>().size(), 1u);
    engine.RunFor(1.1);
    EXPECT_FALSE(BlockerShown()) << "gone 2 s after the first call";
    EXPECT_TRUE(PanelWaiting::Key->empty());
    engine.RunFor(4);
    EXPECT_FALSE(BlockerShown());
}

TEST_F(LoadingScreensTest, KeyedHoldersKeepTheBlockerUntilTheLastLetsGo) {
    PanelWaiting::Create(5, 0);
    PanelWaiting::Create(5, 0);
    PanelWaiting::Create(6, 0);
    EXPECT_EQ(*PanelWaiting::Key, (std::vector<int>{5, 6})) << "a key is listed once";
    // Key 5 was taken twice but is listed once, so a single release lets go of both holders.
    PanelWaiting::DestoryKey(5);
    engine.Run();
    EXPECT_TRUE(BlockerShown());
    PanelWaiting::DestoryKey(0);
    engine.Run();
    EXPECT_TRUE(BlockerShown()) << "a release without a key leaves held keys";
    PanelWaiting::DestoryKey(6);
    engine.Run();
    EXPECT_FALSE(BlockerShown());

    // A timed release while a key is held leaves the blocker; forcing clears everything.
    PanelWaiting::Create(7, 0);
    // Its release comes at 1 s and acts like one without a key: key 7 still holds the blocker at
    // 1.2 s.
    PanelWaiting::Create(0, 1);
    engine.RunFor(1.2);
    EXPECT_TRUE(BlockerShown());
    PanelWaiting::DestoryForce();
    engine.Run();
    EXPECT_FALSE(BlockerShown());
    EXPECT_TRUE(PanelWaiting::Key->empty());
}

TEST_F(LoadingScreensTest, WithoutTheOverlayKeysAreStillListedAndNoBlockerShows) {
    LayerControl::Overlay = nullptr;
    PanelWaiting::Create(3, 1);
    EXPECT_FALSE(BlockerShown());
    EXPECT_EQ(*PanelWaiting::Key, std::vector<int>{3});
    // Runs past the 1 s release, which would have taken key 3 off the list had it been scheduled.
    engine.RunFor(1.5);
    EXPECT_EQ(*PanelWaiting::Key, std::vector<int>{3}) << "the timed release had no owner";
}

TEST_F(LoadingScreensTest, TheSpinnerTurnsClockwiseOnceASecond) {
    PanelWaiting::Create(1, 0);
    SceneObject* spinner = PanelWaiting::panel->Get()->Find("Spinner");
    engine.RunFor(0.25);
    const float z = spinner->GetTransform().LocalEulerAngles().z;
    // The angle follows the unscaled clock itself, not the time since creation. At 0.25 s into a
    // second it is 360 - 90 = 270, falling because clockwise is negative z; the outer fmod turns
    // 360 into 0 on a whole second.
    const float expected =
        static_cast<float>(std::fmod(360 - 360 * std::fmod(Time::UnscaledNow(), 1.0), 360.0));
    EXPECT_NEAR(z, expected, 0.5f);
}

}  // namespace
}  // namespace velmora
