/*
 * Packs a mesh into one string of bytes and unpacks it again. The signature comes first, then
 * vertices, indices and hull, each led by its count; both directions must keep this order.
 * Elements are copied as raw memory, so the layout of `MeshVertex` is part of the format.
 */
#include "engine/base/mesh_data.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstring>

#include "engine/base/data_node.h"

namespace velmora {
namespace {

constexpr std::string_view kSignature = "VMSH1";

// An array is its length as 32 bits, then its elements as they lie in memory.
template <class T>
void AppendArray(std::string& bytes, const std::vector<T>& elements) {
    const auto count = static_cast<uint32_t>(elements.size());
    bytes.append(reinterpret_cast<const char*>(&count), sizeof count);
    if (count > 0) bytes.append(reinterpret_cast<const char*>(elements.data()), count * sizeof(T));
}

// Cuts the array it reads off the front of `bytes`. After a false result the count may already be
// gone, so the caller must give up.
template <class T>
bool TakeArray(std::string_view& bytes, std::vector<T>& elements) {
    uint32_t count = 0;
    if (bytes.size() < sizeof count) return false;
    std::memcpy(&count, bytes.data(), sizeof count);
    bytes.remove_prefix(sizeof count);
    // Dividing avoids an overflowing product and refuses a bad count before `resize` allocates for
    // it. With 100 bytes left and elements of 48, two fit and a count of 3 fails.
    if (bytes.size() / sizeof(T) < count) return false;
    elements.resize(count);
    // Copied as chars because the source may not be aligned for `T`.
    std::copy_n(bytes.data(), count * sizeof(T), reinterpret_cast<char*>(elements.data()));
    bytes.remove_prefix(count * sizeof(T));
    return true;
}

// Indices must form whole triangles and refer to vertices that exist. The limit applies to the
// squared length, so points must lie within 1,000,000 units of the origin.
bool IsSound(const MeshData& mesh) {
    // False for NaN too.
    const auto isNear = [](Vec3 point) { return glm::dot(point, point) < 1e12f; };
    return mesh.indices.size() % 3 == 0 && std::ranges::all_of(mesh.hull, isNear) &&
           std::ranges::all_of(mesh.vertices, isNear, &MeshVertex::position) &&
           std::ranges::all_of(mesh.indices, [&](uint16_t index) { return index < mesh.vertices.size(); });
}

}  // namespace

Bounds MeshData::CalculateBounds() const {
    if (vertices.empty()) return {};
    // Starting from a vertex rather than from zero keeps the origin out of the box unless the mesh
    // reaches it.
    Bounds bounds{vertices[0].position, vertices[0].position};
    for (const MeshVertex& vertex : vertices) {
        bounds.min = glm::min(bounds.min, vertex.position);
        bounds.max = glm::max(bounds.max, vertex.position);
    }
    return bounds;
}

std::string EncodeMesh(const MeshData& mesh) {
    std::string bytes(kSignature);
    AppendArray(bytes, mesh.vertices);
    AppendArray(bytes, mesh.indices);
    AppendArray(bytes, mesh.hull);
    return bytes;
}

MeshData DecodeMesh(std::string_view bytes, std::string_view fileName) {
    MeshData mesh;
    const bool isMesh = bytes.starts_with(kSignature);
    if (isMesh) bytes.remove_prefix(kSignature.size());
    // The order matters: each `TakeArray` continues where the last one stopped, and bytes left
    // over at the end also make the mesh unreadable.
    if (!isMesh || !TakeArray(bytes, mesh.vertices) || !TakeArray(bytes, mesh.indices) ||
        !TakeArray(bytes, mesh.hull) || !bytes.empty() || !IsSound(mesh)) {
        throw ContentError(fmt::format("{}: not a readable mesh", fileName));
    }
    return mesh;
}

}  // namespace velmora
