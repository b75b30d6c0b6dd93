#pragma once

#include <vector>

#include "engine/base/data_node.h"
#include "engine/scene/fields.h"

namespace velmora {

// What a curve, clip or track does past its last key: hold the ends, start over, or run back.
enum class WrapMode { Clamp, Loop, PingPong };

// Reads "clamp", "once", "loop" or "pingPong".
WrapMode ReadWrapMode(const DataNode& node);
// A time of an unbounded run brought into 0..length as `mode` asks.
float WrapTime(float time, float length, WrapMode mode);

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;  // slopes, value per second
    float outTangent = 0;
};

// Keys joined by cubic Hermite segments, each with the out-slope of its start and the in-slope of its
// end. Before the first key and after the last, `preWrap` and `postWrap` decide.
class Curve {
public:
    Curve() = default;
    // Keys are sorted by time.
    explicit Curve(std::vector<Keyframe> keys, WrapMode preWrap = WrapMode::Clamp,
                   WrapMode postWrap = WrapMode::Clamp);
    // A straight line from (0, from) to (length, to).
    static Curve Linear(float length, float from, float to);
    static Curve Constant(float value) { return Curve({{0, value, 0, 0}}); }

    // 0 for a curve without keys.
    float Evaluate(float time) const;
    const std::vector<Keyframe>& Keys() const { return keys_; }
    bool Empty() const { return keys_.empty(); }
    float StartTime() const { return keys_.empty() ? 0 : keys_.front().time; }
    float EndTime() const { return keys_.empty() ? 0 : keys_.back().time; }

private:
    float Segment(float time) const;

    std::vector<Keyframe> keys_;
    WrapMode preWrap_ = WrapMode::Clamp;
    WrapMode postWrap_ = WrapMode::Clamp;
};

// A number stands for a constant. A list is the keys; a map has `keys` and optional `preWrap`,
// `postWrap` (or `wrap` for both). A key is [time, value], [time, value, in, out] or a map of
// `time`, `value`, `in`, `out` (or `tangent` for both).
Curve ReadCurve(const DataNode& node);

template <>
struct FieldTraits<Curve> {
    static void Read(const DataNode& node, BindContext&, Curve& value) { value = ReadCurve(node); }
};

}  // namespace velmora
