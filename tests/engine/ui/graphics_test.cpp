/*
 * Checks the list of draw items that the UI builds from a scene: the shape and uv of filled and
 * sliced images, the drawing order, group alpha, clipping, and what is left out for being off the
 * screen. Each test puts components on a canvas, calls BuildQuads and compares corners, colours
 * and clips. Several change a field and build again, so the expected counts depend on what earlier
 * steps left in the scene. Corner y runs upwards, while v in the texture runs downwards. The last
 * test runs a whole engine frame instead and reads the items that frame produced.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/engine/ui/ui_fixture.h"

namespace velmora {
namespace {

Rect QuadBounds(const Quad& quad) {
    // Starting from a corner and not from zero keeps a quad far from the origin from being
    // stretched to reach it.
    Vec2 low = quad.corners[0], high = quad.corners[0];
    for (const Vec2& corner : quad.corners) low = glm::min(low, corner), high = glm::max(high, corner);
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

TEST_F(UiTest, FillAmountIsClampedAndNaNFillsNothing) {
    SceneObject& canvas = MakeCanvas();
    Image& image = Picture(canvas, "Bar", {0, 0, 200, 20});
    image.kind = ImageKind::Filled;
    struct Case {
        float amount;
        float width;  // 0 for nothing drawn
    };
    const std::vector<Case> cases = {
        {std::numeric_limits<float>::quiet_NaN(), 0}, {-0.5f, 0}, {0, 0}, {0.25f, 50}, {1, 200}, {7, 200}};
    // One image serves every row, so each build has to follow the current fillAmount and keep
    // nothing from the row before.
    for (const Case& c : cases) {
        image.fillAmount = c.amount;
        const auto quads = QuadsOf(ui->BuildQuads());
        if (c.width == 0) {
            EXPECT_TRUE(quads.empty()) << c.amount;
            continue;
        }
        ASSERT_EQ(quads.size(), 1u) << c.amount;
        EXPECT_FLOAT_EQ(QuadBounds(quads[0]).width, c.width) << c.amount;
        EXPECT_FLOAT_EQ(quads[0].uv.width, c.width / 200) << "the texture is cut, not squeezed";
    }

    image.fillMethod = FillMethod::Vertical;
    image.fillOrigin = 1;  // from the top
    image.fillAmount = 0.5f;
    // The bar spans y 0 to 20, so the half kept from the top starts at 10.
    const Rect top = QuadBounds(QuadsOf(ui->BuildQuads())[0]);
    EXPECT_FLOAT_EQ(top.y, 10);
    EXPECT_FLOAT_EQ(top.height, 10);
}

TEST_F(UiTest, RadialFillSweepsFromItsOriginInItsDirection) {
    SceneObject& canvas = MakeCanvas();
    Image& image = Picture(canvas, "Dial", {0, 0, 100, 100});
    image.kind = ImageKind::Filled;
    image.fillMethod = FillMethod::Radial360;
    image.fillOrigin = 0;  // bottom
    image.fillAmount = 0.25f;
    for (const bool clockwise : {true, false}) {
        image.fillClockwise = clockwise;
        const auto quads = QuadsOf(ui->BuildQuads());
        ASSERT_FALSE(quads.empty());
        for (const Quad& quad : quads) {
            for (const Vec2& corner : quad.corners) {
                EXPECT_LE(corner.y, 50 + 1e-3f);
                // From the bottom, a clockwise quarter covers the lower left; the other way the lower right.
                if (clockwise) {
                    EXPECT_LE(corner.x, 50 + 1e-3f);
                } else {
                    EXPECT_GE(corner.x, 50 - 1e-3f);
                }
            }
        }
    }
    // Five eighths ends the sweep on a corner of the square. At whole eighths the swept area
    // equals the swept share, here five pieces of 1250 out of 10000; at angles in between it would
    // not.
    image.fillAmount = 0.625f;
    float area = 0;
    for (const Quad& quad : QuadsOf(ui->BuildQuads())) {
        for (int i = 0; i < 4; ++i) {
            const Vec2 a = quad.corners[i], b = quad.corners[(i + 1) % 4];
            // The shoelace formula gives a signed area, positive for corners in counterclockwise
            // order. A quad wound the other way would be subtracted, and overlapping pieces would
            // push the sum too high.
            area += (a.x * b.y - b.x * a.y) / 2;
        }
    }
    EXPECT_NEAR(area, 0.625f * 100 * 100, 1)
        << "the pieces cover the swept share of a square, without overlap";
}

TEST_F(UiTest, NineSliceKeepsTheBordersAndShrinksThemWhenTooSmall) {
    SceneObject& canvas = MakeCanvas();
    Image& image = Picture(canvas, "Frame", {0, 0, 100, 60});
    image.kind = ImageKind::Sliced;
    image.sprite.size = {30, 30};
    image.sprite.border = {10, 10, 10, 10};
    // The sprite fills half the texture in each direction. A border of 10 out of 30 is a third of
    // that, hence the 0.5 / 3 below.
    image.sprite.uv = {0.5f, 0, 0.5f, 0.5f};
    auto quads = QuadsOf(ui->BuildQuads());
    ASSERT_EQ(quads.size(), 9u);
    const Rect corner = QuadBounds(quads[0]);  // bottom left
    EXPECT_EQ(corner, (Rect{0, 0, 10, 10}));
    EXPECT_NEAR(quads[0].uv.x, 0.5f, 1e-6f);
    EXPECT_NEAR(quads[0].uv.width, 0.5f / 3, 1e-6f);
    // The sprite covers v from 0 to 0.5 with v running down, so its bottom third begins at about
    // 0.333.
    EXPECT_NEAR(quads[0].uv.y, 0.5f - 0.5f / 3, 1e-6f) << "the bottom row lies at the bottom of the sprite";
    // The fifth of nine is the centre: 100 and 60 less two borders of 10 leave 80 by 40.
    const Rect middle = QuadBounds(quads[4]);
    EXPECT_EQ(middle, (Rect{10, 10, 80, 40}));
    EXPECT_NEAR(quads[4].uv.width, 0.5f / 3, 1e-6f) << "the centre stretches one third of the sprite";

    // Two borders of 10 do not fit in a width of 10, so each shrinks to 5 and the middle column
    // has no width. Two columns of three rows remain.
    image.Object().GetComponent<RectLayout>()->sizeDelta = {10, 60};
    quads = QuadsOf(ui->BuildQuads());
    ASSERT_EQ(quads.size(), 6u) << "no middle column is left";
    EXPECT_FLOAT_EQ(QuadBounds(quads[0]).width, 5);
    // Quads run along a row before going up, so the second one is the right-hand neighbour of the
    // first.
    EXPECT_FLOAT_EQ(QuadBounds(quads[1]).x, 5);
}

TEST_F(UiTest, CanvasesDrawBySortingOrderThenTreeOrderWithAlphaAndNestedClips) {
    SceneObject& late = MakeCanvas("Late", 5);
    SceneObject& early = MakeCanvas("Early", 1);
    Picture(late, "L", {0, 0, 10, 10}, {1, 0, 0, 1});
    Image& parent = Picture(early, "E1", {0, 0, 10, 10}, {0, 1, 0, 1});
    Picture(parent.Object(), "E1Child", {0, 0, 10, 10}, {0, 0, 1, 1});
    Picture(early, "E2", {0, 0, 10, 10}, {1, 1, 0, 1});
    parent.Object().AddComponent<CanvasGroup>().alpha = 0.5f;
    auto quads = QuadsOf(ui->BuildQuads());
    ASSERT_EQ(quads.size(), 4u);
    // Early comes first for its lower sorting order, although Late was made before it. Inside a
    // canvas a parent precedes its child, and the child precedes the parent's next sibling. The
    // group's 0.5 reaches its own image and the child, but not E2.
    const std::vector<Color> order = {{0, 1, 0, 0.5f}, {0, 0, 1, 0.5f}, {1, 1, 0, 1}, {1, 0, 0, 1}};
    for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(quads[i].colors[2], order[i]) << i;

    parent.Object().GetComponent<CanvasGroup>()->alpha = std::numeric_limits<float>::quiet_NaN();
    // E1 and its child go, which leaves E2 and the image on the other canvas.
    EXPECT_EQ(QuadsOf(ui->BuildQuads()).size(), 2u) << "a NaN alpha hides the group";

    // A mesh preview keeps its place in the sequence.
    auto& preview = Box(early, "Preview", {0, 0, 40, 20}).Object().AddComponent<MeshPreview>();
    preview.mesh = {7};
    // Switching the parent off takes its child along, so what remains is E2, the preview and the
    // late canvas's image.
    parent.Object().SetActive(false);
    const auto items = ui->BuildQuads();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_TRUE(std::holds_alternative<Quad>(items[0]));
    ASSERT_TRUE(std::holds_alternative<CanvasMesh>(items[1]));
    EXPECT_EQ(std::get<CanvasMesh>(items[1]).rect, (Rect{0, 0, 40, 20}));
    EXPECT_TRUE(std::holds_alternative<Quad>(items[2])) << "the later canvas";
    // Undoes the changes above, because the clip checks count on four quads from the first two
    // canvases ahead of their own.
    parent.Object().SetActive(true);
    parent.Object().GetComponent<CanvasGroup>()->alpha = 1;
    world.Destroy(preview);

    // A scroll view inside a scroll view: what lies in both viewports is clipped by both.
    SceneObject& canvas = MakeCanvas("Clips", 9);
    RectLayout& outer = Box(canvas, "Outer", {0, 0, 100, 100});
    auto& outerView = outer.Object().AddComponent<ScrollView>();
    outerView.content = &Box(outer.Object(), "Content", {0, 0, 100, 300});
    RectLayout& inner = Box(outerView.content->Object(), "Inner", {50, 50, 100, 30});
    auto& innerView = inner.Object().AddComponent<ScrollView>();
    innerView.horizontal = true;
    innerView.content = &Box(inner.Object(), "Row", {0, 0, 400, 30});
    Picture(innerView.content->Object(), "Cell", {0, 0, 400, 30});
    outer.Object().AddComponent<Image>();
    quads = QuadsOf(ui->BuildQuads());
    // Sorting order 9 puts this canvas last, so index 4 is the outer viewport's image and index 5
    // is the cell.
    ASSERT_EQ(quads.size(), 6u);
    EXPECT_EQ(quads[4].clip, kNoClip) << "the viewport's own image is not clipped";
    // The inner viewport covers x 50 to 150 and the outer one ends at 100, so 50 of its width is
    // left; its height, 50 to 80, lies wholly inside.
    EXPECT_EQ(quads[5].clip, (Rect{50, 50, 50, 30})) << "the cell inside both";
}

// The screen is 540 wide. What cannot reach it builds no quads, and below a viewport that lies off
// it nothing does, while text whose rectangle lies off the screen still shows where it runs onto it.
TEST_F(UiTest, WhatCannotReachTheScreenBuildsNothing) {
    SceneObject& canvas = MakeCanvas();
    Picture(canvas, "Shown", {10, 10, 20, 20}, {1, 0, 0, 1});
    Image& away = Picture(canvas, "Away", {600, 10, 20, 20}, {0, 1, 0, 1});
    RectLayout& view = Box(canvas, "View", {-400, 0, 300, 300});
    auto& scroll = view.Object().AddComponent<ScrollView>();
    scroll.content = &Box(view.Object(), "Content", {0, 0, 900, 300});
    // This image would sit at x = -400 + 450 = 50, which is on the screen. It is the viewport,
    // ending at x = -100, that hides it, so testing the image's rectangle alone would not be
    // enough.
    Picture(scroll.content->Object(), "UnderTheClip", {450, 0, 100, 100}, {0, 0, 1, 1});
    auto quads = QuadsOf(ui->BuildQuads());
    ASSERT_EQ(quads.size(), 1u) << "the image off the screen and all beneath the viewport are left out";
    EXPECT_EQ(quads[0].colors[0], (Color{1, 0, 0, 1}));

    auto& label = Box(canvas, "Spill", {-150, 100, 100, 20}).Object().AddComponent<Label>();
    label.text = std::string(40, 'x');
    label.fontSize = 20;  // 400 wide from x = -150
    // Forty letters and the red image. The label is kept or dropped as a whole, so the letters
    // still left of the screen are counted too.
    EXPECT_EQ(QuadsOf(ui->BuildQuads()).size(), 41u);

    // A page that slides in is drawn again.
    away.Object().GetComponent<RectLayout>()->anchoredPosition = {500, 10};
    ui->Layout();
    EXPECT_EQ(QuadsOf(ui->BuildQuads()).size(), 42u);
}

// A scene is built at the end of the frame that asked for it, after the frame's layout: its first
// drawn frame must still show its canvas scaled to the screen, not in raw canvas units.
TEST_F(UiTest, ASceneBuiltAtTheFramesEndIsDrawnLaidOut) {
    // Anchors and pivot are all zero, so anchoredPosition is the distance from the canvas's lower
    // left corner to the box's own.
    world.AddTemplate("Next", DataNode::Parse(R"(
objects:
  - name: Screen
    components:
      - type: Canvas
      - type: CanvasScaler
        referenceResolution: [1080, 1920]
    children:
      - name: Box
        components:
          - type: RectLayout
            anchorMin: [0, 0]
            anchorMax: [0, 0]
            pivot: [0, 0]
            anchoredPosition: [100, 200]
            sizeDelta: [400, 600]
          - type: Image
)",
                                              "Next.yaml"));
    world.LoadScene("Next");
    engine.Get().RunFrame(true);
    // Reads what the frame itself produced; a new BuildQuads call would not show what was in that
    // first frame.
    const auto quads = QuadsOf(ui->FrameItems());
    ASSERT_EQ(quads.size(), 1u);
    // 540 / 1080 is 0.5, so position 100, 200 becomes 50, 100 and size 400 by 600 becomes 200 by
    // 300.
    EXPECT_EQ(QuadBounds(quads[0]), (Rect{50, 100, 200, 300})) << "half scale on the 540-wide screen";
}

}  // namespace
}  // namespace velmora
