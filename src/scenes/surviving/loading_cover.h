#pragma once

namespace cog {

class SceneObject;

/// The picture and logo that hide a change of scene. They lie above everything, are clear at first, and stop
/// taps only while they show.
void LoadingCover(SceneObject& object);

} // namespace cog
