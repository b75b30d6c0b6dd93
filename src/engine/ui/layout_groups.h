#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/ui/graphics.h"

namespace velmora {

class RectLayout;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    static void Describe(RecordBuilder<Padding>& record) {
        record.Field("left", &Padding::left)
            .Field("right", &Padding::right)
            .Field("top", &Padding::top)
            .Field("bottom", &Padding::bottom);
    }
};

// Places the active children that have a `RectLayout` (and do not ignore layout) one after another,
// in sibling order: a row left to right, a column top to bottom. The run of children sits in the inner
// rectangle by `childAlignment`. With `controlChildSize` each child takes its preferred length along
// the run and fills the inner rectangle across it; without, children keep their sizes.
class LinearLayout : public Component {
public:
    Padding padding;
    float spacing = 0;
    TextAlignment childAlignment = TextAlignment::UpperLeft;
    bool controlChildSize = false;

    // Places the children now.
    void Arrange();
    // The same, given the rectangle of this element; the layout pass calls it.
    void Arrange(const Rect& rect);
    // Padding, spacing and the children's sizes (preferred where controlled).
    Vec2 PreferredSize() const;

protected:
    explicit LinearLayout(bool row) : row_(row) {}
    template <class T>
    static void DescribeLinear(TypeBuilder<T>& type) {
        type.Field("padding", &LinearLayout::padding)
            .Field("spacing", &LinearLayout::spacing)
            .Field("childAlignment", &LinearLayout::childAlignment)
            .Field("controlChildSize", &LinearLayout::controlChildSize);
    }

private:
    Vec2 ChildSize(const RectLayout& child) const;

    bool row_;
};

class RowLayout : public LinearLayout {
public:
    RowLayout() : LinearLayout(true) {}
    static void Describe(TypeBuilder<RowLayout>& type) { DescribeLinear(type); }
};

class ColumnLayout : public LinearLayout {
public:
    ColumnLayout() : LinearLayout(false) {}
    static void Describe(TypeBuilder<ColumnLayout>& type) { DescribeLinear(type); }
};

// Sizes its element to its preferred size on the axes asked for, as scroll content needs.
class ContentFitter : public Component {
public:
    bool horizontal = false;
    bool vertical = true;

    static void Describe(TypeBuilder<ContentFitter>& type) {
        type.Field("horizontal", &ContentFitter::horizontal).Field("vertical", &ContentFitter::vertical);
    }
    void Fit();
};

// What an element would like for layout: a layout group's content, else its graphic's natural size,
// else its rectangle's size. `width` is offered for wrapping text.
Vec2 PreferredSizeOf(const SceneObject& object);

}  // namespace velmora
