/*
 * Implements the waiting helpers of `GameTest`. They all go through `WaitFor`, which runs the
 * session until a condition holds or `patience` is used up. On a timeout it saves a picture and
 * throws, with `Summary` telling what was on the screen.
 */
#include "drive/support/game_test.h"

#include <fmt/ranges.h>

namespace cog {
namespace {

std::string Summary(const Look& look) {
    std::vector<std::string> texts;
    for (const Look::Text& text : look.texts)
        texts.push_back(text.text);
    std::vector<std::string> buttons;
    for (const Look::Button& button : look.buttons)
        buttons.push_back(button.name + (button.enabled ? "" : " (disabled)"));
    return fmt::format("scene {}{}, windows {}, buttons {}, texts {}", look.scene,
                       look.loading ? " (loading)" : "", look.windows, buttons, texts);
}

} // namespace

void GameTest::TapButton(std::string_view nameOrText) {
    Vector2 centre;
    WaitFor(fmt::format("the button {}", nameOrText), [&] {
        const Look look = See();
        const Look::Button* button = look.FindButton(nameOrText);
        // A missing or disabled button just means another round of waiting, not a failure.
        if (!button || !button->enabled)
            return false;
        // One that is still sliding in would be gone from under the finger.
        return glm::distance(std::exchange(centre, button->rect.Centre()), button->rect.Centre()) < 2;
    });
    session.Tap(centre);
}

void GameTest::WaitForText(std::string_view part) {
    WaitFor(fmt::format("the text \"{}\"", part), [&] { return Shows(part); });
}

void GameTest::WaitForWindow(std::string_view kind) {
    WaitFor(fmt::format("the window {}", kind), [&] { return See().HasWindow(kind); });
}

void GameTest::WaitForScene(int index) {
    WaitFor(fmt::format("scene {}", index),
            [&] { return session.Game().SceneIndex() == index && !See().loading; });
}

void GameTest::WaitFor(std::string_view what, const std::function<bool()>& condition) {
    if (session.WaitUntil(condition, patience))
        return;
    // Named after the running test, so the helpers must be called from within one: outside a test
    // googletest has no current test info.
    Shot(testing::UnitTest::GetInstance()->current_test_info()->name());
    throw std::runtime_error(fmt::format("waited {} s for {}; there is {}", patience, what, Summary(See())));
}

} // namespace cog
