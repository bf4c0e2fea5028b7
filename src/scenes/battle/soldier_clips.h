#pragma once

#include "engine/animation/animation_clip.h"

/// How soldiers move. They face left, and their parts are "Figure", which holds "FrontLeg", "BackLeg" and
/// "Torso" with its "Head" and "Weapon"; and the unseen "Dust" and "Slash".
namespace cog::soldier_clips {

const AnimationClip& Idle();
const AnimationClip& Run();
const AnimationClip& SwordCut();
const AnimationClip& BowShot();
const AnimationClip& ShieldShove();

} // namespace cog::soldier_clips
