/*
 * Gathers what is on the screen into a Look: the scene, open windows, visible texts, reachable
 * buttons and the battle. LookAt fills it in one go, and the Find methods then search it without
 * asking the game again, so a caller needs a new Look once frames have run.
 */
#include "drive/look.h"

#include "drive/session.h"
#include "engine/core/enum_names.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/inspection.h"
#include "feedback/windows/wind.h"
#include "foundation/loading/loading_screen.h"

#include <algorithm>

namespace cog {
namespace {

// Null when nothing passes the test; otherwise a pointer into items, which holds only while that
// vector is unchanged.
template <class T, class Test>
const T* FirstThat(const std::vector<T>& items, const Test& test) {
    const auto found = std::ranges::find_if(items, test);
    return found == items.end() ? nullptr : &*found;
}

// The member pointer lets one loop serve both window classes, whose kinds differ in field and
// type.
template <class Window, class Kind>
void AddOpenWindows(const SceneObject& scene, Kind Window::* kind, std::vector<std::string>& names) {
    for (const Window* window : scene.FindAllInChildren<Window>(Search::All))
        if (window->IsOpenWind())
            names.emplace_back(EnumName(window->*kind));
}

} // namespace

bool Look::HasWindow(std::string_view kind) const {
    return std::ranges::find(windows, kind) != windows.end();
}

const Look::Text* Look::FindText(std::string_view part) const {
    return FirstThat(texts, [&](const Text& seen) { return seen.text.find(part) != std::string::npos; });
}

// Both matches are exact, unlike FindText. Names are tried on all buttons first, so a button named
// "Close" wins over an earlier one that only reads "Close".
const Look::Button* Look::FindButton(std::string_view nameOrText) const {
    const Button* named = FirstThat(buttons, [&](const Button& seen) { return seen.name == nameOrText; });
    return named ? named : FirstThat(buttons, [&](const Button& seen) { return seen.text == nameOrText; });
}

// Any alpha above zero counts, so a cover that is still fading means loading too.
bool IsLoading(Session& session) {
    const auto* cover = session.Game().Root().FindInChildren<LoadingScreen>();
    return cover && cover->image->color.a > 0;
}

Look LookAt(Session& session) {
    Look look{.scene = session.Game().SceneIndex(), .loading = IsLoading(session)};
    AddOpenWindows(session.Game().Scene(), &AbstractWind::typeWind, look.windows);
    AddOpenWindows(session.Game().Scene(), &WindMetaOne::typeWindMeta, look.windows);
    for (const SeenText& seen : VisibleTexts())
        look.texts.push_back({seen.text->GetText(), session.Flipped(seen.rect)});
    for (const SeenButton& seen : ReachableButtons())
        look.buttons.push_back({seen.button->Object().name, seen.text, session.Flipped(seen.rect),
                                seen.button->IsInteractable()});
    look.battle = LookAtBattle(session);
    return look;
}

} // namespace cog
