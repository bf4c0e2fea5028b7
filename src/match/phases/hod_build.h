#pragma once

#include "match/phases/match_hod.h"

namespace cog {

class CardStoreMM;
class EnemyMM;
class GameSettingMM;
class IWindManager;
class KrugMM;
class ResMM;
class TimeMM;

/// The minute of each round in which both sides play cards and work their dials.
class Hod_Build : public HodBeforeBattle {
public:
    void Enter() override;
    void Exit() override;

private:
    Injected<IWindManager> windManager{this};
    Injected<KrugMM> krugMM{this};
    Injected<ResMM> resMM{this};
    Injected<CardStoreMM> cardStoreMM{this};
    Injected<TimeMM> timeMM{this};
    Injected<GameSettingMM> gameSettingMM{this};
    Injected<EnemyMM> enemyMM{this};
};

} // namespace cog
