/*
 * Advances the tweens once a frame, in the Tweens stage, and then sweeps out those that have
 * ended. Ending is only a flag while tweens are being visited; the list shrinks in the sweep
 * alone, so callbacks can make and kill tweens meanwhile.
 */
#include "engine/tween/tween_runner.h"

#include "engine/runtime/engine.h"
#include "engine/scene/guard.h"

namespace cog {

TweenRunner::TweenRunner() : random(~Engine::Current().platform.RandomSeed()) {}

TweenRunner::~TweenRunner() {
    // Everything has to be freed here, before the pool is destroyed with the other members.
    ForEach([](TweenState& tween) { tween.isEnded = true; });
    Sweep();
}

void TweenRunner::OnStage(Stage stage) {
    if (stage != Stage::Tweens)
        return;
    const Clock& clock = Engine::Current().clock;
    ForEach([&](TweenState& tween) {
        const float delta = tween.isRealTime ? clock.realDelta : clock.delta;
        // While the time scale is 0, scaled tweens stand still and call nothing back.
        if (delta <= 0 || !tween.IsAlive())
            return;
        // A tween that fails once would fail every frame.
        bool succeeded = false;
        Guarded(tween.target ? tween.target.Get() : tween.subject.Get(), [&] {
            tween.PlayTo(tween.elapsed + delta);
            succeeded = true;
        });
        tween.isEnded |= !succeeded;
    });
    Sweep();
}

TweenState& TweenRunner::Create() {
    return *tweens.emplace_back(allocator.new_object<TweenState>());
}

void TweenRunner::Sweep() {
    std::erase_if(tweens, [this](TweenState* tween) {
        // Leaves the list without being freed: its sequence owns it now, and Free reaches it from
        // there.
        if (tween->isStep)
            return true;
        if (tween->IsAlive())
            return false;
        ended.push_back(tween);
        return true;
    });
    // Apart from the above, since what a callback captured may use tweens as it is destroyed.
    for (TweenState* tween : ended)
        Free(tween);
    ended.clear();
}

void TweenRunner::Free(TweenState* tween) {
    tween->Expire();
    // The next link is read before the step that holds it is destroyed.
    for (TweenState* step = tween->firstStep; step;)
        Free(std::exchange(step, step->nextStep));
    allocator.delete_object(tween);
}

} // namespace cog
