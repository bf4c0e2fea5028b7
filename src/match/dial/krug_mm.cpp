/*
 * Runs the player's dial and lets a finger drag it between blocks. A touch on the collider only
 * arms a drag; moving past the threshold starts it, which halts the arrow, gears and belts until
 * release snaps the dial to the nearest block. The two drag flags carry this state from one touch
 * event to the next.
 */
#include "match/dial/krug_mm.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/track_renderer.h"
#include "engine/physics2d/collider2d.h"
#include "engine/tween/renderer_tweens.h"
#include "match/board/cell_mm.h"
#include "match/settings/camera_mm.h"

namespace cog {
namespace {

/// In repeats of the pattern a second.
constexpr float trackSpeed = 0.4f;
/// How far, in world units, a touch must move to become a drag.
constexpr float dragThreshold = 0.1f;

} // namespace

void KrugMM::OnEnable() {
    Observe(sceneState->OnUpdate);
    Observe(touchManager->OnTouchBegin);
    Observe(touchManager->OnTouchCurrent);
    Observe(touchManager->OnTouchEnd);
}

void KrugMM::Init() {
    COLOR_strelka = SR_strelka->color;
    TFM_mainKrug->SetActive(false);
}

void KrugMM::StartProcess() {
    TFM_mainKrug->SetActive(true);
    Set_cellGroupPoint();
    isWork = true;
}

void KrugMM::FinishProcess() {
    TFM_mainKrug->SetActive(false);
    isWork = false;
    // The touch handlers for moving and ending do not look at isWork, so a drag left on would
    // still move the hidden dial.
    LetGo();
}

void KrugMM::Set_cellGroupPoint() {
    SettleOn(TFM_mainKrug->Position());
}

void KrugMM::SettleOn(Vector2 posMir) {
    LetGo();
    StandOn(cellMM->cellGroup_my->NearestBlock(posMir), *TFM_mainKrug);
    cellMM->SetZaslon(true);
}

void KrugMM::EffectStrela(float during) {
    tween::Kill(*SR_strelka);
    // A flash cut short leaves the arrow partly tinted, so it starts again from the colour saved
    // in Init.
    SR_strelka->color = COLOR_strelka;
    // Two legs of half the time each: 0.2 seconds gives 0.1 to white and 0.1 back.
    tween::Tint(*SR_strelka, colors::white, during * 0.5f).Yoyo(2);
}

void KrugMM::Do(IOnUpdate::Tag, float deltaTime) {
    if (!isWork || isDrag)
        return;
    pathGenerator_1->textureOffset -= trackSpeed * deltaTime;
    pathGenerator_2->textureOffset += trackSpeed * deltaTime;

    // The tutorial's factor leaves the belts above at their plain speed.
    const float seconds = deltaTime * speedKrug_tutorial;
    Turn(*TFM_zubchik_1, -RotZubchik * seconds);
    Turn(*TFM_zubchik_2, RotZubchik * seconds);
    TurnArrow(seconds);
}

void KrugMM::Do(IOnTouchBegin::Tag, Vector2 posPixel, bool) {
    if (!isWork || isLockMove_tutorial)
        return;
    const std::optional<Vector3> point = cameraMM->BoardPoint(posPixel);
    if (!point || !Collider_mainKrug->Contains(*point))
        return;
    isDrag_BEGIN = true;
    pos2Drag = *point;
    pos2KrugCurent = TFM_mainKrug->Position();
}

void KrugMM::Do(IOnTouchCurrent::Tag, Vector2 posPixel) {
    if (!isDrag_BEGIN && !isDrag)
        return;
    const std::optional<Vector3> point = cameraMM->BoardPoint(posPixel);
    if (!point)
        return;
    if (isDrag_BEGIN && glm::distance(Vector2(*point), pos2Drag) > dragThreshold)
        BeginDrag();
    if (isDrag)
        DragTo(*point);
}

void KrugMM::BeginDrag() {
    isDrag = true;
    isDrag_BEGIN = false;
    // A glide that is still under way would pull it from under the finger.
    tween::Kill(*TFM_mainKrug);
    cellMM->HideZaslon(true);
}

void KrugMM::DragTo(Vector2 point) {
    // The sum is kept unclamped so that the dial stays under the finger. With a limit at 3, a
    // finger that takes it to 5 and comes back by 1 leaves 4, and the dial still waits at 3.
    pos2KrugCurent += point - pos2Drag;
    pos2Drag = point;
    TFM_mainKrug->SetPosition(
        {glm::clamp(pos2KrugCurent, Vector2(TFM_min->Position()), Vector2(TFM_max->Position())), 0});
}

void KrugMM::Do(IOnTouchEnd::Tag, Vector2) {
    // A touch that never became a drag leaves the dial where it stands.
    if (isDrag)
        Set_cellGroupPoint();
    LetGo();
}

} // namespace cog
