#pragma once

#include "foundation/pools/pool_manager.h"

namespace cog {

class LineRenderer;
class ParticleEmitter;
class TrailRenderer;

/// A pooled line between two points.
class LinePoolElem : public OnePoolElem {
public:
    void Init() override;
    void Set_line(Vector3 pos1, Vector3 pos2);

private:
    LineRenderer* myLineRenderer = nullptr;
};

/// A pooled object whose trail starts afresh each time it is handed out.
class TrailPoolElem : public OnePoolElem {
public:
    void Init() override;
    void OnHide() override;

private:
    TrailRenderer* myTrailRenderer = nullptr;
};

/// A pooled object that gives itself back.
class TimePoolElem : public OnePoolElem {
public:
    void OnShow() override;

    /// In seconds of real time.
    float timeHide = 1;

private:
    Injected<IPoolManager> poolManager{this};
};

/// A pooled effect: it plays its particles, then gives itself back.
class PSPoolElem : public TimePoolElem {
public:
    void Init() override;
    void OnShow() override;

private:
    std::vector<ParticleEmitter*> PS;
};

} // namespace cog
