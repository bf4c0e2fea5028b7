/*
 * Builds the battle window that shows both armies' health, with the enemy's bar at the top and the
 * player's at the bottom. ArmyBar makes each bar and hands back its slider and text, which the
 * window keeps as pointers.
 */
#include "scenes/battle/army_bars.h"

#include "match/army/ui_wind_slider_hp.h"
#include "scenes/theme/theme.h"

namespace cog {
namespace {

using namespace theme;

constexpr Vector2 barSize{240, 19};

// The caption starts empty and is a child of the bar, as is the shield, so both move with it.
std::pair<Slider*, Text*> ArmyBar(Parent canvas, std::string name, Hue hue, Art shield, const Place& place) {
    Slider& bar = ProgressBar(canvas, std::move(name), hue, place);
    Picture(bar, "Shield", shield, At(align::left, {-4, -1}, {29, 33}));
    return {&bar, &Caption(bar, "Total", "", font::body)};
}

} // namespace

void AddArmyBars(SceneObject& windows) {
    SceneObject& object = windows.AddChild("ArmyBars");
    auto& window = object.Add<UI_WindSliderHP>();
    window.typeWind = TypeWind::Battle_ProcessBattleHP;
    const Canvas& canvas = MakeLayer(object).canvas;
    // std::tie unpacks the returned pair straight into the window's two fields.
    std::tie(window.sliderEnemy, window.textEnemy) =
        ArmyBar(canvas, "Enemy", Hue::Red, "hud/shield_enemy", Top({7, 47}, barSize));
    std::tie(window.sliderMy, window.textMy) =
        ArmyBar(canvas, "Player", Hue::Blue, "hud/shield_player", Bottom({7, 17}, barSize));
}

} // namespace cog
