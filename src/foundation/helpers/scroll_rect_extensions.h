#pragma once

#include "engine/core/math.h"

namespace cog {

class SceneObject;
class ScrollView;

/// Finds the local position of a scroll view's content that brings one of its children to the viewport's
/// origin. Pending layout is done first.
class ScrollRectExtensions {
public:
    static Vector2 GetSnapToPositionToBringChildIntoView(const ScrollView& instance,
                                                         const SceneObject& child);
    static Vector2 GetSnapToPositionToBringChildIntoView(const ScrollView& instance,
                                                         Vector2 childLocalPosition);
};

} // namespace cog
