#pragma once

#include "foundation/base/abstract_behaviour.h"
#include "foundation/states/scene_state.h"
#include "match/dial/krug.h"

namespace cog {

class CellMM;

/// The opponent's harvester dial, on the object that is its root.
class KrugEnemy : public AbstractBehaviour, public Krug, public IOnUpdate {
public:
    /// Hides the dial.
    void Init() { FinishProcess(); }
    /// Shows it and sets it to work on the nearest block.
    void StartProcess();
    void FinishProcess();

    void Set_cellGroupPoint(CellGroupPoint& new_CellGroupPoint) { StandOn(new_CellGroupPoint, Object()); }
    /// Snaps to the nearest block.
    void Set_cellGroupPoint();

    void OnEnable() override { Observe(sceneState->OnUpdate); }
    void Do(IOnUpdate::Tag, float deltaTime) override;

private:
    Injected<CellMM> cellMM{this};
    Injected<ISceneState> sceneState{this};
};

} // namespace cog
