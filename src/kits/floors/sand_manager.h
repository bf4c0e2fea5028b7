#pragma once

#include "kits/floors/floor_service.h"

namespace cog {

/// The sand floor, as those who walk on it see it.
class ISandManager : public IFloorManager {
public:
    /// Whether `pos` lies strictly over or under the patch.
    virtual bool IS_CenterSand(Vector3 pos) const = 0;
};

/// A level desert with a patch of dunes of random height.
class SandManager : public FloorService<ISandManager> {
public:
    SandManager() : FloorService(1000, 20) {}

    void NewCenter(float x, float z) override;
    bool IS_CenterSand(Vector3 pos) const override { return IsOverPatch(pos); }

    void OnWake() override { TakeObjects(*GOB_sandMain, *GOB_sandBG, Kolebanie_Y); }
    void OnStart() override;

    SceneObject* GOB_sandBG = nullptr;
    SceneObject* GOB_sandMain = nullptr;
    /// The dunes reach this far above and below 0; the frame lies this far below.
    float Kolebanie_Y = 3;

private:
    void OnPointLaid(int slot, Arrival arrival) override;
};

using SandCenWave = FloorFollower<ISandManager>;

} // namespace cog
