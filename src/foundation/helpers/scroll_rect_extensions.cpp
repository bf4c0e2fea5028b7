#include "foundation/helpers/scroll_rect_extensions.h"

#include "engine/ui/layout.h"

namespace cog {

Vector2 ScrollRectExtensions::GetSnapToPositionToBringChildIntoView(const ScrollView& instance,
                                                                    const SceneObject& child) {
    FlushLayouts();
    return GetSnapToPositionToBringChildIntoView(instance, Vector2(child.LocalPosition()));
}

Vector2 ScrollRectExtensions::GetSnapToPositionToBringChildIntoView(const ScrollView&,
                                                                    Vector2 childLocalPosition) {
    FlushLayouts();
    // A scroll view is its own viewport, which therefore has no offset within it.
    return -childLocalPosition;
}

} // namespace cog
