#pragma once

#include "engine/physics3d/collider3d.h"
#include "engine/runtime/engine.h"

#include <cstdint>

namespace cog {

/// A set of layers: bit n stands for layer n.
using LayerMask3D = std::uint32_t;

/// The world of the 3D bodies and colliders.
class Physics3D : public System {
public:
    static constexpr LayerMask3D allLayers = ~0u;
    static constexpr LayerMask3D MaskOf(int layer) { return 1u << layer; }

    static Physics3D& Current() { return Engine::Current().Get<Physics3D>(); }

    Physics3D();
    ~Physics3D() override;

    Vector3 gravity{0, -9.81f, 0};

    /// From now on what is on one of these layers neither touches nor triggers what is on the other.
    void SeparateLayers(int first, int second);

    /// Fills `found` with the colliders, triggers included, that overlap the sphere now, in the order in
    /// which they were enabled and as far as there is room. Returns the filled part.
    std::span<Collider3D*> OverlapSphere(Vector3 centre, float radius, std::span<Collider3D*> found,
                                         LayerMask3D layers = allLayers);

    void OnStage(Stage stage) override;

private:
    friend class Body3D;
    friend class Collider3D;

    void Add(Body3D& body);
    void Remove(Body3D& body);
    void Add(Collider3D& collider);
    void Remove(Collider3D& collider);

    struct World;
    std::unique_ptr<World> world;
};

} // namespace cog
