#pragma once

#include "engine/tween/tween.h"
#include "kits/floors/floor_service.h"

namespace cog {

/// The sea, as those who float on it see it. Its answers follow the waves.
class ISeaManager : public IFloorManager {};

/// A sea whose every vertex bobs, so that its mesh is written anew each frame.
class SeaManager : public FloorService<ISeaManager>, public IOnUpdate {
public:
    SeaManager() : FloorService(500, 1) {}

    void NewCenter(float x, float z) override { MoveTo(x, z); }

    void OnWake() override { TakeObjects(*GOB_seaMain, *GOB_seaBG, backgroundDepth); }
    void OnEnable() override { Observe(sceneState->OnUpdate); }
    void OnStart() override { Raschet_Wave(); }
    void Do(IOnUpdate::Tag, float) override { My_Update(); }

    SceneObject* GOB_seaBG = nullptr;
    SceneObject* GOB_seaMain = nullptr;

private:
    /// Just below the deepest trough.
    static constexpr float backgroundDepth = 0.2f;

    void OnPointLaid(int slot, Arrival arrival) override;

    Injected<ISceneState> sceneState{this};
    /// By slot.
    std::vector<Tween> shakes;
};

using SeaCenWave = FloorFollower<ISeaManager>;

} // namespace cog
