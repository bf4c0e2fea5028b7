#pragma once

#include "engine/tween/tween.h"
#include "feedback/fly/fly_manager.h"
#include "feedback/windows/wind_manager.h"
#include "foundation/base/button_action.h"

#include <vector>

namespace cog {

class ChestCC;
class ChestSaver;
class ChestSlotSaver;
struct ChestSlotSave;
class Image;
class Text;

/// The view of one chest slot. It makes a chest ready as soon as it shows it, and counts down a running
/// timer.
class ChestOne : public ButtonAction {
public:
    void OnFrame() override;
    void OnDestroy() override { wobble.Kill(); }

    void Init(int indexPlace1, ChestCC& chestCC1);
    /// Shows the slot's record. With `isAnim`, a chest that is new to the slot flies in first.
    void Set_Update(bool isAnim);
    void UpdateMainInfo(int lvlChest);
    void ClickButton();

    /// The slot's faces, of which one shows at a time.
    SceneObject* GOB_Empty = nullptr;
    SceneObject* GOB_Closed = nullptr;
    SceneObject* GOB_Time = nullptr;
    SceneObject* GOB_needOpen = nullptr;
    std::vector<Text*> textLVL;
    /// A new chest flies to the first.
    std::vector<Image*> imageChest;
    /// While the timer runs: the time left, and the keys that skip it.
    Text* Time_time = nullptr;
    Text* Time_key = nullptr;

private:
    void OnClick() override { ClickButton(); }
    void ShowOnly(const SceneObject* face);
    void ShowTimer();
    void ShowReady();
    void FlyIn();
    void MakeReady();
    void Tick();

    Injected<ChestSlotSaver> chestSlotSaver{this};
    Injected<ChestSaver> chestSaver{this};
    Injected<WindMetaMM> windMetaMM{this};
    Injected<IUIFlyMetaManager> uiFlyMetaManager{this};
    ChestCC* chestCC = nullptr;
    int indexPlace = 0;
    int nomerPlace = 0;
    ChestSlotSave* chestSlotSave = nullptr;
    Tween wobble;
    bool isHaveChest_LAST = false;
    /// Seconds until the timer's next tick.
    float timeNext = 0;
};

} // namespace cog
