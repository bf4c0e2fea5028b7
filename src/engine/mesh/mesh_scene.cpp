#include "engine/mesh/mesh_scene.h"

#include "engine/graphics/camera.h"
#include "engine/scene/guard.h"

namespace cog {
namespace {

/// False when all of the mesh's bounds lie beyond one side of the view.
bool IsInView(const MeshRenderer& renderer, const Matrix& worldToClip) {
    const Matrix toClip = worldToClip * renderer.Object().WorldMatrix();
    glm::bvec3 allBelow(true);
    glm::bvec3 allAbove(true);
    for (int i = 0; i < 8; ++i) {
        const glm::vec4 corner = toClip * glm::vec4(renderer.GetMesh().bounds.Corner(i), 1);
        allBelow = allBelow && glm::lessThan(Vector3(corner), Vector3(-corner.w));
        allAbove = allAbove && glm::greaterThan(Vector3(corner), Vector3(corner.w));
    }
    return !glm::any(allBelow || allAbove);
}

Matrix WorldToClip(const Camera& camera) {
    return camera.ProjectionMatrix() * camera.ViewMatrix();
}

} // namespace

void MeshScene::OnStage(Stage stage) {
    if (stage != Stage::Layout || renderers.empty())
        return;
    const Camera* camera = Camera::Main();
    const Matrix worldToClip = camera ? WorldToClip(*camera) : Matrix(1);
    // Gathered first, since a listener may start and stop renderers.
    changes.clear();
    for (MeshRenderer* renderer : renderers)
        if (const bool visible = camera && IsInView(*renderer, worldToClip); visible != renderer->IsVisible())
            changes.emplace_back(renderer, visible);
    for (const auto& [renderer, visible] : changes)
        if (renderer->IsRunning())
            Guarded(renderer, [&] { renderer->SetVisible(visible); });
}

} // namespace cog
