#pragma once

namespace cog {

class SceneObject;

/// The recipe of the window with both sides' avatars, names, cups and lives.
void TopBarWindow(SceneObject& window);

} // namespace cog
