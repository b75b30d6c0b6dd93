/*
 * Draws a list's canvas sequence: quads gathered into batches, with meshes between them where the
 * sequence puts them. The quads are first planned into batches, then uploaded in one go, then
 * drawn stretch by stretch as the meshes come up. Planning must come before the upload, because
 * each vertex carries the texture slot its quad was given. Quads are drawn without a depth test; a
 * mesh switches on depth, culling and scissor for itself and switches them off again.
 */
#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/render_state.h"

namespace velmora {
namespace {

// Every quad takes two triangles of one shared pattern, so the indices are written once and grow.
void EnsureQuadIndices(Renderer::State& state, size_t quads) {
    if (quads <= state.canvasIndexQuads) return;
    // Grows at least twofold, so a slowly rising count does not rebuild the buffer each time: with
    // room for 100 quads, a call for 101 makes room for 200.
    const size_t count = std::max(quads, state.canvasIndexQuads * 2);
    std::vector<uint32_t> indices;
    indices.reserve(count * 6);
    for (uint32_t q = 0; q < count; ++q) {
        const uint32_t b = q * 4;
        indices.insert(indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    }
    // The index buffer binding belongs to the vertex array, so the array must be bound for the
    // data to land in its buffer.
    glBindVertexArray(state.canvasArray);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    state.canvasIndexQuads = count;
}

// A quad whose every corner is fully transparent leaves the frame as it was, whatever its blending;
// a full-screen one that only catches touches would otherwise cost a screen of blending.
bool Unseen(const Quad& quad) {
    return std::ranges::all_of(quad.colors, [](const Color& c) { return Pack(c).a == 0; });
}

// Splits quads [first, last) into batches that keep their order, each batch binding several
// textures, and notes each quad's place among its batch's textures. Unseen quads join no batch.
void PlanQuads(Renderer::State& state, const std::vector<Quad>& quads, size_t first, size_t last) {
    auto& batches = state.quadBatches;
    // Stays set until the range has its first batch, so that a quad never joins the last batch of
    // the range before, which ended at a mesh.
    bool fresh = true;
    for (size_t i = first; i < last; ++i) {
        state.quadSlots[i] = 0;
        if (Unseen(quads[i])) continue;
        const unsigned texture = state.TextureId(quads[i].texture);
        QuadBatch* batch = fresh ? nullptr : &batches.back();
        int slot = -1;
        // Quads with textures A, B, A and one blend share a batch and get slots 0, 1, 0. A change
        // of blend, or a new texture when the slots are full, opens another batch.
        if (batch && batch->blend == quads[i].blend) {
            const auto end = batch->textures.begin() + batch->textureCount;
            const auto found = std::find(batch->textures.begin(), end, texture);
            if (found != end) {
                slot = static_cast<int>(found - batch->textures.begin());
            } else if (batch->textureCount < kCanvasTextureSlots) {
                slot = batch->textureCount++;
                batch->textures[slot] = texture;
            }
        }
        if (slot < 0) {
            batch = &batches.emplace_back();
            batch->first = i;
            batch->blend = quads[i].blend;
            batch->textures[0] = texture;
            batch->textureCount = 1;
            slot = 0;
        }
        // Skipped quads between two visible ones fall inside the range; those after the last
        // visible one are left out.
        batch->last = i + 1;
        state.quadSlots[i] = static_cast<float>(slot);
        fresh = false;
    }
}

void UploadQuads(Renderer::State& state, const std::vector<Quad>& quads) {
    auto& vertices = state.canvasScratch;
    vertices.clear();
    vertices.reserve(quads.size() * 4);
    for (size_t n = 0; n < quads.size(); ++n) {
        const Quad& q = quads[n];
        const float u0 = q.uv.x, u1 = q.uv.x + q.uv.width, v0 = q.uv.y, v1 = q.uv.y + q.uv.height;
        // v grows downwards in the image while the corners start at the bottom left, so the lower
        // corners take v1.
        const Vec2 uvs[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
        const float grey = q.grey ? 1.0f : 0.0f;
        // An unseen quad inside a batch's range shrinks to a point, which covers no pixel.
        const bool unseen = Unseen(q);
        for (int i = 0; i < 4; ++i) {
            const Vec2 corner = unseen ? q.corners[0] : q.corners[i];
            vertices.push_back({corner, uvs[i], Pack(q.colors[i]), q.clip, grey, state.quadSlots[n]});
        }
    }
    glBindVertexArray(state.canvasArray);
    EnsureQuadIndices(state, quads.size());
    glBindBuffer(GL_ARRAY_BUFFER, state.canvasVertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(CanvasVertex)),
                 vertices.data(), GL_STREAM_DRAW);
}

// Draws the planned batches from `next` on that start before quad `last`.
void DrawQuads(Renderer::State& state, size_t& next, size_t last) {
    const auto& batches = state.quadBatches;
    if (next >= batches.size() || batches[next].first >= last) return;
    glBindVertexArray(state.canvasArray);
    for (; next < batches.size() && batches[next].first < last; ++next) {
        const QuadBatch& batch = batches[next];
        // Picks the smallest n with 2^n at least the texture count: 1 gives 0, 2 gives 1, 3 and 4
        // give 2.
        int program = 0;
        while ((1 << program) < batch.textureCount) ++program;
        glUseProgram(state.canvas[program].id);
        SetBlend(batch.blend);
        for (int unit = 0; unit < batch.textureCount; ++unit) {
            glActiveTexture(GL_TEXTURE0 + unit);
            glBindTexture(GL_TEXTURE_2D, batch.textures[unit]);
        }
        // Six indices a quad: a batch over quads 3 and 4 draws 12 indices from index 18 on, which
        // is byte 72.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>((batch.last - batch.first) * 6), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(batch.first * 6 * sizeof(uint32_t)));
        ++state.drawCalls;
    }
    glActiveTexture(GL_TEXTURE0);
}

void DrawCanvasMesh(Renderer::State& state, const CanvasMesh& item) {
    const MeshSlot& mesh = state.Mesh(item.mesh);
    const Rect visible = Intersect(item.rect, item.clip);
    if (visible.width <= 0 || visible.height <= 0 || item.rect.width <= 0 || item.rect.height <= 0) return;
    // The viewport takes the whole rect and the scissor only the visible part, so a clip crops the
    // mesh instead of squeezing it.
    glViewport(static_cast<GLint>(std::lround(item.rect.x)), static_cast<GLint>(std::lround(item.rect.y)),
               static_cast<GLsizei>(std::lround(item.rect.width)),
               static_cast<GLsizei>(std::lround(item.rect.height)));
    // Rounds to the pixels whose centres lie inside: an edge at 2.5 starts at pixel 2, one at 2.6
    // at pixel 3. The far edges round the same way but are exclusive, so neighbouring clips share
    // no pixel.
    const auto x0 = static_cast<GLint>(std::ceil(visible.x - 0.5f));
    const auto y0 = static_cast<GLint>(std::ceil(visible.y - 0.5f));
    const auto x1 = static_cast<GLint>(std::ceil(visible.x + visible.width - 0.5f));
    const auto y1 = static_cast<GLint>(std::ceil(visible.y + visible.height - 0.5f));
    glEnable(GL_SCISSOR_TEST);
    glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
    glEnable(GL_DEPTH_TEST);
    glDepthMask(item.material.transparent ? GL_FALSE : GL_TRUE);
    glEnable(GL_CULL_FACE);
    if (item.material.transparent) {
        SetBlend(Blend::Alpha);
    } else {
        glDisable(GL_BLEND);
    }

    const LitProgram& p = state.lit[kLitFull];
    glUseProgram(p.id);
    glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, glm::value_ptr(item.viewProjection));
    // The tiny offset keeps a zero direction from normalising to NaN; it then counts as light
    // along +z.
    const Vec3 toLight = -glm::normalize(item.light.direction + Vec3(0, 0, 1e-9f));
    glUniform3fv(p.lightDirection, 1, glm::value_ptr(toLight));
    const float k = item.light.intensity;
    glUniform3f(p.lightColor, item.light.color.r * k, item.light.color.g * k, item.light.color.b * k);
    glUniform3f(p.ambient, item.ambient.r, item.ambient.g, item.ambient.b);
    // Only the mesh's own directional light and ambient count here: no point lights, and a shadow
    // strength of 0 below.
    glUniform1i(p.pointCount, 0);
    // The eye sits on the near plane's centre; for a flat projection that is near enough.
    const Vec4 eye = glm::inverse(item.viewProjection) * Vec4(0, 0, -1, 1);
    const Vec3 eyePosition = std::abs(eye.w) > 1e-12f ? Vec3(eye) / eye.w : Vec3(0);
    glUniform3fv(p.cameraPosition, 1, glm::value_ptr(eyePosition));
    DrawLitMesh(state, mesh, item.transform, item.material, 0);

    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    const PixelSize size = state.options.size;
    glViewport(0, 0, size.width, size.height);
}

}  // namespace

void Renderer::State::DrawCanvas(const DrawList& list) {
    const auto& quads = list.Quads();
    const auto& meshes = list.CanvasMeshes();
    const auto& before = list.QuadsBeforeMesh();
    if (quads.empty() && meshes.empty()) return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    // A batch never reaches across a mesh, which is drawn between the quads around it.
    quadBatches.clear();
    quadSlots.resize(quads.size());
    size_t planned = 0;
    // The counts never fall, as each mesh notes how many quads were added before it. Counts of 2,
    // 2 and 4 with 5 quads give the ranges [0, 2), [2, 4) and [4, 5); the repeated 2 adds none.
    for (const size_t end : before) {
        if (end <= planned) continue;
        PlanQuads(*this, quads, planned, end);
        planned = end;
    }
    PlanQuads(*this, quads, planned, quads.size());
    if (!quads.empty()) UploadQuads(*this, quads);
    // Uniforms belong to a program, so each one needs the screen size, whichever the batches end
    // up using.
    for (const CanvasProgram& program : canvas) {
        glUseProgram(program.id);
        glUniform2f(program.screenSize, static_cast<float>(options.size.width),
                    static_cast<float>(options.size.height));
    }

    size_t next = 0, nextBatch = 0;
    bool depthFresh = false;
    for (size_t i = 0; i < meshes.size(); ++i) {
        if (before[i] > next) {
            DrawQuads(*this, nextBatch, before[i]);
            next = before[i];
            depthFresh = false;
        }
        if (!depthFresh) {
            // A transparent mesh leaves depth writes off, and glClear obeys the mask, so writes
            // must go on first.
            glDepthMask(GL_TRUE);
            glClear(GL_DEPTH_BUFFER_BIT);
            depthFresh = true;
        }
        DrawCanvasMesh(*this, meshes[i]);
    }
    DrawQuads(*this, nextBatch, quads.size());
    glDisable(GL_BLEND);
}

}  // namespace velmora
