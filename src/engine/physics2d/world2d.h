#pragma once

// Brings in Box2D, so no header may include it.

#include "engine/physics2d/body2d.h"
#include "engine/runtime/layers.h"

#include <box2d/box2d.h>

namespace cog {

inline b2Vec2 ToBox(Vector2 vector) {
    return {vector.x, vector.y};
}

inline Vector2 FromBox(b2Vec2 vector) {
    return {vector.x, vector.y};
}

/// Steps the running `Body2D`s. Box2D forbids changing a body from its contact callbacks, so contacts are
/// queued there and reported once it has returned.
class World2D : public System, private b2ContactListener, private b2ContactFilter {
public:
    static constexpr int velocityIterations = 6;
    static constexpr int positionIterations = 2;

    World2D();
    static World2D& Current();

    void OnStage(Stage stage) override;

    b2Body* Add(Body2D& component, b2BodyDef definition);
    /// Reports the ends of its contacts at once, while the listeners can still reach its object.
    void Remove(Body2D& component, b2Body& body);

private:
    struct Report {
        Event<SceneObject&> Body2D::* event;
        Ref<Body2D> first;
        Ref<Body2D> second;
    };

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    bool ShouldCollide(b2Fixture* first, b2Fixture* second) override;

    void Step();
    void PresentUnlessStepsRemain(double debt);
    void DeliverReports();

    const Layers& layers;
    b2World world{b2Vec2_zero};
    std::vector<Body2D*> bodies;
    std::vector<Report> reports;
    bool isDelivering = false;
};

} // namespace cog
