/*
 * Fills the window from a slot's record and shows one of two buttons, for the timer or for keys.
 * Both lead to the same handler, which reads the slot again and decides by its present state, not
 * by the button that was tapped.
 */
#include "meta/chests/wind_chest.h"

#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/store/data_main_manager.h"
#include "meta/chests/chest_cc.h"
#include "meta/chests/chest_time.h"
#include "meta/common/price_labels.h"
#include "progress/savers/chest_saver.h"

namespace cog {
namespace {

bool IsWaiting(const ChestSlotSave& slot) {
    return slot.Holds(StatusChest::closed) || slot.Holds(StatusChest::processOpen);
}

std::string RangeText(Vector2Int range) {
    return fmt::format("{}-{}", range.x, range.y);
}

} // namespace

void Wind_Chest::OnStart() {
    chestCC = &Object().SceneRoot().GetInChildren<ChestCC>();
    for (Button* button : {buttonUnlock, buttonKey})
        button->onClick.Add(*this, [this] { ClickbuttonUnlock(); });
}

void Wind_Chest::UpdateParam(int indexPlace, int) {
    // The window is given a place counted from 0, while the saver counts slots from 1.
    const ChestSlotSave& slot = chestSlotSaver->Get_ChestSlotSave(indexPlace + 1);
    if (!IsWaiting(slot))
        return DoCloseWind();
    indexPlaceCurent = indexPlace;

    const ChestTable& chest = chestSaver->Get_ChestTable(slot.have_lvlChest);
    textTitle->SetText(fmt::format("Chest {} lvl", chest.lvlChest));
    textGem->SetText(RangeText(chest.countGem));
    textCard->SetText(RangeText(chest.countCard));
    imageChest->sprite = chest.sprite;

    // Only one timer runs at a time. A closed chest offers it while no slot is opening; otherwise,
    // or when this chest's own timer runs, keys are the way.
    const bool offersTimer = CanStartTimer(slot);
    buttonUnlock->Object().SetActive(offersTimer);
    buttonKey->Object().SetActive(!offersTimer);
    if (offersTimer)
        SetTextInRow(*textTime, DurationText(chest.countMinutForOpen));
    else
        ShowPrice(*textKey, chest.keyForOpen, Keys());
}

void Wind_Chest::ClickbuttonUnlock() {
    // Closing resets the place, so a tap that still arrives afterwards touches no slot.
    if (indexPlaceCurent == noPlace)
        return DoCloseWind();
    const int nomerSlot = indexPlaceCurent + 1;
    ChestSlotSave& slot = chestSlotSaver->Get_ChestSlotSave(nomerSlot);
    if (!IsWaiting(slot)) {
        DoCloseWind();
    } else if (CanStartTimer(slot)) {
        slot.StartProcessOpen();
        DoCloseWind();
        chestSlotSaver->Save(false);
    } else if (Keys() >= chestSaver->Get_ChestTable(slot.have_lvlChest).keyForOpen) {
        chestCC->OpenChest(nomerSlot);
        DoCloseWind();
    }
}

bool Wind_Chest::CanStartTimer(const ChestSlotSave& slot) const {
    return slot.Holds(StatusChest::closed) && !chestSlotSaver->IS_processOpen();
}

int Wind_Chest::Keys() const {
    return dataMainManager->GetInt(DataMainPeremen::META_Key);
}

} // namespace cog
