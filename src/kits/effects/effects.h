#pragma once

#include "engine/mesh/mesh_renderer.h"
#include "engine/particles/particle_emitter.h"
#include "engine/tween/tween.h"
#include "kits/effects/effect_manager.h"

namespace cog {

/// Stays for ten seconds.
class Effect_std : public AbstractEffect {
public:
    void Show(Vector3 pos) override;
};

/// Stays until its user hides it.
class Effect_balloon : public AbstractEffect {};

/// Floats to a height of 10, from below or above, and is gone after two seconds.
class Effect_balloonUp : public AbstractEffect {
public:
    void Show(Vector3 pos) override;
    void Hide() override;
    void SetMat(SharedMaterial material) { _renderer->SetMaterial(std::move(material)); }

    void OnWake() override { _renderer = Object().FindInChildren<MeshRenderer>(); }

private:
    Ref<MeshRenderer> _renderer;
};

/// Grows from nothing and turns until its user hides it.
class Effect_CanEat : public AbstractEffect {
public:
    /// Starts the growth and the turning.
    void Go_NewScale(float scale);
    void Hide() override;

    void OnSpawned(ObjectPool& from) override;

    /// The seconds of a quarter turn.
    float speedTwist = 0.7f;

private:
    Tween mySequence;
};

/// Particles that, once started, last three seconds even while the game is paused.
class Effect_magic : public AbstractEffect {
public:
    /// Starts them, at this size.
    void Go_NewScale(float scale);

    void OnWake() override { _particleSystem = &Object().Get<ParticleEmitter>(); }

private:
    ParticleEmitter* _particleSystem = nullptr;
};

/// Flies 200 units against the world's z axis in five seconds.
class Effect_Pulj : public AbstractEffect {
public:
    void Show(Vector3 pos) override;
};

} // namespace cog
