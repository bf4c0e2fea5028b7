#pragma once

#include "engine/injection/container.h"
#include "engine/mesh/mesh_renderer.h"
#include "engine/mesh/primitives.h"
#include "engine/physics3d/collider3d.h"
#include "foundation/states/scene_state_manager.h"
#include "support/engine_test.h"
#include "support/near.h"

namespace cog {

/// A small scene with a running scene state, for one kit to be placed in.
class KitTest : public EngineTest {
protected:
    /// Boots the scene and runs its first frame, so that everything has started.
    SceneObject& BootKit(const Recipe& recipe) {
        SceneObject& root = Boot([recipe](SceneObject& scene) {
            scene.Add<SceneStateManager>().InitialStates = {&scene.Add<SceneState>()};
            recipe(scene);
        });
        RunFrames();
        return root;
    }

    /// Adds solid ground whose top is at y = 0.
    static SceneObject& AddGround(SceneObject& scene) {
        SceneObject& ground = scene.AddChild("Ground");
        ground.SetLocalPosition({0, -0.5f, 0});
        ground.SetLocalScale({200, 1, 200});
        AddMesh(ground, primitives::Box(), MakeMaterial(Color::Hex(0x7FA36B)));
        ground.Add<BoxCollider3D>();
        return ground;
    }
};

} // namespace cog
