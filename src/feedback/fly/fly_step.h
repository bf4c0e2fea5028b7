#pragma once

#include "engine/scene/scene_object.h"
#include "engine/tasks/cancel.h"
#include "engine/tasks/task.h"

namespace cog {

enum class TypeFlyScriptStep {
    not_ = 0,
    Show = 10,
    ShowScale = 11,
    Delay = 20,
    SetScale = 21,
    FlyRandom = 31,
    FlyVector = 32,
    FlyVectorUP = 41,
    FlyTarget = 51,
};

/// One step of a flight. Distances are in pixels, `during` in seconds of game time.
struct FlyScriptStep {
    TypeFlyScriptStep typeFlyScriptStep{};
    /// Or the scale, for `SetScale`.
    Vector2 posPixel;
    float disMin = 0;
    float disMax = 0;
    float during = 0;
};

/// Takes a flying object through one step.
Task RunFlyStep(SceneObject& flyer, FlyScriptStep step, CancelToken token);

} // namespace cog
