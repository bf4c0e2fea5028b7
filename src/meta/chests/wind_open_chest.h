#pragma once

#include "feedback/windows/wind.h"

#include <array>
#include <cstdint>

namespace cog {

class Button;
class CanvasGroup;
struct ChestRoll;
class ChestSaver;
class IDataMainManager;
class IMetaAdapterMM;
class MetaMM;
class UiRect;

/// Opens a chest. Its contents are granted and saved at once; the taps that follow only reveal them, one
/// prize after another and then all together.
class Wind_OpenChest : public WindMetaOne {
public:
    void OnStart() override;
    void OnOpenWind() override {}
    void OnCloseWind() override {}

    using WindMetaOne::UpdateParam;
    /// Rolls and grants a chest of this level. Call it once for each opening.
    void UpdateParam(int have_lvlChest, int indexParam) override;
    /// One step of the reveal.
    void ClickbutonMain();
    void MainChest_shake();

    Image* imageMainChest = nullptr;
    Button* butonMain = nullptr;
    /// The prizes, standing where they are shown together. Each card's group holds a `Card_v1`.
    CanvasGroup* group_Gem = nullptr;
    CanvasGroup* group_Hamer = nullptr;
    CanvasGroup* group_Card1 = nullptr;
    CanvasGroup* group_Card2 = nullptr;
    CanvasGroup* group_Card3 = nullptr;
    Text* text_Gem = nullptr;
    Text* text_Hamer = nullptr;
    Text* text_Card1 = nullptr;
    Text* text_Card2 = nullptr;
    Text* text_Card3 = nullptr;
    /// A single prize flies from the anchored position of the one to that of the other.
    UiRect* RT_START = nullptr;
    UiRect* RT_FINISH = nullptr;

private:
    /// One prize, in the order of the reveal.
    struct Prize {
        CanvasGroup* group = nullptr;
        Text* text = nullptr;
        /// Its local position when all are shown together.
        Vector3 pos;
        bool isGranted = false;
    };
    static constexpr int gemPrize = 0, hamerPrize = 1, firstCardPrize = 2, prizeCount = 5;

    void DropChestIn();
    void Grant(const ChestRoll& roll);
    void Announce(int prize, int amount);
    void FlyIn(const Prize& prize);
    void ShowAll();

    Injected<MetaMM> metaMM{this};
    Injected<ChestSaver> chestSaver{this};
    Injected<IDataMainManager> dataMainManager{this};
    Injected<IMetaAdapterMM> metaAdapterMM{this};
    std::array<Prize, prizeCount> prizes;
    /// The prize that the next tap reveals; `prizeCount` for all together, and one more once they show.
    int nEtap = -1;
    /// When all were shown together, in UTC ticks.
    std::int64_t date_nEtap5 = 0;
};

} // namespace cog
