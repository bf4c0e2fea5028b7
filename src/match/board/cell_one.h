#pragma once

#include "engine/core/color.h"
#include "engine/graphics/sprite.h"
#include "feedback/fly/fly_manager.h"
#include "foundation/base/abstract_behaviour.h"
#include "progress/kinds/match_kinds.h"

namespace cog {

class CellGroup;
class CellSaver;
class EnemyMM;
class HodCell;
class HodCellCC;
class IPoolManager;
class KrugMM;
class ResSaver;
class SpriteRenderer;
class Text;
struct CellTable;

/// One cell of a board. It keeps its kind and shows it; what cards and work do to it is up to its current
/// behaviour. A locked cell has the kind `Lock`, counts as empty and holds no units.
class CellOne : public AbstractBehaviour {
public:
    /// Makes it plain grass. `indexCell` gives its pictures sorting orders that no other cell's mask covers.
    void Init(bool isMy1, CellGroup& cellGroup1, int indexCell);

    /// Does nothing to a locked cell. Throws for `Lock` and `not_`.
    void SetCell(TypeCell typeCell1);
    void SetLock();
    void SetUnLock(TypeCell typeCell11);
    /// Locks the cell, and pays its owner for the rubble.
    void Do_Dinamite();

    /// One pass of a dial or a beacon.
    void DoWork();
    bool isCanUseCard(TypeCard typeCard) const;
    /// Does nothing with a card that is refused. Paying is the caller's business.
    void UseCard(TypeCard typeCard);
    /// Gives a camp or tower a level, a capacity and grown units.
    void SetUnitCurent(int level, int capacity, int units);

    Vector3 Get_pos3() const { return Object().Position(); }
    HodCell& Get_HodCell() const;

    /// Pays the owner: the opponent at once, the player when the icons have flown to their counter.
    void Yield(TypeRes typeRes, int count);

    // What it shows.

    void ShowWork();
    /// The number at its foot; an empty text hides the plate too.
    void ShowInfo(std::string_view text, Color color = colors::white);
    /// The same in red, on a pale plate.
    void ShowAlert(std::string_view text);
    /// Lets a mark rise from the cell, with `text` written into it if there is one.
    void ShowRising(TypeUIFly mark, std::string_view text = {});
    /// The dark copy of its picture, which a timer or a growing unit wipes away. It begins wiped.
    void ShowOverlay();
    void HideOverlay();

    /// The highlight's alpha.
    void Sellect(float alpha);
    void Light_off() { Sellect(0); }
    void Light_on() { Sellect(0.66f); }
    void LightSellect_on() { Sellect(1); }

    /// Shades the cell unless something makes it work.
    void SetZaslon();
    void HideZaslon() { GOB_zaslon->SetActive(false); }

    /// Hidden while the cell is locked.
    SceneObject* GOB_cont = nullptr;
    SceneObject* GOB_zaslon = nullptr;
    SpriteRenderer* bg0_SpriteRenderer = nullptr;
    SpriteRenderer* bg_SpriteRenderer = nullptr;
    SpriteRenderer* icon_SpriteRenderer = nullptr;
    SpriteRenderer* iconBlack_SpriteRenderer = nullptr;
    SpriteRenderer* white_SpriteRenderer = nullptr;
    SpriteRenderer* sellect_SpriteRenderer = nullptr;
    Text* text_info = nullptr;
    /// The plate that carries `text_info`, and its pictures for up to two characters, for more and for
    /// alerts.
    SpriteRenderer* infoPlate = nullptr;
    Sprite narrowPlate;
    Sprite widePlate;
    Sprite alertPlate;
    /// Its kind in the tutorial; read on the player's board only.
    TypeCell typeCell_tutorial = TypeCell::not_;

    bool isMy = true;
    TypeCell typeCell = TypeCell::not_;
    const CellTable* cellTable = nullptr;
    bool isLock = false;
    bool isEmpty = true;
    /// A camp's or tower's level, the units it has grown, and how many it has room for.
    int lvl = 1;
    int countUnitCurent = 0;
    int countUnitMax = 0;

    CellGroup* cellGroup_this = nullptr;
    /// Its local position, rounded, and the grid index that follows from that.
    Vector2Int posRect{0};
    Vector2Int posIndex{0};
    int kodIndex = 0;
    std::vector<CellOne*> listFriend;
    std::vector<CellOne*> listFriend_diagonal;
    /// For each block that holds this cell, the other three.
    std::vector<std::vector<CellOne*>> listFriend_group4;
    /// The opponent's latest score of it.
    int intBuf = 0;

private:
    void SortPictures(int indexCell);
    void ResetUnits();
    Sprite SideSprite() const;
    bool IsWorked() const;

    Injected<CellSaver> cellSaver{this};
    Injected<ResSaver> resSaver{this};
    Injected<KrugMM> krugMM{this};
    Injected<IUIFlyManager> uiFlyManager{this};
    Injected<EnemyMM> enemyMM{this};
    Injected<IPoolManager> poolManager{this};
    HodCellCC* hodCellCC = nullptr;
};

} // namespace cog
