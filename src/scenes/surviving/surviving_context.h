#pragma once

#include "engine/scene/template.h"
#include "progress/kinds/match_kinds.h"

namespace cog {

/// Gives the template from which units of a type are made.
using UnitTemplates = std::function<Template(TypeUnit)>;

/// What outlives every scene: the store, the nine savers with their tables, the meta adapter, the match state
/// with its result hook, and the scene loader with its cover. Where no battle is fought, the units can do
/// without templates. The recipe throws when a table is broken.
Recipe SurvivingContext(UnitTemplates unitTemplates = {});

} // namespace cog
