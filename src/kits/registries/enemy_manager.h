#pragma once

#include "foundation/base/abstract_service.h"
#include "kits/registries/registry.h"

namespace cog {

/// Something that a scene counts as an enemy.
class IEnemy {
public:
    virtual ~IEnemy() = default;
    virtual void RegistationEnemy() = 0;
};

/// With the number of enemies.
struct IOnChangeCountEnemy : Hook<IOnChangeCountEnemy, int> {};
struct IOnAllEnemysDie : Hook<IOnAllEnemysDie> {};

/// Counts a scene's enemies.
class IEnemyManager {
public:
    virtual ~IEnemyManager() = default;

    virtual int GetCountEnemy() const = 0;
    /// Strikes it off, and leaves the enemy itself alone.
    virtual void EnemyDie(IEnemy& enemy) = 0;
    virtual void EnemyAdd(IEnemy& enemy) = 0;

    ObserverList<IOnChangeCountEnemy> OnChangeCountEnemy;
    ObserverList<IOnAllEnemysDie> OnAllEnemysDie;
};

/// The registry of enemies.
class EnemyManager : public AbstractService<IEnemyManager>, public IEnemyManager {
public:
    int GetCountEnemy() const override { return enemyS.Count(); }
    void EnemyDie(IEnemy& enemy) override { enemyS.Remove(enemy); }
    void EnemyAdd(IEnemy& enemy) override { enemyS.Add(enemy); }

private:
    Registry<IEnemy, IOnChangeCountEnemy, IOnAllEnemysDie> enemyS{OnChangeCountEnemy, OnAllEnemysDie};
};

} // namespace cog
