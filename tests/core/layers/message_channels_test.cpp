/*
 * Covers components that react to channel messages by hiding, destroying or lifting their objects,
 * together with the layer root, the page layout and the follower component. Channel components are
 * set up on inactive objects and start listening on activation; a message sent through the static
 * call then reaches those wired to that event. The effects are read from active flags, Ref handles
 * and the Canvas and GraphicRaycaster components present.
 */
#include <gtest/gtest.h>

#include "core/events/message_dispatcher.h"
#include "core/layers/layer_control.h"
#include "core/layers/message_channels.h"
#include "core/screen/canvas_width.h"
#include "engine/ui/rect_layout.h"
#include "tests/common/scene/scene_content_fixture.h"

namespace velmora {
namespace {

class MessageChannelsTest : public SceneContentTest {
protected:
    // A channel component on an inactive object, set up, then switched on so its creation step runs.
    template <class T>
    T& Listening(const std::string& name, auto setUp) {
        SceneObject& object = world.CreateObject(name);
        object.SetActive(false);
        T& component = object.AddComponent<T>();
        setUp(component);
        // Activation has to come after setUp: the component registers for its event in the
        // creation step, so an event assigned later would miss the registration.
        object.SetActive(true);
        return component;
    }
    SceneObject& Shown(const std::string& name) { return world.CreateObject(name); }
};

TEST_F(MessageChannelsTest, HideChannelSetsBothListsAndIgnoresWhatIsGoneOrUnwired) {
    SceneObject& a = Shown("a");
    SceneObject& b = Shown("b");
    SceneObject& both = Shown("both");
    SceneObject& gone = Shown("gone");
    SceneObject& c = Shown("c");
    const Ref<SceneObject> goneRef(gone);
    std::vector<std::string> order;
    auto& first = Listening<HideObjectManager>("first", [&](HideObjectManager& m) {
        m.m_Event = HideEvent::Control;
        // The list deliberately mixes live objects with one destroyed before the first message and
        // a null entry; both must be passed over without stopping the rest.
        m.m_List = {&a, goneRef, nullptr, &both};
        m.m_ListInversion = {&b, &both};
    });
    Listening<HideObjectManager>("second", [&](HideObjectManager& m) {
        m.m_Event = HideEvent::Control;
        m.m_ListInversion = {&c};
    });
    // It holds c in its normal list, where second has c in the inverse one. Had it reacted, it
    // would have set c to the opposite value.
    Listening<HideObjectManager>("unwired", [&](HideObjectManager& m) { m.m_List = {&c}; });
    EXPECT_TRUE(first.isregisterEvent);
    world.Destroy(gone);
    engine.Run();

    // The normal list gets isHide as its active state and the inverse list its negation. For
    // false, a goes off and b on, while both is first switched off and then on again.
    const struct {
        bool isHide;
        bool a, b, both, c;
    } cases[] = {{false, false, true, true, true}, {true, true, false, false, false}};
    for (const auto& step : cases) {
        HideObjectManager::DispathEvent(HideEvent::Control, step.isHide);
        EXPECT_EQ(a.ActiveSelf(), step.a) << step.isHide;
        EXPECT_EQ(b.ActiveSelf(), step.b) << step.isHide;
        EXPECT_EQ(both.ActiveSelf(), step.both) << "the inverse list is set last";
        EXPECT_EQ(c.ActiveSelf(), step.c) << "the unwired one never reacts";
    }

    // After the last case a is on and c is off. The message false would switch a off if first
    // still listened, and it switches c on because second still does.
    world.Destroy(first.Object());
    engine.Run();
    HideObjectManager::DispathEvent(HideEvent::Control, false);
    EXPECT_TRUE(a.ActiveSelf()) << "a destroyed component no longer listens";
    EXPECT_TRUE(c.ActiveSelf());
}

TEST_F(MessageChannelsTest, DestroyChannelRemovesOnlyItsListeners) {
    auto& entry =
        Listening<DestoryManager>("entry", [](DestoryManager& m) { m.m_Event = DestoryEvent::EntryGame; });
    auto& restart = Listening<DestoryManager>(
        "restart", [](DestoryManager& m) { m.m_Event = DestoryEvent::RestartDestroy; });
    const Ref<SceneObject> entryObject(entry.Object());
    const Ref<SceneObject> restartObject(restart.Object());
    DestoryManager::DispathEvent(DestoryEvent::EntryGame);
    engine.Run();
    EXPECT_FALSE(entryObject);
    EXPECT_TRUE(restartObject);
    // Sent by its plain name instead of through DispathEvent, which fixes the text that
    // RestartDestroy listeners are registered under.
    DispathMethod::dispathEvent("重启销毁");
    engine.Run();
    EXPECT_FALSE(restartObject);
}

TEST_F(MessageChannelsTest, LiftingAddsWhatIsMissingAndRestoringTakesOnlyThatAway) {
    auto& bare =
        Listening<LayerEventManager>("bare", [](LayerEventManager& m) { m.m_Event = LayerEvent::InGuide; });
    SceneObject& own = world.CreateObject("own");
    own.SetActive(false);
    // Present before the creation step runs, so the manager records the order 5 and the raycaster
    // as the object's own, to be kept when the lift ends.
    own.AddComponent<Canvas>().sortingOrder = 5;
    own.AddComponent<GraphicRaycaster>();
    auto& owned = own.AddComponent<LayerEventManager>();
    owned.m_Event = LayerEvent::InGuide;
    owned.OrderLayer = 7;
    own.SetActive(true);
    EXPECT_TRUE(owned.isBase);
    EXPECT_EQ(owned.BaseOrderLayer, 5);
    EXPECT_TRUE(owned.isBaseRay);

    LayerEventManager::Send(LayerEvent::InGuide, true);
    ASSERT_NE(bare.Object().GetComponent<Canvas>(), nullptr);
    // bare was given no OrderLayer, so 2 is the default; own was given 7.
    EXPECT_EQ(bare.Object().GetComponent<Canvas>()->sortingOrder, 2);
    EXPECT_TRUE(bare.Object().GetComponent<Canvas>()->overrideSorting);
    EXPECT_NE(bare.Object().GetComponent<GraphicRaycaster>(), nullptr);
    EXPECT_EQ(own.GetComponent<Canvas>()->sortingOrder, 7);
    EXPECT_TRUE(own.GetComponent<Canvas>()->overrideSorting);
    EXPECT_EQ(own.GetComponents<Canvas>().size(), 1u);
    EXPECT_EQ(own.GetComponents<GraphicRaycaster>().size(), 1u) << "its own raycaster serves";

    // bare loses the canvas and raycaster that the lift added. own keeps both of its components
    // and gets back order 5 and its override flag off.
    LayerEventManager::Send(LayerEvent::InGuide, false);
    EXPECT_EQ(bare.Object().GetComponent<Canvas>(), nullptr);
    EXPECT_EQ(bare.Object().GetComponent<GraphicRaycaster>(), nullptr);
    EXPECT_EQ(own.GetComponent<Canvas>()->sortingOrder, 5);
    EXPECT_FALSE(own.GetComponent<Canvas>()->overrideSorting);
    EXPECT_NE(own.GetComponent<GraphicRaycaster>(), nullptr);

    // No frame has run since the restore, so the removal and the new lift have to work within the
    // same frame.
    LayerEventManager::Send(LayerEvent::InGuide, true);
    EXPECT_EQ(bare.Object().GetComponent<Canvas>()->sortingOrder, 2) << "lifting works again";
}

TEST_F(MessageChannelsTest, TheLayerRootPublishesItsSlotsAndPagesLieOneCanvasWidthApart) {
    AddTemplate("Root", R"(
components:
  - type: LayerControl
    m_Loading: Loading
    m_Overlay: Overlay
    m_3DSpace: Space
children:
  - name: Loading
  - name: Overlay
  - name: Space
)");
    SceneObject& root = world.Instantiate("Root");
    EXPECT_EQ(LayerControl::Loading.Get(), root.Find("Loading"));
    EXPECT_EQ(LayerControl::Overlay.Get(), root.Find("Overlay"));
    EXPECT_EQ(LayerControl::Space3D.Get(), root.Find("Space"));
    EXPECT_EQ(LayerControl::newSceneObject.Get(), &root);
    // The template wires no such slot, so the handle stays empty.
    EXPECT_FALSE(LayerControl::UI3D);

    *CanvasWidth::width = 1000;
    SceneObject& pages = world.CreateObject("pages");
    for (int i = 0; i < 3; ++i) world.CreateObject("page", &pages);
    pages.AddComponent<MyLayer>();
    engine.Run();
    // With a canvas width of 1000 the three pages lie at x = 0, 1000 and 2000, in child order.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(pages.Child(i)->GetTransform().LocalPosition().x, 1000.0f * i);
}

TEST_F(MessageChannelsTest, AFollowerMirrorsTheComponentUntilItIsGone) {
    SceneObject& follow = world.CreateObject("follow");
    SceneObject& holder = world.CreateObject("holder");
    auto& state = holder.AddComponent<ChangeLayerState>();
    state.SetFollow(&follow);
    state.SetEnabled(false);
    EXPECT_FALSE(follow.ActiveSelf());
    state.SetEnabled(true);
    EXPECT_TRUE(follow.ActiveSelf());
    // Only the holder is destroyed here; the followed object is expected to go with it.
    world.Destroy(holder);
    engine.Run();
    EXPECT_EQ(world.Find("follow"), nullptr);

    SceneObject& early = world.CreateObject("early");
    auto& late = world.CreateObject("late").AddComponent<ChangeLayerState>();
    late.SetFollow(&early);
    // The reverse order: the followed object goes first, and enabling, disabling and destroying
    // the component afterwards must cope with the empty handle.
    world.Destroy(early);
    engine.Run();
    late.SetEnabled(false);
    late.SetEnabled(true);
    world.Destroy(late.Object());
    engine.Run();  // a hook that followed the gone object would fail here through the log
}

}  // namespace
}  // namespace velmora
