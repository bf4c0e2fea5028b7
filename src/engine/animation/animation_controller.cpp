/*
 * Stores the game's integers and triggers in one list and, late in a frame, lets at most one
 * transition start a clip on the object's player. The current clip is read back from the player,
 * so a clip started there directly also changes which transitions apply.
 */
#include "engine/animation/animation_controller.h"

namespace cog {

int AnimationController::GetInteger(AnimationParameter parameter) const {
    const auto found = std::ranges::find(values, parameter, &Value::parameter);
    return found == values.end() ? 0 : found->value;
}

void AnimationController::SetInteger(AnimationParameter parameter, int value) {
    if (const auto found = std::ranges::find(values, parameter, &Value::parameter); found != values.end())
        found->value = value;
    else
        values.push_back({parameter, value});
}

void AnimationController::OnAdded() {
    player = Object().Find<ClipPlayer>();
    if (!player)
        player = &Object().Add<ClipPlayer>();
}

void AnimationController::OnEnable() {
    if (entry)
        player->Play(*entry);
}

void AnimationController::OnLateFrame() {
    const auto taken =
        std::ranges::find_if(transitions, [this](const Transition& way) { return Applies(way); });
    if (taken == transitions.end())
        return;
    // Only the transition taken spends its trigger; others that wait on a different trigger keep
    // theirs for a later frame.
    if (!taken->equals)
        SetInteger(taken->parameter, 0);
    player->Play(*taken->to, {.fade = taken->fade});
}

bool AnimationController::Applies(const Transition& transition) const {
    // A `from` that is set must be the player's current clip, even if that has ended.
    if (transition.from && transition.from != Current())
        return false;
    const int value = GetInteger(transition.parameter);
    // An integer goes on holding, and must not restart its clip every frame.
    return transition.equals ? value == *transition.equals && transition.to != Current() : value != 0;
}

} // namespace cog
