/*
 * Polls both armies' health and shows it as numbers and bars. `UpdateParam` sets the stage, and
 * the task started by `marchingIn` follows it: the numbers alone change at first, then the bars
 * too, until the stage is neither. Closing the window cancels the task.
 */
#include "match/army/ui_wind_slider_hp.h"

#include "engine/tasks/waits.h"
#include "engine/text/text.h"
#include "engine/ui/slider.h"
#include "match/army/unit_mm.h"

#include <fmt/format.h>

#include <cmath>

namespace cog {

namespace {

constexpr float pollPeriod = 0.1f;

/// Halves go up, which the formatter alone would not do.
std::string HealthText(float total) {
    // A total of 1250 becomes 12.5, rounds to 13 and shows as 1.3 K.
    return total < 1000 ? fmt::format("{:.0f}", std::round(total))
                        : fmt::format("{:.1f} K", std::round(total / 100) / 10);
}

float Share(float total, float full) {
    // An army without health at the start shows an empty bar instead of dividing by zero.
    return full > 0 ? total / full : 0;
}

} // namespace

void UI_WindSliderHP::OnOpenWind() {
    SetBars(1, 1);
    textMy->SetText("");
    textEnemy->SetText("");
    indexEtap = -1;
}

void UI_WindSliderHP::UpdateParam(int int1, int /*indexParam*/) {
    indexEtap = int1;
    if (indexEtap == marchingIn)
        Run(ProcessBattle());
}

void UI_WindSliderHP::UpdateText(float float_MY, float float_ENEMY) {
    textMy->SetText(HealthText(float_MY));
    textEnemy->SetText(HealthText(float_ENEMY));
}

Task UI_WindSliderHP::ProcessBattle() {
    const CancelToken token = cts.Renew();
    co_await NextFrame(token);
    SetBars(1, 1);
    UpdateText(unitMM->GetHP_allMy(), unitMM->GetHP_allEnemy());
    while (indexEtap == marchingIn) {
        co_await RealDelay(pollPeriod, token);
        UpdateText(unitMM->GetHP_allMy(), unitMM->GetHP_allEnemy());
    }

    // Read once, when the march ends: an army that starts with 400 and has 100 left shows a
    // quarter of its bar.
    const float maxHP_my = unitMM->GetHP_allMy();
    const float maxHP_enemy = unitMM->GetHP_allEnemy();
    while (indexEtap == fighting) {
        co_await RealDelay(pollPeriod, token);
        const float mine = unitMM->GetHP_allMy();
        const float enemies = unitMM->GetHP_allEnemy();
        UpdateText(mine, enemies);
        SetBars(Share(mine, maxHP_my), Share(enemies, maxHP_enemy));
    }
}

void UI_WindSliderHP::SetBars(float mine, float enemies) {
    sliderMy->SetValue(mine);
    sliderEnemy->SetValue(enemies);
}

} // namespace cog
