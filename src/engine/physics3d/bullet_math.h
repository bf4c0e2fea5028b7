#pragma once

// Private to this folder, like every header that includes Bullet's.

#include "engine/core/math.h"

#include <btBulletDynamicsCommon.h>

namespace cog::physics3d {

inline btVector3 ToBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}

inline Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

/// Values that went through a few transforms come back a little off, which is no reason to rebuild anything.
inline bool IsAbout(Vector3 a, Vector3 b) {
    return glm::distance(a, b) <= 1e-3f;
}

/// A position and a rotation.
struct Pose {
    Vector3 position;
    Quaternion rotation;

    static Pose Of(const btTransform& transform) {
        const btQuaternion q = transform.getRotation();
        return {FromBullet(transform.getOrigin()), Quaternion(q.w(), q.x(), q.y(), q.z())};
    }

    btTransform ToTransform() const {
        return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
    }

    /// This pose as seen from `frame`.
    Pose Within(const Pose& frame) const {
        const Quaternion back = glm::inverse(frame.rotation);
        return {back * (position - frame.position), back * rotation};
    }

    bool IsNear(const Pose& other) const {
        return IsAbout(position, other.position) && std::abs(glm::dot(rotation, other.rotation)) > 0.99999f;
    }

    bool operator==(const Pose&) const = default;
};

} // namespace cog::physics3d
