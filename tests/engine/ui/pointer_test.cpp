/*
 * Drives the UI with injected pointer, focus, key and text input and checks which element answers.
 * A press picks its target by canvas order, sibling order, touch filters, groups and clipping, and
 * that target keeps the pointer until the release unless a drag or a lost focus takes it away.
 * Buttons made by the fixture share one click counter, so tests compare running totals. The scroll
 * tests build on the same fixture with a list of six buttons, and the last tests cover sliders,
 * text fields and the immediate-mode calls.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/engine/ui/ui_fixture.h"

namespace velmora {
namespace {

class PointerTest : public UiTest {
protected:
    // A button of plain colour with a click counter.
    Button& MakeButton(SceneObject& parent, std::string name, Rect rect) {
        // The button goes on the image's own object, so the image gives it the area that catches
        // hits.
        Image& image = Picture(parent, std::move(name), rect);
        auto& button = image.Object().AddComponent<Button>();
        button.onClick.emplace_back([this] { ++clicks; });
        return button;
    }
    // There is no move between the two, so no drag can cancel the click.
    void Click(Vec2 at) {
        Press(at);
        Release(at);
    }

    // Counts clicks over all buttons from MakeButton in one test; it is not reset between steps.
    int clicks = 0;
};

TEST_F(PointerTest, TheTopmostHitTakesThePressTheMovesAndTheRelease) {
    SceneObject& back = MakeCanvas("Back", 0);
    SceneObject& front = MakeCanvas("Front", 1);
    auto& under = Picture(back, "Under", {0, 0, 100, 100}).Object().AddComponent<Recorder>();
    auto& over = Picture(front, "Over", {50, 50, 100, 100}).Object().AddComponent<Recorder>();
    auto& later = Picture(back, "Later", {0, 0, 60, 60}).Object().AddComponent<Recorder>();

    // The point (55, 55) lies in all three pictures. Over wins because its canvas has order 1,
    // although Later was created after it.
    Press({55, 55});
    MoveTo({20, 20});  // over other elements now, and past the threshold
    Release({20, 20});
    EXPECT_EQ(over.presses, 1);
    EXPECT_EQ(over.releases, 1);
    EXPECT_EQ(over.clicks, 0) << "the drag cancelled the click";
    EXPECT_EQ(under.presses + under.releases + later.presses + later.releases, 0);

    Click({20, 20});
    EXPECT_EQ(later.clicks, 1) << "a later sibling lies over an earlier one";
    EXPECT_EQ(under.clicks, 0);
    // Later ends at x = 60 and Over starts at y = 50, so only Under lies at (90, 20).
    Click({90, 20});
    EXPECT_EQ(under.clicks, 1);
    EXPECT_EQ(ui->Raycast({500, 500}), nullptr);
}

TEST_F(PointerTest, PressAndClickHandlersAreFoundEachOnTheirOwn) {
    SceneObject& canvas = MakeCanvas();
    Button& button = MakeButton(canvas, "Button", {0, 0, 200, 80});
    Image& caption = Picture(button.Object(), "Caption", {10, 10, 180, 60});
    auto& swipe = caption.Object().AddComponent<Swipe>();

    // The caption is on top and handles presses but not clicks, so the click goes up to its
    // parent, the button.
    Click({100, 40});
    EXPECT_EQ(swipe.presses, 1) << "the caption's own press handler";
    EXPECT_EQ(clicks, 1) << "the swipe handler does not swallow the button's click";

    // The drag threshold lies between these two moves: 9 pixels still make a click, 11 make a
    // drag.
    Press({100, 40});
    MoveTo({100, 49});
    Release({100, 49});
    EXPECT_EQ(clicks, 2) << "a move within the threshold still clicks";
    Press({100, 40});
    MoveTo({100, 51});
    Release({100, 51});
    EXPECT_EQ(clicks, 2) << "past the threshold it does not";
    EXPECT_EQ(swipe.drags, 1) << "the caption's drag handler took the drag";
}

TEST_F(PointerTest, AFailingClickHandlerIsLoggedAndTheNextClickStillArrives) {
    SceneObject& canvas = MakeCanvas();
    Button& button = MakeButton(canvas, "Button", {0, 0, 100, 100});
    // The throwing handler is put before the counter. The total of 1 at the end shows that the
    // throw also kept the counter from running on the first click.
    button.onClick.insert(button.onClick.begin(),
                          Delegate<void()>([] { throw std::runtime_error("broken"); }));
    Click({50, 50});
    const auto failures = log.TakeFailures();
    ASSERT_EQ(failures.size(), 1u);
    // The log entry must carry the object's path, so that a failure can be traced to its button.
    EXPECT_NE(failures[0].find("Canvas/Button"), std::string::npos) << failures[0];
    EXPECT_FALSE(button.IsPressed());
    button.onClick.erase(button.onClick.begin());
    Click({50, 50});
    EXPECT_EQ(clicks, 1);
}

// Catches only within the circle inscribed in its element's rectangle.
class RoundFilter : public TouchFilter {
public:
    bool Catches(Vec2 point) const override {
        const auto corners = Object().GetComponent<RectLayout>()->WorldCorners();
        // Corners 0 and 2 are opposite, so their mean is the centre. The radius is half the
        // distance in x between corners 0 and 1, which fits an element that is square and not
        // turned.
        const Vec2 centre = (corners[0] + corners[2]) * 0.5f;
        return glm::length(point - centre) <= (corners[1].x - corners[0].x) / 2;
    }
};

TEST_F(PointerTest, ATouchFilterDecidesWhatItsElementCatches) {
    SceneObject& canvas = MakeCanvas();
    auto& below = Picture(canvas, "Below", {0, 0, 100, 100}).Object().AddComponent<Recorder>();
    Button& round = MakeButton(canvas, "Round", {0, 0, 100, 100});
    round.Object().AddComponent<RoundFilter>();
    // In a 100 x 100 element the radius is 50. The point (5, 5) is about 64 from the centre and
    // misses, while (50, 90) is 40 away and hits.
    Click({5, 5});
    EXPECT_EQ(clicks, 0) << "the corner lies outside the circle";
    EXPECT_EQ(below.clicks, 1) << "and falls through to what lies below";
    Click({50, 90});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, GroupsBlockRaycastsAndStopInteraction) {
    SceneObject& canvas = MakeCanvas();
    Button& button = MakeButton(canvas, "Button", {0, 0, 100, 100});
    Image& veil = Picture(canvas, "Veil", {0, 0, 100, 100});
    // A fresh group blocks raycasts, so the first click stops at the veil without any field being
    // set.
    auto& veilGroup = veil.Object().AddComponent<CanvasGroup>();

    Click({50, 50});
    EXPECT_EQ(clicks, 0) << "the veil over the button catches the press";
    veilGroup.blocksRaycasts = false;
    Click({50, 50});
    EXPECT_EQ(clicks, 1) << "a group that does not block lets it through";

    auto& buttonGroup = button.Object().AddComponent<CanvasGroup>();
    // Interaction is switched off on the button itself, with the veil already letting clicks
    // through, so the unchanged total comes from this group alone.
    buttonGroup.interactable = false;
    Click({50, 50});
    EXPECT_EQ(clicks, 1);
    // The disabled tint is checked after a further frame has run.
    Idle();
    EXPECT_EQ(button.Object().GetComponent<Image>()->tint, button.disabledColor);
}

TEST_F(PointerTest, LosingFocusReleasesThePointer) {
    SceneObject& canvas = MakeCanvas();
    Button& button = MakeButton(canvas, "Button", {0, 0, 100, 100});
    button.pressedScale = 0.9f;
    Press({50, 50});
    EXPECT_TRUE(button.IsPressed());
    EXPECT_FLOAT_EQ(button.GetTransform().LocalScale().x, 0.9f);
    // The focus change is injected as input and takes effect when the engine runs the frame. It
    // undoes both the pressed state and the pressed scale, though no release has come yet.
    input.BeginFrame(0);
    input.InjectFocus(false);
    engine.Run();
    EXPECT_FALSE(button.IsPressed());
    EXPECT_FLOAT_EQ(button.GetTransform().LocalScale().x, 1);
    Release({50, 50});
    EXPECT_EQ(clicks, 0) << "a release after losing focus clicks nothing";
}

// Writes down each enter and exit it is told, with its object's name.
class HoverLog : public Component, public HoverHandler {
public:
    // Must be set before the first pointer event, as both handlers write through it unchecked.
    // Sharing one list between objects keeps the order of their events.
    std::vector<std::string>* told = nullptr;
    void OnPointerEnter(const PointerData&) override { told->push_back("enter " + Object().Name()); }
    void OnPointerExit(const PointerData&) override { told->push_back("exit " + Object().Name()); }
};

// A desktop mouse hovers: moves with no button held reach the elements under it.
TEST_F(PointerTest, AHoveringPointerEntersAndLeavesTheElementsUnderIt) {
    SceneObject& canvas = MakeCanvas();
    Image& outer = Picture(canvas, "Outer", {0, 0, 200, 200});
    Image& inner = Picture(outer.Object(), "Inner", {0, 0, 50, 50});
    std::vector<std::string> told;
    for (Image* image : {&outer, &inner}) image->Object().AddComponent<HoverLog>().told = &told;
    const auto hover = [this](Vec2 at) {
        input.BeginFrame(0);
        input.InjectPointer(PointerKind::Move, at, 0);
        engine.Run();
    };
    hover({150, 150});
    // A second move within the same element must not enter it again.
    hover({160, 160});
    hover({20, 20});  // onto the child: the parent stays entered
    hover({150, 150});
    hover({500, 500});
    EXPECT_EQ(told, (std::vector<std::string>{"enter Outer", "enter Inner", "exit Inner", "exit Outer"}));

    told.clear();
    // The pointer was last outside everything, so the press itself enters both elements, the
    // parent first.
    Press({20, 20});
    MoveTo({150, 150});  // a press carried off the child leaves it too
    Release({150, 150});
    EXPECT_EQ(told, (std::vector<std::string>{"enter Outer", "enter Inner", "exit Inner"}));
    told.clear();
    // The release at (150, 150) left the pointer over Outer alone, so that is the one exit still
    // owed when focus goes.
    input.BeginFrame(0);
    input.InjectFocus(false);
    engine.Run();
    EXPECT_EQ(told, (std::vector<std::string>{"exit Outer"})) << "losing focus leaves everything";
}

// A view 200 high shows content 600 high, so the content's top travels from 200, when scrolled to
// the top, to 600 at the bottom end.
class ScrollTest : public PointerTest {
protected:
    ScrollTest() {
        SceneObject& canvas = MakeCanvas();
        RectLayout& viewport = Box(canvas, "List", {0, 0, 200, 200});
        view = &viewport.Object().AddComponent<ScrollView>();
        RectLayout& content = Box(viewport.Object(), "Content", {});
        // The content hangs from the view's top edge by its own top-left pivot, so a position of
        // zero shows the first row.
        content.anchorMin = {0, 1};
        content.anchorMax = {1, 1};
        content.pivot = {0, 1};
        content.sizeDelta = {0, 600};
        content.anchoredPosition = {0, 0};
        view->content = &content;
        for (int i = 0; i < 6; ++i) {
            Button& row = MakeButton(content.Object(), "Row" + std::to_string(i), {0, 0, 200, 100});
            // Rows are placed from the content's bottom: row 0 at 500 to 600 is the top one and
            // covers 100 to 200 on screen, while row 5 sits at 0.
            row.Object().GetComponent<RectLayout>()->anchoredPosition = {0, 500 - 100.0f * i};
        }
        first = content.Object().Find("Row0")->GetComponent<Button>();
        Idle();
    }
    // Corner 2 is on the top edge, so this rises as the list scrolls towards its end.
    float ContentTop() const { return view->content->WorldCorners()[2].y; }

    ScrollView* view = nullptr;
    Button* first = nullptr;
};

TEST_F(ScrollTest, TakesADragOverFromAPressedButtonAndMovesTheContent) {
    EXPECT_FLOAT_EQ(ContentTop(), 200);
    Press({100, 150});
    EXPECT_TRUE(first->IsPressed());
    // A move of 20 passes the threshold, and the whole distance counts: the content goes from 200
    // to 220, with nothing lost to the threshold.
    MoveTo({100, 170});
    EXPECT_FALSE(first->IsPressed()) << "the scroll view released the button";
    EXPECT_FLOAT_EQ(ContentTop(), 220);
    MoveTo({100, 200});
    EXPECT_FLOAT_EQ(ContentTop(), 250);
    Release({100, 200});
    EXPECT_EQ(clicks, 0);

    // It glides on after the release, ever slower, and stops.
    float last = ContentTop(), lastStep = INFINITY;
    for (int frame = 0; frame < 20; ++frame) {
        Idle();
        const float step = ContentTop() - last;
        EXPECT_GT(step, 0) << frame;
        EXPECT_LT(step, lastStep) << frame;
        last = ContentTop();
        lastStep = step;
    }
    // Long enough for the glide to end; by then the velocity must be exactly zero, not just small.
    Idle(600);
    EXPECT_EQ(view->Velocity(), Vec2(0, 0));
    EXPECT_LE(ContentTop(), 600 + 1e-3f) << "never shows past the content's bottom";
}

TEST_F(ScrollTest, SpringsBackPastTheEdgesAndRoundTripsNormalisedPositions) {
    EXPECT_FLOAT_EQ(view->NormalizedPosition().y, 1) << "the top is shown";
    Press({100, 100});
    // The finger goes down 80 with the list already at its top. Following it fully would put the
    // content's top at 120, but the pull is damped, so it stays between 120 and 200 and springs
    // back after the release.
    MoveTo({100, 20});
    EXPECT_GT(ContentTop(), 200 - 80) << "pulled past the top edge it moves less than the finger";
    EXPECT_LT(ContentTop(), 200);
    Release({100, 20});
    Idle(120);
    EXPECT_NEAR(ContentTop(), 200, 0.01f);

    for (const float position : {0.0f, 0.25f, 0.8f, 1.0f}) {
        view->SetNormalizedPosition({0, position});
        EXPECT_NEAR(view->NormalizedPosition().y, position, 1e-5f);
        // A frame runs between the two checks, so a position that the view's own update would pull
        // away shows up here.
        Idle();
        EXPECT_NEAR(view->NormalizedPosition().y, position, 1e-5f) << "and stays there";
    }
    view->SetNormalizedPosition({0, 0});
    EXPECT_FLOAT_EQ(ContentTop(), 600) << "0 shows the content's bottom";

    // The view is at its bottom end, where a downward drag of 60 would have room to move the
    // content back.
    view->SetEnabled(false);
    Press({100, 100});
    MoveTo({100, 40});
    Release({100, 40});
    EXPECT_FLOAT_EQ(ContentTop(), 600) << "a disabled scroll view does not move";
}

TEST_F(ScrollTest, KeepsItsPlaceWhenTheViewGrowsBeforeTheLayoutPass) {
    // A click handler runs after the frame's first layout pass, as a panel filled on a click does.
    RectLayout& list = *view->Object().GetComponent<RectLayout>();
    // The list's bottom stays at 0, so growing to 400 moves its top, and with it the content's
    // top, from 200 to 400. The zero velocity checked below shows the jump left no glide behind.
    first->onClick.emplace_back([&list] { list.sizeDelta.y = 400; });
    Click({100, 150});
    Idle(120);
    EXPECT_FLOAT_EQ(ContentTop(), 400) << "the top of the content stays at the top of the view";
    EXPECT_EQ(view->Velocity(), Vec2(0, 0));
}

TEST_F(ScrollTest, ClipsHitsToTheViewport) {
    view->SetNormalizedPosition({0, 1});
    Idle();
    // Row 2 lies below the viewport, from 0 down to -100.
    EXPECT_EQ(ui->Raycast({100, -50}), nullptr);
    EXPECT_EQ(ui->Raycast({100, 150}), &first->Object());
}

TEST_F(PointerTest, SlidersFollowThePointerAndTextInputsTakeTypedText) {
    SceneObject& canvas = MakeCanvas();
    RectLayout& track = Box(canvas, "Slider", {100, 0, 200, 20});
    track.Object().AddComponent<Image>();
    Image& fill = Picture(track.Object(), "Fill", {0, 0, 200, 20});
    fill.kind = ImageKind::Filled;
    auto& slider = track.Object().AddComponent<Slider>();
    slider.minValue = 10;
    slider.maxValue = 20;
    slider.fill = &fill;
    int changes = 0;
    slider.onValueChanged.emplace_back([&] { ++changes; });
    // The track runs from x = 100 to 300, so 150 is a quarter of the way: 10 + 0.25 * 10 = 12.5.
    // The later move to 400 is past the end and is held at the maximum.
    Press({150, 10});
    EXPECT_FLOAT_EQ(slider.value, 12.5f);
    MoveTo({400, 10});
    EXPECT_FLOAT_EQ(slider.value, 20);
    EXPECT_FLOAT_EQ(fill.fillAmount, 1);
    Release({400, 10});
    // One change for the press and one for the move; the release at the same place adds none.
    EXPECT_EQ(changes, 2);
    // A value that is not a number falls back to the minimum.
    slider.SetValue(std::nanf(""));
    EXPECT_FLOAT_EQ(slider.value, 10);

    RectLayout& field = Box(canvas, "Name", {0, 100, 300, 40});
    auto& label = field.Object().AddComponent<Label>();
    auto& text = field.Object().AddComponent<TextInput>();
    // The limit counts characters, not bytes: "hi" leaves room for three more, each of which takes
    // several bytes in UTF-8.
    text.characterLimit = 5;
    int ended = 0;
    text.onEndEdit.emplace_back([&] { ++ended; });
    Click({10, 110});
    ASSERT_TRUE(text.IsEditing());
    input.BeginFrame(0);
    input.InjectText("hi");
    engine.Run();
    text.InsertText("\n日本語です");
    EXPECT_EQ(text.text, "hi日本語") << "line breaks dropped, cut at five characters";
    EXPECT_EQ(label.text, text.text);
    auto quads = QuadsOf(ui->BuildQuads());
    ASSERT_FALSE(quads.empty());
    // The caret is the last quad drawn. The field starts at x = 0 and each character is 16 wide,
    // so five characters put it at 80.
    EXPECT_FLOAT_EQ(quads.back().corners[0].x, 5 * 16) << "the caret follows the text";
    input.BeginFrame(0);
    // Both key presses come in one frame and each must count, moving the caret from 5 to 3.
    input.InjectKey(Key::Left);
    input.InjectKey(Key::Left);
    engine.Run();
    quads = QuadsOf(ui->BuildQuads());
    EXPECT_FLOAT_EQ(quads.back().corners[0].x, 3 * 16) << "and the arrows move it";
    Press({10, 300});
    EXPECT_FALSE(text.IsEditing()) << "a press elsewhere ends the edit";
    EXPECT_EQ(ended, 1);
    // Once the edit has ended, inserted text is ignored.
    text.InsertText("x");
    EXPECT_EQ(text.text, "hi日本語");
}

TEST_F(PointerTest, ImmediateCallsClickByCallOrderAndEditText) {
    std::string name = "ab";
    int pressed = 0;
    auto frame = [&] {
        ImmediateGui& gui = ui->Gui();
        gui.Box({0, 0, 300, 300});
        // The two buttons add 1 and 10, so the total tells which of them fired.
        if (gui.Button({0, 0, 100, 40}, "One")) ++pressed;
        if (gui.Button({0, 50, 100, 40}, "Two")) pressed += 10;
        gui.Label({0, 100, 100, 40}, "Hello");
        // The field returns the edited text, and the caller hands it back on the next frame;
        // dropping the result would lose what was typed.
        name = gui.TextField({0, 150, 200, 40}, name);
    };
    // Input is injected and the engine run before the calls are made, so the controls see this
    // frame's pointer. Without a kind the frame passes with no pointer event.
    auto step = [&](std::optional<PointerKind> kind, Vec2 at = {}) {
        input.BeginFrame(0);
        if (kind) input.InjectPointer(*kind, at);
        engine.Run();
        frame();
    };
    step(PointerKind::Down, {10, 60});
    step(PointerKind::Up, {10, 60});
    EXPECT_EQ(pressed, 10);
    step(PointerKind::Down, {10, 60});
    step(PointerKind::Up, {10, 10});
    EXPECT_EQ(pressed, 10) << "released over another button";
    step(PointerKind::Down, {10, 160});
    step(PointerKind::Up, {10, 160});
    input.BeginFrame(0);
    input.InjectText("cd");
    engine.Run();
    frame();
    step(std::nullopt);
    EXPECT_EQ(name, "abcd");
    const auto& quads = ui->Gui().Quads();
    // Box, two buttons and their labels, "Hello", the field and "abcd", and the caret.
    EXPECT_EQ(quads.size(), 1 + 1 + 3 + 1 + 3 + 5 + 1 + 4 + 1u);
    EXPECT_EQ(QuadsOf(ui->BuildQuads()).size(), quads.size()) << "drawn after the canvases";
}

}  // namespace
}  // namespace velmora
