/*
 * Sets the projectile kinds apart from the flight they share. A hit reaches `ReportHit`, which
 * passes it to the manager, and the manager calls back `Order`, where the projectile stops
 * steering and then bursts, fades or is removed. `isActiv` marks whether it may still react, and
 * `Dispose` undoes what the flight changed, because the object is used again.
 */
#include "kits/projectiles/bullets.h"

#include "engine/physics3d/physics3d.h"
#include "foundation/helpers/rand.h"

namespace cog {

void Bullet_moreMat::OnWake() {
    FadingBullet::OnWake();
    for (MeshRenderer* renderer : Object().FindAllInChildren<MeshRenderer>())
        FadeAlong(*renderer);
}

void Bullet_oneMat::OnWake() {
    FadingBullet::OnWake();
    FadeAlong(Object().Get<MeshRenderer>());
}

void Bullet_moreMat_iskra::OnWake() {
    FadingBullet::OnWake();
    _particleSystem = Object().FindAllInChildren<ParticleEmitter>();
    for (MeshRenderer* renderer : _rendererS)
        FadeAlong(*renderer);
}

void Bullet_moreMat_iskra::OnSpawned(const ParamBulletFactory& paramBulletFactory, ObjectPool& from) {
    FadingBullet::OnSpawned(paramBulletFactory, from);
    _rigidbody->angularVelocity = {Rand::Float(-20, 20), Rand::Float(-20, 20), Rand::Float(-20, 20)};
}

void Bullet_moreMat_iskra::OnFaded() {
    for (ParticleEmitter* sparks : _particleSystem)
        sparks->Stop();
}

void Bullet_moreMat_iskra::Dispose() {
    for (ParticleEmitter* sparks : _particleSystem)
        sparks->Play();
    FadingBullet::Dispose();
}

bool Bullet_granatomet::Order(WhereTargetBullet whereTargetBullet) {
    EndVelocity();
    // Cleared before `Boom`, because removal leads to `Dispose`, which sets the flag for the next
    // flight; clearing it afterwards would leave a pooled grenade that ignores hits.
    const bool wasActive = std::exchange(isActiv, false);
    if (whereTargetBullet == WhereTargetBullet::needDel)
        Remove();
    else if (wasActive)
        Boom();
    return wasActive;
}

void Bullet_granatomet::ReportHit(SceneObject& other) {
    if (!isActiv)
        return;
    const std::span<Collider3D*> around =
        Physics3D::Current().OverlapSphere(GetPos(), RADIUS_VZRIVA, resultsTargetS);
    if (around.size() < 2)
        return bulletManager->BulletHitTarget(*this, other);

    // What it touched comes first, and takes the last result's place if the query missed it.
    std::array<SceneObject*, mostHits> hit{&other};
    std::size_t count = 1;
    // With results a, b and c, a touched a gives a, b, c, whereas a touched d gives d, a, b.
    // Should the touched object own several of the colliders, the places left over stay null.
    for (const Collider3D* collider : around)
        if (count < around.size() && &collider->Object() != &other)
            hit[count++] = &collider->Object();
    bulletManager->BulletHitTargetS(*this, std::span(hit).first(around.size()));
}

void Bullet_strela::OnWake() {
    FadingBullet::OnWake();
    _rigidbody->usesGravity = false;
    for (int slot = 0; slot < std::ssize(_renderer->Materials()); ++slot)
        FadeAlong(*_renderer, slot);
}

void Bullet_strela::ReportHit(SceneObject& other) {
    if (isActiv)
        FadingBullet::ReportHit(other);
}

bool Bullet_strela::Order(WhereTargetBullet whereTargetBullet) {
    using enum WhereTargetBullet;
    // Tested before the steering ends, since `EndVelocity` clears `isActiv` through
    // `OnSteeringEnded`. An `ignor` target leaves the arrow flying.
    if (whereTargetBullet == ignor || !isActiv)
        return false;
    EndVelocity(true);
    if (IsEnemyOrObject(whereTargetBullet))
        Boom();
    else if (whereTargetBullet != needDel)
        SetColor();
    // The arrow's own `Boom` lights the fire but does not remove the arrow, so removal is decided
    // here.
    if (whereTargetBullet == needDel || whereTargetBullet == objectStaticDie)
        Remove();
    return true;
}

// On arrival `SetVelocity` calls the base version instead, so a hit can freeze the body while a
// miss flies on. The flag is checked first because the base clears it.
void Bullet_strela::EndVelocity(bool _isKinematic) {
    if (!isNeedVelosity)
        return;
    FadingBullet::EndVelocity();
    _rigidbody->SetKinematic(_isKinematic);
}

void Bullet_strela::OnSteeringEnded() {
    isActiv = false;
    meshChild->SetLocalPosition(meshChildEndPosition);
}

void Bullet_strela::Dispose() {
    _rigidbody->SetKinematic(false);
    meshChild->SetLocalPosition(Vector3(0));
    FadingBullet::Dispose();
}

} // namespace cog
