/*
 * Checks the leaderboard from its JSON file up to the rows on screen. Opponents are read from the
 * file or generated anew, kept in a static list, and shown both in the Rank tab and in a small
 * window that glides to the player's new place. Tests with fixed places write the file with
 * GivenBots before they open the menu, so that ranks can be worked out by hand. The remaining
 * tests check generated tables by their size, order and range of cups.
 */
#include "engine/text/text.h"
#include "engine/ui/scroll_view.h"
#include "feedback/windows/wind_manager.h"
#include "meta/menu_test.h"
#include "meta/rank/rank_one.h"
#include "meta/rank/wind_rank.h"
#include "meta/rank/wind_rank_mini.h"
#include "progress/combat/combat_manager.h"
#include "progress/savers/liga_saver.h"
#include "progress/savers/menu_saver.h"
#include "support/faulty_files.h"
#include "support/near.h"
#include "support/screenshot.h"

namespace cog {
namespace {

using enum DataMainPeremen;
using testing::AllOf, testing::Each, testing::ElementsAre, testing::Field, testing::Ge, testing::Lt,
    testing::SizeIs, testing::StartsWith;

class Leaderboard : public MenuTest {
protected:
    std::filesystem::path File() const { return dataFolder.Path() / "liderRank_table.json"; }
    void WriteFile(std::string_view text) { FileSystem::Disk().Replace(File(), text); }
    std::string ReadFile() const { return FileSystem::Disk().Read(File()).value(); }
    // Returns a reference to the one static list, so a test that compares an earlier state with a
    // later one has to copy it first.
    static const std::vector<BufLiderTable>& Bots() { return WindMetaOne_Rank::list_BufLiderTable; }

    /// Opponents of the first league with `count`, `count - 1`, ... 1 cups.
    void GivenBots(int count) {
        // The league number must match the player's league, or the table would be replaced by a
        // generated one. The rows go in by falling cups, the order that generated tables have too.
        BufLiderTableList table{.lvlLiga_Current11 = 1};
        for (int cups = count; cups > 0; --cups)
            table.items.push_back(
                {.indexImg = cups % 24, .nameUser = fmt::format("Bot{}", cups), .countCup = cups});
        WriteFile(table.ToJson());
    }

    void OpenTab(int cups) {
        // The cups and the opened Rank menu are set in the callback, so that the tab can be tapped
        // as soon as the menu stands.
        OpenMenu([&] {
            Set(COMBAT_CupMy, cups);
            Service<MenuSaver>().Get_MenuSave(TypeMenu::Rank).isOpenMenu = true;
        });
        TapButton("Tab_Rank");
        session.Wait(0.4);
    }

    void OpenSlice(int cupsBefore, int cupsNow) {
        // The menu opens before the cups change, so the window alone has to show the move. It gets
        // the former cups as an argument and finds the present ones in the store.
        OpenMenu();
        Set(COMBAT_CupMy, cupsNow);
        Service<WindMetaMM>().OpenWind(TypeWindMeta::Wind_RankMini);
        Service<WindMetaMM>().UpdateParam(TypeWindMeta::Wind_RankMini, cupsBefore, 0);
    }

    static std::vector<RankOne*> Rows(const RankList& window) {
        return window.scrollRect->Object().FindAllInChildren<RankOne>();
    }

    std::string PlayersPlace() {
        for (const RankOne* row : Rows(First<WindMetaOne_Rank>()))
            if (row->GOB_My.front()->IsActive())
                return row->text_Lvl->GetText();
        // An empty text equals no expected place, so a missing player's row fails the comparison.
        return {};
    }
};

TEST_F(Leaderboard, TheFileKeepsItsFormat) {
    const BufLiderTableList table{2, {{false, 5, "A \"ß\"", 70}}};
    // Pins the field names, their order and the escaping: the quote gets a backslash while the ß
    // stays as it is. A renamed field would make files that players already have unreadable.
    const std::string text =
        R"({"lvlLiga_Current11":2,"items":[{"isPL":false,"indexImg":5,"nameUser":"A \"ß\"","countCup":70}]})";
    EXPECT_EQ(table.ToJson(), text);
    EXPECT_EQ(BufLiderTableList::FromJson(text)->items, table.items);
}

