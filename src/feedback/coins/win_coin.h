#pragma once

#include "engine/injection/pool.h"
#include "engine/ui/ui_rect.h"
#include "foundation/base/abstract_behaviour.h"

namespace cog {

/// A coin in a shower of rewards. Positions are anchored positions on its canvas.
class IWinCoin {
public:
    virtual ~IWinCoin() = default;

    /// Pops out around the point, pauses, and flies to the manager's target.
    virtual void ShowGo(Vector2 posStartCanvas) = 0;
    /// Flies on from the manager's target.
    virtual void Target4_to_posCan(Vector2 posFinishCanvas, float TimeGo) = 0;
};

/// Starts showers of coins and sets their timing, in seconds of game time. A scene that wants coins brings
/// its own.
class IWinCoinManager {
public:
    virtual ~IWinCoinManager() = default;

    virtual float TimeWait_1() const = 0;
    virtual float TimeGo_2() const = 0;
    /// How far from the start the coins spread, in canvas units.
    virtual float HieghtRect_2() const = 0;
    virtual float TimeWait_3() const = 0;
    virtual float TimeGo_4() const = 0;
    virtual Vector2 PosCanTarget_4() const = 0;

    virtual void ShowWinCoin(Vector3 posMir, int countCoin, std::function<void()> callback) = 0;
    virtual void Target4_to_posCan(Vector2 posCan, int countCoin, float TimeGo) = 0;
};

/// A pooled coin, which goes back to its pool at the end of either flight.
class WinCoin : public AbstractBehaviour, public IWinCoin {
public:
    using Factory = PooledFactory<WinCoin>;

    void OnWake() override { _rectTransform = &UiRect::Of(Object()); }
    void OnSpawned(ObjectPool& from) { pool = &from; }
    void OnDespawned() { pool = nullptr; }
    void Dispose();

    void ShowGo(Vector2 posStartCanvas) override;
    void Target4_to_posCan(Vector2 posFinishCanvas, float TimeGo) override;

private:
    Injected<IWinCoinManager> winCoinManager{this};
    UiRect* _rectTransform = nullptr;
    ObjectPool* pool = nullptr;
};

using WinCoinFactory = PoolInstaller<WinCoin::Factory, 30>;

} // namespace cog
