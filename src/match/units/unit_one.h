#pragma once

#include "engine/core/math.h"
#include "engine/injection/injected.h"
#include "engine/tween/tween.h"
#include "foundation/base/abstract_behaviour.h"
#include "progress/kinds/match_kinds.h"

#include <vector>

namespace cog {

class Body2D;
class GameSubject;
class HodUnitCC;
class IPoolManager;
class SpriteRenderer;
class UnitAnim;
class UnitMM;
class UnitSaver;
enum class TypePool : std::int32_t;
struct UnitTable;

/// One soldier or tower: its side, its health and its look. What it does is up to its current behaviour.
/// Its template also carries a `GameSubject`, a `UnitAnim` and a `HodUnitCC`.
class UnitOne : public AbstractBehaviour {
public:
    void Init(bool isMy1, TypeUnit typeUnit1);
    /// Takes up the behaviour of its family; throws for a type that has none.
    void GoFight();
    void GoStop();

    /// Neither does anything to a unit that is dead.
    void MinusHealth(float minusHealth);
    void Die();
    /// Takes it out of the battle and out of sight.
    void Dispose();

    Vector2 Get_pos2() const;
    void Set_LookTo_Right_Left(bool isRight);
    /// Shows an effect where it stands, so many times in a hundred.
    void MaybeShow(TypePool effect, int percent) const;

    /// Called on the attacker before each of its hits lands.
    void Iam_hitOtherUnit(float /*damage11*/, float /*hpOpponent*/) {}
    void SetStats() {}

    /// Its looks for either side, which face left.
    SceneObject* vizual_My = nullptr;
    SceneObject* vizual_Enemy = nullptr;
    /// Archers are hit harder by archers, and towers are nobody's target.
    bool isArcher = false;
    bool isTower = false;

    GameSubject* gameSubject = nullptr;
    HodUnitCC* hodUnitCC = nullptr;
    UnitAnim* unitAnim = nullptr;

    bool isMy = false;
    TypeUnit typeUnit = TypeUnit::not_;
    const UnitTable* unitTable = nullptr;
    float health = 100;
    float healthMax = 100;
    bool isAlive = true;
    /// What the arrows shot at it so far will leave.
    float health_future = 100;
    bool isAlive_future = true;
    float damage = 30;
    /// In seconds.
    float betweenHit = 0.5f;
    float speedMove = 1;

private:
    void PutOnLook();
    void Flash();
    void LeaveBattle();

    Injected<UnitSaver> unitSaver{this};
    Injected<UnitMM> unitMM{this};
    Injected<IPoolManager> poolManager{this};

    Body2D* body = nullptr;
    SceneObject* vizual_Main = nullptr;
    std::vector<SpriteRenderer*> spriteRendererS_MainVisual;
    Vector3 look_left{1};
    Vector3 look_right{1};
    Tween flash;
};

} // namespace cog
