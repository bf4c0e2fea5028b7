/*
 * Turns a collider's fields and its object's scale into the world-sized form from which its
 * fixture builds a Bullet shape, and registers running colliders with the physics world. Forms are
 * worked out at each call, so changes need no notice.
 */
#include "engine/physics3d/collider3d.h"

#include "engine/mesh/mesh_holder.h"
#include "engine/physics3d/physics3d.h"

namespace cog {

Body3D* Collider3D::AttachedBody() const {
    auto* body = Object().FindInParents<Body3D>();
    return body && body->IsRunning() ? body : nullptr;
}

void Collider3D::OnEnable() {
    Physics3D::Current().Add(*this);
}

void Collider3D::OnDisable() {
    Physics3D::Current().Remove(*this);
}

ColliderForm BoxCollider3D::Form() const {
    return {ColliderForm::Kind::Box, glm::abs(size * Object().WorldScale())};
}

ColliderForm SphereCollider3D::Form() const {
    const Vector3 scale = glm::abs(Object().WorldScale());
    // Radius 0.5 under a scale of (1, -3, 2) gives a diameter of 2 * 0.5 * 3 = 3.
    return {ColliderForm::Kind::Sphere, Vector3(2 * radius * std::max({scale.x, scale.y, scale.z}))};
}

void MeshCollider3D::SetMesh(const Mesh& source) {
    // A new object each time, since the fixture recognises a changed mesh by its pointer.
    auto copy = std::make_shared<Mesh>();
    copy->RebuildBare(source.vertices, source.triangles);
    mesh = std::move(copy);
}

const Mesh& MeshCollider3D::GetMesh() const {
    static const Mesh empty;
    return mesh ? *mesh : empty;
}

ColliderForm MeshCollider3D::Form() const {
    const Body3D* body = AttachedBody();
    const bool isHull = isConvex || (body && !body->IsKinematic());
    return {isHull ? ColliderForm::Kind::Hull : ColliderForm::Kind::Triangles, Object().WorldScale(), mesh};
}

void MeshCollider3D::OnWake() {
    if (const auto* holder = Object().Find<MeshHolder>(); holder && !mesh)
        SetMesh(holder->GetMesh());
}

} // namespace cog
