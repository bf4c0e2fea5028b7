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
    /// A renderer's place in the picture. It is compared field by field, and the lesser is drawn first.
    struct Place {
        /// Layer and order, then nearness and lowness, of the renderer or of its group.
        std::int64_t rank = 0;
        float nearness = 0;
        float lowness = 0;
        /// The turn of the renderer, or of the first in its group.
        std::uint32_t firstTurn = 0;
        std::int64_t rankInGroup = 0;
        /// Counts the renderers in the order in which they were made.
        std::uint32_t turn = 0;

        auto operator<=>(const Place&) const = default;
    };

    struct Entry {
        Place place;
        WorldRenderer* renderer;
    };

    struct Window {
        const SpriteMask* mask;
        Rect screenRect;
    };

    void SortRenderers(const WorldView& view);
    Place PlaceOf(WorldRenderer& renderer, std::uint32_t turn, const WorldView& view) const;
    void CollectWindows(const Camera& camera);
    /// The part of the screen in which a masked renderer shows; empty when there is none.
    Rect WindowOf(const WorldRenderer& renderer) const;

    std::vector<Entry> entries;
    std::vector<Window> windows;
    std::uint64_t pass = 0;
};

} // namespace cog
