/*
 * Turns what a skeleton player or particle emitter shows in the world into quads in the canvas
 * element's own space. Each `Draw` looks up its source on the same object, adds nothing when there
 * is none, and multiplies the source's colours by `color` and `tint`.
 */
#include "engine/ui/canvas_effects.h"

#include <cmath>

#include "engine/animation/skeleton_player.h"
#include "engine/effects/particle_emitter.h"
#include "engine/scene/scene_object.h"

namespace velmora {
namespace {

// Canvas drawing works in the element's own space; these systems draw in the world's.
Vec2 ToLocal(const Transform& transform, Vec3 world) {
    return Vec2(transform.InverseTransformPoint(world));
}

}  // namespace

void CanvasSkeleton::Draw(const Rect&, float, GraphicOutput& out) const {
    const auto* player = Object().GetComponent<SkeletonPlayer>();
    if (!player) return;
    // Quads already in `out` keep their corners and colours; the loop below starts after them.
    const size_t first = out.quads.size();
    player->AppendQuads(out.quads);
    const Transform& transform = GetTransform();
    for (size_t i = first; i < out.quads.size(); ++i) {
        Quad& quad = out.quads[i];
        // Corners are flat, so the element's own world z fills in the depth the inverse transform
        // needs.
        for (Vec2& corner : quad.corners) corner = ToLocal(transform, Vec3(corner, transform.Position().z));
        for (Color& shade : quad.colors) shade = shade * color * tint;
    }
}

void CanvasParticles::Draw(const Rect&, float, GraphicOutput& out) const {
    const auto* emitter = Object().GetComponent<ParticleEmitter>();
    if (!emitter) return;
    const ParticleDraw draw = emitter->BuildDraw();
    const Transform& transform = GetTransform();
    for (const Billboard& particle : draw.billboards) {
        const Vec2 center = ToLocal(transform, particle.center);
        const float turn = particle.rotation * kRadiansPerDegree;
        // Half the quad's width and height, turned counter-clockwise (y up): at 90 degrees
        // `across` is (0, width / 2) and `up` is (-height / 2, 0).
        const Vec2 across = Vec2(std::cos(turn), std::sin(turn)) * (particle.size.x * 0.5f);
        const Vec2 up = Vec2(-std::sin(turn), std::cos(turn)) * (particle.size.y * 0.5f);
        Quad quad;
        quad.corners = {center - across - up, center + across - up, center + across + up,
                        center - across + up};
        quad.uv = particle.uv;
        quad.colors.fill(particle.color * color * tint);
        quad.texture = draw.texture;
        quad.blend = draw.blend;
        out.quads.push_back(quad);
    }
}

}  // namespace velmora
