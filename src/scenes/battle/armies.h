#pragma once

namespace cog {

class SceneObject;

/// All that a battle is fought with: the armies' lines and formations, their hits, and the field's props.
void AddArmies(SceneObject& scene);

/// The computer opponent, with its dial.
void AddOpponent(SceneObject& scene);

} // namespace cog
