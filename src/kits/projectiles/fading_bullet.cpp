/*
 * Chooses between bursting, fading and removal after a hit, and runs the fade. `FadeAlong` records
 * materials with their first colours at wake-up, `SetColor` tints them to white, and `Dispose`
 * restores them for the next flight.
 */
#include "kits/projectiles/fading_bullet.h"

#include "engine/tween/renderer_tweens.h"

namespace cog {
namespace {

constexpr float fadeSeconds = 1.5f;

} // namespace

bool FadingBullet::Order(WhereTargetBullet whereTargetBullet) {
    EndVelocity();
    const bool wasActive = isActiv;
    if (whereTargetBullet == WhereTargetBullet::needDel)
        Remove();
    else if (wasActive && IsEnemyOrObject(whereTargetBullet))
        Boom();
    else if (wasActive)
        SetColor();
    return wasActive;
}

void FadingBullet::FadeAlong(MeshRenderer& renderer, int slot) {
    const Color color = renderer.OwnMaterial(slot).color;
    materials.push_back({renderer.Materials()[slot], color});
}

void FadingBullet::SetColor() {
    if (std::exchange(isProcesSetColor, true))
        return;
    for (const FadedMaterial& each : materials)
        tween::Tint(*each.material, colors::white, fadeSeconds);
    // The fade leaves `isActiv` alone until this runs, so a projectile that is still active can
    // burst on an enemy while it fades.
    mySequence = tween::After(*this, fadeSeconds, [this] {
        isActiv = false;
        isProcesSetColor = false;
        OnFaded();
    });
}

// Both kinds of tween must be killed: a running tint would paint over the restored colour, and the
// delayed call would clear `isActiv` during the next flight.
void FadingBullet::Dispose() {
    for (const auto& [material, colorDefaunt] : materials) {
        tween::Kill(*material);
        material->color = colorDefaunt;
    }
    mySequence.Kill();
    isProcesSetColor = false;
    SteeredBullet::Dispose();
}

} // namespace cog
