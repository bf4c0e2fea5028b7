#pragma once

#include "scenes/theme/screens.h"

namespace cog {

/// The picture that the game opens with, and that hides each change of scene.
struct TitlePicture {
    Image& backdrop;
    Image& logo;
};

/// Covers a whole screen canvas with it.
TitlePicture AddTitlePicture(Canvas& canvas);

} // namespace cog
