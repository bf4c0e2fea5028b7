#pragma once

#include "engine/core/color.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/template.h"

namespace cog {

/// An object's icon, and how the object was posed to take it.
struct Thumbnail {
    Template prefab;
    Sprite Icon;
    int iconSize = 512;
    float iconPreviewBrightness = 1;
    Vector3 iconPreviewOffset{0, 0, -2};
    Vector3 iconPreviewAngles{0};
    Vector3 iconPreviewPosition{0};
    Vector3 iconPreviewRotation{0};
    Vector3 iconPreviewScale{1};
    Color iconBackgroundColor{0.2f, 0.2f, 0.2f, 1};
};

} // namespace cog
