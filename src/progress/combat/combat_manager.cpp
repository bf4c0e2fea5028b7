/*
 * Carries a match's lasting state through the main data store. `GAME_newGame` sets up lives and
 * opponent, `GAME_start` marks the match as begun and clears the last result, and `GAME_end`
 * records the outcome and calls the result hook. Each of these three ends with one save that
 * covers its writes.
 */
#include "progress/combat/combat_manager.h"

#include "foundation/helpers/rand.h"
#include "progress/combat/combat_win_lost.h"

namespace cog {

namespace {

using enum DataMainPeremen;

constexpr int livesAtRest = 10;

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    // For blank text the search gives npos; capping it at the size leaves an empty view instead of
    // removing too much.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    // On empty text npos + 1 wraps to 0, which gives an empty result.
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

} // namespace

std::vector<std::string> SplitNicknames(std::string_view list) {
    std::vector<std::string> names;
    // The `<=` keeps the entry after a last comma: "a, b," gives "a", "b" and "". An empty list
    // gives one empty name, so `GAME_newGame` has at least one to draw from.
    for (std::size_t begin = 0; begin <= list.size();) {
        const std::size_t end = std::min(list.find(',', begin), list.size());
        names.emplace_back(Trimmed(list.substr(begin, end - begin)));
        begin = end + 1;
    }
    return names;
}

void CombatManager::Install(Container& container) {
    AbstractService::Install(container);
    nickS_Array = SplitNicknames(nickS_string);
    combatWinLost = &Object().GetInChildren<ICombatWinLost>();
}

void CombatManager::GAME_Reset() {
    SetLives(livesAtRest);
}

void CombatManager::GAME_newGame(int maxCountLife, int countCupEnemy) {
    SetLives(maxCountLife);
    Write(COMBAT_NameEnemy, nickS_Array[Rand::Int(static_cast<int>(nickS_Array.size()))]);
    Write(COMBAT_CupEnemy, countCupEnemy);
    Write(COMBAT_AvatarIndexEnemy, Rand::Int(Get_AvatarCaunt()));
    dataMainManager->Save();
}

void CombatManager::GAME_start() {
    Write(COMBAT_isPlayStart, true);
    ClearResult();
    dataMainManager->Save();
}

void CombatManager::GAME_end(bool isWin) {
    // Only a started match with an arena number from 1 leaves a reward; otherwise the match state
    // is wiped. The flags are written before the hook, so a save made inside it already includes
    // them.
    if (dataMainManager->GetBool(COMBAT_isPlayStart) && dataMainManager->GetInt(COMBAT_numberArena) >= 1) {
        Write(COMBAT_isPlayEnd, true);
        Write(COMBAT_isHaveReward_win, isWin);
        Write(COMBAT_isHaveReward_loss, !isWin);
    } else {
        Write(COMBAT_numberArena, -1);
        Write(COMBAT_isPlayStart, false);
        ClearResult();
    }

    // Saved only after the hook: a game that ends between two saves would pay a win and lose its level.
    if (isWin)
        combatWinLost->Set_Win();
    else
        combatWinLost->Set_Lost();
    dataMainManager->Save();
}

Sprite CombatManager::Get_Avatar(int indexAvatar) const {
    // With no pictures the index becomes 0 and `at` throws.
    return spriteAvatarS.at(std::max(0, std::min(indexAvatar, Get_AvatarCaunt() - 1)));
}

void CombatManager::Write(DataMainPeremen key, DataValue value) {
    dataMainManager->SetDataMain(key, std::move(value), false);
}

void CombatManager::SetLives(int count) {
    for (const DataMainPeremen key : {COMBAT_LifeMax, COMBAT_LifeMy, COMBAT_LifeEnemy})
        Write(key, count);
}

void CombatManager::ClearResult() {
    for (const DataMainPeremen key : {COMBAT_isPlayEnd, COMBAT_isHaveReward_win, COMBAT_isHaveReward_loss})
        Write(key, false);
}

} // namespace cog
