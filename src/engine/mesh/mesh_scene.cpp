/*
 * Tests the bounds of running renderers against a camera's clip volume, for two uses. ListFor
 * gathers the draws of one picture and sorts them for drawing. OnStage, at the layout stage, tells
 * renderers whose visibility to the main camera has changed. ListFor fills the one list that the
 * scene owns, so a further call overwrites what an earlier one returned.
 */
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
        // The corner is not divided by w; inside means that x, y and z each lie between -w and w.
        const glm::vec4 corner = toClip * glm::vec4(renderer.GetMesh().bounds.Corner(i), 1);
        // A flag survives only while every corner so far is beyond that same side. Corners at x =
        // -3w and x = 3w clear both, so a box that spans the view counts as seen.
        allBelow = allBelow && glm::lessThan(Vector3(corner), Vector3(-corner.w));
        allAbove = allAbove && glm::greaterThan(Vector3(corner), Vector3(corner.w));
    }
    return !glm::any(allBelow || allAbove);
}

Matrix WorldToClip(const Camera& camera) {
    return camera.ProjectionMatrix() * camera.ViewMatrix();
}

} // namespace

const MeshList* MeshScene::ListFor(const Camera& camera) {
    list.worldToClip = WorldToClip(camera);
    list.towardsSun = -Normalized(sunDirection);
    list.draws.clear();
    for (const MeshRenderer* renderer : renderers)
        if (IsInView(*renderer, list.worldToClip))
            AddDraws(*renderer, camera);

    // The opaque ones stay in order, which keeps the submeshes of a mesh together.
    std::ranges::sort(list.draws, {}, [](const MeshDraw& draw) {
        // Blended draws come last and farthest first: distances 2 and 9 give keys -2 and -9, so 9
        // is drawn before 2. The order settles ties, since this sort is not stable.
        const bool isBlended = draw.look->isTransparent;
        return std::tuple(isBlended, isBlended ? -draw.distance : 0, draw.order);
    });
    return list.draws.empty() ? nullptr : &list;
}

void MeshScene::AddDraws(const MeshRenderer& renderer, const Camera& camera) {
    const Mesh& mesh = renderer.GetMesh();
    const MaterialList& materials = renderer.Materials();
    const float distance = camera.WorldToScreen(renderer.Object().LocalToWorld(mesh.bounds.Centre())).z;
    // A submesh without a material in its slot is skipped, and so are materials beyond the last
    // submesh.
    for (std::size_t slot = 0; slot < std::min(mesh.subMeshes.size(), materials.size()); ++slot)
        if (materials[slot] && mesh.subMeshes[slot].indexCount > 0)
            list.draws.push_back({&mesh, mesh.subMeshes[slot], materials[slot].get(),
                                  renderer.Object().WorldMatrix(), distance, list.draws.size()});
}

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
    // An earlier listener in this loop may have stopped the renderer, hence the second look at its
    // state.
    for (const auto& [renderer, visible] : changes)
        if (renderer->IsRunning())
            Guarded(renderer, [&] { renderer->SetVisible(visible); });
}

} // namespace cog
