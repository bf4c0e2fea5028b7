/*
 * Opens the cards tab and checks which cards answer a tap, what an upgrade costs and what stays
 * after a restart, and how the window for new content comes and goes. OpenTree puts points and
 * gems into a new game before its menu loads and then taps through to the tree card, so a test
 * starts with that window open. The last test needs no game, since it calls the text function for
 * a stat gain directly.
 */
#include "engine/core/enum_names.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "meta/cards/card_entry.h"
#include "meta/cards/card_tiles.h"
#include "meta/cards/stat_std.h"
#include "meta/cards/wind_card_one.h"
#include "meta/cards/wind_new_content.h"
#include "meta/menu_test.h"

namespace cog {
namespace {

using enum DataMainPeremen;

class Cards : public MenuTest {
protected:
    // Looked up again at each call, because OpenMenu starts a new game and a kept entry would
    // belong to the old one.
    CardEntry Tree() { return CardEntry::Of(Service<IMetaAdapterMM>(), TypeCardMeta::Res_Tree); }
    float UpgradeAlpha() { return First<Wind_CardOne>().buttonUpgrade->Object().Get<CanvasGroup>().alpha; }

    void OpenTree(int points, int gems) {
        OpenMenu([&] {
            Tree().record.upgradePoints = points;
            Set(META_Gem, gems);
        });
        TapButton("Tab_Cards");
        session.Wait(0.4);
        Shot("cards_tab");
        TapButton("Card_Res_Tree");
        session.Wait(0.3);
    }
};

TEST_F(Cards, TheTabHoldsEveryCardAndOnlyOpenOnesAnswer) {
    OpenMenu();
    TapButton("Tab_Cards");
    std::vector<TypeCardMeta> shown;
    for (const Card_v2* tile : session.Game().Scene().FindObject("Menu_Cards")->FindAllInChildren<Card_v2>())
        shown.push_back(tile->typeCardMeta);
    EXPECT_THAT(shown, testing::UnorderedElementsAreArray(EnumValues<TypeCardMeta>()));

    TapButton("Card_Res_Steel");
    EXPECT_FALSE(See().HasWindow("Wind_CardOne"));

    TapButton("Card_Unit_Archer");
    session.Wait(0.3);
    Shot("card_without_levels");
    EXPECT_TRUE(Shows("Damage:"));
    EXPECT_EQ(See().FindButton("Upgrade"), nullptr);
    TapButton("Close");
    EXPECT_FALSE(See().HasWindow("Wind_CardOne"));
}

TEST_F(Cards, AnUpgradeIsChargedOnceHoweverItIsMashedAndIsKept) {
    OpenTree(13, 100);
    EXPECT_EQ(UpgradeAlpha(), 1);
    // Level 2 takes 10 points and 5 gems, which leaves 3 of the 20 points that the next level
    // needs, so the other four taps buy nothing.
    for (int tap = 0; tap < 5; ++tap)
        TapButton("Upgrade");
    Shot("card_upgraded");
    EXPECT_TRUE(Shows("Lvl 2"));
    EXPECT_TRUE(Shows("3/20"));
    EXPECT_EQ(First<Wind_CardOne>().textPriceUpgrade->GetText(), "25");
    EXPECT_TRUE(First<Stat_STD>().GOB_plus->IsActive());

    OpenMenu();
    EXPECT_EQ(Tree().face.lvlCard, 2);
    EXPECT_EQ(Tree().record.upgradePoints, 3);
    EXPECT_EQ(Int(META_Gem), 95);
}

TEST_F(Cards, AnUpgradeNeedsBothPointsAndGems) {
    // The first case lacks a point and the second a gem. The price turns red just for the missing
    // gem, while the button is dimmed for either.
    for (const auto [points, gems, priceColor] : {std::tuple(9, 5, colors::white), {10, 4, colors::red}}) {
        OpenTree(points, gems);
        EXPECT_EQ(UpgradeAlpha(), 0.5f);
        EXPECT_EQ(First<Wind_CardOne>().textPriceUpgrade->color, priceColor);
        TapButton("Upgrade");
        EXPECT_EQ(Tree().face.lvlCard, 1);
        EXPECT_EQ(Tree().record.upgradePoints, points);
        EXPECT_EQ(Int(META_Gem), gems);
    }
}

TEST_F(Cards, NewContentPopsInAndCanBeLeftAfterTwoSeconds) {
    OpenMenu();
    Settle();
    Service<IMetaAdapterMM>().Get_list_NewContent() = {
        {TypeNewContentMeta::card, "New Card", Tree().face.description, {}, TypeCardMeta::Res_Tree},
        {TypeNewContentMeta::sprite, "New Resource", "", Sprite::Find("icons/coin_large")},
    };
    const auto& window = First<Wind_NewContent>();
    for (const int index : {0, 1}) {
        Service<WindMetaMM>().OpenWind(TypeWindMeta::Wind_NewContent);
        Service<WindMetaMM>().UpdateParam(TypeWindMeta::Wind_NewContent, index, 0);
        // At 1.9 seconds the button must be absent, and at 3.1 it must be there to tap.
        session.Wait(1.9);
        EXPECT_EQ(See().FindButton("Continue"), nullptr);
        session.Wait(1.2);
        Shot(fmt::format("new_content_{}", index));
        EXPECT_EQ(window.card_v1->Object().LocalScale().x, index == 0 ? 1.5f : 0);
        EXPECT_EQ(window.gobDescription->LocalScale().x, index == 0 ? 1 : 0);
        TapButton("Continue");
        EXPECT_FALSE(window.IsOpenWind());
    }
}

TEST(StatGain, IsRoundedBeforeItIsSubtracted) {
    EXPECT_EQ(GainText(10, 12.5f, 1), "+2.5");
    // 12.5 becomes 12 before 10 is taken off, which gives +2. In the same way 10.4 becomes 10 and
    // leaves no gain, so there is no text at all.
    EXPECT_EQ(GainText(10, 12.5f, 0), "+2");
    EXPECT_EQ(GainText(10, 10.25f, 7), "+0.25");
    EXPECT_EQ(GainText(10, 10.4f, 0), std::nullopt);
    EXPECT_EQ(GainText(10, 9, 1), std::nullopt);
}

} // namespace
} // namespace cog
