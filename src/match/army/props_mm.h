#pragma once

#include "foundation/base/abstract_service.h"

#include <vector>

namespace cog {

class SpriteRenderer;

/// Dresses the field for a battle, and clears it for the boards afterwards.
class PropsMM : public AbstractService<PropsMM> {
public:
    /// Finds the props, and hides them.
    void Init();
    /// The big ones slide in from the edges, and the small ones fade in.
    void ShowProps(float time);
    void HideProps();

    std::vector<SceneObject*> parent_Big;
    std::vector<SceneObject*> parent_Small;

private:
    std::vector<SpriteRenderer*> spriteRenderers_big;
    std::vector<SpriteRenderer*> spriteRenderers_small;
};

} // namespace cog
