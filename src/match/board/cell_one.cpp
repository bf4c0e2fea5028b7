/*
 * Holds the state of one cell and draws it, while cards and work are handed to the current
 * behaviour in hodCellCC. SetCell, SetLock and SetUnLock change the kind: each updates the cell's
 * own fields first and then switches the behaviour, which may therefore rely on them. The
 * behaviours in turn call back into the cell to pay its owner and to show numbers, marks and
 * overlays. Init must run before the rest, as it finds the behaviours and gives the cell its first
 * kind.
 */
#include "match/board/cell_one.h"

#include "engine/graphics/sprite_mask.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/text/text.h"
#include "engine/tween/renderer_tweens.h"
#include "foundation/helpers/rand.h"
#include "foundation/pools/pool_manager.h"
#include "match/board/cell_group.h"
#include "match/cells/hod_cell_cc.h"
#include "match/dial/krug_mm.h"
#include "match/opponent/enemy_mm.h"
#include "progress/savers/cell_saver.h"
#include "progress/savers/res_saver.h"

namespace cog {
namespace {

constexpr int coinsForRubble = 10;

bool HasBeacon(const std::vector<CellOne*>& cells) {
    return std::ranges::count(cells, TypeCell::Sea_Beacon, &CellOne::typeCell) > 0;
}

} // namespace

void CellOne::Init(bool isMy1, CellGroup& cellGroup1, int indexCell) {
    isMy = isMy1;
    cellGroup_this = &cellGroup1;
    // Rounding puts cells that stand slightly off into one column or row: 1.98 and 2.01 both
    // become 2. CellGroup derives the grid index from this afterwards.
    posRect = {RoundToInt(Object().LocalPosition().x), RoundToInt(Object().LocalPosition().y)};
    listFriend.clear();
    listFriend_diagonal.clear();
    listFriend_group4.clear();

    sellect_SpriteRenderer->Object().SetActive(true);
    white_SpriteRenderer->Object().SetActive(true);
    white_SpriteRenderer->color = colors::white.WithAlpha(0);
    HideOverlay();
    Light_off();

    // The behaviours must be ready before the unlocking below, which ends by switching to one of
    // them.
    hodCellCC = &Object().GetInChildren<HodCellCC>();
    hodCellCC->Init(*this);
    SetUnLock(TypeCell::Empty_Grass);
    SortPictures(indexCell);
}

// Each cell owns a span of ten orders. For index 3 the mask spans 40 to 49 and the pictures take
// 41 to 44; the next cell's mask begins at 50.
void CellOne::SortPictures(int indexCell) {
    const int base = indexCell * 10;
    auto& mask = Object().GetInChildren<SpriteMask>();
    mask.backSortingOrder = base + 10;
    mask.frontSortingOrder = base + 19;
    bg_SpriteRenderer->sortingOrder = base + 11;
    icon_SpriteRenderer->sortingOrder = base + 12;
    iconBlack_SpriteRenderer->sortingOrder = base + 13;
    white_SpriteRenderer->sortingOrder = base + 14;
}

void CellOne::SetCell(TypeCell typeCell1) {
    if (isLock)
        return;
    cellTable = &cellSaver->Get_CellTable(typeCell1);
    typeCell = typeCell1;
    lvl = 1;
    isEmpty = cellTable->isEmpty;
    // A kind with extra pictures gets a random one of them on either side; otherwise the picture
    // depends on the owner.
    icon_SpriteRenderer->sprite =
        cellTable->mainSprite_dop.empty() ? SideSprite() : Rand::Arr(cellTable->mainSprite_dop);
    bg0_SpriteRenderer->color = bg_SpriteRenderer->color = cellTable->bgColor;
    // The old number is cleared before the switch, so that one written by the new behaviour as it
    // enters stays.
    ShowInfo("");
    hodCellCC->SwitchToFamilyOf(typeCell);
}

void CellOne::SetLock() {
    // A second lock changes nothing and does not enter the behaviour again.
    if (isLock)
        return;
    isLock = isEmpty = true;
    ResetUnits();
    typeCell = TypeCell::Lock;
    cellTable = &cellSaver->Get_CellTable(typeCell);
    // The behaviour is switched directly, because SetCell turns away a cell whose isLock is set.
    hodCellCC->SwitchHod<HodCell_Lock>(typeCell);
}

void CellOne::SetUnLock(TypeCell typeCell11) {
    // Must be cleared first, or SetCell below would return without doing anything.
    isLock = false;
    ResetUnits();
    GOB_cont->SetActive(true);
    SetCell(typeCell11);
}

void CellOne::ResetUnits() {
    lvl = 1;
    countUnitCurent = countUnitMax = 0;
}

// Does not ask whether there is anything to blast; for a card, UseCard has checked that before.
void CellOne::Do_Dinamite() {
    SetLock();
    Yield(TypeRes::Res_Coin, coinsForRubble);
    if (!isMy)
        poolManager->Get_element(TypePool::FX_BoomForBuild, Get_pos3());
}

HodCell& CellOne::Get_HodCell() const {
    return hodCellCC->Get_current_HodCell();
}

void CellOne::DoWork() {
    if (isMy)
        Get_HodCell().DoWorkMy();
    else
        Get_HodCell().DoWorkEnemy();
}

bool CellOne::isCanUseCard(TypeCard typeCard) const {
    return Get_HodCell().isCanUseCard(typeCard);
}

void CellOne::UseCard(TypeCard typeCard) {
    Get_HodCell().UseCard(typeCard);
}

void CellOne::SetUnitCurent(int level, int capacity, int units) {
    Get_HodCell().SetUnitCurent(level, capacity, units);
}

// The opponent's stock grows within this call. The player's grows in the fly's callback, so
// countRes read straight after the call may not include the payment yet.
void CellOne::Yield(TypeRes typeRes, int count) {
    if (!isMy) {
        enemyMM->PlusRes(typeRes, static_cast<float>(count));
        return;
    }
    const ResTable& resource = resSaver->Get_ResTable(typeRes);
    const auto fly = uiFlyManager->CreateFly(resource.typeUIFly);
    fly->countFly = count;
    // Captures the saver, the kind and the count but nothing of the cell, so the payment does not
    // depend on what becomes of the cell meanwhile.
    fly->callback = [&purse = *resSaver, typeRes, count] {
        purse.Get_ResSave(typeRes).countRes += count;
        purse.Save();
    };
    fly->DoShow__mir(Get_pos3()).DoFlyRandom(0.5f, 0.02f, 0.03f).DoDelay(0.1f);
    fly->DoFlyTarget_pixel(0.5f, resource.typeUIFly_target).Play_andDestroy();
}

// Passes can follow each other quickly, so running tweens are ended first and both effects start
// over: the icon springs from nothing to full size, and the white flash fades from 0.4.
void CellOne::ShowWork() {
    SceneObject& icon = icon_SpriteRenderer->Object();
    tween::Kill(icon);
    tween::Scale(icon, 1, 0.6f).From(Vector3(0)).Ease(Ease::OutElastic);
    tween::Kill(*white_SpriteRenderer);
    tween::Fade(*white_SpriteRenderer, 0, 0.5f).From(0.4f);
    krugMM->EffectStrela(0.2f);
}

void CellOne::ShowInfo(std::string_view text, Color color) {
    text_info->SetText(text);
    text_info->color = color;
    // No text means no plate; "10" takes the narrow one and "100" the wide one.
    infoPlate->sprite = text.empty() ? Sprite() : text.size() <= 2 ? narrowPlate : widePlate;
}

void CellOne::ShowAlert(std::string_view text) {
    ShowInfo(text, colors::red);
    // Has to follow ShowInfo, which picks a plate by the text's length.
    infoPlate->sprite = alertPlate;
}

void CellOne::ShowRising(TypeUIFly mark, std::string_view text) {
    const auto fly = uiFlyManager->CreateFly(mark);
    fly->DoShow__mir(Get_pos3()).SetScale({1, 1}).DoFlyVectorUP(1.5f, 0.1f).Play_andDestroy();
    if (!text.empty())
        fly->iFlyElemACTIV->UpdateParam(text, 0);
}

// Always takes the owner's picture from cellTable, even if the icon shows one of the extra ones.
void CellOne::ShowOverlay() {
    iconBlack_SpriteRenderer->Object().SetActive(true);
    iconBlack_SpriteRenderer->sprite = SideSprite();
    iconBlack_SpriteRenderer->fillAmount = 0;
}

void CellOne::HideOverlay() {
    tween::Kill(*iconBlack_SpriteRenderer);
    iconBlack_SpriteRenderer->Object().SetActive(false);
}

Sprite CellOne::SideSprite() const {
    return isMy ? cellTable->mainSprite_my : cellTable->mainSprite_enemy;
}

void CellOne::Sellect(float alpha) {
    sellect_SpriteRenderer->color.a = alpha;
}

// Decided at the moment of the call; a dial that moves later does not change the shade until this
// is called again.
void CellOne::SetZaslon() {
    GOB_zaslon->SetActive(!IsWorked());
}

// True for a wheel or a beacon itself, for the up to eight cells around a beacon, and for the four
// under the dial. The dial's block is compared by cell address, so a dial on the other board never
// matches.
bool CellOne::IsWorked() const {
    const CellGroupPoint* underDial = krugMM->current_CellGroupPoint;
    return typeCell == TypeCell::Build_FortuneWheel || typeCell == TypeCell::Sea_Beacon ||
           HasBeacon(listFriend) || HasBeacon(listFriend_diagonal) ||
           (underDial && underDial->Contains(*this));
}

} // namespace cog
