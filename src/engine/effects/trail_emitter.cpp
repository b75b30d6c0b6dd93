/*
 * Keeps a list of places the object has passed and styles them by age into a ribbon. Advance drops
 * old points, notes where the object is and may add a point; BuildDraw then reads the list. Ages
 * are measured on a clock that sums scaled time, so a paused game does not fade the trail.
 */
#include "engine/effects/trail_emitter.h"

#include <algorithm>

#include "engine/animation/sprite_frame.h"
#include "engine/scene/scene_object.h"

namespace velmora {

void TrailEmitter::Describe(TypeBuilder<TrailEmitter>& type) {
    type.Field("time", &TrailEmitter::time_)
        .Field("minVertexDistance", &TrailEmitter::minVertexDistance_)
        .Field("startWidth", &TrailEmitter::startWidth_)
        .Field("endWidth", &TrailEmitter::endWidth_)
        .Field("startColor", &TrailEmitter::startColor_)
        .Field("endColor", &TrailEmitter::endColor_)
        .Field("emitting", &TrailEmitter::emitting_)
        .Field("texture", &TrailEmitter::texture_)
        .Field("additive", &TrailEmitter::additive_)
        .Field("renderQueue", &TrailEmitter::renderQueue_);
}

void TrailEmitter::Advance(float scaledDelta, float) {
    clock_ += std::max(0.0f, scaledDelta);
    std::erase_if(points_, [this](const Point& point) { return clock_ - point.born >= time_; });
    head_ = GetTransform().Position();
    headKnown_ = true;
    if (!emitting_) return;
    // Measured from the last kept point, so slow movement adds up: at 0.04 a step and a distance
    // of 0.1, the third step adds a point.
    if (points_.empty() || glm::distance(points_.back().position, head_) >= minVertexDistance_) {
        points_.push_back({head_, clock_});
    }
}

TrailPoint TrailEmitter::Styled(Vec3 position, double age) const {
    // An age of 1 with a time of 5 gives 0.2, so a width from 1 to 0 is 0.8 there.
    const float along = time_ > 0 ? Clamp01(static_cast<float>(age / time_)) : 1;
    TrailPoint point;
    point.position = position;
    point.width = startWidth_ + (endWidth_ - startWidth_) * along;
    point.color = Lerp(startColor_, endColor_, along);
    point.u = along;
    return point;
}

TrailDraw TrailEmitter::BuildDraw() const {
    TrailDraw draw;
    const std::optional<SpriteFrame> frame = texture_.empty() ? SpriteFrame{} : SpriteFrames::Find(texture_);
    if (!frame) return draw;
    draw.texture = frame->texture;
    draw.blend = additive_ ? Blend::Additive : Blend::Alpha;
    draw.renderQueue = renderQueue_;
    for (const Point& point : points_) draw.points.push_back(Styled(point.position, clock_ - point.born));
    // Joins the last kept point to the object, unless both are at one place.
    if (emitting_ && headKnown_ && !points_.empty() && points_.back().position != head_) {
        draw.points.push_back(Styled(head_, 0));
    }
    if (draw.points.size() < 2) draw.points.clear();
    return draw;
}

}  // namespace velmora
