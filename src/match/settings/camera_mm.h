#pragma once

#include "engine/graphics/camera.h"
#include "foundation/base/abstract_service.h"

namespace cog {

/// The match's camera, and the way from the screen to the boards.
class CameraMM : public AbstractService<CameraMM> {
public:
    void Init() {}

    /// The point of the boards' plane, z = 0, that shows at a pixel; nothing when the camera looks past it.
    std::optional<Vector3> BoardPoint(Vector2 pixel) const {
        return Plane{}.Hit(mainCamera->ScreenToRay(pixel));
    }

    Camera* mainCamera = nullptr;
};

} // namespace cog
