#pragma once

#include "platform/gl/screenshot.h"

#include <string_view>

// Each of these draws the running engine's current frame, at the size of its screen.

namespace cog {

Screenshot TakePicture();
/// Also keeps the picture, for a person to look at, as `screenshots/<name>.png` beside the test program.
Screenshot SaveScreenshot(std::string_view name);
int CountDrawCalls();

} // namespace cog
