/*
 * Builds the Bullet shape of a collider and keeps it, the pose and the surface current. Update
 * compares the collider's form with the one last built, makes a new shape only when they differ,
 * and then decides whether the object stands in the world by itself. Shapes are centred on the
 * collider's bounds, and PoseNow supplies the matching place, so the two must change together.
 */
#include "engine/physics3d/fixture.h"

namespace cog::physics3d {
namespace {

/// Bullet pads a hull by its margin, and the default would make small things hover visibly.
constexpr float meshMargin = 0.01f;

btVector3 PointOf(const ColliderForm& form, int vertex) {
    // With bounds from 2 to 6 on x and a factor of 0.5, a vertex at 6 lands at (6 - 4) * 0.5 = 1.
    return ToBullet((form.mesh->vertices.at(vertex) - form.mesh->bounds.Centre()) * form.size);
}

std::shared_ptr<btCollisionShape> MakeHull(const ColliderForm& form) {
    auto hull = std::make_shared<btConvexHullShape>();
    for (int vertex = 0; vertex < std::ssize(form.mesh->vertices); ++vertex)
        hull->addPoint(PointOf(form, vertex), false);
    hull->optimizeConvexHull();
    hull->setMargin(meshMargin);
    hull->recalcLocalAabb();
    return hull;
}

std::shared_ptr<btCollisionShape> MakeTriangles(const ColliderForm& form) {
    struct Surface {
        btTriangleMesh triangles;
        std::optional<btBvhTriangleMeshShape> shape;
    };
    const auto surface = std::make_shared<Surface>();
    const std::vector<int>& indices = form.mesh->triangles;
    // Leaves out an incomplete triangle at the end: 7 indices give two triangles.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        surface->triangles.addTriangle(PointOf(form, indices[i]), PointOf(form, indices[i + 1]),
                                       PointOf(form, indices[i + 2]));
    // The returned pointer shares ownership of the whole Surface, because the shape only refers to
    // the triangles and must not outlive them.
    return {surface, &surface->shape.emplace(&surface->triangles, true)};
}

std::shared_ptr<btCollisionShape> MakeShape(const ColliderForm& form) {
    if (form.kind == ColliderForm::Kind::Box)
        return std::make_shared<btBoxShape>(ToBullet(form.size * 0.5f));
    if (form.kind == ColliderForm::Kind::Sphere)
        return std::make_shared<btSphereShape>(form.size.x * 0.5f);
    if (!form.mesh || form.mesh->triangles.size() < 3)
        return nullptr;
    return form.kind == ColliderForm::Kind::Hull ? MakeHull(form) : MakeTriangles(form);
}

} // namespace

void TakeSurface(btCollisionObject& object, const Collider3D& collider) {
    object.setUserIndex(collider.Object().layer);
    // Bullet multiplies the values of the two sides.
    object.setFriction(std::sqrt(collider.material.friction));
    object.setRestitution(std::sqrt(collider.material.bounciness));
}

Fixture::Fixture(btCollisionWorld& world, Collider3D& collider) : collider(collider), world(world) {
    object.setUserPointer(&collider);
    // Bullet skips a pair when both sides are inactive, so a body asleep on this object costs no
    // collision test.
    object.setActivationState(ISLAND_SLEEPING);
}

bool Fixture::Update() {
    const bool wasStanding = isStanding;
    const bool isReshaped = UpdateShape();
    const Pose now = PoseNow();
    const bool isMoved = std::exchange(pose, now) != now;
    body = collider.AttachedBody();
    bounds = collider.WorldBounds();
    object.setWorldTransform(pose.ToTransform());
    TakeSurface(object, collider);
    // Comes last, since adding the object to the world takes its bounds from the shape and
    // transform set above.
    SetStanding(IsSolid() && !body);
    return wasStanding != isStanding || (isStanding && (isMoved || isReshaped));
}

Pose Fixture::PoseNow() const {
    const SceneObject& owner = collider.Object();
    return {owner.LocalToWorld(collider.LocalBounds().Centre()), owner.Rotation()};
}

bool Fixture::UpdateShape() {
    ColliderForm now = collider.Form();
    if (shape && now.kind == form.kind && now.mesh == form.mesh && IsAbout(now.size, form.size))
        return false;
    // The object must leave the world while its shape is exchanged, as Bullet keeps bounds and
    // pairs made from the old one. Update puts it back.
    SetStanding(false);
    form = std::move(now);
    shape = MakeShape(form);
    object.setCollisionShape(shape.get());
    return true;
}

void Fixture::SetStanding(bool standing) {
    if (std::exchange(isStanding, standing) == standing)
        return;
    if (standing)
        world.addCollisionObject(&object);
    else
        world.removeCollisionObject(&object);
}

} // namespace cog::physics3d
