#pragma once

#include "engine/mesh/mesh_holder.h"
#include "foundation/base/abstract_behaviour.h"
#include "foundation/states/scene_state.h"
#include "kits/floors/floor_patch.h"

namespace cog {

/// A floor whose patch of uneven cells can follow something.
class IFloorManager {
public:
    virtual ~IFloorManager() = default;

    /// Moves the patch to the cell corner nearest to (x, z).
    virtual void NewCenter(float x, float z) = 0;
    /// The point of the patch under or over `pos`; outside the patch, that at height 0.
    virtual Vector3 Get_PosWave(Vector3 pos) const = 0;
    /// The patch's unit normal there; outside the patch, straight up.
    virtual Vector3 Get_Normal(Vector3 pos) const = 0;
};

/// What the sand's service and the sea's have in common.
template <class Interface>
class FloorService : public AbstractService<Interface>, public Interface, public FloorPatch {
public:
    Vector3 Get_PosWave(Vector3 pos) const override { return {pos.x, HeightAt(pos), pos.z}; }
    Vector3 Get_Normal(Vector3 pos) const override { return NormalAt(pos); }

protected:
    using FloorPatch::FloorPatch;

    /// Takes the mesh at or below `main` to draw the floor in, and lowers the background to `depth`.
    void TakeObjects(SceneObject& main, SceneObject& background, float depth) {
        auto& holder = main.GetInChildren<MeshHolder>();
        _mesh = {&holder.OwnMesh(), &holder};
        background.SetPosition({0, -depth, 0});
    }
};

/// Keeps the patch of the floor bound under `Interface` beneath its own object.
template <class Interface>
class FloorFollower : public AbstractBehaviour, public IOnUpdate {
public:
    void OnEnable() override { Observe(sceneState->OnUpdate); }

    void Do(IOnUpdate::Tag, float) override {
        const Vector3 position = Object().Position();
        floorManager->NewCenter(position.x, position.z);
    }

private:
    Injected<Interface> floorManager{this};
    Injected<ISceneState> sceneState{this};
};

} // namespace cog
