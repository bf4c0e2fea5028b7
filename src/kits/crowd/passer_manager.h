#pragma once

#include "engine/physics3d/physics3d.h"
#include "kits/crowd/dead.h"

#include <array>

namespace cog {

class ZonaPasser;
class ZonaPasserWalk;

/// What a scene marks its objects with for the crowd.
namespace crowd {
/// The collider of the player's view volume, whose entry sets a zone off.
inline constexpr const char* playerViewTag = "PlayerZonaView";
inline constexpr const char* passerTag = "Passer";
inline constexpr const char* walkZoneTag = "ZonaPasserWalk";
/// The pedestrians and the walk zones, so that a blast finds them.
inline constexpr const char* layerName = "ZonaPasser";
} // namespace crowd

/// A pedestrian from a pool.
class AbstractPasser : public Pooled<AbstractPasser> {
public:
    /// Starts in one zone and runs to the other, and on from there until it reaches an end.
    virtual void Run(ZonaPasser& fromZP, ZonaPasser& toZP) = 0;
    /// Strolls about in the zone.
    virtual void Walk(ZonaPasserWalk& ZPW) = 0;
};

/// Fills the pool of pedestrians.
class PasserFactory : public PoolInstaller<AbstractPasser::Factory, 100> {
public:
    Template& PrefabPasser = prefab;
};

/// Makes and ends pedestrians.
class IPasserManager {
public:
    virtual ~IPasserManager() = default;

    /// It is not yet placed: follow with `Run` or `Walk`.
    virtual AbstractPasser& Creat() = 0;
    /// Forgets a pedestrian that it made, and returns it to the pool unless it has gone back by itself.
    virtual void Del(AbstractPasser& passer) = 0;
    /// A blast, which turns the pedestrians near it into corpses and silences the walk zones for good.
    virtual void BigBoom(Vector3 posMir) = 0;
};

/// Remembers the pedestrians that it has handed out.
class PasserManager : public AbstractService<IPasserManager>, public IPasserManager {
public:
    AbstractPasser& Creat() override { return ListPasser.Add(passerFactory->Create()); }
    void Del(AbstractPasser& passer) override;
    void BigBoom(Vector3 posMir) override;

    void OnWake() override;

    /// The radius of a blast.
    float RARIUS_VZRIVA = 10;
    /// Only `Del` removes an entry, so some may be waiting in the pool.
    LiveSet<AbstractPasser> ListPasser;

private:
    void Kill(AbstractPasser& passer, Vector3 blastCentre);

    Injected<AbstractPasser::Factory> passerFactory{this};
    Injected<IDeadManager> deadManager{this};
    /// A blast reaches no more colliders than fit here.
    std::array<Collider3D*, 20> queryHitS{};
    LayerMask3D intMask_ZonaPasser = 0;
};

} // namespace cog
