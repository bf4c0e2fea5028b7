/*
 * Joins two legs of equal duration, the second ending where the first begins, so the loop repeats
 * without a jump.
 */
#include "feedback/common/hand_moves.h"

#include "engine/tween/ui_tweens.h"

namespace cog {

Tween MoveBackAndForth(const Tracked& owner, UiRect& hand, Vector2 from, Vector2 to, float dur) {
    return tween::NewSequence(owner)
        .Then(tween::MoveAnchored(hand, to, dur).From(from))
        .Then(tween::MoveAnchored(hand, from, dur))
        .Loop()
        .RealTime();
}

} // namespace cog
