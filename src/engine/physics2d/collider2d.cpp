/*
 * Tests points against circles and boxes in the object's own space, and adds the same shapes to a
 * Box2D body at world scale when Body2D rebuilds its fixtures.
 */
#include "engine/physics2d/collider2d.h"

#include "engine/physics2d/body2d.h"
#include "engine/physics2d/world2d.h"

namespace cog {

void Collider2D::SetTrigger(bool trigger) {
    if (std::exchange(isTrigger, trigger) != trigger)
        Reshape();
}

bool Collider2D::Contains(Vector2 point) const {
    // Taking the point into local space undoes turn and scale, so the shapes compare it with their
    // plain sizes.
    const Vector3 local = Object().WorldToLocal({point, Object().Position().z});
    return ContainsLocal(Vector2(local) - offset);
}

void Collider2D::Reshape() const {
    // Only sets a mark, so several changes before a step cost one rebuild.
    if (Body2D* body = Object().Find<Body2D>())
        body->needsShapes = true;
}

bool CircleCollider2D::ContainsLocal(Vector2 point) const {
    return SquaredLength(point) <= radius * radius;
}

void CircleCollider2D::AddShape(b2Body& body, b2FixtureDef fixture, Vector2 scale) const {
    b2CircleShape circle;
    circle.m_p = ToBox(offset * scale);
    // Mirrored axes count by their size: radius 0.5 under scale (2, -3) gives 1.5.
    circle.m_radius = std::max(radius * std::max(std::abs(scale.x), std::abs(scale.y)), b2_linearSlop);
    fixture.shape = &circle;
    body.CreateFixture(&fixture);
}

bool BoxCollider2D::ContainsLocal(Vector2 point) const {
    return std::abs(point.x) <= size.x / 2 && std::abs(point.y) <= size.y / 2;
}

void BoxCollider2D::AddShape(b2Body& body, b2FixtureDef fixture, Vector2 scale) const {
    // Box2D aborts on a polygon without area.
    const Vector2 half = glm::max(glm::abs(size * scale) / 2.0f, b2_linearSlop);
    b2PolygonShape box;
    box.SetAsBox(half.x, half.y, ToBox(offset * scale), 0);
    // Box2D copies the shape, so a local one will do.
    fixture.shape = &box;
    body.CreateFixture(&fixture);
}

} // namespace cog
