/*
 * Reads keyframe curves and evaluates them at a time. `ReadCurve` builds a `Curve` from a number,
 * a list or a map, and the constructor sorts its keys. `Evaluate` first folds a time outside the
 * keys back into their range, where the wrap mode asks for it, and `Segment` then interpolates
 * between the two neighbouring keys.
 */
#include "engine/animation/curve.h"

#include <algorithm>
#include <cmath>

namespace velmora {

WrapMode ReadWrapMode(const DataNode& node) {
    const std::string& text = node.AsText();
    if (text == "clamp" || text == "once") return WrapMode::Clamp;
    if (text == "loop") return WrapMode::Loop;
    if (text == "pingPong") return WrapMode::PingPong;
    node.Fail("expected clamp, once, loop or pingPong");
}

// With length 1, Loop takes 2.5 to 0.5, while PingPong takes 1.25 to 0.75, already on its way
// back. A length of 0 or less, or NaN, gives 0, which also keeps `fmod` from dividing by zero.
float WrapTime(float time, float length, WrapMode mode) {
    if (!(length > 0)) return 0;
    switch (mode) {
        case WrapMode::Clamp:
            return std::clamp(time, 0.0f, length);
        case WrapMode::Loop: {
            const float wrapped = std::fmod(time, length);
            // `fmod` keeps the sign of the time, so -0.25 with length 1 stays -0.25 and needs one
            // length added to become 0.75.
            return wrapped < 0 ? wrapped + length : wrapped;
        }
        case WrapMode::PingPong: {
            float wrapped = std::fmod(time, 2 * length);
            if (wrapped < 0) wrapped += 2 * length;
            return wrapped <= length ? wrapped : 2 * length - wrapped;
        }
    }
    return 0;
}

Curve::Curve(std::vector<Keyframe> keys, WrapMode preWrap, WrapMode postWrap)
    : keys_(std::move(keys)), preWrap_(preWrap), postWrap_(postWrap) {
    // `Segment` searches by time and needs this order. Keys that share a time keep their given
    // order, which makes a jump in value possible.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

Curve Curve::Linear(float length, float from, float to) {
    if (!(length > 0)) return Constant(to);
    // With both tangents equal to the slope, the cubic in `Segment` becomes a straight line.
    const float slope = (to - from) / length;
    return Curve({{0, from, slope, slope}, {length, to, slope, slope}});
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    // NaN would pass both end checks in `Segment`, and its search would then find no next key to
    // read.
    if (std::isnan(time)) time = 0;
    const float start = keys_.front().time;
    const float span = keys_.back().time - start;
    // Times are folded relative to the first key, since a curve need not start at 0. A time
    // exactly on the last key isn't folded, so a looping curve still reaches its last value there.
    // With a single key the span is 0 and its value results.
    if (time < start && preWrap_ != WrapMode::Clamp) {
        time = start + WrapTime(time - start, span, preWrap_);
    } else if (time > keys_.back().time && postWrap_ != WrapMode::Clamp) {
        time = start + WrapTime(time - start, span, postWrap_);
    }
    return Segment(time);
}

float Curve::Segment(float time) const {
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The checks above leave a time strictly inside the keys, so `next` is neither the first key
    // nor the end. Where two keys share that time, the later one starts the segment.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float length = b.time - a.time;
    if (!(length > 0)) return b.value;
    const float s = (time - a.time) / length;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Tangents are slopes per second while `s` runs from 0 to 1, hence the factor `length`. With
    // flat tangents, from 0 at time 0 to 10 at time 2, time 0.5 gives s = 0.25 and a value of
    // 1.5625.
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * length * a.outTangent +
           (-2 * s3 + 3 * s2) * b.value + (s3 - s2) * length * b.inTangent;
}

namespace {

Keyframe ReadKey(const DataNode& node) {
    Keyframe key;
    if (node.IsList()) {
        const auto& items = node.Items();
        if (items.size() != 2 && items.size() != 4)
            node.Fail("a key is [time, value] or [time, value, in, out]");
        key.time = items[0].AsFloat();
        key.value = items[1].AsFloat();
        if (items.size() == 4) {
            key.inTangent = items[2].AsFloat();
            key.outTangent = items[3].AsFloat();
        }
        return key;
    }
    if (!node.IsMap()) node.Fail("expected a key");
    node.AllowOnly({"time", "value", "in", "out", "tangent"});
    key.time = node.At("time").AsFloat();
    key.value = node.At("value").AsFloat();
    // `tangent` is read first so that `in` or `out` can override one side: `tangent: 2, out: 0`
    // arrives at slope 2 and leaves flat.
    if (const DataNode* both = node.Find("tangent")) key.inTangent = key.outTangent = both->AsFloat();
    if (const DataNode* in = node.Find("in")) key.inTangent = in->AsFloat();
    if (const DataNode* out = node.Find("out")) key.outTangent = out->AsFloat();
    return key;
}

}  // namespace

Curve ReadCurve(const DataNode& node) {
    if (node.IsEmpty()) return {};
    if (node.IsScalar()) return Curve::Constant(node.AsFloat());
    const DataNode* keyList = &node;
    WrapMode pre = WrapMode::Clamp;
    WrapMode post = WrapMode::Clamp;
    if (node.IsMap()) {
        node.AllowOnly({"keys", "preWrap", "postWrap", "wrap"});
        keyList = &node.At("keys");
        // `wrap` sets both sides first, and `preWrap` or `postWrap` then replaces its own.
        if (const DataNode* wrap = node.Find("wrap")) pre = post = ReadWrapMode(*wrap);
        if (const DataNode* wrap = node.Find("preWrap")) pre = ReadWrapMode(*wrap);
        if (const DataNode* wrap = node.Find("postWrap")) post = ReadWrapMode(*wrap);
    }
    if (!keyList->IsList()) keyList->Fail("expected a list of keys");
    std::vector<Keyframe> keys;
    for (const DataNode& item : keyList->Items()) {
        keys.push_back(ReadKey(item));
        // Checked before the constructor sorts, since NaN has no place in an order by time.
        if (!std::isfinite(keys.back().time) || !std::isfinite(keys.back().value))
            item.Fail("a key must be finite");
    }
    return Curve(std::move(keys), pre, post);
}

}  // namespace velmora
