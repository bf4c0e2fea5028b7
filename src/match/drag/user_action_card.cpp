/*
 * Carries a card from the store to a cell under the player's finger. StartProcessMover pushes a
 * scene state and marks the card active; touches then move a miniature and select the cell beneath
 * it; release either plays the card or sends it back. Each way out ends in EndTouch, which clears
 * the drag and later pops the state, so pushes and pops stay paired.
 */
#include "match/drag/user_action_card.h"

#include "engine/runtime/engine.h"
#include "engine/ui/image.h"
#include "foundation/states/scene_state_manager.h"
#include "match/board/cell_mm.h"
#include "match/settings/camera_mm.h"
#include "match/settings/game_setting_mm.h"
#include "match/store/card_store_mm.h"
#include "match/store/card_ui.h"
#include "match/tutorial/tutorial_cc.h"
#include "progress/savers/card_saver.h"

namespace cog {
namespace {

/// A finger this low on the screen puts the card back.
constexpr float bottomZoneShare = 0.1f;
constexpr float flightSeconds = 0.5f;
// Longer than the flight, so that the pushed state stays on while the miniature is still flying.
constexpr float popDelay = 0.7f;
constexpr float offScreen = -1000;

Vector2 Lifted(Vector2 posPixel) {
    return {posPixel.x, posPixel.y + ScreenSize().y * UserAction_Card::liftShare};
}

bool AsksFor(const TutorialCC* tutorial, TypeCard kind) {
    return tutorial && tutorial->TUTORIAL_isProcessBuyStore && tutorial->TUTORIAL_canBuyTypeCard == kind;
}

} // namespace

void UserAction_Card::OnWake() {
    mySceneState = &Object().GetInChildren<SceneState>();
}

void UserAction_Card::OnEnable() {
    Observe(touchManager->OnTouchCurrent);
    Observe(touchManager->OnTouchEnd);
    Observe(hodManager->OnChangeHod);
}

void UserAction_Card::StartProcessMover(CardUI& cardUI) {
    // The tutorial lets only the card it is asking for be picked up.
    if (gameSettingMM->isTutorial && !AsksFor(gameSettingMM->tutorialCC, cardUI.typeCard))
        return;
    isProcessMover = true;
    ui_Card_Activ = cardUI;
    cardUI.Set_Activ();
    cellMM->UserDragCard_start(cardUI.typeCard);

    // A pop still pending from the last drag has to happen now, or it would fall due after the
    // push below.
    delayedCall_Pop.Complete();
    sceneStateManager->Push(*mySceneState);
    NOT_SHOW_MIR();
    cardMini_imageMask->color = cardUI.cardTable->bgColor;
    cardMini_imageIcon->sprite = cardUI.cardTable->mainSprite;
}

std::optional<Vector3> UserAction_Card::DragPoint(Vector2 posPixel) const {
    // The zone is tested with the finger itself, but the board point with the lifted position. On
    // a screen 2000 pixels high, a finger at 200 or lower gives no point.
    if (posPixel.y <= ScreenSize().y * bottomZoneShare)
        return std::nullopt;
    return cameraMM->BoardPoint(Lifted(posPixel));
}

bool UserAction_Card::IsOnBoard(Vector3 point) const {
    const Vector3 min = TFM_Min->Position();
    const Vector3 max = TFM_Max->Position();
    return min.x <= point.x && point.x <= max.x && min.y <= point.y && point.y <= max.y;
}

void UserAction_Card::TouchCurrent(Vector2 posPixel) {
    if (!isProcessMover)
        return;
    const std::optional<Vector3> point = DragPoint(posPixel);
    // The drag itself goes on, so moving the finger back up shows the miniature again.
    if (!point) {
        NOT_SHOW_MIR();
        return;
    }
    TFM_CardMini->SetPosition({Lifted(posPixel), 0});
    if (IsOnBoard(*point))
        cellMM->SellectCell_on(*point);
    else
        cellMM->SellectCell_off();
}

void UserAction_Card::MoveEnd(Vector2 posPixel) {
    if (!isProcessMover)
        return;
    const std::optional<Vector3> point = DragPoint(posPixel);
    if (point && IsOnBoard(*point))
        DropAt(*point);
    else
        DestroyMir(point.has_value());
}

void UserAction_Card::DropAt(Vector3 point) {
    TutorialCC* tutorial = gameSettingMM->isTutorial ? gameSettingMM->tutorialCC : nullptr;
    CellOne& nearest = cellMM->Get_CellOneMy(point);
    // In the tutorial, a drop anywhere on the board goes to the cell that the tutorial has chosen.
    CellOne& target = tutorial ? *tutorial->TUTORIAL_CellOne_target : nearest;
    CardUI& card = *ui_Card_Activ;
    // Asked before anything is used, so a refused card returns unspent.
    if (!target.isCanUseCard(card.typeCard)) {
        DestroyMir(true);
        return;
    }

    card.UseCard();
    target.UseCard(card.typeCard);
    if (tutorial)
        tutorial->SET_TUTORIAL_isProcessBuyStore__FINISH();
    cardStoreMM->UserUseCard(card, target);

    // The miniature is already over the nearest cell, and needs a flight only when the tutorial
    // sent the card to another.
    if (&target == &nearest)
        NOT_SHOW_MIR();
    else
        FlyMiniTo(cameraMM->mainCamera->WorldToScreen(target.Get_pos3()));
    EndTouch();
}

void UserAction_Card::Do(IOnChangeHod::Tag, Hod&) {
    // A change of phase cancels the drag at once, without the flight back.
    if (isProcessMover)
        DestroyMir(false);
}

void UserAction_Card::NOT_SHOW_MIR() {
    tween::Kill(*TFM_CardMini);
    TFM_CardMini->SetPosition(Vector3(offScreen));
}

void UserAction_Card::FlyMiniTo(Vector2 pixel) {
    tween::Kill(*TFM_CardMini);
    tween::Move(*TFM_CardMini, {pixel, 0}, flightSeconds).OwnedBy(*this).OnComplete([this] {
        NOT_SHOW_MIR();
    });
}

void UserAction_Card::DestroyMir(bool isAnim) {
    if (isAnim && ui_Card_Activ)
        FlyMiniTo(ui_Card_Activ->Object().Position());
    else
        NOT_SHOW_MIR();
    EndTouch();
}

void UserAction_Card::EndTouch() {
    isProcessMover = false;
    // The field is emptied before the card is told, so no active card remains from here on.
    if (const Ref<CardUI> card = std::exchange(ui_Card_Activ, nullptr))
        card->Set_InActiv();
    cellMM->UserDragCard_finish();
    delayedCall_Pop = tween::AfterReal(*this, popDelay, [this] { sceneStateManager->Pop(*mySceneState); });
}

} // namespace cog
