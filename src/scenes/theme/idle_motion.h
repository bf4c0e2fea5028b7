#pragma once

#include "scenes/theme/placing.h"

namespace cog {

// Endless little movements that keep a screen alive.

/// Swings a widget to `offset` from its place and back, `seconds` each way.
void Sway(theme::Parent widget, Vector2 offset, float seconds);
/// Shrinks a widget to `scale` and back, `seconds` each way.
void Throb(theme::Parent widget, float scale, float seconds);
/// Turns a widget anticlockwise while its scene state gets updates.
void Spin(theme::Parent widget, float degreesPerSecond);

} // namespace cog
