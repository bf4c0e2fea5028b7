/*
 * Takes a slot's chest from closed through processOpen to needOpen, each step checking the status
 * before it, until the slot is emptied for the next chest.
 */
#include "progress/savers/chest_slot_saver.h"

#include "engine/runtime/engine.h"

#include <algorithm>

namespace cog {

void ChestSlotSave::AddChest(int lvlChest) {
    if (isHaveChest)
        return;
    isHaveChest = true;
    have_lvlChest = lvlChest;
    have_statusChest = StatusChest::closed;
    have_timeStartOpen = 0;
}

void ChestSlotSave::StartProcessOpen() {
    if (!Holds(StatusChest::closed))
        return;
    have_statusChest = StatusChest::processOpen;
    have_timeStartOpen = Engine::Current().platform.UtcTicks();
}

void ChestSlotSave::Set_needOpen() {
    if (!Holds(StatusChest::processOpen))
        return;
    have_statusChest = StatusChest::needOpen;
    have_timeStartOpen = 0;
}

// Members not named here return to their defaults, such as level -1 and status not_, and only the
// slot's identity survives. Unlike the other operations, it checks no status.
void ChestSlotSave::Set_empty() {
    *this = {.typeChestSlot = typeChestSlot, .indexPlace = indexPlace};
}

bool ChestSlotSaver::IS_processOpen() const {
    return std::ranges::any_of(
        list_XXXSave, [](const ChestSlotSave& slot) { return slot.Holds(StatusChest::processOpen); });
}

bool ChestSlotSaver::IS_haveEmptyPlace() const {
    return !std::ranges::all_of(list_XXXSave, &ChestSlotSave::isHaveChest);
}

} // namespace cog
