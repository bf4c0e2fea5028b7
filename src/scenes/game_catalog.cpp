#include "scenes/game_catalog.h"

namespace cog {

SceneCatalog GameCatalog() {
    return {
        .scenes =
            {
                {"Start"},
                {"Menu"},
                {"Battle"},
            },
    };
}

} // namespace cog
