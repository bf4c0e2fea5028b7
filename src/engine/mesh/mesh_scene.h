#pragma once

#include "engine/mesh/mesh_renderer.h"
#include "engine/runtime/system.h"

namespace cog {

/// The running mesh renderers. It tells them when they enter or leave the view, and exists only in a game
/// that has one.
class MeshScene : public System {
public:
    void Add(MeshRenderer& renderer) { renderers.push_back(&renderer); }
    void Remove(MeshRenderer& renderer) { std::erase(renderers, &renderer); }

    void OnStage(Stage stage) override;

private:
    std::vector<MeshRenderer*> renderers;
    /// Those whose visibility has just changed. Kept for its memory.
    std::vector<std::pair<MeshRenderer*, bool>> changes;
};

} // namespace cog
