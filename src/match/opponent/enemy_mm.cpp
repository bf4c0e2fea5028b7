/*
 * Runs the opponent through a build phase as two endless loops, one that buys and plays cards and
 * one that moves the dial. Both start in ProcessGame_start and depend on Init, which finds the
 * dial, takes over the cell lists and builds the card pool. They share the purse: income fills it,
 * cards drain it, and what it holds sways both the choice of card and the worth of a block.
 */
#include "match/opponent/enemy_mm.h"

#include "engine/scene/scene_object.h"
#include "engine/tasks/waits.h"
#include "foundation/helpers/rand.h"
#include "foundation/store/data_main_manager.h"
#include "match/board/cell_mm.h"
#include "match/board/cell_one.h"
#include "match/dial/krug_enemy.h"
#include "match/settings/game_setting_mm.h"
#include "progress/savers/card_saver.h"

#include <stdexcept>

namespace cog {

namespace {

/// Of food and of wood, so that it has something to show in the tutorial's short time.
constexpr float tutorialGift = 30;
/// How often, and for how many seconds each, it waits for the price of a card before it gives the card up.
constexpr int savingWaits = 10;
constexpr float savingWait = 0.5f;
constexpr float expandPriceRise = 2;

} // namespace

void EnemyMM::Init() {
    krugEnemy = &Object().GetInChildren<KrugEnemy>(Search::All);
    krugEnemy->Init();
    gameSettingMM->enemyMM = this;
    lsitCellOne_all = cellMM->cellGroup_enemy->cellOneS;
    lsitCellOne_all_MY = cellMM->cellGroup_my->cellOneS;

    Res_Coin = 5;
    Red_Food = Res_Wood = 10;
    Res_Steel = Res_Gem = 0;
    CREATE_WORK_cardTableS();
    // Must follow the filling of the purse, because a field is worth less the more the purse holds
    // of what it yields.
    ReserveBestBlock();
}

void EnemyMM::ProcessGame_start() {
    if (gameSettingMM->isTutorial) {
        Red_Food += tutorialGift;
        Res_Wood += tutorialGift;
    }
    // Both loops take the same token, so that one Cancel ends them together.
    const CancelToken token = cts.Renew();
    krugEnemy->StartProcess();
    Run(ProcessGame_BUILD(token));
    Run(ProcessGame_KRUG(token));
}

void EnemyMM::ProcessGame_stop() {
    krugEnemy->FinishProcess();
    cts.Cancel();
}

void EnemyMM::PlusRes(TypeRes typeRes, float plusRes) {
    this->*PurseField(typeRes) +=
        plusRes * dataMainManager->GetFloat(DataMainPeremen::Difficult_kofIncomeGold_enemy);
}

float EnemyMM::GetSecondDelay() const {
    return Rand::Float(1, dataMainManager->GetFloat(DataMainPeremen::Difficult_maxSecondWaitEnemy));
}

bool EnemyMM::TryPlay(const CardTable& card) {
    // The price is tested first, so no cell is looked for in vain. Without a cell nothing is paid.
    CellOne* cell = isCanBuy(card) ? FindCellOne(card) : nullptr;
    if (!cell)
        return false;
    cell->UseCard(card.typeCard);
    Pay(card);
    return true;
}

// Gives a pointer to the member, so that one table serves for reading, adding and paying.
float EnemyMM::* EnemyMM::PurseField(TypeRes typeRes) {
    switch (typeRes) {
    case TypeRes::Res_Coin: return &EnemyMM::Res_Coin;
    case TypeRes::Res_Wood: return &EnemyMM::Res_Wood;
    case TypeRes::Res_Food: return &EnemyMM::Red_Food;
    case TypeRes::Res_Steel: return &EnemyMM::Res_Steel;
    case TypeRes::Res_Gem: return &EnemyMM::Res_Gem;
    case TypeRes::not_: break;
    }
    throw std::out_of_range("The opponent's purse holds no such resource");
}

Task EnemyMM::ProcessGame_BUILD(CancelToken token) {
    co_await Delay(Rand::Float(1, 2), token);
    while (true) {
        co_await Delay(GetSecondDelay(), token);
        // Must come before the choice, which reads the list of free cells to judge whether to
        // expand.
        FindCellsForBuild();
        const CardTable& card = Get_CardTable();
        // Waits at most 10 * 0.5 = 5 seconds for income. TryPlay tests the price again, so a card
        // that is still too dear is dropped and the next round chooses afresh.
        for (int waits = 0; waits < savingWaits && !isCanBuy(card); ++waits)
            co_await Delay(savingWait, token);
        TryPlay(card);
    }
}

Task EnemyMM::ProcessGame_KRUG(CancelToken token) {
    co_await Delay(Rand::Float(1, 2), token);
    while (true) {
        co_await Delay(GetSecondDelay(), token);
        krugEnemy->Set_cellGroupPoint(BestBlock());
    }
}

void EnemyMM::Pay(const CardTable& card) {
    if (card.isExpand) {
        Res_Coin -= Price_Coin_Expand;
        // Starting from 1, the cells cost 1, 3 and 5 coins, so the first three come to 9.
        Price_Coin_Expand += expandPriceRise;
        return;
    }
    for (const TypeRes resource : allResources)
        this->*PurseField(resource) -= static_cast<float>(card.Price(resource));
}

} // namespace cog
