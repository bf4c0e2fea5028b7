/*
 * Resolves the holders of saved progress from the container and passes their lists to a visitor,
 * in a fixed order and under fixed names. The list types may differ, so the visitor should be
 * generic, such as a lambda with an auto parameter.
 */
#pragma once

#include "engine/injection/container.h"
#include "progress/adapter/meta_adapter_mm.h"
#include "progress/savers/arena_saver.h"
#include "progress/savers/card_saver.h"
#include "progress/savers/cell_saver.h"
#include "progress/savers/chest_slot_saver.h"
#include "progress/savers/liga_saver.h"
#include "progress/savers/menu_saver.h"
#include "progress/savers/res_saver.h"

namespace cog {

/// Calls `visit(name, records)` for each list of records that holds progress.
void ForEachRecordList(const Container& services, auto visit) {
    visit("arenas", services.Resolve<ArenaSaver>().Get_list_Save());
    visit("cards", services.Resolve<CardSaver>().Get_list_Save());
    visit("cells", services.Resolve<CellSaver>().Get_list_Save());
    visit("chest_slots", services.Resolve<ChestSlotSaver>().Get_list_Save());
    // The name is chosen here, not derived from the class.
    visit("leagues", services.Resolve<LigaSaver>().Get_list_Save());
    visit("tabs", services.Resolve<MenuSaver>().Get_list_Save());
    visit("resources", services.Resolve<ResSaver>().Get_list_Save());
    // This list comes from an adapter, resolved by its interface.
    visit("card_points", services.Resolve<IMetaAdapterMM>().Get_list_CardMetaSave());
}

} // namespace cog
