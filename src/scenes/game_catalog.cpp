/*
 * Names the recipe of each scene for the engine, and hands UnitTemplate to the surviving context
 * as a function, so that context needs no battle header.
 */
#include "scenes/game_catalog.h"

#include "scenes/battle/battle_scene.h"
#include "scenes/battle/unit_templates.h"
#include "scenes/menu/menu_scene.h"
#include "scenes/start/start_scene.h"
#include "scenes/surviving/surviving_context.h"

namespace cog {

SceneCatalog GameCatalog() {
    return {
        .surviving = SurvivingContext(UnitTemplate),
        .scenes =
            {
                {"Start", StartScene},
                {"Menu", MenuScene},
                {"Battle", BattleScene},
            },
    };
}

} // namespace cog
