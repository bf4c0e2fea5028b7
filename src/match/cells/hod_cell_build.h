#pragma once

#include "foundation/states/scene_state.h"
#include "match/cells/hod_cell.h"

namespace cog {

class GameSettingMM;
class KrugMM;

/// A building. A turbine speeds up the dial that stands on it. Every five seconds of a build phase, a beacon
/// makes its neighbours work and a fortune wheel yields a random resource. Work only wears a building out.
class HodCell_Build : public HodCell, public IOnUpdate {
public:
    void Enter(TypeCell typeCell) override;
    void Exit() override;
    bool isCanUseCard(TypeCard typeCard) const override { return UseOf(typeCard) == CardUse::Blast; }

    void OnStart() override { Observe(sceneState->OnUpdate); }
    void Do(IOnUpdate::Tag, float deltaTime) override;

private:
    void Work() override;
    bool HasTimer() const { return kind == TypeCell::Sea_Beacon || kind == TypeCell::Build_FortuneWheel; }
    /// Brings the dial's speed and the shutters up to date with the building's coming or going.
    void RefreshSurroundings() const;
    /// The ones beside the cell first, then the diagonal ones.
    void ForEachNeighbour(void (CellOne::*action)()) const;

    Injected<KrugMM> krugMM{this};
    Injected<ISceneState> sceneState{this};
    Injected<GameSettingMM> gameSettingMM{this};

    /// `not_` while another behaviour has the cell.
    TypeCell kind = TypeCell::not_;
    /// Whether it wears out, and the passes that it has left.
    bool isHaveRes = true;
    int countRes = 10;
    /// The timer, from 0 to 1.
    float param_FillAmount = 0;
};

} // namespace cog
