#pragma once

#include "engine/core/math.h"

namespace cog {

class SceneObject;

/// Where a scene object stands: position, rotation and scale relative to its parent. World values are worked
/// out when asked for, and kept until the object or an ancestor moves.
class Transform {
public:
    Vector3 LocalPosition() const { return localPosition; }
    Quaternion LocalRotation() const { return localRotation; }
    Vector3 LocalScale() const { return localScale; }
    Vector3 LocalEuler() const { return ToEuler(localRotation); }

    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(const Quaternion& rotation);
    void SetLocalScale(Vector3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vector3(scale)); }
    void SetLocalEuler(Vector3 degrees) { SetLocalRotation(FromEuler(degrees)); }

    Vector3 Position() const { return Vector3(WorldMatrix()[3]); }
    Quaternion Rotation() const;
    /// The product of the scales up the tree; exact unless a rotated child has an unevenly scaled parent.
    Vector3 WorldScale() const;
    Vector3 Euler() const { return ToEuler(Rotation()); }
    Vector3 Right() const { return Rotation() * Vector3(1, 0, 0); }
    Vector3 Up() const { return Rotation() * Vector3(0, 1, 0); }
    Vector3 Forward() const { return Rotation() * Vector3(0, 0, 1); }

    void SetPosition(Vector3 position);
    void SetRotation(const Quaternion& rotation);
    void SetEuler(Vector3 degrees) { SetRotation(FromEuler(degrees)); }

    const Matrix& WorldMatrix() const {
        if (isStale)
            Recompute();
        return world;
    }
    Vector3 LocalToWorld(Vector3 point) const { return Vector3(WorldMatrix() * glm::vec4(point, 1)); }
    /// An axis scaled to nothing maps to 0.
    Vector3 WorldToLocal(Vector3 point) const;

private:
    friend class SceneObject;

    Transform() = default;

    const SceneObject& Self() const;
    void Invalidate();
    void Recompute() const;

    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale{1};
    mutable Matrix world{1};
    mutable bool isStale = true;
};

} // namespace cog
