/*
 * Moves or turns objects in answer to the observer lists that each component joins in `OnEnable`.
 */
#include "foundation/behaviours/movers.h"

#include "engine/graphics/camera.h"
#include "engine/runtime/time.h"

namespace cog {

void DvigPL::Do(IOnTouchCurrentHorizontal::Tag, float CoefficientMove_width, float) {
    // A coefficient of 0.5 slides the object 1.5 units.
    constexpr float unitsPerScreenWidth = 3;
    Object().SetLocalPosition(Object().LocalPosition() +
                              Vector3(CoefficientMove_width * unitsPerScreenWidth, 0, 0));
}

void DvigRot::Do(IOnUpdate::Tag, float) {
    // The real delta is used in place of the one passed in, so scaled game time does not change
    // the speed.
    RotateBy(Object(), plusRot * Time::RealDelta(), space);
}

void LookToCamera::OnWake() {
    if (const Camera* camera = Camera::Main())
        TRF_mainCamera = camera->Object();
}

void LookToCamera::Do(IOnLateUpdate::Tag, float) {
    const Vector3 toCamera = TRF_mainCamera->Position() - Object().Position();
    Object().SetRotation(LookRotation(isInverst ? -toCamera : toCamera));
}

} // namespace cog
