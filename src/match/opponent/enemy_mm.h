#pragma once

#include "engine/injection/injected.h"
#include "engine/tasks/cancel.h"
#include "foundation/base/abstract_service.h"
#include "match/store/card_pool.h"
#include "progress/kinds/match_kinds.h"

#include <vector>

namespace cog {

class CardSaver;
class CellMM;
class CellOne;
class GameSettingMM;
class IDataMainManager;
class KrugEnemy;
class TimeMM;
struct CardTable;
struct CellGroupPoint;

/// The computer opponent. While a build phase lasts it buys and plays cards from a purse of its own, and
/// keeps its dial, which is one of its children, on the block that it likes best.
class EnemyMM : public AbstractService<EnemyMM> {
public:
    /// Once per match, when the boards exist.
    void Init();
    /// Sets the dial and both loops to work, and ends them.
    void ProcessGame_start();
    void ProcessGame_stop();

    /// Adds income, scaled by the difficulty. Both throw for a kind that is no resource.
    void PlusRes(TypeRes typeRes, float plusRes);
    float CountRes(TypeRes typeRes) const { return this->*PurseField(typeRes); }
    /// The pause before a move, in seconds.
    float GetSecondDelay() const;

    // What to buy: card_choice.cpp.
    bool isCanBuy(const CardTable& card) const;
    /// The card to save up for next; it may not be affordable yet.
    const CardTable& Get_CardTable() const;
    bool IsNeed_Do_Expand() const;

    // Where to play it: card_placement.cpp.
    /// Null when no cell will do. Throws for a kind that is no card.
    CellOne* FindCellOne(const CardTable& card);
    /// Plays the card and pays for it, if it is affordable and has a place.
    bool TryPlay(const CardTable& card);

    // Where to put the dial: block_scores.cpp.
    /// The block that is worth most now; the one that the dial stands on is favoured.
    CellGroupPoint& BestBlock();

    /// The purse. A tower can leave it short of wood.
    float Res_Coin = 5;
    float Red_Food = 10;
    float Res_Wood = 10;
    float Res_Steel = 0;
    float Res_Gem = 0;
    /// The coins that opening a cell costs; two more after each.
    float Price_Coin_Expand = 1;
    /// The best block at the start of the match, which is kept free of camps.
    std::vector<CellOne*> lsitCellOne_OnlyforRes;

private:
    static float EnemyMM::* PurseField(TypeRes typeRes);
    Task ProcessGame_BUILD(CancelToken token);
    Task ProcessGame_KRUG(CancelToken token);
    void Pay(const CardTable& card);

    void CREATE_WORK_cardTableS();
    void FindCellsForBuild();
    // The steps of a choice. Those that give a pointer pass with null.
    const CardTable* ChooseExpansion() const;
    const CardTable* ChooseForBattle() const;
    const CardTable* ChooseTowardsUpgrade() const;
    const CardTable* ChooseField() const;
    const CardTable& ChooseAtRandom() const;
    const CardTable* IfAffordable(TypeCard kind) const;
    bool PoolHolds(TypeCard kind) const;

    // The rules of placement, which choose among `lsitCellOne_buf`.
    CellOne* FindCellOne_DoExpand();
    CellOne* FindCellOne_DoDynamite();
    CellOne* FindCellOne_Res();
    CellOne* FindCellOne_FortuneWheel();
    CellOne* FindCellOne_Unit();
    CellOne* FindCellOne_UpgradeUnit();
    bool IsReserved(const CellOne& cell) const;

    void ReserveBestBlock();
    /// What the first resource of a field is worth, given how much of it the purse holds.
    float WorthOfField(const CellOne& field) const;
    float WorthToDial(const CellOne& cell, float elapsed) const;

    Injected<GameSettingMM> gameSettingMM{this};
    Injected<CellMM> cellMM{this};
    Injected<IDataMainManager> dataMainManager{this};
    Injected<CardSaver> cardSaver{this};
    Injected<TimeMM> timeMM{this};

    KrugEnemy* krugEnemy = nullptr;
    CancelSource cts;
    /// Its own cells, and the player's.
    std::vector<CellOne*> lsitCellOne_all;
    std::vector<CellOne*> lsitCellOne_all_MY;
    /// The open cards, and those of them that are for battle.
    CardPool WORK_cardTableS;
    CardPool WORK_cardTableS_ForBattle;
    /// The empty cells that the dial could reach without standing on a locked one.
    std::vector<CellOne*> listCellForBuild;
    std::vector<CellOne*> lsitCellOne_buf;
};

} // namespace cog
