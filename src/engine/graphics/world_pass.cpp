/*
 * Draws the running world renderers back to front. SortRenderers gathers them into stacks, one for
 * a renderer on its own or for a whole sorting group, sorts the stacks and flattens them into one
 * list. CollectWindows then finds where the masks lie on the screen, and each renderer is drawn
 * with its transform and clip set. The place that a stack got is noted in its renderer or group,
 * and the next pass starts its sort from there.
 */
#include "engine/graphics/world_pass.h"

#include "engine/graphics/graphics.h"
#include "engine/runtime/engine.h"
#include "engine/scene/guard.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace cog {
namespace {

std::int64_t Rank(SortingLayer layer, int order) {
    // The layer outweighs any order: Ground at -5 is 4294967291, still above Background at
    // 2147483647.
    return (static_cast<std::int64_t>(layer) << 32) + order;
}

/// A position that is not a number must not upset the sort.
float Comparable(float value) {
    return std::isnan(value) ? 0 : value;
}

/// The order of drawing jumps about in memory, so a crowd would spend much of its time waiting for it.
void PrefetchAfter(std::span<WorldRenderer* const> renderers, std::size_t current) {
    constexpr std::size_t lead = 4;
    if (current + 2 * lead >= renderers.size())
        return;
    __builtin_prefetch(&renderers[current + 2 * lead]->isMasked);
    // Finding the matrix reads the renderer itself, so this stays four places behind: at 0 the two
    // lines fetch renderer 8 and the matrix of renderer 4.
    __builtin_prefetch(&renderers[current + lead]->Object().WorldMatrix());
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
    // Both calls must come before the loop, which reads sorted and windows.
    SortRenderers(view);
    CollectWindows(camera);
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        PrefetchAfter(sorted, i);
        DrawRenderer(*sorted[i], list, view);
    }
}

void WorldPass::DrawRenderer(WorldRenderer& renderer, DrawList& list, const WorldView& view) const {
    // Set either way, so that no renderer inherits the clip of the one before.
    if (renderer.isMasked)
        list.SetClip(WindowOf(renderer));
    else
        list.ClearClip();
    list.SetTransform(view.worldToScreen * renderer.Object().WorldMatrix());
    Guarded(&renderer, [&] { renderer.Draw(list, view); });
}

bool WorldPass::Stack::operator<(const Stack& other) const {
    // The smaller is drawn first. Nearness is negated depth and lowness negated height, so what is
    // farther, and then what is higher, lies behind. The turn settles the rest.
    return std::tie(rank, nearness, lowness, turn) <
           std::tie(other.rank, other.nearness, other.lowness, other.turn);
}

void WorldPass::SortRenderers(const WorldView& view) {
    ++pass;
    stacks.clear();
    entries.clear();
    // As in drawing, the renderers lie all over memory: ask for those a little ahead.
    constexpr std::ptrdiff_t lead = 8;
    for (auto each = renderers.begin(); each != renderers.end(); ++each) {
        if (renderers.end() - each > lead)
            if (const WorldRenderer* ahead = each[lead].Get())
                __builtin_prefetch(&ahead->isMasked);
        WorldRenderer* renderer = each->Get();
        // One that would draw nothing needs no place, nor a stack of its own.
        if (renderer && renderer->IsRunning() && !renderer->IsBlank())
            Insert(*renderer, StackOf(*renderer, view));
        else if (renderer && !renderer->IsRunning())
            renderer->groupedUnder = nullptr;
    }
    SortStacks();
    sorted.clear();
    for (const Stack& stack : stacks)
        for (std::uint32_t entry = stack.bottom; entry != none; entry = entries[entry].above)
            sorted.push_back(entries[entry].renderer);
}

