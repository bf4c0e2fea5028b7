#pragma once

#include "engine/graphics/sorting.h"

namespace cog {

/// An upright window, centred on its object, for the masked renderers of one layer whose order is above
/// `backSortingOrder` and at most `frontSortingOrder`. A renderer in the range of several masks takes the
/// nearest, and one in the range of none does not show.
class SpriteMask : public Component {
public:
    /// In the object's units.
    Vector2 size{1};
    SortingLayer sortingLayer = SortingLayer::Default;
    int backSortingOrder = -32768;
    int frontSortingOrder = 32767;

    void OnAdded() override;
};

} // namespace cog
