/*
 * Adjusts difficulty and progress when a match ends, then opens what the player's experience has
 * reached. `Set_Win` and `Set_Lost` write their changes to the store, save, and pass their
 * experience to `CHECK_NewContent`, which goes through cells, cards, resources and tabs. All four
 * use `OpenDue`, which saves each opened record and lets its caller queue an announcement in the
 * menu adapter.
 */
#include "progress/combat/combat_win_lost_tolm.h"

#include "foundation/store/data_main_manager.h"
#include "progress/adapter/meta_adapter_mm.h"
#include "progress/savers/card_saver.h"
#include "progress/savers/cell_saver.h"
#include "progress/savers/menu_saver.h"
#include "progress/savers/res_saver.h"

namespace cog {

namespace {

using enum DataMainPeremen;

constexpr int winExperience = 20;
constexpr int lossExperience = 10;

/// The opponent's income climbs quickly up to this factor, and more slowly beyond.
constexpr float fairIncome = 0.9f;
constexpr float quickIncomeGain = 0.07f;
constexpr float slowIncomeGain = 0.05f;
constexpr float incomeDrop = 0.25f;

/// Above this level the opponent's pauses adapt too, by these many seconds.
constexpr int lastLevelOfSteadyPace = 20;
// Six wins cut about as much as one loss gives back: 6 * 0.35 = 2.1 seconds against 2.
constexpr float pauseCut = 0.35f;
constexpr float pauseGain = 2;

constexpr int lastLevelWithoutStreak = 5;

/// Opens each closed record that the experience has reached, saves it and hands its table to `announce`.
template <class Saver, class Record>
void OpenDue(Saver& saver, bool Record::* isOpen, std::int64_t experience, auto announce) {
    // Open records are skipped, so none is announced again. `Save` can run observers in mid-loop,
    // and they must not add or remove records, which would invalidate the iteration.
    for (Record& record : saver.Get_list_Save()) {
        if (record.*isOpen)
            continue;
        const auto& table = saver.Get_Table(saver.Get_TypeXXX_from_XXXSave(record));
        // Reaching the mark is enough: 90 stored and 20 for a win open a mark of 110 but not 111.
        if (table.experienceForOpen > experience)
            continue;
        record.*isOpen = true;
        // Saved before it is announced, since the announcement queue itself is not stored.
        saver.Save();
        announce(table);
    }
}

} // namespace

void CombatWinLost_TOLM::Set_Win() {
    IDataMainManager& store = *dataMainManager;
    // Read before `nLevel` goes up, so the limits below judge the level just won: 20 keeps its
    // pauses, 21 shortens them.
    const int level = store.GetInt(nLevel);
    const float income = store.GetFloat(Difficult_kofIncomeGold_enemy);
    // 0.80 becomes 0.87, 0.87 stops at 0.9, and 0.9 becomes 0.95.
    const float raised =
        income < fairIncome ? std::min(income + quickIncomeGain, fairIncome) : income + slowIncomeGain;
    store.SetDataMain(Difficult_kofIncomeGold_enemy, raised, false);
    if (level > lastLevelOfSteadyPace)
        store.MinusDataMain(Difficult_maxSecondWaitEnemy, pauseCut, false);
    if (level > lastLevelWithoutStreak)
        store.PlusDataMain(USER_countWinPodrjt, 1, false);
    store.PlusDataMain(nLevel, 1, false);
    store.Save();
    CHECK_NewContent(winExperience);
}

void CombatWinLost_TOLM::Set_Lost() {
    IDataMainManager& store = *dataMainManager;
    store.MinusDataMain(Difficult_kofIncomeGold_enemy, incomeDrop, false);
    if (store.GetInt(nLevel) > lastLevelOfSteadyPace)
        store.PlusDataMain(Difficult_maxSecondWaitEnemy, pauseGain, false);
    // A loss ends the streak at any level, though wins count towards it only from level 6.
    store.SetDataMain(USER_countWinPodrjt, 0, false);
    store.Save();
    CHECK_NewContent(lossExperience);
}

void CombatWinLost_TOLM::CHECK_NewContent(int plus_XP) {
    // The sum is only compared here, not stored, because the menu grants the points. Widening to
    // 64 bits first keeps the addition from overflowing.
    const std::int64_t experience = std::int64_t(dataMainManager->GetInt(META_Experience)) + plus_XP;
    OpenCells(experience);
    OpenCards(experience);
    OpenResources(experience);
    OpenTabs(experience);
}

void CombatWinLost_TOLM::OpenCells(std::int64_t experience) {
    OpenDue(*cellSaver, &CellSave::isOpenCell, experience, [this](const CellTable& cell) {
        const auto card = static_cast<TypeCardMeta>(cell.typeCell);
        // A cell that `TypeCardMeta` does not name, such as `Empty_Grass`, still opens but is not
        // announced.
        if (!EnumName(card).empty())
            metaAdapterMM->Get_list_NewContent().push_back({.typeNewContentMeta = TypeNewContentMeta::card,
                                                            .title = "New Card",
                                                            .description = cell.description_Cell,
                                                            .typeCardMeta_ifType = card});
    });
}

void CombatWinLost_TOLM::OpenCards(std::int64_t experience) {
    // `TypeCardMeta` has no entry for `Do_Dynamite`, so its announcement carries a picture instead
    // of a card kind.
    OpenDue(*cardSaver, &CardSave::isOpenCard, experience, [this](const CardTable& card) {
        // The other cards are announced through the cells they make.
        if (card.typeCard == TypeCard::Do_Dynamite)
            metaAdapterMM->Get_list_NewContent().push_back({.typeNewContentMeta = TypeNewContentMeta::sprite,
                                                            .title = "New Card",
                                                            .description = card.description,
                                                            .sprite_ifType = card.mainSprite});
    });
}

void CombatWinLost_TOLM::OpenResources(std::int64_t experience) {
    OpenDue(*resSaver, &ResSave::isOpenRes, experience, [this](const ResTable& resource) {
        metaAdapterMM->Get_list_NewContent().push_back({.typeNewContentMeta = TypeNewContentMeta::sprite,
                                                        .title = "New Resource",
                                                        .sprite_ifType = resource.mySprite});
    });
}

void CombatWinLost_TOLM::OpenTabs(std::int64_t experience) {
    // Tabs open without an announcement.
    OpenDue(*menuSaver, &MenuSave::isOpenMenu, experience, [](const MenuTable&) {});
}

} // namespace cog
