#pragma once

#include "engine/scene/component.h"

namespace cog {

/// The sheets that the world is drawn in, back to front. Within one, a higher sorting order is in front;
/// at equal orders the nearer, and then the one made later.
enum class SortingLayer {
    Background,
    Ground,
    Default,
    /// For what stands on the ground: here, at equal orders, whatever is lower on the screen is in front.
    Unit,
    Effects,
    Foreground
};

/// Where a stack of renderers came in the last pass that drew it, which the next sort starts from.
struct DrawnSlot {
    std::uint64_t pass = 0;
    std::uint32_t index = 0;
};

/// Makes the renderers on and below its object sort as one thing that stands at the object's position, so
/// that nothing comes between a figure's parts. Among themselves they go by layer, order and the order in
/// which they were made. Groups do not nest: a renderer belongs to the nearest.
class SortingGroup : public Component {
public:
    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;

private:
    friend class WorldPass;

    /// The turn of its renderers, and the pass in which it was given.
    std::uint32_t turn = 0;
    std::uint64_t seenInPass = 0;
    DrawnSlot drawnSlot;
};

} // namespace cog
