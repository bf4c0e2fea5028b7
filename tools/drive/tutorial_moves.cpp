/*
 * Plays the tutorial by reading its state from the current scene and answering with drags.
 * PlayTutorial waits for a stroke or the end, performs the stroke and looks again, so a step still
 * being asked for is simply repeated.
 */
#include "drive/tutorial_moves.h"

#include "drive/battle_look.h"
#include "drive/session.h"
#include "match/board/cell_one.h"
#include "match/settings/game_setting_mm.h"
#include "match/tutorial/tutorial_cc.h"

namespace cog {
namespace {

/// Null until a tutorial has begun in the current scene.
const GameSettingMM* TutorialSettings(Session& session) {
    const auto* settings = session.Game().Scene().Context().TryResolve<GameSettingMM>();
    return settings && settings->tutorialCC ? settings : nullptr;
}

// False also before a tutorial has begun, so a wait does not end too early.
bool IsTutorialOver(Session& session) {
    const GameSettingMM* settings = TutorialSettings(session);
    return settings && !settings->isTutorial;
}

} // namespace

Stroke CardStroke(const Session& session, Vector2 card, Vector2 target) {
    constexpr float liftOfScreenHeight = 0.09f;
    // Y grows downwards here, so adding lowers the finger: by 90 pixels on a screen 1000 high.
    return {card, target + Vector2(0, liftOfScreenHeight * session.platform.screenSize.y)};
}

std::optional<Stroke> TutorialStroke(Session& session) {
    const GameSettingMM* settings = TutorialSettings(session);
    if (!settings)
        return std::nullopt;
    const TutorialCC& script = *settings->tutorialCC;
    if (script.TUTORIAL_isProcessBuyStore)
        return CardStroke(session, LookAtBattle(session)->cards.at(0).at,
                          PixelOf(session, script.TUTORIAL_CellOne_target->Get_pos3()));
    if (script.TUTORIAL_isProcessMove_Krug)
        return Stroke{LookAtBattle(session)->dial, PixelOf(session, script.TUTORIAL_posMir_targetKrug)};
    return std::nullopt;
}

bool PlayTutorial(Session& session, double seconds) {
    // Enough for each of the nine steps to miss a few times.
    constexpr int mostStrokes = 40;
    for (int i = 0; i < mostStrokes; ++i) {
        // The time limit applies to each wait, not to the whole tutorial.
        session.WaitUntil([&] { return IsTutorialOver(session) || TutorialStroke(session); }, seconds);
        const std::optional<Stroke> stroke = TutorialStroke(session);
        // Reached when the tutorial is over or the wait ran out; the return value tells which.
        if (!stroke)
            break;
        session.Drag(stroke->from, stroke->to);
    }
    return IsTutorialOver(session);
}

} // namespace cog
