#pragma once

#include "match/phases/match_hod.h"

namespace cog {

class AttackMM;
class CameraMM;
class CardMM;
class CardStoreMM;
class CellMM;
class EnemyMM;
class GameSettingMM;
class ICombatManager;
class IDataMainManager;
class ISceneManager;
class KrugMM;
class PropsMM;
class ResMM;
class TimeMM;
class UnitMM;

/// Sets the match up, and moves on to the tutorial or to the first build phase.
class Hod_Loading : public MatchHod {
public:
    bool isFirst() const override { return true; }
    bool isPlayGame() const override { return false; }
    void Enter() override;

    /// The lives that each side begins with.
    static int LivesAt(int level);

private:
    int Level() const;
    int DrawOpponentCups() const;
    void InitServices();
    void BeginPlay();

    Injected<IDataMainManager> dataMainManager{this};
    Injected<ISceneManager> sceneManager{this};
    Injected<ICombatManager> combatManager{this};
    Injected<GameSettingMM> gameSettingMM{this};
    Injected<CameraMM> cameraMM{this};
    Injected<CellMM> cellMM{this};
    Injected<KrugMM> krugMM{this};
    Injected<ResMM> resMM{this};
    Injected<CardMM> cardMM{this};
    Injected<UnitMM> unitMM{this};
    Injected<CardStoreMM> cardStoreMM{this};
    Injected<AttackMM> attackMM{this};
    Injected<TimeMM> timeMM{this};
    Injected<PropsMM> propsMM{this};
    Injected<EnemyMM> enemyMM{this};
};

} // namespace cog
