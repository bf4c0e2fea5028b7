#pragma once

#include "kits/crowd/passer_manager.h"

namespace cog {

/// A trigger that releases pedestrians when the player's view enters it, with a pause by the wall clock.
class ReleasingZone : public Component {
public:
    static constexpr float SEC_BETTWIN_CREATE = 20;

    /// Releases a random number of pedestrians, perhaps none.
    virtual void CreatPasser() = 0;

    void OnWake() override;

protected:
    /// Whether it ignores the player.
    virtual bool IsSilent() const = 0;

    Injected<IPasserManager> passerManager{this};

private:
    /// 1 January 2001, in UTC ticks.
    static constexpr std::int64_t longAgo = 631'139'040'000'000'000;

    void OnEntered(const SceneObject& visitor);

    std::int64_t LastCreatPasser = longAgo;
};

/// A zone from which up to nine runners set off for the linked zone that is farthest from the player.
class ZonaPasser : public ReleasingZone {
public:
    /// Chooses anew. Null when no friend stands apart from the player.
    ZonaPasser* Get_Best_ZonaPasser();
    /// Releases nobody when there is no best friend.
    void CreatPasser() override;
    /// A point within its bounds, at height 0.
    Vector3 RandomPoint() const;

    void OnWake() override;
    void OnStart() override { Get_Best_ZonaPasser(); }

    /// The zones to which runners go from here.
    std::vector<Ref<ZonaPasser>> FriendZonaPasser;
    Ref<SceneObject> transformPlayer;

    /// As last chosen.
    Ref<ZonaPasser> Best_ZonaPasser;
    /// It has no friends, so runners end here.
    bool isZonaEnd = false;

private:
    bool IsSilent() const override { return isZonaEnd; }

    Vector3 posMin;
    Vector3 posMax;
};

/// A zone in which up to two strollers at a time appear. They keep to the rectangle of its local scale.
class ZonaPasserWalk : public ReleasingZone {
public:
    void CreatPasser() override;
    /// A point of that rectangle, in the world.
    Vector3 Get_RanPosMir() const;

    /// A blast has silenced it.
    bool isZonaDead = false;

private:
    bool IsSilent() const override { return isZonaDead; }
};

} // namespace cog
