/*
 * Runs the session frame by frame and measures the update, the drawing and the allocations of
 * each. Bench collects one sample per frame and reduces them to percentiles at the end, so a few
 * slow frames barely move the median but show in the 99th.
 */
#include "drive/bench.h"

#include "drive/session.h"
#include "engine/graphics/graphics.h"
#include "platform/gl/offscreen_renderer.h"
#include "support/allocation_counter.h"

#include <chrono>

namespace cog {
namespace {

template <class Work>
double MillisecondsOf(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

template <class T>
T Percentile(std::vector<T>& samples, std::size_t percent) {
    if (samples.empty())
        return 0;
    // Of 200 samples, the 99th percentile is index 198. The percentage must stay below 100, or
    // this would point past the end.
    const auto nth = samples.begin() + samples.size() * percent / 100;
    // Puts only the nth sample in its sorted place, which is cheaper than a full sort but reorders
    // the caller's vector.
    std::ranges::nth_element(samples, nth);
    return *nth;
}

BenchResult::Spread SpreadOf(std::vector<double>& samples) {
    return {Percentile(samples, 50), Percentile(samples, 99)};
}

} // namespace

BenchResult Bench(Session& session, double seconds) {
    OffscreenRenderer& renderer = session.Renderer();
    BenchResult result{.frames = Session::FramesIn(seconds)};
    std::vector<double> updates;
    std::vector<double> draws;
    std::vector<std::size_t> allocations;
    for (std::int64_t frame = 0; frame < result.frames; ++frame) {
        const AllocationCounter allocated;
        const DrawList* list = nullptr;
        // Building the draw list counts as update time, so the draw time holds the renderer's work
        // alone.
        const double update = MillisecondsOf([&] {
            session.RunFrames();
            list = &session.Game().Get<Graphics>().BuildFrame();
        });
        const double draw = MillisecondsOf([&] { renderer.Draw(*list); });
        // The count is taken before the timing samples are stored.
        allocations.push_back(allocated.Count());
        updates.push_back(update);
        draws.push_back(draw);
        // Keeps the highest count of any frame, not a typical one.
        result.drawCalls = std::max(result.drawCalls, renderer.DrawCalls());
    }
    result.updateMs = SpreadOf(updates);
    result.drawMs = SpreadOf(draws);
    result.allocations = Percentile(allocations, 50);
    return result;
}

} // namespace cog
