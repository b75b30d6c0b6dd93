/*
 * Turns a clip's data node into an `AnimationClip`. Curve entries become bindings with their
 * curves read by `ReadCurve`, events are put in time order, and the length is settled last because
 * its default comes from the keys read before it.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <cmath>

namespace velmora {

AnimationClip ReadAnimationClip(const DataNode& node) {
    if (!node.IsMap()) node.Fail("expected a clip");
    node.AllowOnly({"name", "length", "wrap", "curves", "events"});
    AnimationClip clip;
    clip.name = node.At("name").AsText();
    if (const DataNode* wrap = node.Find("wrap")) clip.wrap = ReadWrapMode(*wrap);
    float lastKey = 0;
    if (const DataNode* curves = node.Find("curves")) {
        for (const DataNode& entry : curves->Items()) {
            entry.AllowOnly({"path", "property", "keys", "preWrap", "postWrap", "wrap"});
            ClipBinding binding;
            if (const DataNode* path = entry.Find("path")) binding.path = path->AsText();
            binding.property = entry.At("property").AsText();
            // `ReadCurve` refuses keys it doesn't know, so the two that belong to the binding are
            // taken out of a copy first.
            DataNode curveNode = entry;
            curveNode.Erase("path");
            curveNode.Erase("property");
            binding.curve = ReadCurve(curveNode);
            binding.where = entry.At("property").Where();
            lastKey = std::max(lastKey, binding.curve.EndTime());
            clip.bindings.push_back(std::move(binding));
        }
    }
    if (const DataNode* events = node.Find("events")) {
        for (const DataNode& entry : events->Items()) {
            entry.AllowOnly({"time", "name"});
            clip.events.push_back({entry.At("time").AsFloat(), entry.At("name").AsText()});
            if (!(clip.events.back().time >= 0)) entry.Fail("an event's time must not be negative");
        }
    }
    // Stable, so events that share a time keep their order from the file.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    // Events don't count here: keys ending at 0.5 with an event at 0.8 give 0.5 unless `length` is
    // given.
    clip.length = lastKey;
    if (const DataNode* length = node.Find("length")) {
        clip.length = length->AsFloat();
        // The negated comparison also catches NaN; 0 passes.
        if (!(clip.length >= 0) || !std::isfinite(clip.length)) length->Fail("a length must be 0 or more");
    }
    return clip;
}

}  // namespace velmora
