#pragma once

#include "engine/scene/scene_object.h"

namespace cog {

/// The sky with its gears and clouds, behind every tab.
void AddSky(SceneObject& scene);

} // namespace cog
