/*
 * Places a pooled burst at a point; the timer that disposes of it belongs to that burst's use.
 */
#include "kits/effects/fire.h"

#include "engine/tween/tween.h"

namespace cog {

void FireBoomManager::FireBoom(Vector3 pos) {
    cog::FireBoom& burst = fireBoomFactory->Create();
    burst.Object().SetPosition(pos);
    vibroManager->Vibro(HapticPreset::SoftImpact);
    tween::After(burst.ThisUse(), 2, [&burst] { burst.Dispose(); });
}

} // namespace cog
