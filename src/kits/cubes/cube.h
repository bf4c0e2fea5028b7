#pragma once

#include "engine/graphics/trail_renderer.h"
#include "engine/mesh/mesh_renderer.h"
#include "engine/physics3d/collider3d.h"
#include "foundation/states/scene_state.h"
#include "kits/cubes/cube_manager.h"

namespace cog {

/// A cube that, once thrown, slides as on ice and draws a trail until it touches a game element. The trail
/// sits on a child of its own.
class Cube : public AbstractCube, public IOnUpdate {
public:
    static constexpr float SPEED_GoForward = 15;
    static constexpr float SPEED_GoJump = 7;

    void ShowSize(float dur) override;
    void InHold(SceneObject& parent) override;
    void GoForward() override;
    void Jump() override;
    void SetLevelCube(int newLevelCube) override;

    void OnSpawned(ObjectPool& from) override;
    void Dispose() override;

    /// Watches a thrown cube until it rests.
    void Do(IOnUpdate::Tag, float timeDelta) override;
    void OnWake() override;

    PhysicsMaterial3D physMaterial_Ice;
    PhysicsMaterial3D physMaterial_Std;

private:
    void SetSliding(bool isSliding);
    void OnContact(SceneObject& other);

    Injected<ICubeManager> cubeManager{this};
    Injected<IFigurManager> figurManager{this};
    Injected<ISceneState> sceneState{this};
    Body3D* _rigidbody = nullptr;
    Collider3D* _collider = nullptr;
    MeshRenderer* _meshRenderer = nullptr;
    TrailRenderer* _trailRenderer = nullptr;
    ObserverHandle handle;
};

} // namespace cog
