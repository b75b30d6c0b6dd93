/*
 * Tests how a panel closes, hides and opens by scaling its root between 1 and 0.7 and fading its
 * canvas group. PanelClose starts a motion that runs on unscaled time; one frame after it arrives,
 * the panel's RemoveEvent, DestroyCallBack and Destroy are called in that order, which the journal
 * records with frame numbers. Descendants marked with IgnoreTransition are scaled the opposite
 * way, so that they keep their size on screen.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/component/my_behaviour.h"
#include "core/timing/delay_function.h"
#include "core/transitions/panel_transitions.h"
#include "engine/scene/time.h"
#include "engine/ui/rect_layout.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

using testing::ElementsAre;

// Shared by all tests here, so SetUp has to empty it before each one.
std::vector<std::string> journal;

void Note(const std::string& what) {
    journal.push_back(what + "@" + std::to_string(Time::FrameCount()));
}

// The overrides only take a note and do not call the base class, so the panel object stays and can
// still be inspected after its closing.
class PanelProbe : public MyBehaviour {
public:
    void RemoveEvent() override { Note("RemoveEvent"); }
    void Destroy() override { Note("Destroy"); }
};

// A panel root with a canvas group, a closing behaviour and one marked child at scale 2. Frames last
// 1/16 s, so 0.2 s is reached in the fourth frame.
class TransitionTest : public testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    void Frames(int count) { engine.Run(count, 1.0 / 16); }
    float Alpha() const { return group.alpha; }
    float Scale() const { return root.GetTransform().LocalScale().x; }

    LogCapture log;
    TestEngine engine;
    World& world = engine.GetWorld();
    DelayFunction& hub = *DelayFunction::i();
    SceneObject& root = world.CreateObject("panel");
    CanvasGroup& group = root.AddComponent<CanvasGroup>();
    // The members are built in the order they stand: this one and the badge need the root, and the
    // root needs the world.
    PanelProbe& panel = MakeProbe();
    SceneObject& badge = MakeMarked();

private:
    PanelProbe& MakeProbe() {
        PanelProbe& made = root.AddComponent<PanelProbe>();
        made.DestroyCallBack = [] { Note("DestroyCallBack"); };
        return made;
    }
    // The marked object sits two levels below the root, so the tests also cover markers that are
    // not direct children.
    SceneObject& MakeMarked() {
        SceneObject& frame = world.CreateObject("frame", &root);
        SceneObject& made = world.CreateObject("badge", &frame);
        made.AddComponent<IgnoreTransition>();
        made.GetTransform().SetLocalScale({2, 2, 2});
        return made;
    }
};

TEST_F(TransitionTest, AClosingPanelShrinksFadesAndGoesAFrameAfterArrivingAlsoAtTimeScaleZero) {
    Time::SetTimeScale(0);
    panel.PanelClose();
    EXPECT_EQ(Alpha(), 1);
    EXPECT_EQ(Scale(), 1) << "the call changes no scale";
    Frames(1);
    // Over 0.2 s the scale loses 0.3 and the alpha 1, which is 1.5 and 5 a second. The fourth
    // frame reaches 0.25 s, where both stop at 0.7 and 0 and do not run on to 0.625 and -0.25.
    EXPECT_NEAR(Scale(), 1 - 1.5f / 16, 1e-5f);
    EXPECT_NEAR(Alpha(), 1 - 5.0f / 16, 1e-5f);
    Frames(3);
    EXPECT_EQ(Scale(), 0.7f) << "arrived in the frame that reached 0.2 s";
    EXPECT_EQ(Alpha(), 0);
    EXPECT_TRUE(group.interactable && group.blocksRaycasts) << "its buttons answer until it goes";
    EXPECT_TRUE(journal.empty());
    Frames(1);
    EXPECT_THAT(journal, ElementsAre("RemoveEvent@5", "DestroyCallBack@5", "Destroy@5"));
}

TEST_F(TransitionTest, AMarkedDescendantKeepsItsSizeOnScreen) {
    SceneObject& hidden = world.CreateObject("hidden", &badge);
    hidden.SetActive(false);
    hidden.AddComponent<IgnoreTransition>();
    panel.PanelClose();
    Frames(4);
    const Vec3 scale = badge.GetTransform().LocalScale();
    EXPECT_NEAR(scale.x, 2 / 0.7f, 1e-4f);
    EXPECT_NEAR(hidden.GetTransform().LocalScale().x, 1 / 0.7f, 1e-4f) << "inactive markers count too";
    // Root, frame and badge multiply to 0.7 * 1 * (2 / 0.7) = 2, the size before closing.
    EXPECT_NEAR(badge.GetTransform().LossyScale().x, 2, 1e-4f);
}

TEST_F(TransitionTest, ClosingAgainRaisesTheAlphaAndTheFirstMotionDecides) {
    panel.PanelClose();
    Frames(2);
    // The alpha had fallen to 1 - 10 / 16 = 0.375 and jumps back to 1. The first motion still
    // arrives in frame 4 and ends the panel in frame 5; the second alone would end it in frame 7.
    panel.PanelClose();
    EXPECT_EQ(Alpha(), 1);
    Frames(1);
    EXPECT_NEAR(Alpha(), 1 - 2 * 5.0f / 16, 1e-5f) << "both motions lower it";
    Frames(1);
    EXPECT_TRUE(journal.empty());
    Frames(1);
    EXPECT_THAT(journal, ElementsAre("RemoveEvent@5", "DestroyCallBack@5", "Destroy@5"));
}

TEST_F(TransitionTest, APanelClosedWhileOpeningGoesAFrameAfterItsCloseArrives) {
    root.AddComponent<AniTransition>();
    Frames(2);
    // The opening is still under way at 0.125 s of its 0.2 s. The close takes its full time from
    // here: four frames to arrive, in frame 6, and one more to finish.
    panel.PanelClose();
    Frames(4);
    EXPECT_TRUE(journal.empty());
    Frames(1);
    EXPECT_THAT(journal, ElementsAre("RemoveEvent@7", "DestroyCallBack@7", "Destroy@7"));
}

TEST_F(TransitionTest, AnOpeningPopsInEachTimeThePanelIsShown) {
    AniTransition& opening = root.AddComponent<AniTransition>();
    // Adding the component already puts the panel at its starting look, before a frame has run.
    EXPECT_EQ(Scale(), 0.7f);
    EXPECT_EQ(Alpha(), 0);
    Frames(3);
    EXPECT_LT(Scale(), 1);
    Frames(1);
    EXPECT_EQ(root.GetTransform().LocalScale(), Vec3(1, 1, 1));
    EXPECT_EQ(Alpha(), 1);
    EXPECT_FALSE(opening.isUpdate);
    EXPECT_NEAR(badge.GetTransform().LocalScale().x, 2, 1e-5f);

    // Hidden: shrunk, deactivated with its alpha back, the hiding motion gone.
    root.AddComponent<AniTransitionHide>().Close(1, 0.7f, 0.2f);
    // Four frames bring the motion to its end, and the fifth deactivates the root. The alpha is
    // restored but the scale stays at 0.7, so a later showing cannot rely on the scale it finds.
    Frames(4);
    EXPECT_TRUE(root.ActiveSelf());
    Frames(1);
    EXPECT_FALSE(root.ActiveSelf());
    EXPECT_EQ(Alpha(), 1);
    EXPECT_EQ(Scale(), 0.7f);
    EXPECT_EQ(root.GetComponent<AniTransitionHide>(), nullptr);

    // Shown again from a scale of its own: a fresh opening from 0.7 and alpha 0, ending at 1.
    root.GetTransform().SetLocalScale({3, 3, 3});
    root.SetActive(true);
    EXPECT_EQ(Scale(), 0.7f);
    EXPECT_EQ(Alpha(), 0);
    Frames(1);
    // Hidden again after a single frame, so this opening is cut off on its way.
    root.SetActive(false);
    Frames(2);
    root.SetActive(true);
    EXPECT_EQ(Scale(), 0.7f) << "a disabled opening starts afresh";
    Frames(4);
    EXPECT_EQ(root.GetTransform().LocalScale(), Vec3(1, 1, 1));
    EXPECT_NEAR(badge.GetTransform().LocalScale().x, 2, 1e-5f) << "the scales recorded at the first opening";
    EXPECT_TRUE(journal.empty());
}

TEST_F(TransitionTest, APanelClosedWhileInactiveFinishesOnceShownAgain) {
    panel.PanelClose();
    Frames(1);
    root.SetActive(false);
    Frames(8);
    EXPECT_TRUE(journal.empty());
    root.SetActive(true);
    // Frames spent inactive do not count: the one before hiding and these four make the five a
    // close needs, and 1 + 8 + 4 = 13.
    Frames(4);
    EXPECT_THAT(journal, ElementsAre("RemoveEvent@13", "DestroyCallBack@13", "Destroy@13"));
}

TEST_F(TransitionTest, ARootWithoutACanvasGroupStillClosesAndGoes) {
    // The group reference must not be read after this, so Alpha() is not used here; the scale
    // alone carries the motion.
    world.Destroy(group);
    panel.PanelClose();
    Frames(5);
    EXPECT_THAT(journal, ElementsAre("RemoveEvent@5", "DestroyCallBack@5", "Destroy@5"));
}

}  // namespace
}  // namespace velmora
