/*
 * Makes the recipe for the objects that stay when scenes change. Each run loads the tables afresh,
 * fills in the unit templates if a source was given, and then adds the children one by one under
 * the root. The savers and the match state take their data from those tables, which are local to
 * the run.
 */
#include "scenes/surviving/surviving_context.h"

#include "foundation/loading/scene_manager.h"
#include "progress/adapter/meta_adapter_mm_tolm.h"
#include "progress/combat/combat_manager.h"
#include "progress/combat/combat_win_lost_tolm.h"
#include "progress/tables/game_tables.h"
#include "scenes/surviving/loading_cover.h"

#include <fmt/ranges.h>

namespace cog {
namespace {

void Savers(SceneObject& savers, const GameTables& tables) {
    savers.Add<CardSaver>().xxxTableS = tables.cards;
    savers.Add<CellSaver>().xxxTableS = tables.cells;
    savers.Add<ResSaver>().xxxTableS = tables.resources;
    savers.Add<UnitSaver>().xxxTableS = tables.units;
    savers.Add<ArenaSaver>().xxxTableS = tables.arenas;
    savers.Add<ChestSaver>().xxxTableS = tables.chests;
    savers.Add<ChestSlotSaver>().xxxTableS = tables.chestSlots;
    savers.Add<LigaSaver>().xxxTableS = tables.leagues;
    savers.Add<MenuSaver>().xxxTableS = tables.tabs;
}

void MatchState(SceneObject& object, const GameTables& tables) {
    auto& combat = object.Add<CombatManager>();
    combat.spriteAvatarS = tables.avatars;
    // The names travel as one string: "Ann" and "Bo" become "Ann,Bo", so a comma inside a name
    // would look like a separator.
    combat.nickS_string = fmt::to_string(fmt::join(tables.nicknames, ","));
    object.AddChild("ResultHook").Add<CombatWinLost_TOLM>();
}

} // namespace

Recipe SurvivingContext(UnitTemplates unitTemplates) {
    // Captured by value, as the recipe runs after this function has returned.
    return [unitTemplates](SceneObject& root) {
        GameTables tables = LoadTables();
        // An empty function counts as false here, and calling it would throw. The templates must
        // be in the table before UnitSaver is given it.
        if (unitTemplates)
            for (UnitTable& unit : tables.units)
                unit.prefabUnit = unitTemplates(unit.typeUnit);

        root.AddChild("Store").Add<DataMainManager>();
        // The adapter reads the cell saver while it is installed, so the savers come first.
        Savers(root.AddChild("Savers"), tables);
        root.AddChild("MetaAdapter").Add<MetaAdapterMM_Tolm>();
        MatchState(root.AddChild("MatchState"), tables);
        root.AddChild("SceneLoader").Add<SceneManager>();
        LoadingCover(root.AddChild("LoadingCover"));
    };
}

} // namespace cog