TEST_F(Leaderboard, OpponentsStayUntilTheLeagueChanges) {
    OpenTab(20);
    Shot("rank_tab");
    // A copy, since a reference would compare the list with itself after the menu is opened again.
    const std::vector<BufLiderTable> first = Bots();
    EXPECT_THAT(first, SizeIs(AllOf(Ge(66u), Lt(100u))));
    EXPECT_TRUE(std::ranges::is_sorted(first, std::greater(), &BufLiderTable::countCup));
    OpenMenu();
    EXPECT_EQ(Bots(), first);

    // A player with exactly the maxCup of league 2 is already in league 3, so that number is the
    // floor of the new league. Opponents may lie up to 5 cups below it but stay under the next
    // maxCup.
    const int floor = Service<LigaSaver>().Get_LigaTable(2).maxCup;
    const int ceiling = Service<LigaSaver>().Get_LigaTable(3).maxCup;
    OpenTab(floor);
    EXPECT_THAT(Bots(), SizeIs(AllOf(Ge(200u), Lt(300u))));
    EXPECT_THAT(Bots(), Each(Field(&BufLiderTable::countCup, AllOf(Ge(floor - 5), Lt(ceiling)))));
    EXPECT_EQ(BufLiderTableList::FromJson(ReadFile())->items, Bots());
}

TEST_F(Leaderboard, AFileThatIsOfNoUseIsGeneratedAnew) {
    // The flag tells whether a warning is due. Empty text, null and an empty object count as no
    // table and pass quietly, while broken or wrongly typed content warns. 4294967297 is 2^32 + 1,
    // which would wrap to 1 in 32 bits, and the byte FF cannot occur in UTF-8.
    const std::pair<std::string_view, bool> files[] = {
        {"", false},
        {"null", false},
        {"{}", false},
        {R"({"lvlLiga_Current11":1,"items":[{"isPL":fal)", true},
        {"[1]", true},
        {R"({"lvlLiga_Current11":"1","items":[{}]})", true},
        {R"({"lvlLiga_Current11":1,"items":{}})", true},
        {R"({"lvlLiga_Current11":1,"items":[{"countCup":1.5}]})", true},
        {R"({"lvlLiga_Current11":1,"items":[{"countCup":4294967297}]})", true},
        {R"({"lvlLiga_Current11":1,"items":[{},{"nameUser":7}]})", true},
        {"{\"lvlLiga_Current11\":1,\"items\":[{\"nameUser\":\"\xFF\"}]}", true},
    };
    for (const auto& [text, warns] : files) {
        SCOPED_TRACE(text);
        WriteFile(text);
        warnings.clear();
        OpenMenu();
        // The flag serves as the expected size, 0 or 1, so a second warning for the same file
        // fails too.
        EXPECT_THAT(warnings, AllOf(SizeIs(warns), Each(StartsWith("Failed to load LiderTable: "))));
        EXPECT_THAT(BufLiderTableList::FromJson(ReadFile())->items, SizeIs(Ge(66u)));
    }
}

TEST_F(Leaderboard, AFailedWriteLeavesTheFormerFile) {
    GivenBots(3);
    const std::string before = ReadFile();
    OpenMenu();
    FaultyFiles faulty;
    faulty.FailAfter(0);
    // Swapped in only after the menu has opened, so the failure hits the saving of the new table
    // alone.
    session.platform.files = &faulty;
    First<WindMetaOne_Rank>().Set_BufLiderTable(2);
    // The disk is put back before the local faulty object goes out of scope, or the session would
    // keep a dangling pointer.
    session.platform.files = &FileSystem::Disk();
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Failed to save LiderTable: ")));
    EXPECT_EQ(ReadFile(), before);
}

TEST_F(Leaderboard, WithFewNamesThereAreAsManyOpponents) {
    // Shrinks the game's own list of names. The table then has one opponent for each name instead
    // of the usual 66 or more.
    OpenMenu([&] { const_cast<std::vector<std::string>&>(Service<ICombatManager>().Get_NickS()).resize(7); });
    EXPECT_THAT(Bots(), SizeIs(7));
}

