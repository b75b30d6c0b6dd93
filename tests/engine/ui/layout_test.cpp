/*
 * Checks where layout puts UI rectangles by comparing their world corners, in screen pixels with y
 * running upwards, with sums worked out by hand. Each test builds a small tree under a canvas,
 * sets layout fields, runs the layout pass and only then reads the corners, since fields changed
 * after a pass show in the corners once the next one has run. The corners are reduced to an
 * upright bounding rectangle, which lets turned boxes be compared the same way as straight ones.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/ui/ui_fixture.h"

namespace velmora {
namespace {

Rect Bounds(const std::array<Vec2, 4>& corners) {
    Vec2 low = corners[0], high = corners[0];
    // The comma operator makes both assignments the loop's body, so each corner updates the
    // minimum and the maximum.
    for (const Vec2& corner : corners) low = glm::min(low, corner), high = glm::max(high, corner);
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void ExpectRect(const Rect& actual, const Rect& expected, const std::string& where) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << where;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << where;
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << where;
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << where;
}

TEST_F(UiTest, AnchorsAndPivotPlaceTheRectangleInTheParent) {
    SceneObject& canvas = MakeCanvas();
    RectLayout& parent = Box(canvas, "Parent", {100, 200, 200, 100});
    struct Case {
        Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
        Rect screen;
    };
    // The size is the anchor span plus sizeDelta, and the pivot is the point of the child that the
    // position moves. In case 4 the span is 200 x 100 and the delta -20 x -10, which leaves 180 x
    // 90 centred at (110, 205). In case 6 the anchors span 100 from x = 150, and the offset of 5
    // moves the left edge to 155.
    const std::vector<Case> cases = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 20}, {180, 240, 40, 20}},
        {{0, 0}, {0, 0}, {0, 0}, {10, 5}, {40, 20}, {110, 205, 40, 20}},
        {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {40, 20}, {260, 280, 40, 20}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 200, 200, 100}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {110, 205, 180, 90}},
        {{0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 30}, {100, 260, 200, 30}},
        {{0.25f, 0}, {0.75f, 0}, {0, 0}, {5, 0}, {0, 10}, {155, 200, 100, 10}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        RectLayout& child = Box(parent.Object(), "Child", {});
        child.anchorMin = c.anchorMin;
        child.anchorMax = c.anchorMax;
        child.pivot = c.pivot;
        child.anchoredPosition = c.position;
        child.sizeDelta = c.sizeDelta;
        ui->Layout();
        ExpectRect(Bounds(child.WorldCorners()), c.screen, "case " + std::to_string(i));
        world.Destroy(child);
    }
}

TEST_F(UiTest, TheScalerMatchesWidthAndTransformsApplyToCornersAndHits) {
    SceneObject& canvas = MakeCanvas();
    // The screen is 540 wide against a reference of 1080, so one unit is half a pixel.
    canvas.AddComponent<CanvasScaler>().referenceResolution = {1080, 1920};
    RectLayout& full = Box(canvas, "Full", {});
    full.anchorMin = {0, 0};
    full.anchorMax = {1, 1};
    full.sizeDelta = {0, 0};
    RectLayout& box = Box(canvas, "Box", {540, 960, 200, 100});
    ui->Layout();
    ExpectRect(Bounds(full.WorldCorners()), {0, 0, 540, 960}, "stretched over the screen");
    ExpectRect(Bounds(box.WorldCorners()), {270, 480, 100, 50}, "reference units are half pixels");

    box.pivot = {0.5f, 0.5f};
    box.GetTransform().SetLocalEulerAngles({0, 0, 90});
    box.GetTransform().SetLocalScale({2, 1, 1});
    ui->Layout();
    const auto corners = box.WorldCorners();
    // The pivot sits at (270, 480); the 400 x 100 unit box turned a quarter is 50 wide and 200 high.
    ExpectRect(Bounds(corners), {245, 380, 50, 200}, "rotated and scaled");
    // The turned box reaches 100 pixels above and below its pivot but only 25 to each side, so 80
    // up is a hit and 30 to the right is a miss.
    EXPECT_TRUE(box.ContainsScreenPoint({270, 560}));
    EXPECT_FALSE(box.ContainsScreenPoint({300, 480})) << "outside the turned rectangle";
}

TEST_F(UiTest, RowsAndColumnsPlaceChildrenAndTheFitterSizesContent) {
    SceneObject& canvas = MakeCanvas();
    RectLayout& column = Box(canvas, "Column", {0, 0, 300, 400});
    auto& group = column.Object().AddComponent<ColumnLayout>();
    // The third value is the top padding: A's top lies at 400 - 20 = 380. Between the side
    // paddings 280 remain, so A starts at 10 + (280 - 100) / 2 = 100.
    group.padding = {10, 10, 20, 0};
    group.spacing = 5;
    group.childAlignment = TextAlignment::UpperCenter;
    RectLayout& a = Box(column.Object(), "A", {0, 0, 100, 50});
    RectLayout& b = Box(column.Object(), "B", {0, 0, 60, 30});
    RectLayout& skipped = Box(column.Object(), "Skipped", {7, 7, 10, 10});
    skipped.ignoreLayout = true;
    ui->Layout();
    ExpectRect(Bounds(a.WorldCorners()), {100, 330, 100, 50}, "first from the top, centred");
    ExpectRect(Bounds(b.WorldCorners()), {120, 295, 60, 30}, "below the first and the spacing");
    ExpectRect(Bounds(skipped.WorldCorners()), {7, 7, 10, 10}, "left where it was");

    RectLayout& row = Box(canvas, "Row", {0, 0, 300, 40});
    auto& rowGroup = row.Object().AddComponent<RowLayout>();
    rowGroup.spacing = 4;
    // The run is 64 + 4 + 20 = 88 wide, so against the right edge it starts at 300 - 88 = 212.
    rowGroup.controlChildSize = true;
    rowGroup.childAlignment = TextAlignment::MiddleRight;
    Box(row.Object(), "Word", {}).Object().AddComponent<Label>().text = "abcd";  // 4 x 16 wide at size 32
    Box(row.Object(), "Icon", {0, 0, 20, 10});
    ui->Layout();
    ExpectRect(Bounds(row.Object().Find("Word")->GetComponent<RectLayout>()->WorldCorners()),
               {212, 0, 64, 40}, "label at its measured width, filling the row's height");
    ExpectRect(Bounds(row.Object().Find("Icon")->GetComponent<RectLayout>()->WorldCorners()),
               {280, 0, 20, 40}, "then the icon, the run against the right edge");

    auto& fitter = column.Object().AddComponent<ContentFitter>();
    fitter.vertical = true;
    // With the pivot on the top edge, at 400, shrinking the column raises its bottom and leaves
    // the top alone. The ignored child adds nothing to the fitted height.
    column.pivot = {0, 1};
    column.anchoredPosition = {0, 400};
    ui->Layout();
    EXPECT_FLOAT_EQ(column.Size().y, 20 + 50 + 5 + 30);
    ExpectRect(Bounds(a.WorldCorners()), {100, 330, 100, 50}, "the top stays where the pivot holds it");
}

}  // namespace
}  // namespace velmora
