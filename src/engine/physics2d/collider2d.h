#pragma once

#include "engine/scene/component.h"

class b2Body;
struct b2FixtureDef;

namespace cog {

/// A shape in its object's x-y plane. It takes part in physics when the same object has a `Body2D`, and
/// without one is only an area to test points against.
///
/// The body measures the shape, with the object's world scale, at the first physics step after it was
/// enabled or switched between solid and trigger.
class Collider2D : public Component {
public:
    bool IsTrigger() const { return isTrigger; }
    /// A trigger reports what overlaps it and pushes nothing. Switching ends the body's current contacts.
    void SetTrigger(bool trigger);

    /// Whether this point of the world's x-y plane lies inside.
    bool Contains(Vector2 point) const;

    void OnEnable() override { Reshape(); }
    void OnDisable() override { Reshape(); }

    Vector2 offset;
    float friction = 0.4f;

private:
    friend class Body2D;

    /// `point` is in the object's space, from the shape's centre.
    virtual bool ContainsLocal(Vector2 point) const = 0;
    virtual void AddShape(b2Body& body, b2FixtureDef fixture, Vector2 scale) const = 0;
    void Reshape() const;

    bool isTrigger = false;
};

/// A disc; under an uneven scale physics uses the larger axis.
class CircleCollider2D : public Collider2D {
public:
    explicit CircleCollider2D(float radius = 0.5f) : radius(radius) {}

    float radius;

private:
    bool ContainsLocal(Vector2 point) const override;
    void AddShape(b2Body& body, b2FixtureDef fixture, Vector2 scale) const override;
};

/// A rectangle about its centre.
class BoxCollider2D : public Collider2D {
public:
    explicit BoxCollider2D(Vector2 size = {1, 1}) : size(size) {}

    Vector2 size;

private:
    bool ContainsLocal(Vector2 point) const override;
    void AddShape(b2Body& body, b2FixtureDef fixture, Vector2 scale) const override;
};

} // namespace cog
