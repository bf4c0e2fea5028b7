/*
 * Builds the tree of battle windows under one object that carries the WindManager. Most windows
 * come from recipes defined elsewhere; the match timer is put together here.
 */
#include "scenes/battle/windows.h"

#include "feedback/windows/wind_manager.h"
#include "match/timer/wind_slider_battle.h"
#include "scenes/battle/army_bars.h"
#include "scenes/battle/reward_windows.h"
#include "scenes/battle/top_bar.h"
#include "scenes/theme/theme.h"

namespace cog {
namespace {

using namespace theme;

void TimerWindow(SceneObject& window) {
    auto& view = window.Add<WindSliderBattle>();
    view.typeWind = TypeWind::Game_TimeSliderBattle;
    view.mySlider = &ProgressBar(MakeLayer(window).canvas, "Timer", Hue::Green, Top({0, 47.5f}, {222, 16}));
    // The text and the clock are children of the bar, so they move and hide with it.
    view.tmpText = &Caption(*view.mySlider, "Time", "", font::body);
    // The enemy's health bar opens while this one is still there, and hides it with its shield.
    Picture(*view.mySlider, "Clock", "icons/clock", At(align::left, {-6, 0}, {23, 23}));
}

} // namespace

void AddWindows(SceneObject& scene) {
    SceneObject& windows = scene.AddChild("Windows");
    windows.Add<WindManager>();
    windows.AddChild("TopBar", TopBarWindow);
    windows.AddChild("Timer", TimerWindow);
    // Added after the timer, which the enemy's health bar has to cover.
    AddArmyBars(windows);
    windows.AddChild("Victory", VictoryWindow);
    windows.AddChild("Defeat", DefeatWindow);
}

} // namespace cog
