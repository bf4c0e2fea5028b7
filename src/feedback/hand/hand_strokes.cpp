/*
 * Drives the shared hand in two ways: strokes play a tween sequence, which they keep so that it
 * can be killed, while the follow gesture moves the hand by touch events. `isWork` marks a gesture
 * as running, and `HandManager` reads it after stopping one, so it must be cleared by then.
 */
#include "feedback/hand/hand_strokes.h"

#include "engine/runtime/platform.h"
#include "engine/runtime/time.h"
#include "engine/tween/ui_tweens.h"
#include "feedback/common/hand_moves.h"
#include "feedback/common/screen_points.h"

#include <cmath>

namespace cog {

void HandStroke::Play(Tween sequence) {
    // Kills the sequence of the previous stroke, so a restart doesn't leave two of them moving the
    // hand.
    std::exchange(mySequence, sequence).Kill();
    isWork = true;
}

void HandStroke::Stop() {
    // A stroke that isn't running must not hide the hand, which another gesture may be using.
    if (!std::exchange(isWork, false))
        return;
    mySequence.Kill();
    ShowHand(false);
}

void HandPingPong::ShowPingPong(Vector2 from, Vector2 to, float dur) {
    ShowHand(true);
    Play(MoveBackAndForth(*this, *handStatic, from, to, dur));
}

void HandLineStroke::Draw(UiRect& line, Vector2 from, Vector2 to, float dur, Ease ease, float pause) {
    const Vector2 way = to - from;
    line.Object().SetActive(true);
    line.SetAnchoredPosition(from);
    // The line is turned towards `to` and stretched to the distance. From (0, 0) to (30, 40) it
    // turns by about 53 degrees and its X scale grows to 50, which fits a line one unit long.
    line.Object().SetLocalEuler({0, 0, glm::degrees(std::atan2(way.y, way.x))});
    Play(tween::NewSequence(*this)
             .Call([this] { ShowHand(true); })
             .Then(tween::MoveAnchored(*handStatic, to, dur).From(from).Ease(ease))
             .With(tween::ScaleX(line.Object(), glm::length(way), dur).From(0).Ease(ease))
             .Call([this] { ShowHand(false); })
             .Wait(pause)
             .Loop()
             .RealTime());
}

void HandLineStroke::Erase(UiRect& line) {
    // Has to look at `isWork` before `Stop` clears it.
    if (isWork)
        line.Object().SetActive(false);
    Stop();
}

void HandFollow::Hide() {
    ShowHand(false);
    isWork = false;
}

void HandFollow::OnEnable() {
    Observe(touchManager->OnTouchBegin);
    Observe(touchManager->OnTouchCurrent);
    Observe(touchManager->OnTouchEnd);
}

void HandFollow::Do(IOnTouchBegin::Tag, Vector2 posPixel, bool) {
    if (!isWork)
        return;
    FIRST_screenPoint = posPixel;
    FIRST_dateTime = Time::UtcTicks();
    isView_screenPoint = false;
}

void HandFollow::Do(IOnTouchCurrent::Tag, Vector2 posPixel) {
    // Brings the hand out for a finger that rests. Once the hand is in view, only `HasMoved` lets
    // it be placed again.
    const bool becomesHold = !isView_screenPoint && SecondsHeld() > longestTap;
    if (!isWork || !(becomesHold || HasMoved(posPixel)))
        return;
    isView_screenPoint = true;
    ShowHand(true);
    handStatic->SetAnchoredPosition(PixelToCanvas(Object().GetInParents<Canvas>(), posPixel));
}

void HandFollow::Do(IOnTouchEnd::Tag, Vector2 posPixel) {
    if (!isWork)
        return;
    ShowHand(false);
    isView_screenPoint = false;
    // A short touch that stayed in place is shown as a single tap, by a tap pointer rather than
    // this hand.
    if (!HasMoved(posPixel) && SecondsHeld() < longestTap)
        handManager->TabPixel(posPixel, true);
}

double HandFollow::SecondsHeld() const {
    // The cast comes before the division, so half a second gives 0.5 and not 0.
    return static_cast<double>(Time::UtcTicks() - FIRST_dateTime) / ticksPerSecond;
}

} // namespace cog
