#include "drive/bots/bot.h"
#include "drive/bots/buttons.h"
#include "drive/session.h"
#include "engine/graphics/graphics.h"
#include "progress/kinds/scene_index.h"
#include "scenes/game_catalog.h"
#include "stopwatch.h"
#include "support/temp_folder.h"

#include <benchmark/benchmark.h>

namespace cog {
namespace {

/// The casual bot's first matches, with the menus between them, its own thinking and the saves to disk.
void WholeMatches(benchmark::State& state) {
    const TempFolder folder;
    Session session(folder.Path());
    session.Start(GameCatalog());
    Bot bot(session, Skill::casual);
    for ([[maybe_unused]] const auto lap : state)
        bot.Play(1);
    for (const MatchReport& match : bot.matches)
        state.counters["game_ms"].value += match.seconds * 1000 / bot.matches.size();
}

/// The longest frame, in everything but GL, from now until a second after the scene has come.
double LongestFrameInto(Session& session, int scene) {
    double longest = 0;
    session.aroundFrame = [&](const auto& runFrame) {
        longest = std::max(longest, Stopwatch::Lap([&] {
                               runFrame();
                               session.Game().Get<Graphics>().BuildFrame();
                           }));
    };
    if (!session.WaitUntil([&] { return session.Game().SceneIndex() == scene; }, 60))
        throw std::runtime_error(fmt::format("scene {} never came", scene));
    session.Wait(1);
    session.aroundFrame = nullptr;
    return longest;
}

/// Starts the game on a save a few matches old, and goes through the menu into a match.
void SceneBuilds(benchmark::State& state) {
    const TempFolder folder;
    Session session(folder.Path());
    session.Start(GameCatalog());
    Bot(session, Skill::expert).Play(3);

    Stopwatch start, menu, battle;
    for ([[maybe_unused]] const auto lap : state) {
        session.Stop();
        start.Time([&] {
            session.Start(GameCatalog());
            session.RunFrames();
            session.Game().Get<Graphics>().BuildFrame();
        });
        menu.Add(LongestFrameInto(session, scene_index::menu));
        Bot(session, Skill::idle).Play(0);
        TapFirstOf(session, {"Battle"});
        battle.Add(LongestFrameInto(session, scene_index::battle));
        Bot(session, Skill::expert).Play(0);
    }

    state.counters["start_ms"] = start.Median();
    state.counters["menu_ms"] = menu.Median();
    state.counters["battle_ms"] = battle.Median();
}

BENCHMARK(WholeMatches)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(SceneBuilds)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace cog
