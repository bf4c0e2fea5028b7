#pragma once

#include "foundation/base/abstract_service.h"
#include "progress/kinds/match_kinds.h"

#include <array>

namespace cog {

class CardSaver;
class EnemyMM;
class HodManager;
class IDataMainManager;
class ResSaver;
class TutorialCC;

/// In the order in which prices and counters show them.
inline constexpr std::array allResources{TypeRes::Res_Coin, TypeRes::Res_Wood, TypeRes::Res_Food,
                                         TypeRes::Res_Steel, TypeRes::Res_Gem};

/// The flags and the rising price that the parts of a match share.
class GameSettingMM : public AbstractService<GameSettingMM> {
public:
    /// Resets the settings and hands the player the starting purse, without saving it.
    void Init(HodManager& hodManager1);

    /// Whether the player's resources cover every price in the card's table.
    bool IS_cenBuyCard(TypeCard typeCard) const;

    HodManager* hodManager = nullptr;
    EnemyMM* enemyMM = nullptr;
    /// Set once the tutorial has begun.
    TutorialCC* tutorialCC = nullptr;

    bool isTutorial = false;
    /// True only while a timed build phase runs, which the tutorial is not.
    bool isHod_Build = false;
    /// The coins that the player pays to open a locked cell; one more after each.
    int priceCoin_DoExpand_sea = 1;

private:
    Injected<CardSaver> cardSaver{this};
    Injected<ResSaver> resSaver{this};
    Injected<IDataMainManager> dataMainManager{this};
};

} // namespace cog
