/*
 * Turns the total experience in the store into a level and a percent, and draws them as a bar, a
 * label and a marker for the next card. UpdateExperience expects the new total to be saved
 * already: it animates from the old one, and Show then puts every part in its final state.
 */
#include "meta/standing/experience_cc.h"

#include "engine/text/text.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/slider.h"
#include "foundation/store/data_main_manager.h"

#include <fmt/format.h>

namespace cog {
namespace {

/// Where the bar promises a new card. The tables open one at each of these.
constexpr auto newCardMarks = std::to_array<ExperienceCC::Point>({
    {0, 40},
    {0, 60},
    {0, 80},
    {1, 20},
    {1, 40},
    {1, 60},
    {1, 80},
    {2, 20},
    {2, 40},
    {2, 60},
    {2, 80},
    {3, 25},
    {3, 50},
    {3, 75},
});

/// The percent of the level's first mark beyond `percent`.
std::optional<int> NextMark(int level, int percent) {
    // The marks of a level stand in rising order, so the first one beyond `percent` is the
    // nearest. Levels from 4 on have none.
    for (const ExperienceCC::Point& mark : newCardMarks)
        if (mark.level == level && mark.percent > percent)
            return mark.percent;
    return std::nullopt;
}

float Share(int percent) {
    return static_cast<float>(percent) / 100;
}

} // namespace

// A total of 250 gives level 2 and 50 percent.
ExperienceCC::Point ExperienceCC::Get_lvl_procent(int All) {
    const int level = static_cast<int>(std::floor((static_cast<float>(All) + 0.001f) / 100));
    return {level, All - 100 * level};
}

int ExperienceCC::CurrentExperience() const {
    return dataMainManager->GetInt(DataMainPeremen::META_Experience);
}

void ExperienceCC::SetNewCard(int lvlExper, int procentNOW) {
    const std::optional<int> mark = NextMark(lvlExper, procentNOW);
    newCardSlider->Object().SetActive(mark.has_value());
    if (mark)
        newCardSlider->SetValue(Share(*mark));
}

bool ExperienceCC::UpdateExperience(float dur, int fromExperience) {
    if (fromExperience == CurrentExperience())
        return false;
    const Point from = Get_lvl_procent(fromExperience);
    const Point to = Get_lvl_procent(CurrentExperience());

    tween::Complete(*mainSlider);
    gob_begunok->SetActive(true);
    // When a level is gained, the bar fills to the end and Show then jumps to the rest: from 90 to
    // 110 it runs to 100%, then reads Lvl 2 with 10%.
    tween::SliderValue(*mainSlider, to.level == from.level ? Share(to.percent) : 1, dur)
        .OnUpdate([this] { ShowPercent(RoundToInt(mainSlider->Value() * 100)); })
        .OnComplete([this, to] { Show(to); });

    // Within one level, going from 30 to 50 on level 0 passes the mark at 40 and gives true.
    const std::optional<int> mark = NextMark(to.level, from.percent);
    return (mark && *mark <= to.percent) || from.level < to.level;
}

void ExperienceCC::Show(Point point) {
    text_lvlExperience->SetText(fmt::format("Lvl {}", point.level + 1));
    ShowPercent(point.percent);
    mainSlider->SetValue(Share(point.percent));
    gob_begunok->SetActive(point.percent > 0);
    SetNewCard(point.level, point.percent);
}

void ExperienceCC::ShowPercent(int percent) {
    text_begunok->SetText(fmt::format("{}%", percent));
}

} // namespace cog
