/*
 * Moves a spawned projectile towards its finish each frame and, once near, asks the manager to
 * remove it, which leads back to Dispose and the pool.
 */
#include "kits/projectiles/bullet2.h"

#include "foundation/helpers/matt.h"
#include "kits/motion/towards.h"

namespace cog {
namespace {

/// Within this of the finish on every axis, it has arrived.
constexpr float arrivalMargin = 0.5f;

} // namespace

void Bullet2_std::OnSpawned(const ParamBullet2Factory& paramBullet2Factory, ObjectPool& from) {
    AbstractBullet2::OnSpawned(paramBullet2Factory, from);
    Object().SetPosition(paramBullet2Factory.posStart);
    _posFinish = paramBullet2Factory.posFinish;
    isFly = true;
}

void Bullet2_std::Do(IOnUpdate::Tag, float timeDelta) {
    if (!isFly)
        return;
    // At 30 units per second, a 0.02 s frame moves it 0.6.
    const Vector3 position =
        MoveTowards(Object().Position(), _posFinish, bulletManager->SPEED_BULLET() * timeDelta);
    Object().SetPosition(position);
    if (Matt::Identical_vektor(position, _posFinish, arrivalMargin))
        bulletManager->DelBullet2(*this);
}

void Bullet2_std::Dispose() {
    _posFinish = Vector3(0);
    Object().SetPosition(Vector3(0));
    isFly = false;
    // Returning comes after the resets, because from here on the pool may hand the object out
    // again.
    AbstractBullet2::Dispose();
}

} // namespace cog
