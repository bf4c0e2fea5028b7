/*
 * Copies the five fields between a `HandOver` and their keys in the store.
 */
#include "meta/entry/hand_over.h"

#include "foundation/store/data_main_manager.h"

namespace cog {

using enum DataMainPeremen;

HandOver HandOver::Read(const IDataMainManager& store) {
    return {
        .numberArena = store.GetInt(COMBAT_numberArena),
        .isPlayStart = store.GetBool(COMBAT_isPlayStart),
        .isPlayEnd = store.GetBool(COMBAT_isPlayEnd),
        .isWin = store.GetBool(COMBAT_isHaveReward_win),
        .isLoss = store.GetBool(COMBAT_isHaveReward_loss),
    };
}

// Each `false` holds back the save, so that the caller can save these keys once, together with
// what it has paid; `MetaMM::StartGame` does so with the entry fee.
void HandOver::Write(IDataMainManager& store) const {
    store.SetDataMain(COMBAT_numberArena, numberArena, false);
    store.SetDataMain(COMBAT_isPlayStart, isPlayStart, false);
    store.SetDataMain(COMBAT_isPlayEnd, isPlayEnd, false);
    store.SetDataMain(COMBAT_isHaveReward_win, isWin, false);
    store.SetDataMain(COMBAT_isHaveReward_loss, isLoss, false);
}

} // namespace cog
