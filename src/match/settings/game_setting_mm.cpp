/*
 * Resets what a match shares, the player's purse included, and tells whether that purse covers a
 * card.
 */
#include "match/settings/game_setting_mm.h"

#include "foundation/store/data_main_manager.h"
#include "progress/savers/card_saver.h"
#include "progress/savers/res_saver.h"

namespace cog {
namespace {

constexpr std::pair<TypeRes, int> startingPurse[] = {{TypeRes::Res_Coin, 5},
                                                     {TypeRes::Res_Food, 10},
                                                     {TypeRes::Res_Wood, 10},
                                                     {TypeRes::Res_Steel, 0},
                                                     {TypeRes::Res_Gem, 0}};

} // namespace

void GameSettingMM::Init(HodManager& hodManager1) {
    hodManager = &hodManager1;
    isHod_Build = false;
    priceCoin_DoExpand_sea = 1;
    // The counts are overwritten and not added to, so nothing is carried over from the match
    // before.
    for (const auto& [resource, count] : startingPurse)
        resSaver->Get_ResSave(resource).countRes = count;
    isTutorial = dataMainManager->GetInt(DataMainPeremen::nLevel) < 2;
}

bool GameSettingMM::IS_cenBuyCard(TypeCard typeCard) const {
    const CardTable& card = cardSaver->Get_CardTable(typeCard);
    return std::ranges::all_of(allResources, [&](TypeRes resource) {
        const int price = card.Price(resource);
        // Each resource must suffice by itself. With the starting 5 coins and 10 wood, a price of
        // 5 coins and 10 wood passes and one of 6 coins fails. A price of zero or less never
        // stands in the way.
        return price <= 0 || resSaver->Get_ResSave(resource).countRes >= price;
    });
}

} // namespace cog
