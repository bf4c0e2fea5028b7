/*
 * Drives whole matches by looking at the game at short intervals and making at most a small step
 * each time. Play sends each look to PlayMatch or PlayMenu by the scene, and watches that the
 * scene or phase keeps changing. A MatchWatcher lives from the first look at a running match to
 * its end, when its report moves into the list that Play counts.
 */
#include "drive/bots/bot.h"

#include "drive/look.h"
#include "drive/session.h"
#include "foundation/phases/hod_manager.h"
#include "foundation/store/data_main_manager.h"
#include "progress/kinds/scene_index.h"

#include <fmt/ranges.h>

namespace cog {
namespace {

// In seconds.
constexpr double patience = 5 * 60;
/// How often it looks at a match, and at anything else.
constexpr double matchGlance = 0.1;
constexpr double menuGlance = 0.5;

} // namespace

Bot::Bot(Session& session, Skill skill)
    : session(session), matchPlayer(session, skill), menuPlayer(session, skill) {}

void Bot::Play(int count) {
    const std::size_t goal = matches.size() + count;
    // Whoever played before may have left the finger down.
    session.Release();

    // Starts as scene 0 without a phase.
    Stage stage;
    double lastProgress = Time::RealNow();
    for (;;) {
        const int scene = session.Game().SceneIndex();
        session.Wait(scene == scene_index::battle ? matchGlance : menuGlance);
        // A look that finds a new stage does nothing else, so the scene read before the wait is
        // not acted on once the game has moved on.
        if (const Stage now = CurrentStage(); now != stage) {
            stage = now;
            lastProgress = Time::RealNow();
        } else if (Time::RealNow() - lastProgress > patience) {
            // Tested before loading, so that a load which does not end also runs out of patience.
            GiveUp();
        } else if (IsLoading(session)) {
            continue;
        } else if (scene == scene_index::battle) {
            PlayMatch();
        } else if (scene == scene_index::menu && PlayMenu(matches.size() < goal)) {
            return;
        }
    }
}

// The phase is only compared by address. A scene without a phase manager gives null.
Bot::Stage Bot::CurrentStage() const {
    const auto* phases = session.Game().Scene().Context().TryResolve<IHodManager>();
    return {session.Game().SceneIndex(), phases ? phases->CurrentHod() : nullptr};
}

void Bot::PlayMatch() {
    const Container& services = session.Game().Scene().Context();
    // The flag stays set after the report is taken, so requiring a match that has not ended keeps
    // the same match from being reported twice.
    if (!watcher && !services.Resolve<IDataMainManager>().GetBool(DataMainPeremen::COMBAT_isPlayEnd))
        watcher.emplace(services);
    if (watcher && watcher->Watch()) {
        matches.push_back(std::move(watcher->report));
        watcher.reset();
    }
    // Acting comes after watching, so the watcher already exists when a card is counted.
    if (const std::optional<TypeCard> played = matchPlayer.Act())
        ++watcher.value().report.cards[*played];
}

bool Bot::PlayMenu(bool wantsMatch) {
    if (!menuPlayer.TidyUp())
        return false;
    if (wantsMatch)
        menuPlayer.SeekMatch();
    return !wantsMatch;
}

// The names are views into look, which has to outlive the formatting.
void Bot::GiveUp() const {
    const Look look = LookAt(session);
    std::vector<std::string_view> buttons;
    for (const Look::Button& button : look.buttons)
        buttons.push_back(button.name);
    throw std::runtime_error(fmt::format(
        "stuck in scene {}{}{}, with the windows [{}] and the buttons [{}]", look.scene,
        look.battle ? ", phase " + look.battle->phase : "",
        session.platform.reachability == NetworkReachability::NotReachable ? " without a network" : "",
        fmt::join(look.windows, ", "), fmt::join(buttons, ", ")));
}

} // namespace cog
