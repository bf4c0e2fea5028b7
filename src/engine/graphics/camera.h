#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace cog {

/// Shows the world from its object's place, looking along the object's +z. Its scale plays no part.
class Camera : public Component {
public:
    enum class Projection { Orthographic, Perspective };

    /// The first camera that is enabled and active, awake or not; null when there is none.
    static Camera* Main();

    Projection projection = Projection::Orthographic;
    /// The world units across the screen, when orthographic.
    float width = 30;
    /// The vertical angle of view, in perspective.
    float fieldOfView = 60;
    float nearDistance = 0.3f;
    float farDistance = 1000;
    Color background = colors::black;

    /// The screen's width over its height.
    float Aspect() const;

    /// Screen pixels with y up; z is the distance in front of the camera.
    Vector3 WorldToScreen(Vector3 point) const;
    /// The point at this pixel whose distance in front of the camera is `pixel.z`.
    Vector3 ScreenToWorld(Vector3 pixel) const;
    /// The ray through a pixel, from the plane of the camera itself.
    Ray ScreenToRay(Vector2 pixel) const;

    Matrix ViewMatrix() const;
    /// From view space to the cube from -1 to 1.
    Matrix ProjectionMatrix() const;
    /// From the world to screen pixels, after the division by w.
    Matrix WorldToScreenMatrix() const;

    void OnAdded() override;

private:
    /// Screen pixels per world unit at this distance in front of the camera.
    float PixelsPerUnit(float distance) const;
};

} // namespace cog
