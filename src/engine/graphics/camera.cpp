/*
 * Converts between world positions and screen pixels, and finds the camera to show. Each camera
 * adds itself to the current `WorldPass`, whose list `Main` searches in order. The point
 * conversions undo each other by sharing `PixelsPerUnit`, while the matrices go from the world to
 * pixels in steps: view, projection, then screen.
 */
#include "engine/graphics/camera.h"

#include "engine/graphics/world_pass.h"
#include "engine/runtime/engine.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace cog {
namespace {

bool IsSwitchedOn(const SceneObject& object) {
    return object.IsActive() && (!object.Parent() || IsSwitchedOn(*object.Parent()));
}

} // namespace

Camera* Camera::Main() {
    // Not `IsRunning`: a scene asks for its camera while it wakes, before anything in it is enabled.
    for (const Ref<Camera>& camera : WorldPass::Current().cameras)
        if (camera && camera->IsEnabled() && IsSwitchedOn(camera->Object()))
            return camera.Get();
    return nullptr;
}

float Camera::Aspect() const {
    return ScreenSize().x / ScreenSize().y;
}

Vector3 Camera::WorldToScreen(Vector3 point) const {
    // The conjugate of a unit rotation is its inverse, so this is the point as seen from the
    // camera.
    const Vector3 seen = glm::conjugate(Object().Rotation()) * (point - Object().Position());
    return {ScreenSize() / 2.0f + Vector2(seen) * PixelsPerUnit(seen.z), seen.z};
}

Vector3 Camera::ScreenToWorld(Vector3 pixel) const {
    const Vector3 seen((Vector2(pixel) - ScreenSize() / 2.0f) / PixelsPerUnit(pixel.z), pixel.z);
    return Object().Position() + Object().Rotation() * seen;
}

Ray Camera::ScreenToRay(Vector2 pixel) const {
    if (projection == Projection::Orthographic)
        return {ScreenToWorld({pixel, 0}), Object().Forward()};
    return {Object().Position(), Normalized(ScreenToWorld({pixel, 1}) - Object().Position())};
}

Matrix Camera::ViewMatrix() const {
    // Applied from right to left: the camera's position is taken away first, then its rotation
    // undone.
    return glm::translate(glm::mat4_cast(glm::conjugate(Object().Rotation())), -Object().Position());
}

Matrix Camera::ProjectionMatrix() const {
    if (projection == Projection::Perspective)
        return glm::perspective(glm::radians(fieldOfView), Aspect(), nearDistance, farDistance);
    // At a width of 30 and an aspect of 1.5 this is 15 by 10.
    const Vector2 half = Vector2(width, width / Aspect()) / 2.0f;
    return glm::ortho(-half.x, half.x, -half.y, half.y, nearDistance, farDistance);
}

Matrix Camera::WorldToScreenMatrix() const {
    const Vector2 half = ScreenSize() / 2.0f;
    // Moves the range from -1 to 1 onto 0 to the screen's size and leaves z alone.
    const Matrix toPixels = glm::scale(glm::translate(Matrix(1), {half, 0}), {half, 1});
    return toPixels * ProjectionMatrix() * ViewMatrix();
}

void Camera::OnAdded() {
    WorldPass::Current().cameras.Add(*this);
}

float Camera::PixelsPerUnit(float distance) const {
    if (projection == Projection::Orthographic)
        return ScreenSize().x / width;
    // Keeps a point in the camera's own plane from dividing by zero.
    constexpr float leastDistance = 1e-6f;
    const float height =
        2 * std::tan(glm::radians(fieldOfView) / 2) * (distance == 0 ? leastDistance : distance);
    return ScreenSize().y / height;
}

} // namespace cog
