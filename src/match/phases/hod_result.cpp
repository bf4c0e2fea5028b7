/*
 * Closes a match in two steps. `Record` reports and stores the outcome at once, and then `Present`
 * shows it as a coroutine with pauses. Winning and losing share both steps, and differ in the
 * notices, the window and the reading time.
 */
#include "match/phases/hod_result.h"

#include "engine/runtime/engine.h"
#include "engine/runtime/quillet.h"
#include "feedback/windows/wind_manager.h"
#include "progress/combat/combat_manager.h"

namespace cog {

void HodResult::Record(bool isWin) {
    // For the publisher, a match is complete when it was played to its end, whoever won.
    constexpr bool isComplete = true;
    constexpr float score = 10;
    const int level = dataMainManager->GetInt(DataMainPeremen::nLevel);
    Engine::Current().platform.Publisher().OnGameFinished(isComplete, score, level);

    dataMainManager->SetDataMain(DataMainPeremen::COMBAT_isPlayEnd, true, true);
    combatManager->GAME_end(isWin);
}

Task HodResult::Present(TypeUIJust verdict, TypeWind window, float readingSeconds, TypeUIJust wayOut) {
    // The window opens four seconds after entry, so the way out appears at eight seconds for a win
    // and at six for a loss.
    co_await Delay(2);
    uiJustManager->ShowUIJust(verdict);
    co_await Delay(2);
    windManager->OpenWind(window);
    co_await Delay(readingSeconds);
    uiJustManager->ShowUIJust(wayOut);
}

void Hod_Win::Enter() {
    Record(true);
    Run(ArenaWin());
}

Task Hod_Win::ArenaWin() {
    return Present(TypeUIJust::Win_Arena, TypeWind::WinArena2, 4, TypeUIJust::Win_Continue);
}

void Hod_Lost::Enter() {
    Record(false);
    Run(ArenaLost());
}

Task Hod_Lost::ArenaLost() {
    return Present(TypeUIJust::Lost_Arena, TypeWind::LossArena2, 2, TypeUIJust::Lost_Continue);
}

} // namespace cog
