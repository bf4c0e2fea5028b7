#pragma once

namespace cog {

class SceneObject;

/// The notice service, with the call to fight, the verdicts on a round and on the match, and the buttons that
/// lead to the menu.
void AddNotices(SceneObject& scene);

} // namespace cog
