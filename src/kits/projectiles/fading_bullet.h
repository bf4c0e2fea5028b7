#pragma once

#include "engine/mesh/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "kits/projectiles/steered_bullet.h"

namespace cog {

/// A projectile that bursts on enemies and objects. After any other hit it fades to white, and then lies
/// spent until it is removed.
class FadingBullet : public SteeredBullet {
public:
    bool Order(WhereTargetBullet whereTargetBullet) override;
    void Dispose() override;

protected:
    /// Has a slot of the renderer take part in the fade, with a material of its own. For `OnWake`.
    void FadeAlong(MeshRenderer& renderer, int slot = 0);
    /// Starts the fade unless it is running.
    void SetColor();
    virtual void OnFaded() {}

private:
    struct FadedMaterial {
        SharedMaterial material;
        Color colorDefaunt;
    };

    std::vector<FadedMaterial> materials;
    bool isProcesSetColor = false;
    Tween mySequence;
};

} // namespace cog
