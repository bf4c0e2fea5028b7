#pragma once

#include "engine/core/math.h"
#include "engine/injection/injected.h"
#include "foundation/base/abstract_service.h"
#include "progress/kinds/match_kinds.h"

#include <vector>

namespace cog {

class CellGroup;
class CellMM;
class CellSaver;
class IDataMainManager;
class PosBattleUnitMM;
class UnitOne;
class UnitSaver;
struct UnitTable;

/// Turns what the boards have grown into two armies, which are its children, and keeps count of them.
class UnitMM : public AbstractService<UnitMM> {
public:
    void Init() {}
    /// Raises both armies from the boards; they march into their places over `during` seconds.
    void PodgotovkaBattle(float during);
    /// The same for armies given unit by unit.
    void Deploy(std::vector<TypeUnit> mine, std::vector<TypeUnit> enemies, float during);
    void GoBattle();
    void StopBattle();
    bool IsFighting() const { return isFighting; }
    /// Clears the field of the living and the fallen.
    void EndBattle();
    /// Takes a unit out of its army.
    void DilUnit(UnitOne& unitOne);

    // Towers count for none of these.
    bool IS_winMy() const { return listEnemy_Unit.empty(); }
    bool IS_winEnemy() const { return listMy_Unit.empty(); }
    float GetHP_allMy() const;
    float GetHP_allEnemy() const;
    /// The side's nearest unit, the first of several, or null. With `isFuture` it passes over those that the
    /// arrows in the air will kill.
    UnitOne* FindCloseUnit(Vector2 pos2, bool isMy, bool isFuture) const;

    /// The centres of the lines.
    SceneObject* TFM_lineMy_Sword = nullptr;
    SceneObject* TFM_lineMy_Archer = nullptr;
    SceneObject* TFM_lineMy_Tower = nullptr;
    SceneObject* TFM_lineEnemy_Sword = nullptr;
    SceneObject* TFM_lineEnemy_Archer = nullptr;
    SceneObject* TFM_lineEnemy_Tower = nullptr;

    /// The living units in the order they came, with the towers and without.
    std::vector<UnitOne*> listMy_all;
    std::vector<UnitOne*> listEnemy_all;
    std::vector<UnitOne*> listMy_Unit;
    std::vector<UnitOne*> listEnemy_Unit;

private:
    using Line = std::vector<const UnitTable*>;
    struct Lines {
        Line forward, archers, towers;
    };

    std::vector<TypeUnit> GrownOn(const CellGroup& board) const;
    Lines LinesOf(const std::vector<TypeUnit>& army) const;
    void SpawnLine(const Line& line, const SceneObject& anchor, bool isMy, float during);
    void ClearLists();

    Injected<CellSaver> cellSaver{this};
    Injected<Container> diContainer{this};
    Injected<PosBattleUnitMM> posBattleUnitMM{this};
    Injected<UnitSaver> unitSaver{this};
    Injected<CellMM> cellMM{this};
    Injected<IDataMainManager> dataMainManager{this};
    bool isFighting = false;
};

} // namespace cog