void WorldPass::SortStacks() {
    // From one pass to the next few stacks change places, so the last order leaves little to do. The turns
    // make the order total, so any way of sorting comes to the same.
    bySlot.assign(lastCount, none);
    fresh.clear();
    for (std::uint32_t i = 0; i < stacks.size(); ++i) {
        const DrawnSlot& slot = *stacks[i].drawnSlot;
        // A slot counts only if it comes from the pass just before; a renderer that was away for a
        // while goes among the fresh ones.
        if (slot.pass + 1 == pass && slot.index < lastCount && bySlot[slot.index] == none)
            bySlot[slot.index] = i;
        else
            fresh.push_back(stacks[i]);
    }
    known.clear();
    for (const std::uint32_t i : bySlot)
        if (i != none)
            known.push_back(stacks[i]);

    // By insertion, for as long as that stays cheap.
    std::size_t budget = 4 * known.size() + 64;
    for (std::size_t i = 1; i < known.size() && budget > 0; ++i) {
        if (!(known[i] < known[i - 1]))
            continue;
        const Stack moving = known[i];
        std::size_t at = i;
        for (; at > 0 && moving < known[at - 1] && budget > 0; --at, --budget)
            known[at] = known[at - 1];
        // Put down even when the budget has just run out, or std::sort would find one stack twice
        // and this one missing.
        known[at] = moving;
    }
    if (budget == 0)
        std::sort(known.begin(), known.end());
    std::sort(fresh.begin(), fresh.end());
    // Both lists are copies, so stacks can be overwritten. From here on a turn is no longer an
    // index into it.
    std::merge(known.begin(), known.end(), fresh.begin(), fresh.end(), stacks.begin());

    lastCount = stacks.size();
    for (std::uint32_t i = 0; i < stacks.size(); ++i)
        *stacks[i].drawnSlot = {pass, i};
}

WorldPass::Stack& WorldPass::StackOf(WorldRenderer& renderer, const WorldView& view) {
    // Searching the ancestors of every renderer in every frame would cost more than the sort.
    const SceneObject& object = renderer.Object();
    // The ancestors are searched only when the parent is not the one noted last time;
    // SortRenderers drops the note while a renderer is not running.
    if (std::exchange(renderer.groupedUnder, object.Parent()) != object.Parent())
        renderer.group_ = object.FindInParents<SortingGroup>();

    const auto beginStack = [&](SortingLayer layer, int order, Vector3 position, DrawnSlot& slot) {
        const float height = layer == SortingLayer::Unit ? glm::dot(position, view.up) : 0;
        // The turn is also the index in stacks until SortStacks moves them, which is how a group's
        // later renderers find their stack.
        stacks.push_back({.rank = Rank(layer, order),
                          .nearness = Comparable(-glm::dot(position, view.forward)),
                          .lowness = Comparable(-height),
                          .turn = static_cast<std::uint32_t>(stacks.size()),
                          .drawnSlot = &slot});
        return stacks.back().turn;
    };

    SortingGroup* group = renderer.group_.Get();
    if (!group || !group->IsEnabled())
        return stacks[beginStack(renderer.sortingLayer, renderer.sortingOrder, object.Position(),
                                 renderer.drawnSlot)];
    // The first renderer of a group in a pass begins its stack; the rest join it.
    if (std::exchange(group->seenInPass, pass) != pass)
        group->turn = beginStack(group->sortingLayer, group->sortingOrder, group->Object().Position(),
                                 group->drawnSlot);
    return stacks[group->turn];
}

void WorldPass::Insert(WorldRenderer& renderer, Stack& stack) {
    Entry& entry = entries.emplace_back(&renderer, Rank(renderer.sortingLayer, renderer.sortingOrder));
    std::uint32_t* link = &stack.bottom;
    // Passing equal ranks too keeps them in order of arrival: a 1 put into 1, 1, 3 goes just
    // before the 3.
    while (*link != none && entries[*link].rank <= entry.rank)
        link = &entries[*link].above;
    entry.above = std::exchange(*link, entries.size() - 1);
}

void WorldPass::CollectWindows(const Camera& camera) {
    windows.clear();
    for (const Ref<SpriteMask>& mask : masks) {
        if (!mask || !mask->IsRunning())
            continue;
        const Vector3 corner(mask->size / 2.0f, 0);
        const Vector2 a = camera.WorldToScreen(mask->Object().LocalToWorld(-corner));
        const Vector2 b = camera.WorldToScreen(mask->Object().LocalToWorld(corner));
        // A mirrored object can swap the two corners on the screen, so they are put in order.
        windows.push_back({mask.Get(), {glm::min(a, b), glm::max(a, b)}});
    }
}

Rect WorldPass::WindowOf(const WorldRenderer& renderer) const {
    Rect nearest;
    float leastDistance = std::numeric_limits<float>::max();
    for (const auto& [mask, screenRect] : windows) {
        // The back order is left out and the front one included, so ranges of 0 to 10 and 10 to 20
        // do not overlap: 10 belongs to the first.
        if (renderer.sortingLayer != mask->sortingLayer || renderer.sortingOrder <= mask->backSortingOrder ||
            renderer.sortingOrder > mask->frontSortingOrder)
            continue;
        const float distance = SquaredLength(mask->Object().Position() - renderer.Object().Position());
        // Of masks equally near, the first in the list is taken.
        if (distance < leastDistance) {
            leastDistance = distance;
            nearest = screenRect;
        }
    }
    return nearest;
}

} // namespace cog
