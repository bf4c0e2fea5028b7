/*
 * Builds the window shown while an opponent is sought and the one shown while the network is away.
 * The first cannot be closed by the player and hands its title and arena picture to its component,
 * while the rest of it is fixed text and idle motion. The second can be closed, which also calls
 * off the game through MetaMM.
 */
#include "scenes/menu/opponent_search.h"

#include "meta/entry/meta_mm.h"
#include "meta/opponent/opponent_windows.h"
#include "scenes/menu/menu_parts.h"
#include "scenes/theme/idle_motion.h"

namespace cog {
namespace {

using namespace theme;

void AddFindOpponent(SceneObject& windows) {
    const auto [wind, canvas] = MenuWindow<Wind_FindOpponent>(windows, TypeWindMeta::FindOpponent);
    const WindowParts parts = Window(canvas, "", {300, 380}, Closing::Never, Hue::Red);
    wind.textArena = &parts.title;

    SceneObject& stage = Node(parts.body, "Stage", Top({0, 4}, {250, 236}));
    Spin(Picture(stage, "Rays", "shapes/rays", Sized({260, 260}), palette::sea.WithAlpha(0.45f)), -12);
    wind.imageMain = &Picture(stage, "Arena", {}, Sized({232, 226}));
    Sway(*wind.imageMain, {0, 4}, 2.2f);

    Image& well = Well(parts.body, "Search", BottomBand(4, 66, 2));
    SceneObject& orbit = Node(well, "Orbit", Left({10, 0}, {50, 50}));
    // The spin is on the gear and not on the node around it, so the magnifier sways without
    // turning.
    Spin(Picture(orbit, "Gear", "shapes/gear", Stretch(), palette::panel), -90);
    Sway(Picture(orbit, "Magnifier", "icons/magnifier_large", Centre({-5, -2}, {42, 42})), {10, 4}, 0.6f);
    // The left margin of 66 clears the gear, which ends at 60.
    Caption(well, "Text", "Looking for\nan opponent...", Lettering(18).Wrapped(), Stretch({66, 6, 10, 6}));
}

void AddNoNetwork(SceneObject& windows, MetaMM& metaMM) {
    const auto [wind, canvas] = MenuWindow<Wind_NoInter>(windows, TypeWindMeta::NoInter);
    const WindowParts parts = Window(canvas, "No connection", {280, 270}, Closing::ByButton, Hue::Red);
    CloseWindowWith(*parts.close);
    // Closing the window would not call off the game by itself, so the button does both. The
    // handler keeps a reference to metaMM, which must still exist when the button is tapped.
    parts.close->onClick.Add(metaMM, [&metaMM] { metaMM.CallOffGame(); });

    Throb(Picture(parts.body, "Icon", "icons/no_network_large", Top({0, 8}, {104, 104})), 0.92f, 0.9f);
    Image& well = Well(parts.body, "Advice", BottomBand(4, 86, 2));
    Caption(well, "Text", "Check your network.\nThe battle starts as soon\nas you are back online.",
            Lettering(14).Wrapped(), Stretch(8));
}

} // namespace

void AddOpponentSearch(SceneObject& windows, MetaMM& metaMM) {
    AddFindOpponent(windows);
    AddNoNetwork(windows, metaMM);
}

} // namespace cog
