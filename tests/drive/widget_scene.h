#pragma once

#include "engine/runtime/engine.h"

namespace cog {

/// One scene of plain widgets. From the top of a screen of 360 x 640, each 200 x 60 and centred at x = 180:
/// a button (y = 100), a slider (200), an input field (300), a disabled button (400), and a label (500) that
/// tells the last thing that happened to them, as the log does too.
SceneCatalog WidgetCatalog();

} // namespace cog
