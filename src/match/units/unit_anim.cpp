/*
 * Plays a unit's idle, run and attack clips on the player found in its look. `Init` must come
 * first, since the other calls use the player that it stores.
 */
#include "match/units/unit_anim.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/scene_object.h"

namespace cog {

void UnitAnim_Unit::Init(SceneObject& GOB_vizual) {
    myAnimPlayer = &GOB_vizual.Get<ClipPlayer>();
    myAnimPlayer->Play(*сlip_idel);
}

void UnitAnim_Unit::Set_Idle(float dur) {
    myAnimPlayer->CrossFade(*сlip_idel, dur);
}

void UnitAnim_Unit::Set_Run(float dur) {
    myAnimPlayer->CrossFade(*сlip_run, dur);
}

void UnitAnim_Unit::Set_Attack(float dur, std::function<void()> callbackEnd) {
    myAnimPlayer->Play(*сlip_attack, {.fade = dur, .onEnd = std::move(callbackEnd)});
}

} // namespace cog
