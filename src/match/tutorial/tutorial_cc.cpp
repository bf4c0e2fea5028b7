/*
 * Runs the tutorial as one long task made of steps that wait on shared flags. Store names a card
 * and a cell, and Store_to_Mir raises TUTORIAL_isProcessBuyStore and waits until
 * SET_TUTORIAL_isProcessBuyStore__FINISH lowers it. MoveDial sets a target, and Mir_to_Mir raises
 * TUTORIAL_isProcessMove_Krug, which OnFrame lowers once the dial is close enough. StartTutorial
 * puts these steps in order, from the resource cards over the dial and the army to the switch to
 * Hod_Battle.
 */
#include "match/tutorial/tutorial_cc.h"

#include "engine/tween/tween.h"
#include "feedback/hand/hand_manager.h"
#include "foundation/helpers/matt.h"
#include "match/board/cell_mm.h"
#include "match/dial/krug_mm.h"
#include "match/opponent/enemy_mm.h"
#include "match/phases/hod_battle.h"
#include "match/store/card_store_mm.h"
#include "match/store/card_ui.h"

namespace cog {
namespace {

// These two are the upper row of the block at fields. The four cells below make up the whole block
// at camps.
constexpr Vector2Int treeCell{1, 3}, wheatCell{2, 3};
constexpr Vector2Int archerCell{3, 3}, swordCell{4, 3}, towerCell{3, 2}, shieldCell{4, 2};
/// The two blocks that the dial visits, by their lower left cells.
constexpr Vector2Int fields{1, 2}, camps{3, 2};

constexpr float readingSeconds = 1.5f;
constexpr float handSeconds = 1;
constexpr float dialTolerance = 0.2f;
// TopUp raises resources to these amounts before a card is offered. They have to cover the prices
// in the card tables, or the card could not be picked up and its step would go on waiting.
constexpr int campPrice = 12, towerPrice = 20;
constexpr int unitsForBattle = 3;

} // namespace

void TutorialCC::Init() {
    cametaMain = Camera::Main();
    for (SceneObject* lable : {lable_Res_1, lable_Res_2, lable_CollectionArea, lable_Do_Expand, lable_War1,
                               lable_War2, lable_War3, lable_Tower, lable_CollectionArea_2})
        lable->SetActive(false);
    Run(StartTutorial());
}

Task TutorialCC::StartTutorial() {
    cts.Renew();
    auto& state = Object().GetInChildren<SceneState>();
    sceneStateManager->Push(state);

    co_await Store(TypeCard::Res_Tree, Cell(treeCell), *lable_Res_1);
    co_await Store(TypeCard::Res_Wheat, Cell(wheatCell), *lable_Res_2);

    krugMM->speedKrug_tutorial = 0;
    // The dial starts over the camps so that the first MoveDial has a way to go. If it lay on the
    // fields already, OnFrame would end that step at once.
    krugMM->TFM_mainKrug->SetPosition(BlockCentre(camps));
    krugMM->StartProcess();
    co_await MoveDial(camps, fields, *lable_CollectionArea);
    krugMM->speedKrug_tutorial = 1;
    enemyMM->ProcessGame_start();
    co_await Delay(5, cts.Token());

    co_await BuildArmy();

    co_await MoveDial(fields, camps, *lable_CollectionArea_2);
    // The camps are waited for one after another, but may fill in any order: one that already has
    // its three units lets the loop pass straight on.
    for (const CellOne* camp : {&Cell(archerCell), &Cell(swordCell), &Cell(towerCell), &Cell(shieldCell)})
        co_await WaitUntil([camp] { return camp->countUnitCurent >= unitsForBattle; });

    // MoveDial leaves the dial locked, so the lock is lifted before the dial is handed back.
    krugMM->isLockMove_tutorial = false;
    krugMM->FinishProcess();
    sceneStateManager->Pop(state);
    enemyMM->ProcessGame_stop();
    hodManager->TrySwichHod<Hod_Battle>();
}

Task TutorialCC::BuildArmy() {
    using enum TypeRes;
    // This card is played on the cell that Unit_Shield needs three cards later, so it has to come
    // before that one.
    co_await Store(TypeCard::Do_Expand, Cell(shieldCell), *lable_Do_Expand);
    TopUp({Res_Food, Res_Wood}, campPrice);
    co_await Store(TypeCard::Unit_Sword, Cell(swordCell), *lable_War1);
    TopUp({Res_Food, Res_Wood}, campPrice);
    co_await Store(TypeCard::Unit_Archer, Cell(archerCell), *lable_War2);
    TopUp({Res_Food, Res_Wood}, campPrice);
    co_await Store(TypeCard::Unit_Shield, Cell(shieldCell), *lable_War3);
    TopUp({Res_Wood}, towerPrice);
    co_await Store(TypeCard::Tower_1, Cell(towerCell), *lable_Tower);
}

Task TutorialCC::Store(TypeCard typeCard11, CellOne& cellOne11, SceneObject& lable) {
    TUTORIAL_CellOne_target = &cellOne11;
    // Target and kind are set before the card is created, while the flag that opens the step is
    // raised only after the reading time, in Store_to_Mir.
    TUTORIAL_canBuyTypeCard = typeCard11;
    ShowHint(lable, cellOne11.Get_pos3());
    // Nothing takes the card away before it is played: there is no reroll in the tutorial.
    const CardUI& card = cardStoreMM->TUTORIAL_CreateNewCard(typeCard11);
    co_await Delay(readingSeconds, cts.Token());

    co_await Store_to_Mir(card.Object(), cellOne11.Get_pos3());
    cardStoreMM->HideStore();
    lable.SetActive(false);
    co_await Delay(0.5f, cts.Token());
}

Task TutorialCC::Store_to_Mir(const SceneObject& TRM_Pixel_from, Vector3 posMir_to) {
    // The card's position is in screen pixels, but the hand slides between world points, so the
    // start is found by a ray onto the plane. A ray that misses it gives the origin.
    const Ray ray = cametaMain->ScreenToRay(Vector2(TRM_Pixel_from.Position()));
    handManager->SliderMir(myPlaneZ0.Hit(ray).value_or(Vector3(0)), posMir_to, handSeconds);
    // The flag has to be raised before the wait, whose condition would otherwise hold at once.
    TUTORIAL_isProcessBuyStore = true;
    co_await WaitUntil([this] { return !TUTORIAL_isProcessBuyStore; });
    handManager->SliderEnd();
}

Task TutorialCC::MoveDial(Vector2Int from, Vector2Int to, SceneObject& lable) {
    krugMM->isLockMove_tutorial = false;
    // This must be set before Mir_to_Mir raises its flag. On the second drag the old target is
    // where the dial already lies, and OnFrame would take the step as done.
    TUTORIAL_posMir_targetKrug = BlockCentre(to);
    ShowHint(lable, RightEdge(archerCell));
    co_await Delay(readingSeconds, cts.Token());

    co_await Mir_to_Mir(RightEdge(from), RightEdge(to));
    lable.SetActive(false);
    krugMM->isLockMove_tutorial = true;
    // The finger may still be on its way, and would carry the dial off to be locked over the wrong cells.
    krugMM->SettleOn(Vector2(TUTORIAL_posMir_targetKrug));
}

Task TutorialCC::Mir_to_Mir(Vector3 posMir_from, Vector3 posMir_to) {
    handManager->SliderMir(posMir_from, posMir_to, handSeconds);
    TUTORIAL_isProcessMove_Krug = true;
    co_await WaitUntil([this] { return !TUTORIAL_isProcessMove_Krug; });
    handManager->SliderEnd();
}

void TutorialCC::OnFrame() {
    if (TUTORIAL_isProcessMove_Krug &&
        Matt::Identical_vektor(krugMM->TFM_mainKrug->Position(), TUTORIAL_posMir_targetKrug, dialTolerance))
        TUTORIAL_isProcessMove_Krug = false;
}

void TutorialCC::ShowHint(SceneObject& lable, Vector3 posMir) {
    lable.SetActive(true);
    lable.SetPosition({Vector2(cametaMain->WorldToScreen(posMir)), 0});
    tween::Scale(lable, 1, 1).From(0);
}

void TutorialCC::TopUp(std::initializer_list<TypeRes> kinds, int least) {
    for (const TypeRes kind : kinds) {
        int& count = resSaver->Get_ResSave(kind).countRes;
        // Only a shortage is changed: with a least of 12, 3 food becomes 12 and 20 wood stays 20.
        count = std::max(count, least);
    }
    resSaver->Save();
}

CellOne& TutorialCC::Cell(Vector2Int index) const {
    return cellMM->Get_CellOneMy(index);
}

Vector3 TutorialCC::RightEdge(Vector2Int index) const {
    return (Cell(index).Get_pos3() + Cell(index + Vector2Int(1, 0)).Get_pos3()) / 2.0f;
}

Vector3 TutorialCC::BlockCentre(Vector2Int lowerLeft) const {
    // The mean of both rows' edges is the middle of four cells. With centres at x 1 and 2 and y 2
    // and 3, the edges are (1.5, 2) and (1.5, 3), and the result is (1.5, 2.5).
    return (RightEdge(lowerLeft) + RightEdge(lowerLeft + Vector2Int(0, 1))) / 2.0f;
}

} // namespace cog
