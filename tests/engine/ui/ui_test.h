#pragma once

#include "engine/ui/canvas.h"
#include "support/engine_test.h"

namespace cog {

/// An engine with one screen canvas. The screen is 540 x 960, so a canvas unit is 1.5 pixels.
class UiTest : public EngineTest {
protected:
    void BootCanvas(const Recipe& content) {
        Boot([&](SceneObject& scene) { content(scene.AddChild("Canvas").Add<Canvas>().Object()); });
    }

    /// A child whose centre is `position` from its parent's.
    static UiRect& Box(SceneObject& parent, Vector2 size, Vector2 position = {}) {
        UiRect& rect = UiRect::Of(parent.AddChild("Box"));
        rect.SetSize(size);
        rect.SetAnchoredPosition(position);
        return rect;
    }

    template <class T, class... Args>
    static T& Widget(SceneObject& parent, Vector2 size, Vector2 position = {}, Args... args) {
        return Box(parent, size, position).Object().Add<T>(args...);
    }

    /// The pixel at this many canvas units from the screen's centre.
    static Vector2 Pixel(float x, float y) { return Vector2(270, 480) + Vector2(x, y) * 1.5f; }
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "is (" << arg.x << ", " << arg.y << ")";
    return glm::distance(Vector2(arg), Vector2(x, y)) < 0.05f;
}

} // namespace cog
