/*
 * Writes the sand mesh once at the start and afterwards only when the patch has moved to another
 * cell corner.
 */
#include "kits/floors/sand_manager.h"

#include "foundation/helpers/rand.h"

namespace cog {

void SandManager::NewCenter(float x, float z) {
    if (MoveTo(x, z))
        My_Update();
}

void SandManager::OnStart() {
    Raschet_Wave();
    My_Update();
}

void SandManager::OnPointLaid(int slot, Arrival arrival) {
    newVertices[slot].y = arrival.isOfFrame ? -Kolebanie_Y : Rand::Float(-Kolebanie_Y, Kolebanie_Y);
}

} // namespace cog
