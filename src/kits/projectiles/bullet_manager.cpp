/*
 * Launches projectiles and settles their hits. A hit first asks the projectile, through `Order`,
 * how it reacts to the first object struck, and the targets are told only if it accepts. What they
 * receive is the position it had before it reacted.
 */
#include "kits/projectiles/bullet_manager.h"

#include "kits/projectiles/target_bullet.h"

#include <array>

namespace cog {
namespace {

ITargetBullet* TargetOf(const SceneObject* object) {
    return object ? object->FindInParents<ITargetBullet>() : nullptr;
}

} // namespace

void BulletManager::Shot(Vector3 posStart, Vector3 posFinish, SceneObject* paret) {
    ListActivBullet.Add(bulletFactory->Create({posStart, posFinish, paret}));
}

void BulletManager::BulletHitTarget(AbstractBullet& bullet, SceneObject& GOB_Target) {
    BulletHitTargetS(bullet, std::array{&GOB_Target});
}

void BulletManager::BulletHitTargetS(AbstractBullet& bullet, std::span<SceneObject* const> GOB_TargetS) {
    if (!ListActivBullet.Contains(bullet))
        return;
    // The reaction may return the projectile to its pool, which moves it to the origin.
    const Vector3 posBullet = bullet.GetPos();
    const ITargetBullet* first = GOB_TargetS.empty() ? nullptr : TargetOf(GOB_TargetS.front());
    // An object without a target, or an empty list, counts as `not_`, so the projectile is asked
    // even then.
    if (!bullet.Order(first ? first->GetWhereTargetBullet() : WhereTargetBullet::not_))
        return;
    for (const SceneObject* object : GOB_TargetS)
        if (ITargetBullet* target = TargetOf(object))
            target->BulletGoal(posBullet, bullet);
}

} // namespace cog
