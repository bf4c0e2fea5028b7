#pragma once

#include "engine/mesh/mesh.h"
#include "engine/physics3d/body3d.h"

#include <memory>

namespace cog {

/// How a collider's surface behaves. Two that meet use the geometric means of their values.
struct PhysicsMaterial3D {
    float friction = 0.6f;
    float bounciness = 0;

    bool operator==(const PhysicsMaterial3D&) const = default;
};

/// A collider's form, scaled to world units, about the centre of its bounds.
struct ColliderForm {
    enum class Kind { Box, Sphere, Hull, Triangles };

    Kind kind = Kind::Box;
    /// The edges of a box, the diameter of a sphere, or the factors for the vertices of `mesh`.
    Vector3 size;
    std::shared_ptr<const Mesh> mesh;
};

/// A shape that takes part in physics on its object's layer. It moves with the nearest body at or above its
/// object, and without one stands wherever the object is put. Its fields may be changed at any time.
class Collider3D : public Component, public ContactEvents3D {
public:
    /// A trigger stops nothing and only reports what enters it.
    bool isTrigger = false;
    /// A body takes the material, and the layer, of its first solid collider.
    PhysicsMaterial3D material;

    /// The running body that carries it; null when there is none.
    Body3D* AttachedBody() const;

    virtual Bounds LocalBounds() const = 0;
    virtual Bounds WorldBounds() const { return LocalBounds().Transformed(Object().WorldMatrix()); }
    virtual ColliderForm Form() const = 0;

    void OnEnable() override;
    void OnDisable() override;
};

/// A box along its object's axes.
class BoxCollider3D : public Collider3D {
public:
    Vector3 centre;
    Vector3 size{1};

    Bounds LocalBounds() const override { return Bounds::Around(centre, size); }
    ColliderForm Form() const override;
};

/// A ball, which grows with the largest of its object's scale factors.
class SphereCollider3D : public Collider3D {
public:
    Vector3 centre;
    float radius = 0.5f;

    Bounds LocalBounds() const override { return Bounds::Around(centre, Vector3(2 * radius)); }
    Bounds WorldBounds() const override { return Bounds::Around(Object().LocalToWorld(centre), Form().size); }
    ColliderForm Form() const override;
};

/// The triangles of a mesh, or their convex hull. Given no mesh, it wakes with that of its object's holder.
class MeshCollider3D : public Collider3D {
public:
    /// On a simulated body it is always the hull.
    bool isConvex = false;

    /// Takes the shape that the mesh has now; after changing the mesh, set it again.
    void SetMesh(const Mesh& source);
    const Mesh& GetMesh() const;

    Bounds LocalBounds() const override { return GetMesh().bounds; }
    ColliderForm Form() const override;

    void OnWake() override;

private:
    std::shared_ptr<const Mesh> mesh;
};

} // namespace cog
