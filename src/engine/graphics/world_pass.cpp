#include "engine/graphics/world_pass.h"

#include "engine/graphics/graphics.h"
#include "engine/runtime/engine.h"
#include "engine/scene/guard.h"

#include <algorithm>
#include <limits>

namespace cog {
namespace {

std::int64_t Rank(SortingLayer layer, int order) {
    return (static_cast<std::int64_t>(layer) << 32) + order;
}

/// A position that is not a number must not upset the sort.
float Comparable(float value) {
    return std::isnan(value) ? 0 : value;
}

} // namespace

WorldRenderer::WorldRenderer() {
    WorldPass::Current().renderers.Add(*this);
}

void SpriteMask::OnAdded() {
    WorldPass::Current().masks.Add(*this);
}

WorldPass& WorldPass::Current() {
    return Engine::Current().Get<Graphics>().World();
}

void WorldPass::Draw(DrawList& list, const Camera& camera) {
    const SceneObject& eye = camera.Object();
    const WorldView view{camera, camera.WorldToScreenMatrix(), eye.Right(), eye.Up(), eye.Forward()};
    SortRenderers(view);
    CollectWindows(camera);
    for (const Entry& entry : entries) {
        WorldRenderer& renderer = *entry.renderer;
        if (renderer.isMasked)
            list.SetClip(WindowOf(renderer));
        else
            list.ClearClip();
        list.SetTransform(view.worldToScreen * renderer.Object().WorldMatrix());
        Guarded(&renderer, [&] { renderer.Draw(list, view); });
    }
}

void WorldPass::SortRenderers(const WorldView& view) {
    ++pass;
    entries.clear();
    for (const Ref<WorldRenderer>& each : renderers) {
        WorldRenderer* renderer = each.Get();
        if (renderer && renderer->IsRunning())
            entries.push_back({PlaceOf(*renderer, entries.size(), view), renderer});
        else if (renderer)
            renderer->groupedUnder = nullptr;
    }
    if (!std::ranges::is_sorted(entries, {}, &Entry::place))
        std::ranges::sort(entries, {}, &Entry::place);
}

WorldPass::Place WorldPass::PlaceOf(WorldRenderer& renderer, std::uint32_t turn,
                                    const WorldView& view) const {
    // Searching the ancestors of every renderer in every frame would cost more than the sort.
    const SceneObject& object = renderer.Object();
    if (std::exchange(renderer.groupedUnder, object.Parent()) != object.Parent())
        renderer.group_ = object.FindInParents<SortingGroup>();

    const auto placeAt = [&](SortingLayer layer, int order, Vector3 position, std::uint32_t firstTurn) {
        const float height = layer == SortingLayer::Unit ? glm::dot(position, view.up) : 0;
        return Place{.rank = Rank(layer, order),
                     .nearness = Comparable(-glm::dot(position, view.forward)),
                     .lowness = Comparable(-height),
                     .firstTurn = firstTurn,
                     .rankInGroup = Rank(renderer.sortingLayer, renderer.sortingOrder),
                     .turn = turn};
    };

    SortingGroup* group = renderer.group_.Get();
    if (!group || !group->IsEnabled())
        return placeAt(renderer.sortingLayer, renderer.sortingOrder, object.Position(), turn);
    if (std::exchange(group->seenInPass, pass) != pass)
        group->firstTurn = turn;
    return placeAt(group->sortingLayer, group->sortingOrder, group->Object().Position(), group->firstTurn);
}

void WorldPass::CollectWindows(const Camera& camera) {
    windows.clear();
    for (const Ref<SpriteMask>& mask : masks) {
        if (!mask || !mask->IsRunning())
            continue;
        const Vector3 corner(mask->size / 2.0f, 0);
        const Vector2 a = camera.WorldToScreen(mask->Object().LocalToWorld(-corner));
        const Vector2 b = camera.WorldToScreen(mask->Object().LocalToWorld(corner));
        windows.push_back({mask.Get(), {glm::min(a, b), glm::max(a, b)}});
    }
}

Rect WorldPass::WindowOf(const WorldRenderer& renderer) const {
    Rect nearest;
    float leastDistance = std::numeric_limits<float>::max();
    for (const auto& [mask, screenRect] : windows) {
        if (renderer.sortingLayer != mask->sortingLayer || renderer.sortingOrder <= mask->backSortingOrder ||
            renderer.sortingOrder > mask->frontSortingOrder)
            continue;
        const float distance = SquaredLength(mask->Object().Position() - renderer.Object().Position());
        if (distance < leastDistance) {
            leastDistance = distance;
            nearest = screenRect;
        }
    }
    return nearest;
}

} // namespace cog
