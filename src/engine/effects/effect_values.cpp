/*
 * Reads ranges and gradients from template data and works out a gradient's colour at a time. The
 * gradient reader sorts its keys, and Evaluate depends on that order for its binary search. Keys
 * put in by other code must be sorted too.
 */
#include "engine/effects/effect_values.h"

#include <algorithm>

namespace velmora {

Color ColorGradient::Evaluate(float time) const {
    if (keys.empty()) return {};
    // The negated test also catches NaN, so the search below only sees a time strictly between the
    // first and last keys, where next has a key before it.
    if (!(time > keys.front().time)) return keys.front().color;
    if (time >= keys.back().time) return keys.back().color;
    // With keys at 0, 0.5 and 1, a time of 0.75 picks 0.5 and 1 and blends them half and half.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Key& key) { return t < key.time; });
    const Key& a = *(next - 1);
    const Key& b = *next;
    return b.time > a.time ? Lerp(a.color, b.color, (time - a.time) / (b.time - a.time)) : b.color;
}

void FieldTraits<FloatRange>::Read(const DataNode& node, BindContext&, FloatRange& value) {
    if (node.IsList()) {
        if (node.Items().size() != 2) node.Fail("a range is one number or [min, max]");
        value = {node.Items()[0].AsFloat(), node.Items()[1].AsFloat()};
    } else {
        value.min = value.max = node.AsFloat();
    }
    if (value.max < value.min) node.Fail("a range's max is below its min");
}

void FieldTraits<ColorRange>::Read(const DataNode& node, BindContext&, ColorRange& value) {
    if (node.IsMap()) {
        node.AllowOnly({"min", "max"});
        value = {node.At("min").AsColor(), node.At("max").AsColor()};
    } else {
        value.min = value.max = node.AsColor();
    }
}

void FieldTraits<ColorGradient>::Read(const DataNode& node, BindContext&, ColorGradient& value) {
    value.keys.clear();
    if (node.IsEmpty()) return;
    if (!node.IsList()) node.Fail("a gradient is a list of [time, colour]");
    for (const DataNode& key : node.Items()) {
        if (!key.IsList() || key.Items().size() != 2) key.Fail("a gradient key is [time, colour]");
        value.keys.push_back({key.Items()[0].AsFloat(), key.Items()[1].AsColor()});
    }
    // Stable, so keys at one time keep their written order and make a hard colour step there.
    std::stable_sort(
        value.keys.begin(), value.keys.end(),
        [](const ColorGradient::Key& a, const ColorGradient::Key& b) { return a.time < b.time; });
}

}  // namespace velmora
