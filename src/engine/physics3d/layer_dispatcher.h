/*
 * Filters Bullet's candidate pairs by layer, and drops those in which neither side is simulated.
 */
#pragma once

#include "engine/physics3d/bullet_math.h"
#include "engine/physics3d/physics3d.h"

#include <array>

namespace cog::physics3d {

/// Decides which pairs collide. An object's user index is its layer.
class LayerDispatcher : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;

    bool LayersMeet(const btCollisionObject& a, const btCollisionObject& b) const {
        return !(separated.at(a.getUserIndex()) & Physics3D::MaskOf(b.getUserIndex()));
    }

    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        return !(a->isStaticOrKinematicObject() && b->isStaticOrKinematicObject()) && LayersMeet(*a, *b) &&
               btCollisionDispatcher::needsCollision(a, b);
    }

    // Bit m of entry n keeps layers n and m apart. LayersMeet reads only one side's entry, so both
    // must be set for the order not to matter.
    std::array<LayerMask3D, 32> separated{};
};

} // namespace cog::physics3d
