#include "meta/chests/chest_cc.h"

#include "foundation/store/data_main_manager.h"
#include "meta/chests/chest_one.h"
#include "meta/entry/hand_over.h"
#include "progress/savers/chest_saver.h"

#include <stdexcept>

namespace cog {

void ChestCC::OnWake() {
    for (int index = 0; ChestOne * view : chestOneS)
        view->Init(index++, *this);
}

bool ChestCC::AddChest(int lvlChest, bool isAnima) {
    for (ChestSlotSave& slot : chestSlotSaver->Get_ChestSlotSaveS()) {
        if (slot.isHaveChest)
            continue;
        slot.AddChest(lvlChest);
        chestSlotSaver->Save(isAnima);
        return true;
    }
    return false;
}

/// The contents, with the keys that they cost, are saved in the store with a note, and the slot is emptied
/// afterwards in its own file: a start that finds the note empties the slot. The note takes the place of a
/// win's, which is still in the store until the win's own chest is in, so until then nothing opens.
void ChestCC::OpenChest(int nomerSlot) {
    ChestSlotSave& slot = chestSlotSaver->Get_ChestSlotSave(nomerSlot);
    const HandOver before = HandOver::Read(*dataMainManager);
    if (!slot.isHaveChest || before.OwesWin() || !PayFor(slot))
        return;
    HandOver::OpenedNote(nomerSlot).Write(*dataMainManager);
    windMetaMM->OpenWind(TypeWindMeta::Wind_OpenChest);
    windMetaMM->UpdateParam(TypeWindMeta::Wind_OpenChest, slot.have_lvlChest, 0);
    slot.Set_empty();
    chestSlotSaver->Save(false);
    before.Write(*dataMainManager);
    dataMainManager->Save();
}

bool ChestCC::PayFor(const ChestSlotSave& slot) {
    const int keyForOpen = chestSaver->Get_ChestTable(slot.have_lvlChest).keyForOpen;
    switch (slot.have_statusChest) {
    case StatusChest::closed:
    case StatusChest::processOpen:
        if (dataMainManager->GetInt(DataMainPeremen::META_Key) < keyForOpen)
            return false;
        dataMainManager->MinusDataMain(DataMainPeremen::META_Key, keyForOpen, false);
        return true;
    case StatusChest::needOpen: return true;
    case StatusChest::not_: return false;
    }
    throw std::out_of_range("A chest is in no known status");
}

void ChestCC::UpdateAllChest(bool isAnim) {
    for (ChestOne* view : chestOneS)
        view->Set_Update(isAnim);
}

} // namespace cog
