#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/base/random.h"
#include "engine/scene/fields.h"

namespace velmora {

// A number picked evenly between two bounds; written as one number or [min, max].
struct FloatRange {
    float min = 0;
    float max = 0;

    float Pick(RandomStream& random) const { return random.Range(min, max); }
};

// A colour picked between two; written as one colour or {min: colour, max: colour}.
struct ColorRange {
    Color min;
    Color max;

    Color Pick(RandomStream& random) const { return Lerp(min, max, random.Value()); }
};

// Colours along 0..1, joined by straight lines; white without keys. Written as [[time, colour], ...].
struct ColorGradient {
    struct Key {
        float time = 0;
        Color color;
    };
    std::vector<Key> keys;  // by time

    Color Evaluate(float time) const;
};

template <>
struct FieldTraits<FloatRange> {
    static void Read(const DataNode& node, BindContext&, FloatRange& value);
};
template <>
struct FieldTraits<ColorRange> {
    static void Read(const DataNode& node, BindContext&, ColorRange& value);
};
template <>
struct FieldTraits<ColorGradient> {
    static void Read(const DataNode& node, BindContext&, ColorGradient& value);
};

}  // namespace velmora
