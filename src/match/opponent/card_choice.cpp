// Which card the opponent wants next.

#include "foundation/helpers/rand.h"
#include "foundation/store/data_main_manager.h"
#include "match/board/cell_mm.h"
#include "match/board/cell_one.h"
#include "match/opponent/enemy_mm.h"
#include "progress/savers/card_saver.h"
#include "progress/savers/cell_saver.h"

namespace cog {

namespace {

constexpr bool opponentSide = false;

int CountUnlocked(const std::vector<CellOne*>& cells) {
    return static_cast<int>(std::ranges::count(cells, false, &CellOne::isLock));
}

// The trait is a pointer to a flag of CellTable, so one counter serves for sea, wood and food
// alike.
int CountWith(const std::vector<CellOne*>& cells, bool CellTable::* trait) {
    return static_cast<int>(
        std::ranges::count_if(cells, [&](const CellOne* cell) { return cell->cellTable->*trait; }));
}

/// The cards that the earlier steps of a choice look after are seldom wanted when they come up by chance.
bool IsPassedOver(TypeCard kind) {
    // The numbers are percentages: a Sea card that is drawn gets turned down nine times in ten.
    switch (kind) {
    case TypeCard::Do_Expand: return Rand::Bool(80);
    case TypeCard::Sea: return Rand::Bool(90);
    case TypeCard::Res_Tree:
    case TypeCard::Res_Wheat: return Rand::Bool(95);
    default: return false;
    }
}

} // namespace

bool EnemyMM::isCanBuy(const CardTable& card) const {
    // Opening a cell is paid in coins alone, at the running price that Pay raises, and not at the
    // prices on the card.
    if (card.isExpand)
        return Res_Coin >= Price_Coin_Expand;
    // It builds a tower on credit, with half the wood in hand.
    const float woodShare = card.typeCard == TypeCard::Tower_1 ? 0.5f : 1;
    // A tower that costs 10 wood passes with 5 in hand. Pay still takes the full 10, which leaves
    // the purse at -5.
    return Res_Coin >= card.price_coin && Res_Gem >= card.price_gem && Res_Steel >= card.price_steel &&
           Red_Food >= card.price_food && Res_Wood >= card.price_wood * woodShare;
}

// The count of building room comes from listCellForBuild, so FindCellsForBuild must have run on
// the present board.
bool EnemyMM::IsNeed_Do_Expand() const {
    const int unlocked = CountUnlocked(lsitCellOne_all);
    if (unlocked > 24)
        return false;
    // One cell behind the player is tolerated. Against 12 open cells, 11 pass this test by, and 10
    // call for expansion.
    if (unlocked < CountUnlocked(lsitCellOne_all_MY) - 1)
        return true;
    const std::size_t room = listCellForBuild.size();
    return room < 2 || (room <= 3 && Rand::Bool(50));
}

const CardTable& EnemyMM::Get_CardTable() const {
    // The order is the priority: the first step that gives a card ends the search. ChooseAtRandom
    // comes last because it is the step that cannot pass.
    for (const auto step : {&EnemyMM::ChooseExpansion, &EnemyMM::ChooseForBattle,
                            &EnemyMM::ChooseTowardsUpgrade, &EnemyMM::ChooseField})
        if (const CardTable* card = (this->*step)())
            return *card;
    return ChooseAtRandom();
}

void EnemyMM::CREATE_WORK_cardTableS() {
    WORK_cardTableS = OpenCards(*cardSaver);
    WORK_cardTableS_ForBattle = BattleCards(WORK_cardTableS);
}

void EnemyMM::FindCellsForBuild() {
    listCellForBuild.clear();
    for (const CellGroupPoint* block : cellMM->cellGroup_enemy->lsitCellGroupPoint) {
        if (std::ranges::any_of(block->cellOneS, &CellOne::isLock))
            continue;
        // Blocks can share cells, and a cell listed twice would make IsNeed_Do_Expand see more
        // room than there is.
        for (CellOne* cell : block->cellOneS)
            if (cell->isEmpty && std::ranges::count(listCellForBuild, cell) == 0)
                listCellForBuild.push_back(cell);
    }
}

const CardTable* EnemyMM::ChooseExpansion() const {
    if (!IsNeed_Do_Expand())
        return nullptr;
    // Sea is tried in a fifth of the cases, and only while at most two of the free cells are sea.
    // If it cannot be paid for, the plain expansion is still tried.
    if (PoolHolds(TypeCard::Sea) && CountWith(listCellForBuild, &CellTable::isSea) <= 2 && Rand::Bool(20))
        if (const CardTable* sea = IfAffordable(TypeCard::Sea))
            return sea;
    return IfAffordable(TypeCard::Do_Expand);
}

const CardTable* EnemyMM::ChooseForBattle() const {
    const int livesBehind = dataMainManager->GetInt(DataMainPeremen::COMBAT_LifeMy) -
                            dataMainManager->GetInt(DataMainPeremen::COMBAT_LifeEnemy);
    // The chance grows by 20 percent with each life that the opponent is behind. At 3 lives to 1
    // it is 40 percent; when level or ahead, the lower bound of 1 keeps it at 20.
    if (WORK_cardTableS_ForBattle.empty() || !Rand::Bool(std::max(livesBehind, 1) * 20))
        return nullptr;
    // Only one battle card is drawn. If it is too dear, the whole step passes.
    return IfAffordable(Rand::Arr(WORK_cardTableS_ForBattle)->typeCard);
}

const CardTable* EnemyMM::ChooseTowardsUpgrade() const {
    const bool hasPlainCamp = cellMM->IS_UnitWood(opponentSide);
    const bool hasSteelCamp = cellMM->IS_UnitSteel(opponentSide);
    const auto hasFew = [&](TypeCell mine) { return cellMM->COUNT_TypeCell(opponentSide, mine) <= 2; };
    // Earlier wishes win. The steel field and the mine stand before the upgrades, so they come
    // first until there are three of each. A wish that is too dear does not hold up those after
    // it.
    const std::pair<TypeCard, bool> wishes[] = {
        {TypeCard::Res_Steel, hasPlainCamp && hasFew(TypeCell::Res_Steel)},
        {TypeCard::Sea_Mine, hasSteelCamp && hasFew(TypeCell::Sea_Mine)},
        {TypeCard::UnitUpgrade_Steel, hasPlainCamp},
        {TypeCard::UnitUpgrade_Mag, hasSteelCamp},
    };
    for (const auto& [kind, isWanted] : wishes)
        if (const CardTable* card = isWanted && PoolHolds(kind) ? IfAffordable(kind) : nullptr)
            return card;
    return nullptr;
}

// Unlike the steps before it, this one does not ask whether the card can be paid for. The build
// loop then waits a while for the price.
const CardTable* EnemyMM::ChooseField() const {
    const CardTable* tree = &cardSaver->Get_CardTable(TypeCard::Res_Tree);
    const CardTable* wheat = &cardSaver->Get_CardTable(TypeCard::Res_Wheat);
    const int woodFields = CountWith(lsitCellOne_all, &CellTable::isCellRes_wood);
    const int foodFields = CountWith(lsitCellOne_all, &CellTable::isCellRes_food);
    if (woodFields == 0)
        return tree;
    if (foodFields == 0)
        return wheat;
    if (woodFields == 1 && Rand::Bool(15))
        return tree;
    if (foodFields == 1 && Rand::Bool(15))
        return wheat;
    // The scarcer stock decides. With two fields of each kind, 8 wood and 12 food, it picks the
    // tree; with 12 wood and 8 food, the wheat. With three or more of each it passes.
    if (woodFields <= 2 && Res_Wood <= Red_Food)
        return tree;
    return foodFields <= 2 ? wheat : nullptr;
}

const CardTable& EnemyMM::ChooseAtRandom() const {
    constexpr int mostDraws = 15;
    const auto hasPlenty = [&](TypeCard kind) {
        return (kind == TypeCard::Res_Tree && CountWith(lsitCellOne_all, &CellTable::isCellRes_wood) > 3) ||
               (kind == TypeCard::Res_Wheat && CountWith(lsitCellOne_all, &CellTable::isCellRes_food) > 3);
    };
    // The pool must not be empty. If all 15 draws are turned down, the last one is returned all
    // the same, so the result may be unaffordable or a kind that it has plenty of.
    const CardTable* card = nullptr;
    for (int draws = 0; draws < mostDraws; ++draws) {
        card = Rand::Arr(WORK_cardTableS);
        if (!IsPassedOver(card->typeCard) && isCanBuy(*card) && !hasPlenty(card->typeCard))
            break;
    }
    return *card;
}

// This looks only at the price. Whether the card is among the open ones is a separate question,
// for PoolHolds.
const CardTable* EnemyMM::IfAffordable(TypeCard kind) const {
    const CardTable& card = cardSaver->Get_CardTable(kind);
    return isCanBuy(card) ? &card : nullptr;
}

bool EnemyMM::PoolHolds(TypeCard kind) const {
    return std::ranges::count(WORK_cardTableS, kind, &CardTable::typeCard) > 0;
}

} // namespace cog
