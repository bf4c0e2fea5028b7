#pragma once

#include "feedback/fly/fly_manager.h"

namespace cog {

/// The gems, hammers and chests that fly over the menu.
void AddMenuFlies(SceneObject& scene, std::vector<FlyMetaTarget> targets);
/// The notice of a new league.
void AddMenuNotices(SceneObject& scene);

} // namespace cog
