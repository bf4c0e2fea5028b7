/*
 * Builds a match report by comparing the game's state from one call of Watch to the next. A fight
 * opens when the armies are first seen fighting and closes when the lives of both sides together
 * have dropped.
 */
#include "drive/bots/match_report.h"

#include "engine/injection/container.h"
#include "engine/runtime/time.h"
#include "foundation/store/data_main_manager.h"
#include "match/army/unit_mm.h"
#include "match/phases/hod_loading.h"

namespace cog {

using enum DataMainPeremen;

// LivesLeft uses services, which is therefore declared before lives. Time counts from here, even
// if the match began earlier.
MatchWatcher::MatchWatcher(const Container& services)
    : services(services), began(Time::Now()), lives(LivesLeft()) {
    const auto& store = services.Resolve<IDataMainManager>();
    report.level = store.GetInt(nLevel);
    report.arena = store.GetInt(COMBAT_numberArena);
}

bool MatchWatcher::Watch() {
    // Comes before the test for the end, so that the last fight is closed in the report.
    WatchFight();
    const auto& store = services.Resolve<IDataMainManager>();
    if (!store.GetBool(COMBAT_isPlayEnd))
        return false;
    report.won = store.GetInt(COMBAT_LifeEnemy) < 1;
    // Each round costs one life: with 3 on each side at the start and 2 left in all, 4 were
    // fought.
    report.rounds = 2 * Hod_Loading::LivesAt(report.level) - LivesLeft();
    report.seconds = Time::Now() - began;
    return true;
}

int MatchWatcher::LivesLeft() const {
    const auto& store = services.Resolve<IDataMainManager>();
    return store.GetInt(COMBAT_LifeMy) + store.GetInt(COMBAT_LifeEnemy);
}

void MatchWatcher::WatchFight() {
    const auto& armies = services.Resolve<UnitMM>();
    if (!fightBegan && armies.IsFighting()) {
        fightBegan = Time::Now();
        if (report.fights.empty())
            report.secondsToFight = *fightBegan - began;
        report.fights.push_back({.mine = static_cast<int>(armies.listMy_Unit.size()),
                                 .theirs = static_cast<int>(armies.listEnemy_Unit.size())});
    }
    // Updated on every call, so a life lost before a fight was seen does not close a later one.
    const int livesBefore = std::exchange(lives, LivesLeft());
    // fightBegan is set only together with a new entry, so back() has one to refer to.
    if (lives < livesBefore && fightBegan)
        report.fights.back().seconds = Time::Now() - *std::exchange(fightBegan, std::nullopt);
}

} // namespace cog
