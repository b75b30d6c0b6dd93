/*
 * Fills and empties the record of what a frame shows, and works out the matrix through which the
 * camera views it. Canvas quads and meshes are kept in separate lists, tied together by a count
 * stored for each mesh.
 */
#include "engine/render/draw_list.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_inverse.hpp>

namespace velmora {

Mat4 ViewProjection(const Camera& camera, float aspect) {
    const Mat4 view = glm::inverse(Compose(camera.position, camera.rotation, Vec3(1)));
    return glm::perspectiveLH_NO(camera.fieldOfView * kRadiansPerDegree, aspect, camera.nearPlane,
                                 camera.farPlane) *
           view;
}

Quad Quad::FromRect(const Rect& rect, Color color, TextureHandle texture, Rect uv) {
    Quad quad;
    quad.corners = {rect.Min(), Vec2(rect.x + rect.width, rect.y), rect.Max(),
                    Vec2(rect.x, rect.y + rect.height)};
    quad.uv = uv;
    quad.colors = {color, color, color, color};
    quad.texture = texture;
    return quad;
}

void DrawList::AddQuad(const Quad& quad) {
    quads_.push_back(quad);
}

void DrawList::AddCanvasMesh(const CanvasMesh& mesh) {
    canvasMeshes_.push_back(mesh);
    // Two quads, a mesh, a quad and a mesh leave the counts 2 and 3, which is all that keeps the
    // shared order.
    quadsBeforeMesh_.push_back(quads_.size());
}

void DrawList::Clear() {
    meshes.clear();
    particles.clear();
    trails.clear();
    pointLights.clear();
    quads_.clear();
    canvasMeshes_.clear();
    quadsBeforeMesh_.clear();
}

}  // namespace velmora
