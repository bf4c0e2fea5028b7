/*
 * Plays the two flights of a pooled coin, out of a point to the manager's target and on from that
 * target, each ending in Dispose, which hands the coin back.
 */
#include "feedback/coins/win_coin.h"

#include "engine/runtime/engine.h"
#include "engine/tween/ui_tweens.h"

#include <cmath>

namespace cog {

// The pool is known only between OnSpawned and OnDespawned; outside that span this does nothing.
void WinCoin::Dispose() {
    if (pool)
        pool->Despawn(*this);
}

void WinCoin::ShowGo(Vector2 posStartCanvas) {
    _rectTransform->SetAnchoredPosition(posStartCanvas);
    Object().SetActive(false);

    Random& random = Engine::Current().realRandom;
    // A random distance and a whole-degree angle pick the resting point: radius 50 at 90 degrees
    // lies 50 units above the start.
    const float radius = random.Range(0, winCoinManager->HieghtRect_2());
    const float angle = glm::radians(static_cast<float>(random.Below(360)));
    const Vector2 spread = posStartCanvas + radius * Vector2(std::cos(angle), std::sin(angle));
    tween::NewSequence(*this)
        .Wait(winCoinManager->TimeWait_1())
        .Call([this] { Object().SetActive(true); })
        .Then(tween::MoveAnchored(*_rectTransform, spread, winCoinManager->TimeGo_2()))
        .Wait(winCoinManager->TimeWait_3())
        .Then(tween::MoveAnchored(*_rectTransform, winCoinManager->PosCanTarget_4(),
                                  winCoinManager->TimeGo_4()))
        .Call([this] { Dispose(); });
}

void WinCoin::Target4_to_posCan(Vector2 posFinishCanvas, float TimeGo) {
    tween::MoveAnchored(*_rectTransform, posFinishCanvas, TimeGo)
        .From(winCoinManager->PosCanTarget_4())
        .OwnedBy(*this)
        .OnComplete([this] { Dispose(); });
}

} // namespace cog
