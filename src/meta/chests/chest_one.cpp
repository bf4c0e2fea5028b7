/*
 * Draws one slot's record as one of four faces and moves its chest on to ready. A closed chest
 * becomes ready at once, or when its flight lands, and one with a running timer is checked about
 * once a second until its time is up. Init ties the view to its slot and has to come before any
 * update or tap.
 */
#include "meta/chests/chest_one.h"

#include "engine/runtime/time.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "meta/chests/chest_cc.h"
#include "meta/chests/chest_time.h"
#include "meta/common/price_labels.h"
#include "progress/savers/chest_saver.h"

namespace cog {

// Places count from 0 and slot numbers from 1: the first view has indexPlace 0, which Wind_Chest
// takes, and nomerPlace 1, which the saver and ChestCC take.
void ChestOne::Init(int indexPlace1, ChestCC& chestCC1) {
    chestCC = &chestCC1;
    indexPlace = indexPlace1;
    nomerPlace = indexPlace + 1;
    chestSlotSave = &chestSlotSaver->Get_ChestSlotSave(nomerPlace);
}

void ChestOne::Set_Update(bool isAnim) {
    // The wobble belongs to the ready face alone, so it stops before a face is chosen, and
    // ShowReady starts it again.
    wobble.Kill();
    chestSlotSave = &chestSlotSaver->Get_ChestSlotSave(nomerPlace);
    if (!chestSlotSave->isHaveChest)
        ShowOnly(GOB_Empty);
    else if (chestSlotSave->Holds(StatusChest::closed) && isAnim && !isHaveChest_LAST)
        FlyIn();
    else if (chestSlotSave->Holds(StatusChest::closed))
        MakeReady();
    else if (chestSlotSave->Holds(StatusChest::processOpen))
        ShowTimer();
    else if (chestSlotSave->Holds(StatusChest::needOpen))
        ShowReady();
    // Set after the choice above, which needs the previous value to tell a chest that has just
    // come from one that was already here.
    isHaveChest_LAST = chestSlotSave->isHaveChest;
}

void ChestOne::UpdateMainInfo(int lvlChest) {
    for (Text* label : textLVL)
        label->SetText(fmt::format("lvl {}", lvlChest));
    for (Image* image : imageChest)
        image->sprite = chestSaver->Get_ChestTable(lvlChest).sprite;
}

void ChestOne::ClickButton() {
    const ChestSlotSave& slot = chestSlotSaver->Get_ChestSlotSave(nomerPlace);
    if (slot.Holds(StatusChest::closed) || slot.Holds(StatusChest::processOpen)) {
        windMetaMM->OpenWind(TypeWindMeta::Wind_Chest);
        windMetaMM->UpdateParam(TypeWindMeta::Wind_Chest, indexPlace, 0);
    } else if (slot.Holds(StatusChest::needOpen)) {
        chestCC->OpenChest(nomerPlace);
    }
}

void ChestOne::ShowOnly(const SceneObject* face) {
    for (SceneObject* each : {GOB_Empty, GOB_Closed, GOB_Time, GOB_needOpen})
        each->SetActive(each == face);
}

void ChestOne::ShowTimer() {
    ShowOnly(GOB_Time);
    UpdateMainInfo(chestSlotSave->have_lvlChest);
    SetTextInRow(*Time_key,
                 std::to_string(chestSaver->Get_ChestTable(chestSlotSave->have_lvlChest).keyForOpen));
}

void ChestOne::ShowReady() {
    ShowOnly(GOB_needOpen);
    GOB_needOpen->SetLocalEuler({0, 0, -5});
    wobble = tween::RotateLocal(*GOB_needOpen, {0, 0, 5}, 0.7f).Ease(Ease::InOutSine).Yoyo();
    UpdateMainInfo(chestSlotSave->have_lvlChest);
}

void ChestOne::FlyIn() {
    const auto fly = uiFlyMetaManager->CreateFly(TypeUIFlyMeta::Chest);
    // The view may be gone when the flight lands, so the callback holds a reference that it can
    // test.
    fly->callback = [self = Ref(this)] {
        if (self)
            self->MakeReady();
    };
    fly->DoShowScale__pixel(Vector2(chestCC->startFlyChest->Position()), 0.3f)
        .DoDelay(0.3f)
        .DoFly_pixel(1, Vector2(imageChest.front()->Object().Position()))
        .Play_andDestroy();
    fly->Get_IFlyElem()->UpdateParam(chestSaver->Get_ChestTable(chestSlotSave->have_lvlChest).sprite, 0);
}

void ChestOne::MakeReady() {
    // Not saved: a chest that is found closed at the next start becomes ready again.
    chestSlotSave->have_statusChest = StatusChest::needOpen;
    // This call comes back into Set_Update, but the status is no longer closed, so it ends in
    // ShowReady and does not repeat.
    Set_Update(false);
}

void ChestOne::OnFrame() {
    if (!chestSlotSave || !chestSlotSave->Holds(StatusChest::processOpen))
        return;
    timeNext -= Time::Delta();
    if (timeNext > 0)
        return;
    // Adding the second, not setting it, carries the overshoot along: a frame that ends at -0.02
    // leaves 0.98, so ticks do not drift.
    timeNext += 1;
    Tick();
}

void ChestOne::Tick() {
    const int minutes = chestSaver->Get_ChestTable(chestSlotSave->have_lvlChest).countMinutForOpen;
    // Measured against the clock and not by summing frames, so time away from the game counts too.
    // Ten minutes with 90 seconds gone leave 600 - 90 = 510, shown as "8m 30s".
    const int left = minutes * 60 - SecondsSince(chestSlotSave->have_timeStartOpen);
    if (left > 0)
        return SetTextInRow(*Time_time, CountdownText(left));
    chestSlotSave->Set_needOpen();
    chestSlotSaver->Save(false);
}

} // namespace cog
