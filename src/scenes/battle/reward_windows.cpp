/*
 * Lays out the two windows that close a match, and hands their widgets to the view components.
 * Frame makes the plate on a layer of its own, EmptyRow adds a well with a content plate inside,
 * and AmountRow or ChestRow puts the icon and the texts on that plate. Heights come from the same
 * ResultLayout that the notices use, which keeps ribbon, frame and button apart.
 */
#include "scenes/battle/reward_windows.h"

#include "match/results/result_windows.h"
#include "scenes/theme/theme.h"

namespace cog {
namespace {

using namespace theme;

// Two columns with a gap of 6 fill the frame's width of 292 between equal margins: 19 + 124 + 6 +
// 124 + 19.
constexpr Vector2 rowSize{124, 52};

/// A frame that hangs below the verdict's ribbon.
Image& Frame(SceneObject& window, std::string_view title, const ResultLayout& layout) {
    // For the victory the centre is 120 - 32 - 130.5 = -42.5, so the frame reaches from 88 down to
    // -173.
    const Place place = Centre({0, layout.FrameCentre()}, {292, layout.frameHeight});
    Image& frame = Plate(MakeLayer(window).canvas, "Frame", "ui/window", place);
    PopUpWithState(frame);
    Caption(frame, "Title", title, font::large.Tinted(palette::gold), TopBand(13, 24, 24));
    return frame;
}

/// A well, and in it a row whose card is yet to be filled.
UI_winRewardOne& EmptyRow(Image& frame, std::string name, const Place& place) {
    Image& well = Well(frame, std::move(name), place);
    auto& row = Node(well, "Row").Add<UI_winRewardOne>();
    row.img_BG = &well;
    // The content is an object below the well, so hiding it leaves the empty well in view.
    row.myCont = &Plate(row, "Content", "ui/row").Object();
    return row;
}

/// `slot` counts columns and lines from the top left.
UI_winRewardOne& AmountRow(Image& frame, const std::string& title, Art icon, Vector2 slot) {
    // Slot {1, 1} lands at 19 + 130 = 149 from the left and 42 + 58 = 100 from the top.
    UI_winRewardOne& row =
        EmptyRow(frame, title, TopLeft(Vector2(19, 42) + slot * (rowSize + 6.0f), rowSize));
    row.myImage = &Picture(*row.myCont, "Icon", icon, Left({7, 1}, {40, 40}));
    Caption(*row.myCont, "Title", title, font::small.Left().Plain(palette::cream),
            TopLeft({52, 6}, {66, 14}));
    row.myText = &Caption(*row.myCont, "Amount", "", font::heading.Left(), TopLeft({52, 19}, {66, 26}));
    return row;
}

// The well fits under two lines of amounts: they end at 152 from the top, and it begins at 261 -
// 19 - 84 = 158. Glow and picture are larger than the 92 by 78 of their holder, so they spill over
// its edges without taking more room in the line.
UI_winRewardOne& ChestRow(Image& frame) {
    UI_winRewardOne& row = EmptyRow(frame, "Chest", BottomBand(19, 84, 19));
    LineLayout& line = Row(*row.myCont, "Line", Stretch(), 6);
    SceneObject& prize = Node(line, "Prize", Sized({92, 78}));
    Plate(prize, "Glow", "shapes/glow", Sized({120, 84}), palette::gold.WithAlpha(0.7f));
    row.myImage = &Picture(prize, "Picture", {}, Centre({0, 12}, {108, 96}));
    row.myContText = &Plate(line, "Note", "ui/panel_red", Sized({136, 58})).Object();
    row.myText = &Caption(*row.myContText, "Text", "No free slot!\nOpen your chests to make room.",
                          font::small.Wrapped(), Stretch({.left = 8, .top = 4, .right = 8, .bottom = 9}));
    return row;
}

} // namespace

void VictoryWindow(SceneObject& window) {
    auto& view = window.Add<UI_WindWin2>();
    view.typeWind = TypeWind::WinArena2;
    Image& frame = Frame(window, "Your rewards", victoryLayout);
    view.winRewardOne_gem = &AmountRow(frame, "Gems", "icons/gem_large", {0, 0});
    view.winRewardOne_hamer = &AmountRow(frame, "Hammers", "icons/hammer_large", {1, 0});
    view.winRewardOne_exes = &AmountRow(frame, "Experience", "icons/xp_large", {0, 1});
    view.winRewardOne_cup = &AmountRow(frame, "Cups", "icons/cup_large", {1, 1});
    view.winRewardOne_chest = &ChestRow(frame);
}

// One line of wells is all the lower frame holds: it ends at 42 + 52 = 94 of 115.
void DefeatWindow(SceneObject& window) {
    auto& view = window.Add<UI_WindLoss2>();
    view.typeWind = TypeWind::LossArena2;
    Image& frame = Frame(window, "Better luck next time", defeatLayout);
    view.winRewardOne_exes = &AmountRow(frame, "Experience", "icons/xp_large", {0, 0});
    view.winRewardOne_cup = &AmountRow(frame, "Cups", "icons/cup_large", {1, 0});
}

} // namespace cog
