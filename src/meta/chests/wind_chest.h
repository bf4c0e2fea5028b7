#pragma once

#include "feedback/windows/wind.h"

namespace cog {

class Button;
class ChestCC;
class ChestSaver;
class ChestSlotSaver;
struct ChestSlotSave;
class IDataMainManager;

/// Shows a chest that is not ready, and offers to start its timer or, while any timer runs, to open it for
/// keys.
class Wind_Chest : public WindMetaOne {
public:
    void OnStart() override;
    void OnOpenWind() override {}
    void OnCloseWind() override { indexPlaceCurent = noPlace; }

    using WindMetaOne::UpdateParam;
    /// Fills the window for a slot, counted from 0; closes it when that slot has no chest waiting.
    void UpdateParam(int indexPlace, int indexParam) override;
    /// Answers both buttons.
    void ClickbuttonUnlock();

    Text* textTitle = nullptr;
    Image* imageChest = nullptr;
    Text* textGem = nullptr;
    Text* textCard = nullptr;
    Text* textTime = nullptr;
    Text* textKey = nullptr;
    Button* buttonUnlock = nullptr;
    Button* buttonKey = nullptr;

private:
    static constexpr int noPlace = -1;

    bool CanStartTimer(const ChestSlotSave& slot) const;
    int Keys() const;

    Injected<ChestSlotSaver> chestSlotSaver{this};
    Injected<ChestSaver> chestSaver{this};
    Injected<IDataMainManager> dataMainManager{this};
    ChestCC* chestCC = nullptr;
    int indexPlaceCurent = noPlace;
};

} // namespace cog
