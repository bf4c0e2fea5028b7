#pragma once

#include "foundation/savers/abstract_saver.h"
#include "progress/kinds/meta_kinds.h"

namespace cog {

/// One slot and its chest. The operations do nothing in the wrong status, and leave saving to the caller.
struct ChestSlotSave {
    TypeChestSlot typeChestSlot = TypeChestSlot::not_;
    int indexPlace = 0;
    bool isHaveChest = false;
    int have_lvlChest = -1;
    StatusChest have_statusChest = StatusChest::not_;
    /// When the timer started, in `Platform::UtcTicks`; 0 unless it runs.
    std::int64_t have_timeStartOpen = 0;

    void AddChest(int lvlChest);
    void StartProcessOpen();
    void Set_needOpen();
    void Set_empty();

    bool Holds(StatusChest status) const { return isHaveChest && have_statusChest == status; }

    auto Fields() {
        return std::array{
            Field{"typeChestSlot", &typeChestSlot},       Field{"indexPlace", &indexPlace},
            Field{"isHaveChest", &isHaveChest},           Field{"have_lvlChest", &have_lvlChest},
            Field{"have_statusChest", &have_statusChest}, Field{"have_timeStartOpen", &have_timeStartOpen}};
    }
};

/// A slot has nothing to it but its first record.
struct ChestSlotTable {
    TypeChestSlot typeChestSlot = TypeChestSlot::not_;
    ChestSlotSave ChestSlotSaveBegin;
};

/// The slots were saved; the argument asks for a new chest's arrival to be shown.
struct IOnChangeChestSlot : Hook<IOnChangeChestSlot, bool> {};

/// The four slots in which won chests wait.
class ChestSlotSaver : public AbstractSaver<TypeChestSlot, ChestSlotSave, ChestSlotTable, ChestSlotSaver> {
public:
    ChestSlotSaver()
        : AbstractSaver(&ChestSlotTable::typeChestSlot, &ChestSlotTable::ChestSlotSaveBegin,
                        &ChestSlotSave::typeChestSlot) {}

    /// The plain `Save` tells nobody.
    using AbstractSaver::Save;
    bool Save(bool isAnim) { return SaveAndNotify(OnChangeChestSlot, isAnim); }

    const ChestSlotTable& Get_ChestSlotTable(TypeChestSlot kind) const { return Get_Table(kind); }
    const std::vector<ChestSlotTable>& Get_ChestSlotTableS() const { return xxxTableS; }
    ChestSlotSave& Get_ChestSlotSave(TypeChestSlot kind) { return Get_Save(kind); }
    ChestSlotSave& Get_ChestSlotSave(int nomer) { return Get_Save(TypeChestSlot(nomer)); }
    std::vector<ChestSlotSave>& Get_ChestSlotSaveS() { return list_XXXSave; }

    /// Whether some chest's timer runs.
    bool IS_processOpen() const;
    bool IS_haveEmptyPlace() const;

    ObserverList<IOnChangeChestSlot> OnChangeChestSlot;
};

} // namespace cog
