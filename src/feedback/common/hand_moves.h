#pragma once

#include "engine/tween/tween.h"

namespace cog {

class UiRect;

/// Moves `hand` from one canvas position to the other and back, `dur` each way, for ever and in real time.
Tween MoveBackAndForth(const Tracked& owner, UiRect& hand, Vector2 from, Vector2 to, float dur);

} // namespace cog
