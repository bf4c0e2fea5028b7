#pragma once

#include "engine/core/enum_names.h"
#include "match/army/unit_mm.h"
#include "match/board/build_phase_test.h"
#include "match/timer/time_mm.h"
#include "match/units/unit_one.h"

namespace cog {

/// A match whose build phase never ends, so that a test can stage battles of its own on the field.
class FightTest : public BuildPhaseTest {
protected:
    using Army = std::vector<TypeUnit>;

    void SetUp() override {
        BuildPhaseTest::SetUp();
        Service<TimeMM>().StartTime(1e6f, [] {});
    }

    UnitMM& Armies() { return Service<UnitMM>(); }
    UnitOne& Mine(int index = 0) { return *Armies().listMy_all.at(index); }
    UnitOne& Enemy(int index = 0) { return *Armies().listEnemy_all.at(index); }

    /// Clears the field, and waits until these armies stand in their places.
    void Deploy(Army mine, Army enemies) {
        Armies().EndBattle();
        Armies().Deploy(std::move(mine), std::move(enemies), 0.01f);
        session.RunFrames(3);
    }

    /// So many units, of these types in turn.
    static Army Many(int count, const Army& types) {
        Army army;
        for (int i = 0; i < count; ++i)
            army.push_back(types[i % types.size()]);
        return army;
    }

    static Army EveryType() {
        Army types;
        for (const TypeUnit type : EnumValues<TypeUnit>())
            if (type != TypeUnit::not_)
                types.push_back(type);
        return types;
    }
};

} // namespace cog
