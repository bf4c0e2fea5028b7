#include "engine/scene/transform.h"

#include "engine/scene/scene_object.h"

namespace cog {

void Transform::SetLocalPosition(Vector3 position) {
    localPosition = position;
    Invalidate();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    localRotation = rotation;
    Invalidate();
}

void Transform::SetLocalScale(Vector3 scale) {
    localScale = scale;
    Invalidate();
}

Quaternion Transform::Rotation() const {
    const SceneObject* parent = Self().Parent();
    return parent ? parent->Rotation() * localRotation : localRotation;
}

Vector3 Transform::WorldScale() const {
    const SceneObject* parent = Self().Parent();
    return parent ? parent->WorldScale() * localScale : localScale;
}

void Transform::SetPosition(Vector3 position) {
    const SceneObject* parent = Self().Parent();
    SetLocalPosition(parent ? parent->WorldToLocal(position) : position);
}

void Transform::SetRotation(const Quaternion& rotation) {
    const SceneObject* parent = Self().Parent();
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

Vector3 Transform::WorldToLocal(Vector3 point) const {
    // Level by level rather than through an inverse matrix, which a flat scale such as (1, 1, 0) lacks.
    if (const SceneObject* parent = Self().Parent())
        point = parent->WorldToLocal(point);
    point = glm::conjugate(localRotation) * (point - localPosition);
    for (int axis = 0; axis < 3; ++axis)
        point[axis] = localScale[axis] == 0 ? 0 : point[axis] / localScale[axis];
    return point;
}

const SceneObject& Transform::Self() const {
    return static_cast<const SceneObject&>(*this);
}

void Transform::Invalidate() {
    // Whatever lies below a stale transform is stale already.
    if (isStale)
        return;
    isStale = true;
    for (SceneObject* child : Self().Children())
        child->Invalidate();
}

void Transform::Recompute() const {
    const glm::mat3 axes = glm::mat3_cast(localRotation);
    const Matrix local(glm::vec4(axes[0] * localScale.x, 0), glm::vec4(axes[1] * localScale.y, 0),
                       glm::vec4(axes[2] * localScale.z, 0), glm::vec4(localPosition, 1));
    const SceneObject* parent = Self().Parent();
    world = parent ? parent->WorldMatrix() * local : local;
    isStale = false;
}

} // namespace cog
