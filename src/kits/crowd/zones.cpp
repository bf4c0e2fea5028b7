/*
 * Releases pedestrians when the player's view enters a zone. The base class filters the visitor
 * and keeps the pause, then calls the `CreatPasser` of the derived zone, which asks the manager
 * for pedestrians and at once sends them running or walking.
 */
#include "kits/crowd/zones.h"

#include "foundation/helpers/rand.h"

namespace cog {

void ReleasingZone::OnWake() {
    Object().Get<Collider3D>().onTriggerEnter.Add(*this,
                                                  [this](Collider3D& other) { OnEntered(other.Object()); });
}

void ReleasingZone::OnEntered(const SceneObject& visitor) {
    if (IsSilent() || visitor.tag != crowd::playerViewTag)
        return;
    const std::int64_t now = Time::UtcTicks();
    if (static_cast<double>(now - LastCreatPasser) / ticksPerSecond < SEC_BETTWIN_CREATE)
        return;
    CreatPasser();
    // The pause begins even if nobody was released, because the random count was 0 or no friend
    // was found.
    LastCreatPasser = now;
}

void ZonaPasser::OnWake() {
    // The base call subscribes to the trigger; without it the zone would never release anyone.
    ReleasingZone::OnWake();
    const Bounds bounds = Object().Get<Collider3D>().WorldBounds();
    posMin = bounds.min;
    posMax = bounds.max;
    isZonaEnd = FriendZonaPasser.empty();
}

ZonaPasser* ZonaPasser::Get_Best_ZonaPasser() {
    Best_ZonaPasser = nullptr;
    // A zone must be farther than 0 to be chosen, and among equals the first in the list wins.
    float farthest = 0;
    for (const Ref<ZonaPasser>& zone : FriendZonaPasser) {
        const float distance = glm::distance(zone->Object().Position(), transformPlayer->Position());
        if (distance > farthest) {
            farthest = distance;
            Best_ZonaPasser = zone;
        }
    }
    return Best_ZonaPasser.Get();
}

void ZonaPasser::CreatPasser() {
    ZonaPasser* toZP = Get_Best_ZonaPasser();
    if (!toZP)
        return;
    for (int left = Rand::Int(10); left > 0; --left)
        passerManager->Creat().Run(*this, *toZP);
}

Vector3 ZonaPasser::RandomPoint() const {
    return {Rand::Float(posMin.x, posMax.x), 0, Rand::Float(posMin.z, posMax.z)};
}

void ZonaPasserWalk::CreatPasser() {
    for (int left = Rand::Int(3); left > 0; --left)
        passerManager->Creat().Walk(*this);
}

Vector3 ZonaPasserWalk::Get_RanPosMir() const {
    const SceneObject& zone = Object();
    // With a local scale of 6 in x and 10 in z, points lie up to 3 aside and 5 ahead or behind,
    // along the zone's own axes.
    const Vector3 reach = zone.LocalScale() / 2.0f;
    const float ahead = Rand::Float(-reach.z, reach.z);
    const float aside = Rand::Float(-reach.x, reach.x);
    return zone.Position() + zone.Forward() * ahead + zone.Right() * aside;
}

} // namespace cog
