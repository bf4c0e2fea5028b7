/*
 * Plays through the profile window by taps and typed text, then compares what the screen shows
 * with what the store holds. The tests begin with OpenProfile, which opens the menu first. Rename
 * needs the name window to be open already, because it types straight into the field and taps OK.
 */
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "meta/menu_test.h"
#include "meta/profile/wind_profile.h"

namespace cog {
namespace {

using enum DataMainPeremen;

class Profile : public MenuTest {
protected:
    void OpenProfile(const std::function<void()>& change = {}) {
        OpenMenu(change);
        TapButton("Profile");
        session.Wait(0.3);
    }

    void Rename(std::string_view name) {
        // Backspaces empty the field first. They remove at most 20 characters, so the start of a
        // longer name would remain.
        session.Type(std::string(20, '\b'));
        session.Type(name);
        TapButton("OK");
    }
};

TEST_F(Profile, TheWinRateRoundsHalvesToEven) {
    // One win in 8 is 12.5% and three in 8 are 37.5%; both halves go to the even neighbour, 12 and
    // 38. The bar takes the unrounded fraction and rests in the middle when nothing was played.
    for (const auto [wins, losses, percent, bar] :
         {std::tuple(0, 0, 0, 0.5f), {1, 7, 12, 0.125f}, {3, 5, 38, 0.375f}}) {
        OpenProfile([&] {
            Set(COMBAT_STAT_countWin, wins);
            Set(COMBAT_STAT_countLost, losses);
        });
        EXPECT_TRUE(Shows(fmt::format("Played: <color=green>{}</color>", wins + losses)));
        EXPECT_TRUE(Shows(fmt::format("Win Rate: <color=green>{}%</color>", percent)));
        EXPECT_EQ(First<Wind_Profile>().mySliderWinRate->Value(), bar);
    }
    Shot("profile");
}

TEST_F(Profile, ANameIsTrimmedAndABlankOneRefused) {
    OpenProfile();
    const std::string before = Store().GetString(COMBAT_NameMy);
    TapButton("Rename");
    session.Wait(0.3);
    Shot("name_window");
    // Includes a no-break and an ideographic space, so trimming ASCII blanks alone would let this
    // name through.
    Rename("  \u00A0\u3000 ");
    EXPECT_TRUE(See().HasWindow("Wind_SetUserName"));
    EXPECT_EQ(Store().GetString(COMBAT_NameMy), before);

    Rename("  Zoë K ");
    EXPECT_FALSE(See().HasWindow("Wind_SetUserName"));
    OpenProfile();
    TapButton("Rename");
    EXPECT_EQ(First<InputField>().GetText(), "Zoë K");
    TapButton("Close");
    TapButton("Close");
    EXPECT_THAT(See().windows, testing::ElementsAre("Menu_Battle"));
}

TEST_F(Profile, NoLabelReadsMarkupInTheName) {
    const std::string name = "<color=red>Pip";
    OpenProfile();
    TapButton("Rename");
    Rename(name);
    TapButton("Close");
    OpenMenu();
    int showing = 0;
    for (const Label* label : session.Game().Scene().FindAllInChildren<Label>()) {
        if (label->GetText() == name) {
            ++showing;
            EXPECT_FALSE(label->Style().readsTags) << label->Describe();
        }
    }
    // The count matters because the loop above would also pass if no label matched.
    EXPECT_EQ(showing, 4) << "top bar, profile, name field and leaderboard";
}

TEST_F(Profile, OnlyTheNextAvatarIsSoldAndOnlyOnce) {
    // An avatar costs 10 gems (25 before, 15 after), so 9 cannot buy the eighth. The ninth is
    // refused despite 25 gems, since the eighth is still locked.
    OpenProfile([&] { Set(META_Gem, 9); });
    TapButton("Avatar_8");
    Set(META_Gem, 25);
    TapButton("Avatar_9");
    EXPECT_EQ(Int(META_AvataCountOpen), 7);

    TapButton("Avatar_8");
    EXPECT_EQ(Int(COMBAT_AvatarIndexMy), 3) << "buying is not choosing";
    // This tap chooses and the next must change nothing. Avatar_8 has index 7.
    TapButton("Avatar_8");
    TapButton("Avatar_8");

    OpenMenu();
    EXPECT_EQ(Int(META_Gem), 15);
    EXPECT_EQ(Int(META_AvataCountOpen), 8);
    EXPECT_EQ(Int(COMBAT_AvatarIndexMy), 7);
}

} // namespace
} // namespace cog
