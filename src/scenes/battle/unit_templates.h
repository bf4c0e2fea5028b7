#pragma once

#include "engine/scene/template.h"
#include "progress/kinds/match_kinds.h"

namespace cog {

/// What a soldier or tower of this type is made from.
Template UnitTemplate(TypeUnit type);

} // namespace cog
