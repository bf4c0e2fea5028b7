#pragma once

namespace cog {

class SceneObject;

/// The tab with the tiles of all cards, by family.
void AddCardsTab(SceneObject& windows);

} // namespace cog
