/*
 * Steers a projectile at its aim and hands its hits to the manager. `OnSpawned` places it and
 * takes the first steering step, each physics step repeats `SetVelocity`, and arrival or a hit
 * ends the steering through `EndVelocity`. `Dispose` resets the body and the flags for the next
 * spawn.
 */
#include "kits/projectiles/steered_bullet.h"

#include "foundation/helpers/matt.h"
#include "kits/motion/towards.h"

namespace cog {
namespace {

/// Within this of the aim on every axis, the steering ends.
constexpr float arrivalMargin = 0.5f;

} // namespace

void SteeredBullet::OnWake() {
    _rigidbody = &Object().Get<Body3D>();
    Hits().Add(*this, [this](Collider3D& other) { ReportHit(other.Object()); });
}

void SteeredBullet::OnSpawned(const ParamBulletFactory& paramBulletFactory, ObjectPool& from) {
    AbstractBullet::OnSpawned(paramBulletFactory, from);
    const auto& [posStart, posFinish, parent] = paramBulletFactory;
    Object().SetPosition(posStart);
    Object().SetParent(parent ? *parent : Object().SceneRoot());
    _rigidbody->usesGravity = false;
    _posFinish = posFinish + Vector3(0, bulletManager->OFFSE_UP(), 0);
    isNeedVelosity = true;
    SetVelocity();
}

void SteeredBullet::SetVelocity() {
    if (!isNeedVelosity)
        return;
    _posFinish.y -= bulletManager->SPEED_DOWN();
    const Vector3 position = Object().Position();
    // An aim 3 to the right and 4 up at a speed of 10 gives a velocity of (6, 8, 0). It is set
    // before the arrival check, so a projectile that arrives keeps this last velocity.
    _rigidbody->velocity = Normalized(_posFinish - position) * bulletManager->SPEED_BULLET();
    if (FacesAim())
        LookAt(Object(), _posFinish);
    if (Matt::Identical_vektor(position, _posFinish, arrivalMargin))
        EndVelocity();
}

void SteeredBullet::EndVelocity() {
    if (!std::exchange(isNeedVelosity, false))
        return;
    Object().SetParent(Object().SceneRoot());
    OnSteeringEnded();
}

void SteeredBullet::Boom() {
    fireBoomManager->FireBoom(GetPos());
    Remove();
}

void SteeredBullet::Dispose() {
    _rigidbody->velocity = _rigidbody->angularVelocity = Vector3(0);
    _rigidbody->usesGravity = false;
    // Cleared directly and not through `EndVelocity`, whose hook would turn gravity on again.
    isNeedVelosity = false;
    _posFinish = Vector3(0);
    Object().SetPosition(Vector3(0));
    Object().SetRotation({});
    isActiv = true;
    AbstractBullet::Dispose();
}

} // namespace cog
