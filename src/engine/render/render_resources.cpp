/*
 * Creates, changes and destroys textures and meshes, and holds the helpers for colours, blending
 * and sampling that the renderer's sources share. A handle is a slot's index plus one;
 * State::Texture and State::Mesh turn it back into a slot and throw when it is dead. Slots are
 * appended and never reused, so an old handle cannot come to name a newer object. Changing a
 * resource sets resourcesChanged, which makes the next Render draw again.
 */
#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string_view>

#include "engine/render/render_state.h"

namespace velmora {

namespace {

void CheckBitmap(const Bitmap& bitmap, std::string_view what) {
    // The size_t factor comes first so that the product is not computed in int. A 2x3 bitmap must
    // hold exactly 24 bytes.
    if (bitmap.width <= 0 || bitmap.height <= 0 ||
        bitmap.pixels.size() != size_t{4} * bitmap.width * bitmap.height) {
        throw std::invalid_argument(fmt::format("Renderer::{}: a {}x{} bitmap with {} bytes is not an image",
                                                what, bitmap.width, bitmap.height, bitmap.pixels.size()));
    }
}

}  // namespace

PackedColor Pack(const Color& color) {
    // Values outside 0 to 1 are clamped and the rest rounded to the nearest byte: 0.5 gives 127.5
    // and so 128, 2.0 gives 255.
    const auto byte = [](float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

void SetBlend(Blend blend) {
    glEnable(GL_BLEND);
    if (blend == Blend::Additive) {
        // Adds the colour weighted by its alpha and leaves the target's alpha as it was.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    } else {
        // Alpha has its own source factor so that an opaque target stays opaque: 0.5 over 1 gives
        // 0.5 + 1 * 0.5 = 1, where the colour's factor would give 0.25 + 0.5 = 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

const TextureSlot& Renderer::State::Texture(TextureHandle handle) const {
    // Zero and out-of-range ids are ruled out before the slot is looked at. The returned reference
    // points into a vector, so the next CreateTexture can invalidate it.
    if (handle.id == 0 || handle.id > textures.size() || textures[handle.id - 1].id == 0) {
        throw std::invalid_argument(fmt::format("Renderer: texture {} is not alive", handle.id));
    }
    return textures[handle.id - 1];
}

const MeshSlot& Renderer::State::Mesh(MeshHandle handle) const {
    if (handle.id == 0 || handle.id > meshes.size() || meshes[handle.id - 1].vertexArray == 0) {
        throw std::invalid_argument(fmt::format("Renderer: mesh {} is not alive", handle.id));
    }
    return meshes[handle.id - 1];
}

unsigned Renderer::State::TextureId(TextureHandle handle) const {
    return handle ? Texture(handle).id : whiteTexture;
}

// Acts on the texture bound in the active unit. Without mipmaps the minifying filter must not be a
// mipmap one, as the device's default is, or a larger texture with just level 0 would be
// incomplete.
void SetSampling(const TextureOptions& options) {
    const GLint wrap = options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    const GLint magnify = options.smooth ? GL_LINEAR : GL_NEAREST;
    const GLint minify =
        options.mipmaps ? (options.smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST) : magnify;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
}

TextureHandle Renderer::CreateTexture(const Bitmap& bitmap, const TextureOptions& options) {
    // Set before the checks, so even a call that throws makes the next Render draw.
    state_->resourcesChanged = true;
    CheckBitmap(bitmap, "CreateTexture");
    TextureSlot slot{.options = options};
    glGenTextures(1, &slot.id);
    state_->textures.push_back(slot);
    const TextureHandle handle{static_cast<uint32_t>(state_->textures.size())};
    UpdateTexture(handle, bitmap);
    return handle;
}

void Renderer::UpdateTexture(TextureHandle texture, const Bitmap& bitmap) {
    state_->resourcesChanged = true;
    CheckBitmap(bitmap, "UpdateTexture");
    state_->Texture(texture);  // throws when it is dead
    TextureSlot& slot = state_->textures[texture.id - 1];
    glBindTexture(GL_TEXTURE_2D, slot.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // This allocates the storage anew, so the size may differ from before. The mipmaps are then
    // rebuilt from the new level 0, and slot.size follows because UpdateTextureRegion measures
    // against it.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
    SetSampling(slot.options);
    if (slot.options.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    slot.size = {bitmap.width, bitmap.height};
}

void Renderer::UpdateTextureRegion(TextureHandle texture, int x, int y, const Bitmap& bitmap) {
    state_->resourcesChanged = true;
    CheckBitmap(bitmap, "UpdateTextureRegion");
    const TextureSlot& slot = state_->Texture(texture);
    // Subtracting on the right avoids overflow in x + width. For a 16 wide bitmap in a 64 wide
    // texture x may reach 48; a bitmap wider than the texture makes the limit negative, so x = 0
    // fails too.
    if (x < 0 || y < 0 || x > slot.size.width - bitmap.width || y > slot.size.height - bitmap.height) {
        throw std::invalid_argument(
            fmt::format("Renderer::UpdateTextureRegion: {}x{} at ({}, {}) leaves the {}x{} texture",
                        bitmap.width, bitmap.height, x, y, slot.size.width, slot.size.height));
    }
    glBindTexture(GL_TEXTURE_2D, slot.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
    if (slot.options.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

PixelSize Renderer::TextureSize(TextureHandle texture) const {
    return state_->Texture(texture).size;
}

void Renderer::DestroyTexture(TextureHandle texture) {
    state_->resourcesChanged = true;
    state_->Texture(texture);
    TextureSlot& slot = state_->textures[texture.id - 1];
    glDeleteTextures(1, &slot.id);
    // The zero id marks the slot as dead, as a zero vertexArray does for a mesh.
    slot = {};
}

MeshHandle Renderer::CreateMesh(const MeshData& data) {
    state_->resourcesChanged = true;
    if (data.indices.size() % 3 != 0) {
        throw std::invalid_argument(
            fmt::format("Renderer::CreateMesh: {} indices do not make whole triangles", data.indices.size()));
    }
    // The device need not report an index past the vertex buffer, so it is stopped here. A mesh
    // without vertices passes when it has no indices either.
    for (const uint16_t index : data.indices) {
        if (index >= data.vertices.size()) {
            throw std::invalid_argument(fmt::format("Renderer::CreateMesh: index {} is past the {} vertices",
                                                    index, data.vertices.size()));
        }
    }
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Vec2 uv;
        PackedColor color;
    };
    std::vector<Vertex> vertices;
    vertices.reserve(data.vertices.size());
    for (const MeshVertex& v : data.vertices) vertices.push_back({v.position, v.normal, v.uv, Pack(v.color)});

    MeshSlot slot;
    slot.indexCount = static_cast<int>(data.indices.size());
    slot.bounds = data.vertices.empty() ? Bounds{} : data.CalculateBounds();
    glGenVertexArrays(1, &slot.vertexArray);
    glGenBuffers(1, &slot.vertexBuffer);
    glGenBuffers(1, &slot.indexBuffer);
    glBindVertexArray(slot.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, slot.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, slot.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint16_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    BindInstanceAttributes(state_->instanceBuffer);
    // Setting up the instance attributes needs the instance buffer bound, so the mesh's own buffer
    // is bound again before locations 0 to 3 are pointed at it.
    glBindBuffer(GL_ARRAY_BUFFER, slot.vertexBuffer);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
    // Unbound so that a later element buffer binding does not replace this mesh's indices in its
    // array.
    glBindVertexArray(0);
    state_->meshes.push_back(slot);
    return MeshHandle{static_cast<uint32_t>(state_->meshes.size())};
}

void Renderer::DestroyMesh(MeshHandle mesh) {
    state_->resourcesChanged = true;
    state_->Mesh(mesh);
    MeshSlot& slot = state_->meshes[mesh.id - 1];
    glDeleteVertexArrays(1, &slot.vertexArray);
    glDeleteBuffers(1, &slot.vertexBuffer);
    glDeleteBuffers(1, &slot.indexBuffer);
    slot = {};
}

}  // namespace velmora
