#pragma once

#include "foundation/base/abstract_service.h"
#include "match/board/cell_group.h"
#include "match/board/cell_one.h"

namespace cog {

class GameSettingMM;

/// The two boards of a match. They begin as mirror images of each other.
class CellMM : public AbstractService<CellMM> {
public:
    /// Builds the boards, and lays them out for the tutorial or at random.
    void Init();

    /// Slides the boards off the screen, and back.
    void StartBattle(float durAnim);
    void FinishBattle(float durAnim);

    /// Lights the player's cells that would take the card, and puts them all out.
    void UserDragCard_start(TypeCard typeCard);
    void UserDragCard_finish();
    /// Singles out the player's cell nearest to a point of the world, if it is lit.
    void SellectCell_on(Vector3 point);
    void SellectCell_off();

    /// The player's cell nearest to a point of the world; of several, the last.
    CellOne& Get_CellOneMy(Vector3 point) const;
    /// Throws for an index that is off the board.
    CellOne& Get_CellOneMy(Vector2Int kod) const { return cellGroup_my->At(kod); }
    CellGroup& Board(bool isMy) const { return isMy ? *cellGroup_my : *cellGroup_enemy; }

    void SetZaslon(bool isMy);
    void HideZaslon(bool isMy);

    int COUNT_Lock(bool isMy) const { return COUNT_TypeCell(isMy, TypeCell::Lock); }
    int COUNT_TypeCell(bool isMy, TypeCell typeCell) const;
    /// Whether the side has a camp or tower of the first tier, or of the second.
    bool IS_UnitWood(bool isMy) const;
    bool IS_UnitSteel(bool isMy) const;

    SceneObject* TFM_zonaMy = nullptr;
    SceneObject* TFM_zonaEnemy = nullptr;
    /// The frame that stands around the selected cell, if that is lit.
    SceneObject* aim = nullptr;

    /// Null until `Init`.
    std::unique_ptr<CellGroup> cellGroup_my;
    std::unique_ptr<CellGroup> cellGroup_enemy;

private:
    /// Gives one of the player's cells, and its mirror, a kind; `Lock` and `not_` lock them.
    void Place(CellOne& cell, TypeCell kind);
    void Scatter(TypeCell kind, int count, bool (*fits)(const CellOne&));
    void AimAt(const CellOne& cell);
    bool HasAny(bool isMy, std::initializer_list<TypeCell> kinds) const;

    Injected<GameSettingMM> gameSettingMM{this};
    float posY_zonaMy = 0;
    float posY_zonaEnemy = 0;
    /// Null when no cell is selected.
    CellOne* cellOneSellect = nullptr;
};

} // namespace cog
