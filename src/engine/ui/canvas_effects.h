#pragma once

#include "engine/ui/graphics.h"

namespace velmora {

// Draws the skeleton player of its object at its place in the canvas order.
class CanvasSkeleton final : public Graphic {
public:
    CanvasSkeleton() { raycastTarget = false; }
    void Draw(const Rect& rect, float pixelsPerUnit, GraphicOutput& out) const override;
    static void Describe(TypeBuilder<CanvasSkeleton>& type) { DescribeGraphic(type); }
};

// Draws the particle emitter of its object at its place in the canvas order, as flat quads. Emitters
// below a canvas are drawn only this way.
class CanvasParticles final : public Graphic {
public:
    CanvasParticles() { raycastTarget = false; }
    void Draw(const Rect& rect, float pixelsPerUnit, GraphicOutput& out) const override;
    static void Describe(TypeBuilder<CanvasParticles>& type) { DescribeGraphic(type); }
};

}  // namespace velmora
