/*
 * Keeps the list of pedestrians handed out and carries out blasts. A blast queries one physics
 * layer and sorts the hits by tag, so pedestrians give way to corpses and walk zones are marked
 * dead.
 */
#include "kits/crowd/passer_manager.h"

#include "engine/runtime/layers.h"
#include "kits/crowd/zones.h"

namespace cog {

void PasserManager::OnWake() {
    intMask_ZonaPasser = Physics3D::MaskOf(Layers::Named(crowd::layerName));
}

void PasserManager::Del(AbstractPasser& passer) {
    // The entry goes even if the pedestrian is already back in its pool; `Dispose` is then
    // skipped.
    if (ListPasser.Remove(passer) && passer.pool)
        passer.Dispose();
}

void PasserManager::BigBoom(Vector3 posMir) {
    for (const Collider3D* hit :
         Physics3D::Current().OverlapSphere(posMir, RARIUS_VZRIVA, queryHitS, intMask_ZonaPasser)) {
        const SceneObject& object = hit->Object();
        if (object.tag == crowd::passerTag)
            Kill(object.Get<AbstractPasser>(), posMir);
        else if (object.tag == crowd::walkZoneTag)
            object.Get<ZonaPasserWalk>().isZonaDead = true;
    }
}

void PasserManager::Kill(AbstractPasser& passer, Vector3 blastCentre) {
    // One with several colliders is found several times.
    if (!passer.pool)
        return;
    // Read before `Dispose`, which may move the object.
    const Vector3 position = passer.Object().Position();
    passer.Dispose();
    deadManager->Creat(position, position - blastCentre);
}

} // namespace cog