TEST_F(Leaderboard, ThePlayerRanksAboveEqualsAndIsScrolledIntoView) {
    GivenBots(30);
    // The opponents hold 30 down to 1 cups. With 15 cups the player has the 15 opponents from 30
    // to 16 above and the equal one below, which makes place 16; with 0 cups all 30 are above.
    for (const auto [cups, place] : {std::pair(31, "1"), {15, "16"}, {0, "31"}}) {
        OpenTab(cups);
        EXPECT_EQ(PlayersPlace(), place);
        const std::vector<Look::Text> texts = See().texts;
        EXPECT_EQ(std::ranges::count(texts, Store().GetString(COMBAT_NameMy), &Look::Text::text), 2)
            << "in the top bar and in the list";
        Shot(fmt::format("rank_place_{}", place));
    }
}

TEST_F(Leaderboard, ALongListScrollsInAsFewDrawCallsAsAShortOne) {
    // With 10 cups the player is near the end of both lists, at place 291 of 301 or 21 of 31, so
    // the content has room to move. The check after the drag makes sure that a scrolled list is
    // measured.
    const auto drawCallsWith = [&](int bots) {
        GivenBots(bots);
        OpenTab(10);
        const UiRect& content = *First<WindMetaOne_Rank>().scrollRect->content;
        const float before = content.AnchoredPosition().y;
        session.Drag({270, 350}, {270, 650});
        EXPECT_LT(content.AnchoredPosition().y, before - 100);
        return CountDrawCalls();
    };
    EXPECT_EQ(drawCallsWith(300), drawCallsWith(30));
}

TEST_F(Leaderboard, TheSliceGlidesToTheNewPlaceAndClosesItself) {
    GivenBots(200);
    // 130 opponents have more than 70 cups and 120 have more than 80, so the player climbs from
    // place 131 to 121. The rows start at place 70, so row i is place 70 + i: the glide runs from
    // row 61 to row 51.
    OpenSlice(70, 80);
    const auto& slice = First<WindMetaOne_RankMini>();
    const std::vector<RankOne*> rows = Rows(slice);
    ASSERT_THAT(rows, SizeIs(102));
    EXPECT_EQ(rows.front()->text_Lvl->GetText(), "70");
    EXPECT_EQ(slice.mir_RankOneMy->text_Lvl->GetText(), "121");
    EXPECT_THAT(slice.mir_RankOneMy->Object().Position(), IsAt(rows[61]->Object().Position(), 0.1f));

    session.Wait(0.5);
    Shot("rank_slice_gliding");
    // 3.9 seconds have passed here with the window still open, and it has closed by 4.1.
    session.Wait(3.4);
    Shot("rank_slice");
    EXPECT_THAT(slice.mir_RankOneMy->Object().Position(), IsAt(rows[51]->Object().Position(), 0.1f));
    EXPECT_TRUE(slice.IsOpenWind());
    session.Wait(0.2);
    EXPECT_FALSE(slice.IsOpenWind());
    // A closed slice keeps no rows for the rest of the visit, and the next opening builds them again.
    session.Wait(0.1);
    EXPECT_THAT(slice.gobContent->Children(), SizeIs(0));
    Service<WindMetaMM>().OpenWind(TypeWindMeta::Wind_RankMini);
    Service<WindMetaMM>().UpdateParam(TypeWindMeta::Wind_RankMini, 80, 0);
    EXPECT_THAT(Rows(slice), SizeIs(102));
}

TEST_F(Leaderboard, TheSliceOfAnUnchangedPlaceClosesSooner) {
    // With 10 or 20 cups the player leads three opponents who hold at most 3, so the place stays
    // 1. The window then closes between 2.9 and 3.1 seconds, about a second sooner than after a
    // glide.
    GivenBots(3);
    OpenSlice(10, 20);
    session.Wait(2.9);
    EXPECT_TRUE(See().HasWindow("Wind_RankMini"));
    session.Wait(0.2);
    EXPECT_FALSE(See().HasWindow("Wind_RankMini"));
}

} // namespace
} // namespace cog
