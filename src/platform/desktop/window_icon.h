#pragma once

#include "engine/graphics/sprite.h"

struct SDL_Window;

namespace cog {

/// Gives the window a small copy of the sprite as its icon.
void SetWindowIcon(SDL_Window* window, Sprite icon);

} // namespace cog
