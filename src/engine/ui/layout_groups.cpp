/*
 * Works out the sizes elements would like and places the children of rows and columns.
 * `PreferredSizeOf` and `LinearLayout::PreferredSize` call each other through `ChildSize` when
 * groups that control their children's sizes are nested, so sizes build up from the innermost.
 * `Arrange` writes the children's layouts, while `ContentFitter` resizes its own object.
 */
#include "engine/ui/layout_groups.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_layout.h"

namespace velmora {
namespace {

// 0, 0.5 or 1 along x and y (y up) for an alignment.
Vec2 AlignmentFactor(TextAlignment alignment) {
    const int index = static_cast<int>(alignment);
    // `MiddleRight`, 5, gives (1, 0.5); `UpperLeft`, 0, gives (0, 1), as the top is the high end
    // of y.
    return {(index % 3) * 0.5f, 1 - (index / 3) * 0.5f};
}

bool TakesPart(const SceneObject& child) {
    if (!child.ActiveSelf()) return false;
    const auto* layout = child.GetComponent<RectLayout>();
    // The callers dereference the child's `RectLayout` without a check and rely on this test for
    // it.
    return layout && !layout->ignoreLayout;
}

}  // namespace

Vec2 PreferredSizeOf(const SceneObject& object) {
    // An enabled group decides alone; graphics on the same object are then not asked.
    if (const auto* group = object.GetComponent<LinearLayout>(); group && group->Enabled()) {
        return group->PreferredSize();
    }
    const auto* layout = object.GetComponent<RectLayout>();
    const Vec2 own = layout ? layout->Size() : Vec2(0, 0);
    for (const auto* graphic : object.GetComponents<Graphic>()) {
        if (!graphic->Enabled()) continue;
        // The first enabled graphic with a preference wins. It is given the present width, so a
        // wrapping label answers with its height at that width.
        if (auto preferred = graphic->PreferredSize(own.x)) return *preferred;
    }
    return own;
}

Vec2 LinearLayout::ChildSize(const RectLayout& child) const {
    return controlChildSize ? PreferredSizeOf(child.Object()) : child.Size();
}

Vec2 LinearLayout::PreferredSize() const {
    const int along = row_ ? 0 : 1, across = 1 - along;
    Vec2 total{0, 0};
    int count = 0;
    for (const SceneObject* child : Object().Children()) {
        if (!TakesPart(*child)) continue;
        const Vec2 size = ChildSize(*child->GetComponent<RectLayout>());
        total[along] += size[along];
        total[across] = std::max(total[across], size[across]);
        ++count;
    }
    // Gaps lie only between children: three of length 10 with spacing 5 make 40. With no children
    // just the padding remains.
    if (count > 1) total[along] += spacing * static_cast<float>(count - 1);
    return total + Vec2(padding.left + padding.right, padding.top + padding.bottom);
}

void LinearLayout::Arrange() {
    Arrange(ObjectRect(Object()));
}

void LinearLayout::Arrange(const Rect& rect) {
    const int along = row_ ? 0 : 1, across = 1 - along;
    const Rect inner{rect.x + padding.left, rect.y + padding.bottom,
                     rect.width - padding.left - padding.right, rect.height - padding.top - padding.bottom};
    // Collected first, because the alignment needs the total length before the first child can be
    // placed.
    std::vector<std::pair<RectLayout*, Vec2>> children;
    float length = 0;
    for (SceneObject* child : Object().Children()) {
        if (!TakesPart(*child)) continue;
        auto* layout = child->GetComponent<RectLayout>();
        Vec2 size = ChildSize(*layout);
        // Controlled children fill the group across its direction, whatever size they prefer
        // there.
        if (controlChildSize) size[across] = inner.Size()[across];
        if (!children.empty()) length += spacing;
        length += size[along];
        children.emplace_back(layout, size);
    }
    // For a middle-aligned column of length 60 in an inner height of 100 from y 0, the cursor
    // starts at 100 - 40 * 0.5 = 80 and ends at 20. If the children are too long, the difference
    // is negative and they stick out evenly at both ends.
    const Vec2 factor = AlignmentFactor(childAlignment);
    // Rows run left to right, columns top to bottom.
    float cursor = row_ ? inner.x + (inner.width - length) * factor.x
                        : inner.y + inner.height - (inner.height - length) * (1 - factor.y);
    for (auto& [layout, size] : children) {
        Vec2 at;  // the child's bottom left
        if (row_) {
            at = {cursor, inner.y + (inner.height - size.y) * factor.y};
            cursor += size.x + spacing;
        } else {
            // In a column the cursor is the child's top edge, so the height comes off before
            // placing; in a row it is the left edge and moves on afterwards.
            cursor -= size.y;
            at = {inner.x + (inner.width - size.x) * factor.x, cursor};
            cursor -= spacing;
        }
        layout->anchorMin = layout->anchorMax = {0, 0};
        layout->sizeDelta = size;
        // With both anchors at the bottom left, the position is the pivot's offset from `rect`'s
        // corner: a 40x20 child at (20, 10) with a centred pivot gets (40, 20). Padding is already
        // within `at`, so `PlaceIn` takes the outer `rect`.
        layout->anchoredPosition = at - rect.Min() + layout->pivot * size;
        layout->PlaceIn(rect);
    }
}

void ContentFitter::Fit() {
    auto* layout = Object().GetComponent<RectLayout>();
    if (!layout || (!horizontal && !vertical)) return;
    const Vec2 preferred = PreferredSizeOf(Object());
    Vec2 size = layout->Size();
    if (horizontal) size.x = preferred.x;
    if (vertical) size.y = preferred.y;
    layout->SetSize(size);
}

}  // namespace velmora
