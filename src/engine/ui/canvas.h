#pragma once

#include "engine/ui/ui_rect.h"

namespace cog {

class Camera;

enum class RenderMode {
    /// Over the world; world coordinates are screen pixels.
    ScreenOverlay,
    /// As the overlay, but tied to a camera.
    ScreenCamera,
    /// In the world, through the main camera, at whatever size and scale its object has. It takes no taps.
    World,
};

/// The top of a tree of UI elements, which it draws in hierarchy order.
///
/// A screen canvas with no canvas above it covers the screen, scaled so that `referenceSize` just fits. One
/// inside another is an ordinary rectangle that has a sorting order of its own.
class Canvas final : public UiElement {
public:
    static inline const Vector2 referenceSize{360, 640};

    explicit Canvas(RenderMode renderMode = RenderMode::ScreenOverlay) : renderMode(renderMode) {}

    RenderMode renderMode;
    Ref<Camera> camera;
    /// A higher one is drawn later and tapped first; equal ones go by hierarchy order.
    int sortingOrder = 0;

    /// Screen pixels per canvas unit.
    float ScaleFactor() const;

    void OnAdded() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

private:
    void FitScreen();
};

} // namespace cog
