#include "scenes/menu/leaderboard.h"

#include "meta/rank/rank_one.h"
#include "meta/rank/wind_rank.h"
#include "meta/rank/wind_rank_mini.h"
#include "scenes/menu/menu_parts.h"
#include "scenes/menu/tab_page.h"

namespace cog {
namespace {

using namespace theme;

constexpr float rowHeight = 40;

/// Hundreds of rows are built at once, so their sprites are looked up once for all.
struct RowArt {
    Sprite plate = Sprite::Find("ui/row");
    Sprite highlight = Sprite::Find("ui/row_player");
    Sprite avatarFrame = Sprite::Find("ui/avatar_frame");
    Sprite cup = Sprite::Find("icons/cup");
    std::array<Sprite, 3> medals{Sprite::Find("icons/medal_1"), Sprite::Find("icons/medal_2"),
                                 Sprite::Find("icons/medal_3")};
};

RankOne& MakeRow(SceneObject& object, const RowArt& art, float width) {
    // A row that clips is skipped whole while it is scrolled out of view.
    Sized({width, rowHeight}).ApplyTo(object).clipsChildren = true;
    object.Add<Image>().sprite = art.plate;
    auto& row = object.Add<RankOne>();
    row.GOB_My = {&Plate(row, "Highlight", art.highlight).Object()};
    row.medals = art.medals;
    row.imageMedal = &Picture(row, "Medal", {}, Left({5, -1}, {34, 34}));
    row.text_Lvl = &Caption(row, "Place", "", font::body, Left({5, 2}, {34, 20}));
    row.imageIcon = &Picture(row, "Avatar", {}, Left({44, 1}, {29, 29}));
    Plate(*row.imageIcon, "Frame", art.avatarFrame, Stretch(-1.8f));
    row.text_name = &Caption(row, "Name", "", font::body.Left().Verbatim(), Stretch({82, 8, 80, 10}));
    row.text_cup =
        &Caption(row, "Cups", "", Lettering(14).Right().Tinted(palette::gold), Right({34, 1}, {42, 20}));
    Picture(row, "Cup", art.cup, Right({7, 1}, {24, 24}));
    return row;
}

/// The league's badge and name over a list that takes the rest of `body`.
void AddList(RankList& wind, SceneObject& body, float rowWidth) {
    LineLayout& heading = Row(body, "League", TopBand(0, 58), 4);
    wind.imageIcon1 = &Picture(heading, "Badge", {}, Sized({64, 60}));
    wind.textTitle = &FittedCaption(heading, "Name", "", Lettering(22));

    Image& well = Well(body, "Well", Stretch({.top = 60}));
    wind.scrollRect = &ScrollList(well, "List", Stretch(3), 2, Padding::All(2)).view;
    wind.prefab_RankOne = {"Row",
                           [art = RowArt(), rowWidth](SceneObject& row) { MakeRow(row, art, rowWidth); }};
}

} // namespace

void AddRankTab(SceneObject& windows) {
    auto [wind, canvas] = MenuWindow<WindMetaOne_Rank>(windows, TypeWindMeta::Menu_Rank);
    AddList(wind, AddTabPage(canvas, "Leaderboard").body, 312);
}

void AddRankSlice(SceneObject& windows) {
    constexpr float rowWidth = 276;
    auto [wind, canvas] = MenuWindow<WindMetaOne_RankMini>(windows, TypeWindMeta::Wind_RankMini);
    const WindowParts parts = Window(canvas, "Leaderboard", {rowWidth + 44, 418}, Closing::Never);
    AddList(wind, parts.body, rowWidth);
    // Only the window moves this list: a finger would pull it from under the marker.
    wind.scrollRect->vertical = false;
    wind.gobContent = &wind.scrollRect->content->Object();
    wind.mir_RankOneMy = &MakeRow(parts.body.AddChild("Marker"), RowArt(), rowWidth);
}

} // namespace cog
