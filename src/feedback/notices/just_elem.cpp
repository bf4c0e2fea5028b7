/*
 * Brings a notice in and out by scale, fade or flight, and restores its object after the exit.
 * Appear first finishes an exit still under way, so that its cleanup comes before the new
 * entrance. isShow turns false as soon as Disappear has set the exit going, while the object stays
 * active until PutAway.
 */
#include "feedback/notices/just_elem.h"

#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas_group.h"

#include <stdexcept>

namespace cog {

using enum TypeOneJustElem_show;

void AnimatedNotice::Init() {
    UIElemExtension::Init();
    Object().SetActive(false);
    isShow = false;
}

void AnimatedNotice::Appear() {
    // An exit left running would put the notice away just after it has come back.
    exitFlight.Complete();
    exit.Complete();
    isShow = true;
    switch (typeOneJustElem_show) {
    case not_: break;
    case scale: tween::Scale(Object(), 1, duringShow).From(0).Ease(EaseShow); break;
    case fade: tween::Fade(Object().Get<CanvasGroup>(), 1, duringShow).From(0); break;
    default: throw std::out_of_range("a notice cannot appear that way");
    }
    Object().SetActive(true);
}

void AnimatedNotice::Disappear() {
    // An entrance still scaling the object would otherwise pull against the exit.
    tween::Kill(Object());
    switch (typeOneJustElem_hide) {
    case not_: PutAway(); break;
    case scale: exit = tween::Scale(Object(), 0, duringHide); break;
    case fade: exit = tween::Fade(Object().Get<CanvasGroup>(), 0, duringHide); break;
    case FromToUI: exit = FlyAway(); break;
    default: throw std::out_of_range("a notice cannot disappear that way");
    }
    exit.OnComplete([this] { PutAway(); });
    isShow = false;
}

Tween AnimatedNotice::FlyAway() {
    // Two tweens of equal length run together. This one moves the notice to ToTFM and then returns
    // it to where it started; the shrink returned below becomes the exit that ends in PutAway.
    exitFlight =
        tween::Move(Object(), ToTFM->Position(), duringHide).OnComplete([this, home = Object().Position()] {
            Object().SetPosition(home);
        });
    return tween::Scale(Object(), 0.1f, duringHide).Ease(Ease::InQuad);
}

void AnimatedNotice::PutAway() {
    // Only a fade leaves alpha at 0, and other notices need not have a canvas group to ask for.
    if (typeOneJustElem_hide == fade)
        Object().Get<CanvasGroup>().alpha = 1;
    // The scale exit ends at 0 and the flight at 0.1, so the size goes back to 1, which Appear
    // also scales to.
    Object().SetLocalScale(1);
    Object().SetActive(false);
}

} // namespace cog
