#pragma once

// The words that every screen is built in. A recipe file includes this and says `using namespace theme;`.

#include "scenes/theme/containers.h"
#include "scenes/theme/screens.h"
#include "scenes/theme/widgets.h"
