/*
 * Keeps each object's placement relative to its parent and derives the world values from it.
 * World-space setters convert to local values, and the local setters mark the cached matrix of the
 * object and its subtree stale; the next LocalToWorld rebuilds it, going up through as many stale
 * ancestors as needed.
 */
#include "engine/scene/transform.h"

#include "engine/scene/scene_object.h"

namespace velmora {

void Transform::Changed() {
    // A valid child implies a valid parent, so below a stale transform everything is stale.
    if (!worldValid_) return;
    worldValid_ = false;
    for (SceneObject* child : owner_.Children()) child->GetTransform().Changed();
}

void Transform::SetLocalPosition(Vec3 position) {
    localPosition_ = position;
    Changed();
}

void Transform::SetLocalRotation(const Quat& rotation) {
    // Keeps the length at 1, as rounding would otherwise build up over repeated Rotate calls.
    localRotation_ = glm::normalize(rotation);
    Changed();
}

void Transform::SetLocalScale(Vec3 scale) {
    localScale_ = scale;
    Changed();
}

const Mat4& Transform::LocalToWorld() const {
    if (!worldValid_) {
        const Mat4 local = Compose(localPosition_, localRotation_, localScale_);
        world_ = parent_ ? parent_->GetTransform().LocalToWorld() * local : local;
        worldValid_ = true;
    }
    return world_;
}

Mat4 Transform::WorldToLocal() const {
    return glm::inverse(LocalToWorld());
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    return velmora::TransformPoint(WorldToLocal(), world);
}

Vec3 Transform::Position() const {
    return Vec3(LocalToWorld()[3]);
}

void Transform::SetPosition(Vec3 position) {
    // Under an unrotated parent at the origin with scale 2, world x 6 is stored as local x 3.
    SetLocalPosition(parent_ ? parent_->GetTransform().InverseTransformPoint(position) : position);
}

Quat Transform::Rotation() const {
    return parent_ ? parent_->GetTransform().Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quat& rotation) {
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(parent_ ? glm::inverse(parent_->GetTransform().Rotation()) * rotation : rotation);
}

Vec3 Transform::LossyScale() const {
    const Mat4& world = LocalToWorld();
    const Quat rotation = Rotation();
    // Undo the rotation, then read the diagonal.
    const glm::mat3 unrotated = glm::mat3_cast(glm::inverse(rotation)) * glm::mat3(world);
    return {unrotated[0][0], unrotated[1][1], unrotated[2][2]};
}

}  // namespace velmora
