/*
 * Registers the body with the physics world while it is enabled, and lets a kinematic one take no
 * velocity through its methods.
 */
#include "engine/physics3d/body3d.h"

#include "engine/physics3d/physics3d.h"

namespace cog {

void Body3D::SetKinematic(bool kinematic) {
    isKinematic = kinematic;
    if (kinematic)
        velocity = angularVelocity = Vector3(0);
}

void Body3D::AddVelocity(Vector3 change) {
    if (!isKinematic)
        velocity += change;
}

void Body3D::OnEnable() {
    Physics3D::Current().Add(*this);
}

void Body3D::OnDisable() {
    Physics3D::Current().Remove(*this);
}

} // namespace cog
