/*
 * Turns the stored cups, wins and losses into labels and two bars whenever the window opens. It
 * observes nothing, so the numbers stay as they are until UpdateProfile runs again.
 */
#include "meta/profile/wind_profile.h"

#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "foundation/store/data_main_manager.h"
#include "meta/common/price_labels.h"
#include "progress/savers/liga_saver.h"

namespace cog {

void Wind_Profile::UpdateProfile() {
    ShowLeague();
    ShowMatches();
}

void Wind_Profile::ShowLeague() {
    const int cups = dataMainManager->GetInt(DataMainPeremen::COMBAT_CupMy);
    const LigaTable& liga = ligaSaver->Get_LigaTable_fromCup(cups);
    imgLiga->sprite = liga.sprite;
    nameLiga->SetText(liga.nameLiga);
    SetTextInRow(*countCup, fmt::format("{}/{}", cups, liga.maxCup));
    // The bar counts from zero cups, not from the league's lower end: 150 of 200 fills 0.75.
    // Without the casts the division would give 0.
    mySlider->SetValue(static_cast<float>(cups) / static_cast<float>(liga.maxCup));
}

void Wind_Profile::ShowMatches() {
    const int wins = dataMainManager->GetInt(DataMainPeremen::COMBAT_STAT_countWin);
    const int losses = dataMainManager->GetInt(DataMainPeremen::COMBAT_STAT_countLost);
    // Widened before adding, so that two large counts cannot overflow an int.
    const std::int64_t played = std::int64_t(wins) + losses;
    // Before the first match the bar leans neither way.
    const float rate = played > 0 ? static_cast<float>(wins) / static_cast<float>(played) : 0.5f;
    // 2 wins and 1 loss give 67. Without matches the text says 0% although the bar stands at half.
    const int percent = played > 0 ? RoundToInt(rate * 100) : 0;
    textCountWin->SetText(std::to_string(wins));
    textCountLoss->SetText(std::to_string(losses));
    textPlayed->SetText(fmt::format("Played: <color=green>{}</color>", played));
    textWinRate->SetText(fmt::format("Win Rate: <color=green>{}%</color>", percent));
    mySliderWinRate->SetValue(rate);
}

} // namespace cog
