/*
 * Builds the draw list afresh for each request: the engine prepares, then the world goes in if
 * there is a main camera, then the overlays.
 */
#include "engine/graphics/graphics.h"

#include "engine/graphics/world_pass.h"
#include "engine/mesh/mesh_scene.h"
#include "engine/runtime/engine.h"
#include "engine/scene/guard.h"

namespace cog {

Graphics::Graphics() : world(std::make_unique<WorldPass>()) {}

// Defined here because deleting the world pass needs its complete type.
Graphics::~Graphics() = default;

const DrawList& Graphics::BuildFrame(float pixelScale) {
    Engine::Current().PreparePicture();
    list.Begin(ScreenSize(), pixelScale);
    if (const Camera* camera = Camera::Main()) {
        list.background = camera->background;
        if (auto* meshScene = Engine::Current().Find<MeshScene>())
            list.meshes = meshScene->ListFor(*camera);
        world->Draw(list, *camera);
    }
    for (Overlay* overlay : overlays) {
        // Whatever the drawer before left set must not reach this overlay.
        list.SetTransform(Matrix(1));
        list.ClearClip();
        Guarded(nullptr, [&] { overlay->DrawOverlay(list); });
    }
    return list;
}

} // namespace cog
