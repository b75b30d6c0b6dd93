/*
 * Draws lit meshes by instancing: entries that share a key within a run of one queue are gathered
 * into a batch and leave in one draw call. Material and transform are packed into a per-instance
 * record, the batcher collects these records, and one function uploads them and issues the draw.
 * The instance buffer is shared and refilled for each call.
 */
#include <GLES3/gl3.h>

#include <cstddef>

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/render/render_state.h"

namespace velmora {

MeshInstance LitInstance(const Mat4& model, const Material& material, float shadowStrength) {
    MeshInstance instance;
    instance.model = model;
    // The inverse transpose keeps normals square to a surface under uneven scale: a scale of 2
    // along x multiplies a normal's x by 0.5. The model must be invertible.
    instance.normalMatrix = glm::inverseTranspose(glm::mat3(model));
    const Color& c = material.color;
    instance.color = Vec4(c.r, c.g, c.b, c.a);
    instance.uvTransform = Vec4(material.textureOffset, material.textureScale);
    instance.emission =
        Vec4(material.emission.r, material.emission.g, material.emission.b, material.grey ? 1.0f : 0.0f);
    instance.shadowStrength = shadowStrength;
    return instance;
}

// The attribute pointers are recorded in the bound vertex array, so the mesh's own must be bound
// before this runs.
void BindInstanceAttributes(unsigned instanceBuffer) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    const auto stride = static_cast<GLsizei>(sizeof(MeshInstance));
    const auto attribute = [&](GLuint location, GLint size, size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
        glVertexAttribDivisor(location, 1);
    };
    for (GLuint column = 0; column < 4; ++column)
        attribute(4 + column, 4, offsetof(MeshInstance, model) + column * sizeof(Vec4));
    for (GLuint column = 0; column < 3; ++column)
        attribute(8 + column, 3, offsetof(MeshInstance, normalMatrix) + column * sizeof(glm::vec3));
    attribute(11, 4, offsetof(MeshInstance, color));
    attribute(12, 4, offsetof(MeshInstance, uvTransform));
    attribute(13, 4, offsetof(MeshInstance, emission));
    attribute(14, 1, offsetof(MeshInstance, shadowStrength));
}

void DrawMeshInstances(Renderer::State& state, const MeshSlot& mesh, const MeshInstance* instances,
                       size_t count, TextureHandle texture, bool depthOnly) {
    // Leaving on a count of 0 also keeps instances[0] below from being read. That first instance
    // sets the winding for the whole call, so a batch must not mix mirrored and unmirrored
    // transforms.
    if (mesh.indexCount == 0 || count == 0) return;
    glBindBuffer(GL_ARRAY_BUFFER, state.instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(MeshInstance)), instances,
                 GL_STREAM_DRAW);
    if (!depthOnly) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, state.TextureId(texture));
    }
    // A mirroring transform turns the winding over.
    glFrontFace(glm::determinant(instances[0].model) < 0 ? GL_CCW : GL_CW);
    glBindVertexArray(mesh.vertexArray);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT, nullptr,
                            static_cast<GLsizei>(count));
    ++state.drawCalls;
}

void DrawLitMesh(Renderer::State& state, const MeshSlot& mesh, const Mat4& model, const Material& material,
                 float shadowStrength) {
    const MeshInstance instance = LitInstance(model, material, shadowStrength);
    DrawMeshInstances(state, mesh, &instance, 1, material.texture);
}

void MeshBatcher::Clear() {
    // The batches and their storage stay for the next fill; used_ alone says how many count.
    used_ = 0;
    queueStart_ = 0;
}

void MeshBatcher::Add(const Key& key, const MeshInstance& instance) {
    // Only batches of the current run of one queue are searched, so queue order survives the
    // merging: keys A, B, A in queue 2000 and then one in 2450 give three batches, the first with
    // two instances.
    if (used_ > queueStart_ && batches_[used_ - 1].key.queue != key.queue) queueStart_ = used_;
    size_t at = queueStart_;
    while (at < used_ && !(batches_[at].key == key)) ++at;
    if (at == used_) {
        if (used_ == batches_.size()) batches_.emplace_back();
        batches_[used_].key = key;
        batches_[used_].instances.clear();
        ++used_;
    }
    batches_[at].instances.push_back(instance);
}

void MeshBatcher::Draw(Renderer::State& state, bool depthOnly) const {
    for (size_t i = 0; i < used_; ++i) {
        const Batch& batch = batches_[i];
        // A depth-only pass keeps whatever program the caller has bound.
        if (!depthOnly) {
            const int variant =
                (batch.key.texture != 0 ? kLitTextured : 0) | (state.pointLights ? kLitPointLights : 0);
            glUseProgram(state.lit[variant].id);
        }
        DrawMeshInstances(state, state.Mesh(MeshHandle{batch.key.mesh}), batch.instances.data(),
                          batch.instances.size(), TextureHandle{batch.key.texture}, depthOnly);
    }
}

}  // namespace velmora
