#include "drive/bots/bot.h"
#include "drive/bots/buttons.h"
#include "drive/look.h"
#include "drive/session.h"
#include "engine/graphics/graphics.h"
#include "platform/desktop/window.h"
#include "platform/gl/gl_renderer.h"
#include "scenes/game_catalog.h"
#include "support/allocation_counter.h"
#include "support/temp_folder.h"

#include <benchmark/benchmark.h>
#include <fmt/ranges.h>

namespace cog {
namespace {

/// A match goes by its phase, and the menu by its open windows.
std::string ScreenName(const Look& look) {
    if (look.loading)
        return "Loading";
    if (look.battle)
        return look.battle->phase;
    return look.windows.empty() ? "Start" : fmt::to_string(fmt::join(look.windows, "+"));
}

/// Notes what every frame costs, screen by screen. All frames are built, but GL draws only enough of them to
/// load what they show: drawn in software, all of them would take as long as playing does.
class ScreenMeter {
public:
    ScreenMeter(Session& session, Window& window) : session(session), window(window) {}

    void Measure(const std::function<void()>& runFrame) {
        const AllocationCounter counter;
        runFrame();
        const DrawList& list = session.Game().Get<Graphics>().BuildFrame();
        const std::size_t allocations = counter.Count();

        if (!screen || Time::Frame() % framesPerLook == 0)
            screen = &screens[ScreenName(LookAt(session))];
        if (screen->allocations.empty() || Time::Frame() % framesPerPicture == 0) {
            renderer.Draw(list, window.DrawableSize());
            window.Present();
            screen->drawCalls = std::max(screen->drawCalls, renderer.DrawCalls());
        }
        screen->allocations.push_back(allocations);
    }

    void Report(benchmark::UserCounters& counters) {
        for (auto& [name, seen] : screens) {
            auto& counts = seen.allocations;
            std::ranges::sort(counts);
            counters[name + ":draw_calls"] = seen.drawCalls;
            counters[name + ":allocations"] = counts[counts.size() / 2];
            counters[name + ":frames"] = counts.size();
            counters[name + ":allocating_frames"] = counts.end() - std::ranges::upper_bound(counts, 0u);
        }
    }

private:
    static constexpr int framesPerLook = 6;
    static constexpr int framesPerPicture = 90;

    struct Screen {
        /// The most in one frame.
        int drawCalls = 0;
        /// Frame by frame.
        std::vector<std::size_t> allocations;
    };

    Session& session;
    Window& window;
    GlRenderer renderer;
    std::map<std::string, Screen> screens;
    Screen* screen = nullptr;
};

/// Taps each button in turn, and stays a while on what it opens.
void Visit(Session& session, std::initializer_list<std::string_view> buttons) {
    for (const std::string_view button : buttons) {
        if (!TapFirstOf(session, {button}))
            throw std::runtime_error(fmt::format("no button \"{}\" is within reach", button));
        session.Wait(8);
    }
}

/// Plays from an empty folder in the game's own window: the tutorial, wins, a loss, and the menu. It
/// needs a display. Run by itself, the process's peak memory is the game's, with the bots on top.
void Tour(benchmark::State& state) {
    const TempFolder folder;
    Session session(folder.Path());
    Window window({.title = "Cogfield",
                   .applicationId = "cogfield-bench",
                   .icon = Sprite::Find("brand/app_icon"),
                   .size = session.platform.screenSize});
    ScreenMeter meter(session, window);
    session.aroundFrame = std::bind_front(&ScreenMeter::Measure, &meter);
    session.Start(GameCatalog());

    for ([[maybe_unused]] const auto lap : state) {
        Bot(session, Skill::expert).Play(3);
        Bot(session, Skill::idle).Play(1);
        Visit(session, {"Tab_Cards", "Card_Res_Tree", "Close", "Tab_Rank", "Tab_Battle"});
        Visit(session, {"Profile", "Rename", "Close", "Close"});
        session.platform.reachability = NetworkReachability::NotReachable;
        Visit(session, {"Battle"});
    }
    meter.Report(state.counters);
}

BENCHMARK(Tour)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace cog
