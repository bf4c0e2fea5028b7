/*
 * Carries out one flight step as a coroutine, picking the engine call by the step's type. Waits go
 * through the cancel token, so cancelling it reaches whichever delay, frame or move is pending.
 */
#include "feedback/fly/fly_step.h"

#include "engine/tween/tween.h"
#include "foundation/helpers/rand.h"

#include <stdexcept>

namespace cog {

Task RunFlyStep(SceneObject& flyer, FlyScriptStep step, CancelToken token) {
    switch (step.typeFlyScriptStep) {
    case TypeFlyScriptStep::Show: flyer.SetActive(true); break;
    case TypeFlyScriptStep::ShowScale:
        flyer.SetActive(true);
        // Started but not awaited: only one frame passes before the next step, so a move that
        // follows runs while the object is still growing.
        tween::Scale(flyer, 1, step.during).From(0);
        co_await NextFrame(token);
        break;
    case TypeFlyScriptStep::Delay: co_await Delay(step.during, token); break;
    case TypeFlyScriptStep::SetScale:
        flyer.SetLocalScale({step.posPixel, 0});
        co_await NextFrame(token);
        break;
    case TypeFlyScriptStep::FlyRandom:
        co_await tween::Move(flyer, {Rand::Vector2Rounnd(step.disMin, step.disMax), 0}, step.during)
            .Relative()
            .Ended(token);
        break;
    case TypeFlyScriptStep::FlyVector: break;
    case TypeFlyScriptStep::FlyVectorUP:
        co_await tween::MoveY(flyer, step.disMin, step.during).Relative().Ease(Ease::Linear).Ended(token);
        break;
    case TypeFlyScriptStep::FlyTarget:
        co_await tween::Move(flyer, {step.posPixel, 0}, step.during).Ended(token);
        break;
    // `not_`, the type of a default-made step, ends up here too.
    default: throw std::out_of_range("there is no such step of a flight");
    }
}

} // namespace cog
