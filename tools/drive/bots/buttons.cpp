/*
 * Turns a wish for a button into a touch. Both functions take the buttons that are reachable at
 * that moment and let TapOneThat tap the first one that fits and is enabled.
 */
#include "drive/bots/buttons.h"

#include "drive/session.h"
#include "engine/ui/button.h"
#include "engine/ui/inspection.h"

namespace cog {
namespace {

template <class Test>
bool TapOneThat(Session& session, const std::vector<SeenButton>& buttons, const Test& test) {
    for (const SeenButton& seen : buttons)
        if (test(seen.button->Object()) && seen.button->IsInteractable()) {
            session.Tap(session.Flipped(seen.rect.Centre()));
            return true;
        }
    return false;
}

} // namespace

// The order of the names decides, not that of the buttons on the screen. All names are tried on
// one snapshot.
bool TapFirstOf(Session& session, std::initializer_list<std::string_view> names) {
    const std::vector<SeenButton> buttons = ReachableButtons();
    return std::ranges::any_of(names, [&](std::string_view name) {
        return TapOneThat(session, buttons, [&](const SceneObject& object) { return object.name == name; });
    });
}

// Compares addresses, so another button with the same name is not tapped.
bool TapIfReachable(Session& session, const SceneObject& object) {
    return TapOneThat(session, ReachableButtons(),
                      [&](const SceneObject& other) { return &other == &object; });
}

} // namespace cog
