#pragma once

#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_mask.h"
#include "engine/graphics/world_renderer.h"

namespace cog {

/// The components of one kind in the order in which they were made. Those that have ended linger, as false
/// references, until their room is needed.
template <class T>
class Roster {
public:
    void Add(T& member) {
        if (members.size() == members.capacity()) {
            std::erase_if(members, [](const Ref<T>& each) { return !each; });
            members.reserve(members.size() * 2);
        }
        members.emplace_back(member);
    }

    auto begin() const { return members.begin(); }
    auto end() const { return members.end(); }

private:
    std::vector<Ref<T>> members;
};

/// Knows the world's cameras, renderers and masks, and draws the renderers in order.
class WorldPass {
public:
    /// That of the running engine.
    static WorldPass& Current();

    void Draw(DrawList& list, const Camera& camera);

    Roster<Camera> cameras;
    Roster<WorldRenderer> renderers;
    Roster<SpriteMask> masks;

private:
    static constexpr std::uint32_t none = -1;

    /// What is sorted as one: the renderers of a group, or a renderer that is in none.
    struct Stack {
        /// Layer and order, then nearness and lowness. The lesser is drawn first.
        std::int64_t rank = 0;
        float nearness = 0;
        float lowness = 0;
        /// Counts the stacks in the order in which their first renderers were made, and settles ties.
        std::uint32_t turn = 0;
        /// The entry that is drawn first.
        std::uint32_t bottom = none;
        /// Kept by the group or renderer that the stack stands for.
        DrawnSlot* drawnSlot = nullptr;

        bool operator<(const Stack& other) const;
    };

    struct Entry {
        WorldRenderer* renderer;
        /// Its layer and order, by which it is placed within its stack.
        std::int64_t rank;
        /// The next entry of that stack.
        std::uint32_t above = none;
    };

    struct Window {
        const SpriteMask* mask;
        Rect screenRect;
    };

    void SortRenderers(const WorldView& view);
    /// Sorts `stacks`.
    void SortStacks();
    /// Begins it, if this is the first of its renderers.
    Stack& StackOf(WorldRenderer& renderer, const WorldView& view);
    void Insert(WorldRenderer& renderer, Stack& stack);
    void DrawRenderer(WorldRenderer& renderer, DrawList& list, const WorldView& view) const;
    void CollectWindows(const Camera& camera);
    /// The part of the screen in which a masked renderer shows; empty when there is none.
    Rect WindowOf(const WorldRenderer& renderer) const;

    std::vector<Stack> stacks;
    /// For `SortStacks`: the stacks by their places in the last pass, those that had none, and what was
    /// sorted of each.
    std::vector<std::uint32_t> bySlot;
    std::vector<Stack> known;
    std::vector<Stack> fresh;
    std::size_t lastCount = 0;
    std::vector<Entry> entries;
    /// Back to front.
    std::vector<WorldRenderer*> sorted;
    std::vector<Window> windows;
    std::uint64_t pass = 0;
};

} // namespace cog
