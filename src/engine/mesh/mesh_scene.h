#pragma once

#include "engine/mesh/mesh_list.h"
#include "engine/mesh/mesh_renderer.h"
#include "engine/runtime/system.h"

namespace cog {

class Camera;

/// The running mesh renderers. It lists them for a picture and tells them when they enter or leave the view,
/// and exists only in a game that has one.
class MeshScene : public System {
public:
    void Add(MeshRenderer& renderer) { renderers.push_back(&renderer); }
    void Remove(MeshRenderer& renderer) { std::erase(renderers, &renderer); }

    /// What the camera sees of them, valid until the scene changes; null when that is nothing.
    const MeshList* ListFor(const Camera& camera);

    void OnStage(Stage stage) override;

    /// The way in which the one light shines.
    Vector3 sunDirection{0.55f, -0.75f, 0.35f};

private:
    void AddDraws(const MeshRenderer& renderer, const Camera& camera);

    std::vector<MeshRenderer*> renderers;
    MeshList list;
    /// Those whose visibility has just changed. Kept for its memory.
    std::vector<std::pair<MeshRenderer*, bool>> changes;
};

} // namespace cog
