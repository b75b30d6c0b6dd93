#pragma once

#include <string>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace velmora {

// Leaves a ribbon behind its object: a point each time the object has moved `minVertexDistance` from
// the last one, kept for `time` scaled seconds. Width and colour run from the start values at the
// object to the end values at a point's last moment. Template fields: `time`, `minVertexDistance`,
// `startWidth`, `endWidth`, `startColor`, `endColor`, `emitting`, `texture`, `additive`, `renderQueue`.
class TrailEmitter : public Component {
public:
    struct Point {
        Vec3 position;    // world
        double born = 0;  // on the trail's own clock
    };

    static void Describe(TypeBuilder<TrailEmitter>& type);

    float Time() const { return time_; }
    void SetTime(float seconds) { time_ = seconds; }
    float StartWidth() const { return startWidth_; }
    void SetStartWidth(float width) { startWidth_ = width; }
    float EndWidth() const { return endWidth_; }
    void SetEndWidth(float width) { endWidth_ = width; }
    void SetColors(Color start, Color end) {
        startColor_ = start;
        endColor_ = end;
    }
    float MinVertexDistance() const { return minVertexDistance_; }
    void SetMinVertexDistance(float distance) { minVertexDistance_ = distance; }
    // While false no point is added; those there fade as usual.
    bool Emitting() const { return emitting_; }
    void SetEmitting(bool emitting) { emitting_ = emitting; }
    // Forgets every point, so that a moved object leaves no streak behind.
    void Clear() { points_.clear(); }
    const std::vector<Point>& Points() const { return points_; }

    // The animation phase's work.
    void Advance(float scaledDelta, float unscaledDelta);
    // Oldest point first, then the object itself while emitting; empty when fewer than two.
    TrailDraw BuildDraw() const;

private:
    TrailPoint Styled(Vec3 position, double age) const;

    float time_ = 5;
    float minVertexDistance_ = 0.1f;
    float startWidth_ = 1;
    float endWidth_ = 0;
    Color startColor_;
    Color endColor_;
    bool emitting_ = true;
    std::string texture_;
    bool additive_ = false;
    int renderQueue_ = 3000;

    std::vector<Point> points_;
    Vec3 head_{0, 0, 0};
    bool headKnown_ = false;
    double clock_ = 0;
};

}  // namespace velmora
