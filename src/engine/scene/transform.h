#pragma once

#include <string_view>

#include "engine/base/math.h"

namespace velmora {

class SceneObject;

// Where a scene object sits, relative to its parent. World values are computed on demand and cached
// until something above changes.
class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& Object() const { return owner_; }

    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 position);
    Quat LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const Quat& rotation);
    Vec3 LocalEulerAngles() const { return ToEuler(localRotation_); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const;
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(const Quat& rotation);
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    // The world scale, ignoring any shear.
    Vec3 LossyScale() const;

    const Mat4& LocalToWorld() const;
    Mat4 WorldToLocal() const;
    Vec3 TransformPoint(Vec3 local) const { return velmora::TransformPoint(LocalToWorld(), local); }
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }
    Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
    Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }

    void Translate(Vec3 offset) { SetLocalPosition(localPosition_ + offset); }
    // Turns about the object's own axes, as the Euler angles are applied.
    void Rotate(Vec3 degrees) { SetLocalRotation(localRotation_ * FromEuler(degrees)); }

    // Null for a root.
    SceneObject* Parent() const { return parent_; }

private:
    friend class SceneObject;
    friend class World;

    void Changed();

    SceneObject& owner_;
    SceneObject* parent_ = nullptr;
    Vec3 localPosition_{0, 0, 0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1, 1, 1};
    mutable Mat4 world_{1};
    mutable bool worldValid_ = false;
};

}  // namespace velmora
