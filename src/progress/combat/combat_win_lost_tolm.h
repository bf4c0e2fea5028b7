#pragma once

#include "progress/combat/combat_win_lost.h"

namespace cog {

class CardSaver;
class CellSaver;
class IDataMainManager;
class IMetaAdapterMM;
class MenuSaver;
class ResSaver;

/// The game's result hook: it fits the opponent's strength to the player's results, raises the level after a
/// win, and unlocks what the player's experience has earned.
class CombatWinLost_TOLM : public AbstractBehaviour, public ICombatWinLost {
public:
    void Set_Win() override;
    void Set_Lost() override;

    /// Unlocks whatever is due once the menu has granted `plus_XP`, and queues it to be announced there.
    void CHECK_NewContent(int plus_XP);

private:
    void OpenCells(std::int64_t experience);
    void OpenCards(std::int64_t experience);
    void OpenResources(std::int64_t experience);
    void OpenTabs(std::int64_t experience);

    Injected<IDataMainManager> dataMainManager{this};
    Injected<IMetaAdapterMM> metaAdapterMM{this};
    Injected<CellSaver> cellSaver{this};
    Injected<CardSaver> cardSaver{this};
    Injected<ResSaver> resSaver{this};
    Injected<MenuSaver> menuSaver{this};
};

} // namespace cog
