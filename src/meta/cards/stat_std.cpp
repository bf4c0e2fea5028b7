/*
 * Fills one statistics row and shows how far its value has risen since the row was made. Init
 * records the base and UpdateStat measures from it without moving it, so several upgrades in a row
 * add up to one gain.
 */
#include "meta/cards/stat_std.h"

#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "meta/cards/wind_card_one.h"

namespace cog {

std::optional<std::string> GainText(float from, float to, int decimals) {
    if (decimals != 0 && decimals != 1)
        decimals = 2;
    const float scale = std::array{1.0f, 10.0f, 100.0f}[decimals];
    // Each end is rounded before the subtraction, so the gain agrees with the rounded values: 1.04
    // to 1.16 at one decimal is 12 - 10 = 2 steps, "+0.2", though the raw difference is nearer
    // 0.1.
    const int steps = RoundToInt(to * scale) - RoundToInt(from * scale);
    if (steps <= 0)
        return std::nullopt;
    return fmt::format("+{:.{}f}", static_cast<float>(steps) / scale, decimals);
}

void Stat_STD::Init(const StatAdapter& statAdapter, const Wind_CardOne& wind_CardOne) {
    if (const std::optional<Sprite> icon = wind_CardOne.Icon(statAdapter.imgStat))
        myImage->sprite = *icon;
    else
        myImage->Object().SetActive(false);
    ShowTexts(statAdapter);
    GOB_plus->SetActive(false);
    beginZNACHENIE = statAdapter.veluePlus;
}

void Stat_STD::UpdateStat(const StatAdapter& statAdapter) {
    ShowTexts(statAdapter);
    if (!statAdapter.isPlus)
        return;
    if (const auto gain = GainText(beginZNACHENIE, statAdapter.veluePlus, statAdapter.countZnakovPlus)) {
        GOB_plus->SetActive(true);
        tmp_plus->SetText(*gain);
    }
}

void Stat_STD::ShowTexts(const StatAdapter& statAdapter) {
    tmp_title->SetText(statAdapter.nameStat);
    tmp_text->SetText(statAdapter.textStat);
}

} // namespace cog
