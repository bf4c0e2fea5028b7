#pragma once

#include "engine/particles/particle_emitter.h"
#include "kits/projectiles/fading_bullet.h"

#include <array>

// The projectiles that a scene chooses from. Each needs a body on its object; the arrow's collider is a
// trigger and the others' is solid.

namespace cog {

/// Fades every renderer on and below its object.
class Bullet_moreMat : public FadingBullet {
public:
    void OnWake() override;
};

/// Fades the renderer on its own object.
class Bullet_oneMat : public FadingBullet {
public:
    void OnWake() override;
};

/// Tumbles, and throws sparks until it has faded. Its emitters should play on enable.
class Bullet_moreMat_iskra : public FadingBullet {
public:
    void OnSpawned(const ParamBulletFactory& paramBulletFactory, ObjectPool& from) override;
    void Dispose() override;
    void OnWake() override;

    /// The renderers that fade.
    std::vector<MeshRenderer*> _rendererS;

private:
    void OnFaded() override;

    std::vector<ParticleEmitter*> _particleSystem;
};

/// A grenade, which bursts on whatever it touches first and hits everything around it too.
class Bullet_granatomet : public SteeredBullet {
public:
    bool Order(WhereTargetBullet whereTargetBullet) override;

    /// The radius of the blast.
    float RADIUS_VZRIVA = 0.5f;

private:
    static constexpr std::size_t mostHits = 10;

    void ReportHit(SceneObject& other) override;
    bool FacesAim() const override { return true; }

    std::array<Collider3D*, mostHits> resultsTargetS{};
};

/// An arrow, which knows no gravity and sticks in what it hits. Past its aim it flies on and hits nothing.
class Bullet_strela : public FadingBullet {
public:
    bool Order(WhereTargetBullet whereTargetBullet) override;
    Vector3 GetPos() const override { return pointFire->Position(); }
    void Dispose() override;
    void OnWake() override;

    /// Every material of it fades.
    MeshRenderer* _renderer = nullptr;
    /// The tip.
    SceneObject* pointFire = nullptr;
    /// The model, and its local position once the flight is over, so that it sinks into the target.
    SceneObject* meshChild = nullptr;
    Vector3 meshChildEndPosition{0, 0, 0.2f};

private:
    void EndVelocity(bool _isKinematic);
    void Boom() override { fireBoomManager->FireBoom(GetPos()); }

    Event<Collider3D&>& Hits() override { return _rigidbody->onTriggerEnter; }
    void ReportHit(SceneObject& other) override;
    bool FacesAim() const override { return true; }
    void OnSteeringEnded() override;
};

} // namespace cog
