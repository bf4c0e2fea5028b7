#pragma once

#include "feedback/windows/wind_manager.h"
#include "foundation/base/abstract_behaviour.h"
#include "progress/savers/chest_slot_saver.h"

#include <vector>

namespace cog {

class ChestOne;
class ChestSaver;
class IDataMainManager;

/// The row of chest slots: it places chests, opens them, and keeps the slots' views in step with their
/// records.
class ChestCC : public AbstractBehaviour, public IOnChangeChestSlot {
public:
    void OnWake() override;
    void OnEnable() override { Observe(chestSlotSaver->OnChangeChestSlot); }
    void Do(IOnChangeChestSlot::Tag, bool isAnim) override { UpdateAllChest(isAnim); }

    void Init() { UpdateAllChest(false); }
    /// Puts a chest into the first free slot; false when there is none.
    bool AddChest(int lvlChest, bool isAnima);
    /// Opens the chest in a slot, counted from 1. One that is not ready costs keys, and stays without them.
    /// Nothing opens while a win that is being paid has yet to put its own chest in.
    void OpenChest(int nomerSlot);
    void UpdateAllChest(bool isAnim);

    std::vector<ChestOne*> chestOneS;
    /// Where a chest that was just won appears, before it flies to its slot.
    SceneObject* startFlyChest = nullptr;

private:
    /// Takes what opening the slot's chest costs, unsaved; false when it cannot be opened.
    bool PayFor(const ChestSlotSave& slot);

    Injected<ChestSaver> chestSaver{this};
    Injected<ChestSlotSaver> chestSlotSaver{this};
    Injected<IDataMainManager> dataMainManager{this};
    Injected<WindMetaMM> windMetaMM{this};
};

} // namespace cog
