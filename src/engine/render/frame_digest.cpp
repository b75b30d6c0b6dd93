/*
 * Boils a draw list down to one 64-bit number by feeding its values, field by field, into a
 * running hash. Overloads of one method break each compound type into its parts until plain
 * numbers are left, which go in as raw bytes. The result depends on the order of the calls, so
 * changing that order changes the digests.
 */
#include "engine/render/frame_digest.h"

#include <cstring>
#include <type_traits>

namespace velmora {
namespace {

// FNV-1a over the values one by one, never over a struct's padding.
class Digest {
public:
    template <class T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T>
    void Add(T value) {
        unsigned char bytes[sizeof value];
        // The bytes are those in memory: 0 and -0 digest differently, and machines of different
        // byte order would disagree.
        std::memcpy(bytes, &value, sizeof value);
        for (const unsigned char byte : bytes) hash_ = (hash_ ^ byte) * 0x100000001b3ull;
    }
    // The comma operator works from left to right, so the parts go in in a fixed order.
    void Add(Vec2 v) { Add(v.x), Add(v.y); }
    void Add(Vec3 v) { Add(v.x), Add(v.y), Add(v.z); }
    void Add(const Quat& q) { Add(q.w), Add(q.x), Add(q.y), Add(q.z); }
    void Add(const Mat4& m) {
        for (int column = 0; column < 4; ++column) {
            for (int row = 0; row < 4; ++row) Add(m[column][row]);
        }
    }
    void Add(const Color& c) { Add(c.r), Add(c.g), Add(c.b), Add(c.a); }
    void Add(const Rect& r) { Add(r.x), Add(r.y), Add(r.width), Add(r.height); }
    // A handle counts by its id: new pixels behind the same texture leave the digest as it was.
    void Add(TextureHandle t) { Add(t.id); }
    void Add(MeshHandle m) { Add(m.id); }
    void Add(const Material& m) {
        Add(m.color), Add(m.texture), Add(m.textureOffset), Add(m.textureScale), Add(m.grey);
        Add(m.emission), Add(m.transparent), Add(m.renderQueue);
    }
    void Add(const DirectionalLight& l) {
        Add(l.direction), Add(l.color), Add(l.intensity), Add(l.shadows), Add(l.shadowStrength);
    }
    template <class T>
    void AddAll(const std::vector<T>& values) {
        // The length goes in ahead of the items, so an empty list still leaves its mark and the
        // border between one list and the next counts. Being a size_t, it feeds 4 bytes on a
        // 32-bit build and 8 on a 64-bit one, which changes the digest.
        Add(values.size());
        for (const T& value : values) Add(value);
    }
    void Add(const PointLight& l) { Add(l.position), Add(l.color), Add(l.intensity), Add(l.range); }
    void Add(const MeshDraw& d) {
        Add(d.mesh), Add(d.transform), Add(d.material), Add(d.castShadows), Add(d.receiveShadows);
    }
    void Add(const Billboard& b) { Add(b.center), Add(b.size), Add(b.rotation), Add(b.uv), Add(b.color); }
    void Add(const ParticleDraw& d) {
        Add(d.texture), Add(d.blend), Add(d.renderQueue), AddAll(d.billboards);
    }
    void Add(const TrailPoint& p) { Add(p.position), Add(p.width), Add(p.color), Add(p.u); }
    void Add(const TrailDraw& d) { Add(d.texture), Add(d.blend), Add(d.renderQueue), AddAll(d.points); }
    void Add(const Quad& q) {
        for (const Vec2& corner : q.corners) Add(corner);
        Add(q.uv);
        for (const Color& color : q.colors) Add(color);
        Add(q.texture), Add(q.clip), Add(q.grey), Add(q.blend);
    }
    void Add(const CanvasMesh& m) {
        Add(m.mesh), Add(m.transform), Add(m.viewProjection), Add(m.rect), Add(m.clip), Add(m.material);
        Add(m.light), Add(m.ambient);
    }

    uint64_t Value() const { return hash_; }

private:
    uint64_t hash_ = 0xcbf29ce484222325ull;
};

}  // namespace

uint64_t FrameDigest(const DrawList& list) {
    Digest digest;
    const Camera& camera = list.camera;
    digest.Add(camera.position), digest.Add(camera.rotation), digest.Add(camera.fieldOfView);
    digest.Add(camera.nearPlane), digest.Add(camera.farPlane), digest.Add(camera.background);
    digest.Add(list.light), digest.Add(list.ambient);
    digest.AddAll(list.pointLights);
    digest.AddAll(list.meshes);
    digest.AddAll(list.particles);
    digest.AddAll(list.trails);
    digest.AddAll(list.Quads());
    digest.AddAll(list.CanvasMeshes());
    digest.AddAll(list.QuadsBeforeMesh());
    return digest.Value();
}

}  // namespace velmora
