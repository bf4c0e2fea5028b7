#pragma once

namespace cog {

class SceneObject;

/// The user actions, of which the card drag is the only one, with the small card that it carries.
void AddCardDrag(SceneObject& scene);

} // namespace cog
