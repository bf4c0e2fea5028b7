/*
 * Deals a new row on a click and then counts down a rest, during which the button is disabled.
 */
#include "match/store/but_reroll.h"

#include "engine/runtime/time.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "match/settings/game_setting_mm.h"
#include "match/store/card_store_mm.h"

#include <fmt/format.h>

namespace cog {
namespace {

constexpr float restSeconds = 10;

} // namespace

void ButReroll::OnWake() {
    ButtonAction::OnWake();
    button = &Object().Get<Button>();
    GOB_bgTime->SetActive(false);
}

bool ButReroll::IsReady() const {
    // The click and the button's look both ask this, so they cannot disagree about the rule.
    return gameSettingMM->isHod_Build && time <= 0;
}

void ButReroll::ClickReroll() {
    if (!IsReady())
        return;
    cardStoreMM->ClickReroll();
    GOB_bgTime->SetActive(true);
    time = restSeconds;
}

void ButReroll::OnFrame() {
    if (time > 0) {
        time = std::max(0.0f, time - Time::Delta());
        // Rounded up, so 9.2 seconds left reads 10, and 00 comes only in the frame that hides the
        // badge.
        text_time->SetText(fmt::format("{:02}", static_cast<int>(std::ceil(time))));
        GOB_bgTime->SetActive(time > 0);
    }
    button->interactable = IsReady();
}

} // namespace cog
