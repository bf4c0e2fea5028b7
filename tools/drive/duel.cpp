/*
 * Stages one fight on the battlefield of a waiting tutorial: deploys both armies, notes their
 * health, lets them fight, measures the winner and puts the battle away again.
 */
#include "drive/duel.h"

#include "drive/session.h"
#include "drive/tutorial_moves.h"
#include "match/army/unit_mm.h"
#include "match/units/attack_mm.h"

namespace cog {

DuelResult Duel(Session& session, const std::vector<TypeUnit>& mine, const std::vector<TypeUnit>& theirs) {
    if (!TutorialStroke(session))
        throw std::runtime_error("a duel needs a tutorial that is waiting for the player");
    const Container& services = session.Game().Scene().Context();
    auto& armies = services.Resolve<UnitMM>();
    auto& attacks = services.Resolve<AttackMM>();

    constexpr float marchSeconds = 0.1f;
    armies.Deploy(mine, theirs, marchSeconds);
    // Twice the march time, so that the armies have arrived before their starting health is read.
    session.Wait(2 * marchSeconds);
    const float myHealth = armies.GetHP_allMy();
    const float theirHealth = armies.GetHP_allEnemy();

    attacks.Difficult_kofDamage_enemyUnit_hit_myUnit = 1;
    armies.GoBattle();
    const double began = Time::Now();
    const bool hasEnded = session.WaitUntil([&] { return armies.IS_winMy() || armies.IS_winEnemy(); }, 300);
    const bool won = armies.IS_winMy();
    // Measured before the battle is ended. A winner left with 30 of 120 health gives 0.25.
    const DuelResult result{won, Time::Now() - began,
                            won ? armies.GetHP_allMy() / myHealth : armies.GetHP_allEnemy() / theirHealth};
    armies.StopBattle();
    armies.EndBattle();
    attacks.Init();
    // Thrown only after the battle has been stopped and ended, so a fight that times out is put
    // away too.
    if (!hasEnded)
        throw std::runtime_error("the fight does not end");
    return result;
}

} // namespace cog
