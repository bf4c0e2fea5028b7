#pragma once

#include "engine/injection/injected.h"
#include "engine/tasks/cancel.h"
#include "match/units/hod_unit.h"

namespace cog {

class AttackMM;
class UnitMM;

/// What the ways of fighting share: a routine that runs from `Enter` to `Exit`, and a target. Units think on
/// timers of random length, which spreads their searches over the frames.
class HodUnit_Fight : public HodUnit {
public:
    void Enter() override { Run(Fight(ctsMain.Renew())); }
    void Exit() override { ctsMain.Cancel(); }
    void Dispose() override { ctsMain.Cancel(); }

protected:
    virtual Task Fight(CancelToken token) = 0;

    /// Aims at the nearest enemy; when there is none, the old target stays.
    bool FindTarget(bool isFuture);
    void FaceTarget() const;
    void RunAtTarget() const;
    void Halt(float fade) const;

    Injected<AttackMM> attackMM{this};
    /// A target that has died stays the target until the next search.
    Ref<UnitOne> findUnitOne;
    /// Seconds until the next attack, and the next search.
    float timeAttack = 0;
    float timeCorrectMove = 0;

private:
    Injected<UnitMM> unitMM{this};
    CancelSource ctsMain;
};

/// Runs at the nearest enemy, and strikes while they touch.
class HodUnit_FightSword : public HodUnit_Fight {
private:
    Task Fight(CancelToken token) override;
    void TryStrike();
};

/// Walks until the nearest enemy that is not yet doomed is in range, then stands firm and shoots.
class HodUnit_FightArcher : public HodUnit_Fight {
public:
    /// An archer that stands is hard to shove aside.
    static constexpr float standingMass = 15;
    static constexpr float walkingMass = 1;

    bool FIND_findUnitOne() { return FindTarget(true); }

private:
    static constexpr float maxDisToOpponent_SQR = 15 * 15;

    Task Fight(CancelToken token) override;
    void Engage();
    void SetStanding(bool isStanding);
    void Shoot();

    /// Seconds until it next corrects its course.
    float timeCorrectRun = 0;
    bool isIdel_Move = true;
    bool isFind_SubjectFIND = false;
};

/// Shoots at the nearest enemy, however far away.
class HodUnit_FightTower : public HodUnit_Fight {
private:
    Task Fight(CancelToken token) override;
};

} // namespace cog
