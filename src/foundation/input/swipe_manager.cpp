#include "foundation/input/swipe_manager.h"

#include "engine/runtime/engine.h"

#include <algorithm>

namespace cog {
namespace {

// Distances are in screen heights, times in seconds.

namespace atRelease {
constexpr float KOF_SWIPE = 0.63f; ///< The least speed of a swipe.
constexpr float SwipeHeight_coefficient = 0.15f;
constexpr float TIME_EGO = SwipeHeight_coefficient / KOF_SWIPE; ///< How far back the speed is measured.
} // namespace atRelease

namespace fast {
constexpr float KOF_time = 0.2f; ///< How far back the distance is measured.
constexpr float SwipeHeight_coefficient = 0.04f;
constexpr float TouchEnd_SwipeHeight_coefficient = 0.008f;
constexpr float longestFlick = 1;
} // namespace fast

} // namespace

void SwipeDetector::OnEnable() {
    Observe(touchManager->OnTouchCurrent);
    Observe(touchManager->OnTouchEnd);
}

void SwipeDetector::OnStart() {
    screenHeight = ScreenSize().y;
}

void SwipeDetector::ReportIfLong(Vector2 vector, float shareOfHeight) {
    if (glm::length(vector) >= shareOfHeight * screenHeight)
        OnSwipe.Dispatch(vector);
}

void SwipeManager::Do(IOnTouchCurrent::Tag, Vector2 posPixel) {
    samples.push_back({posPixel, Time::Delta()});
}

void SwipeManager::Do(IOnTouchEnd::Tag, Vector2 posPixel) {
    using namespace atRelease;
    if (samples.size() < 2)
        return samples.clear();

    float measured = Time::Delta();
    auto reference = samples.end();
    do
        measured += (--reference)->time;
    while (measured < TIME_EGO && reference != samples.begin());

    const Vector2 travel = posPixel - reference->position;
    samples.clear();
    ReportIfLong(travel, std::clamp(measured / TIME_EGO, 0.0f, 1.0f) * SwipeHeight_coefficient);
}

void SwipeFastManager::OnEnable() {
    SwipeDetector::OnEnable();
    Observe(touchManager->OnTouchBegin);
}

void SwipeFastManager::Do(IOnTouchBegin::Tag, Vector2, bool) {
    samples.clear();
    timeTouch = 0;
}

void SwipeFastManager::Do(IOnTouchCurrent::Tag, Vector2 posPixel) {
    timeTouch += Time::Delta();
    samples.push_back({posPixel, timeTouch});

    const auto isOldEnough = [this](const Sample& sample) {
        return sample.time <= timeTouch - fast::KOF_time;
    };
    if (const auto reference = std::find_if(samples.rbegin(), samples.rend(), isOldEnough);
        reference != samples.rend())
        ReportIfLong(posPixel - reference->position, fast::SwipeHeight_coefficient);
}

void SwipeFastManager::Do(IOnTouchEnd::Tag, Vector2 posPixel) {
    if (timeTouch < fast::longestFlick && samples.size() >= 2)
        ReportIfLong(posPixel - samples.front().position, fast::TouchEnd_SwipeHeight_coefficient);
}

} // namespace cog
