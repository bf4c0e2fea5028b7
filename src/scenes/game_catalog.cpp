#include "scenes/game_catalog.h"

#include "scenes/battle/unit_templates.h"
#include "scenes/surviving/surviving_context.h"

namespace cog {

SceneCatalog GameCatalog() {
    return {
        .surviving = SurvivingContext(UnitTemplate),
        .scenes =
            {
                {"Start"},
                {"Menu"},
                {"Battle"},
            },
    };
}

} // namespace cog
