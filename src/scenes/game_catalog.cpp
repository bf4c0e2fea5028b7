#include "scenes/game_catalog.h"

#include "scenes/surviving/surviving_context.h"

namespace cog {

SceneCatalog GameCatalog() {
    return {
        .surviving = SurvivingContext(),
        .scenes =
            {
                {"Start"},
                {"Menu"},
                {"Battle"},
            },
    };
}

} // namespace cog
