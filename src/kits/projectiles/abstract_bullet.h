#pragma once

#include "kits/pooling/pooled.h"

namespace cog {

/// What a projectile has hit. "Elive" is alive or intact, "Die" dying or to be destroyed.
enum class WhereTargetBullet {
    /// Something that is no target.
    not_ = 0,
    /// Something that removes projectiles.
    needDel = 10,
    wall = 20,
    enemyStaticElive = 30,
    enemyStaticDie = 40,
    enemyDinamicElive = 50,
    enemyDinamicDie = 60,
    objectStaticElive = 70,
    objectStaticDie = 80,
    ignor = 100,
};

constexpr bool IsEnemyOrObject(WhereTargetBullet kind) {
    return kind >= WhereTargetBullet::enemyStaticElive && kind <= WhereTargetBullet::objectStaticDie;
}

/// The arguments of one shot.
struct ParamBulletFactory {
    Vector3 posStart;
    Vector3 posFinish;
    /// What carries the projectile while it is steered; may be null.
    SceneObject* parent = nullptr;
};

/// A projectile from a pool, which flies under physics.
class AbstractBullet : public Pooled<AbstractBullet, ParamBulletFactory> {
public:
    /// Reacts to a hit, perhaps by returning to its pool. True when the target is to be told.
    virtual bool Order(WhereTargetBullet whereTargetBullet) = 0;
    /// The point of the world from which a hit is measured.
    virtual Vector3 GetPos() const = 0;
};

/// Fills the pool of projectiles.
class BulletFactory : public PoolInstaller<AbstractBullet::Factory, 100> {};

} // namespace cog
