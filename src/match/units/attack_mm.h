#pragma once

#include "engine/core/ref.h"
#include "engine/injection/injected.h"
#include "foundation/base/abstract_service.h"

#include <vector>

namespace cog {

class IDataMainManager;
class IPoolManager;
class UnitOne;

/// Resolves attacks: a blow lands at once, an arrow when it has flown to where its target stood. Each attack
/// gives the seconds until the attacker's next.
class AttackMM : public AbstractService<AttackMM> {
public:
    /// Once per match: the opponent's units hit softly at the first level.
    void Init();

    float SwordAttackUnit(UnitOne& unitOneFROM, UnitOne& unitOneTO);
    /// Half as strong again against an archer.
    float ArcherAttackUnit(UnitOne& unitOneFROM, UnitOne& unitOneTO);
    float TowerAttackUnit(UnitOne& unitOneFROM, UnitOne& unitOneTO);

    /// The direction of (dx, dy) in degrees: anticlockwise from +x in [0, 360), or clockwise from +y.
    static float GetAngle(float dx, float dy, bool upIsZero);
    /// The same angle within (-180, 180].
    static float FixAngle(float angle);

    /// The factor on the damage that the opponent's units deal.
    float Difficult_kofDamage_enemyUnit_hit_myUnit = 1;

private:
    /// An arrow in the air. Either unit may be gone by the time it lands.
    struct Shot {
        SceneObject* arrow;
        Ref<UnitOne> from;
        Ref<UnitOne> to;
        float damage;
    };

    float DrawDamage(const UnitOne& from) const;
    void Shoot(UnitOne& from, UnitOne& to, float damage, float speed);
    void Land(SceneObject& arrow);

    Injected<IPoolManager> poolManager{this};
    Injected<IDataMainManager> dataMainManager{this};
    /// Kept here because a tween's callback could not carry so much without allocating.
    std::vector<Shot> shots;
};

} // namespace cog
