#pragma once

#include "scenes/theme/placing.h"

namespace cog {

/// The player's avatar and name, which open the profile; best 112 x 42.
void AddProfileButton(theme::Parent topBar, const theme::Place& place);
/// The league, the tally of matches and the avatar picker.
void AddProfileWindow(SceneObject& windows);
void AddNameWindow(SceneObject& windows);

} // namespace cog
