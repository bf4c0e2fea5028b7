/*
 * Chooses and performs the bot's gestures in a match. Act waits until a move is due, then follows
 * the tutorial, builds, or leaves a finished match. Build has an Appraisal weigh cards and dial
 * positions and alternates which of them comes first, with a reroll when neither yields a move.
 * Skill sets the pace and, through Misjudge, how far the bot's view of a worth may stray.
 */
#include "drive/bots/match_player.h"

#include "drive/battle_look.h"
#include "drive/bots/appraisal.h"
#include "drive/bots/buttons.h"
#include "drive/session.h"
#include "drive/tutorial_moves.h"
#include "engine/ui/button.h"
#include "foundation/store/data_main_manager.h"
#include "match/board/cell_mm.h"
#include "match/dial/krug_mm.h"
#include "match/settings/game_setting_mm.h"
#include "match/store/but_reroll.h"
#include "match/store/card_store_mm.h"
#include "match/store/card_ui.h"

namespace cog {
namespace {

struct Habits {
    /// The seconds from one move to the next.
    float leastPause;
    float mostPause;
    /// How long a drag takes.
    float dragSeconds;
    /// The share by which it may be off in what a move is worth.
    float error;
};

constexpr Habits casualHabits{.leastPause = 2, .mostPause = 5, .dragSeconds = 0.5f, .error = 0.4f};
constexpr Habits expertHabits{.leastPause = 0.5f, .mostPause = 0.7f, .dragSeconds = 0.2f, .error = 0};

// An idle player gets the casual habits too, for the tutorial.
const Habits& HabitsOf(Skill skill) {
    return skill == Skill::expert ? expertHabits : casualHabits;
}

/// The dial stands still while it is dragged, so another block has to be clearly better.
constexpr float loyaltyToBlock = 1.15f;

} // namespace

// The clock is mixed into the seed, so runs with the same seed can still play differently.
MatchPlayer::MatchPlayer(Session& session, Skill skill)
    : session(session), skill(skill), random(session.platform.seed ^ session.platform.UtcTicks()) {}

std::optional<TypeCard> MatchPlayer::Act() {
    // A call that finds nothing to do leaves nextMove alone, so the next one may act at once.
    if (Time::Now() < nextMove)
        return std::nullopt;

    const Habits& habits = HabitsOf(skill);
    std::optional<TypeCard> played;
    // The tutorial goes first, even for an idle player, who otherwise does not build.
    if (const std::optional<Stroke> stroke = TutorialStroke(session))
        session.Drag(stroke->from, stroke->to, habits.dragSeconds);
    else if (Services().Resolve<GameSettingMM>().isHod_Build && skill != Skill::idle)
        played = Build();
    else if (Services().Resolve<IDataMainManager>().GetBool(DataMainPeremen::COMBAT_isPlayEnd))
        TapFirstOf(session, {"Continue"});
    else
        return std::nullopt;
    // Counted from the end of the gesture, and also after a build turn that found no move.
    nextMove = Time::Now() + random.Range(habits.leastPause, habits.mostPause);
    return played;
}

std::optional<TypeCard> MatchPlayer::Build() {
    // Cards and the dial take turns at coming first, so that neither is neglected.
    const Appraisal appraisal(Services());
    // Cleared up front, so a dial that moves first leaves the next turn to the cards.
    const bool wasDialFirst = std::exchange(isDialFirst, false);
    if (wasDialFirst && MoveDial(appraisal))
        return std::nullopt;
    const std::optional<TypeCard> played = PlayCard(appraisal);
    // After a played card or a reroll the dial comes first next time. A dial that has already
    // refused this turn is not asked again, and one that moves now rules out the reroll.
    isDialFirst = played || ((wasDialFirst || !MoveDial(appraisal)) && Reroll());
    return played;
}

std::optional<TypeCard> MatchPlayer::PlayCard(const Appraisal& appraisal) {
    Ref<CardUI> bestCard;
    const CellOne* bestCell = nullptr;
    // Starting at 0 with a strict comparison leaves out plays that cost as much as they gain, and
    // cells that do not take the card.
    float best = 0;
    for (CardUI* card : Services().Resolve<CardStoreMM>().listCardUI_activ) {
        if (!card->isCanBuy)
            continue;
        for (const CellOne* cell : Services().Resolve<CellMM>().Board(true).cellOneS) {
            // Each pair of card and cell is misjudged afresh.
            const float worth =
                cell->isCanUseCard(card->typeCard) ? Misjudge(appraisal.OfPlay(*card, *cell)) : 0;
            if (worth > best) {
                best = worth;
                bestCard = card;
                bestCell = cell;
            }
        }
    }
    if (!bestCell)
        return std::nullopt;

    // Copied before the drag, because the card may no longer exist after it.
    const TypeCard kind = bestCard->typeCard;
    const Stroke stroke = CardStroke(session, session.Flipped(Vector2(bestCard->Object().Position())),
                                     PixelOf(session, bestCell->Get_pos3()));
    session.Drag(stroke.from, stroke.to, HabitsOf(skill).dragSeconds);
    // The card is gone after a play, but also when the phase has ended under the finger.
    const bool wasPlayed = !bestCard && Services().Resolve<GameSettingMM>().isHod_Build;
    return wasPlayed ? std::optional(kind) : std::nullopt;
}

bool MatchPlayer::MoveDial(const Appraisal& appraisal) {
    const KrugMM& dial = Services().Resolve<KrugMM>();
    const CellGroupPoint* bestBlock = dial.current_CellGroupPoint;
    // The present block is judged without error and with its bonus: if it is worth 10, another
    // must seem worth more than 11.5.
    float best = loyaltyToBlock * appraisal.OfBlock(*bestBlock);
    for (const CellGroupPoint* block : Services().Resolve<CellMM>().Board(true).lsitCellGroupPoint)
        if (const float worth = Misjudge(appraisal.OfBlock(*block)); worth > best) {
            best = worth;
            bestBlock = block;
        }
    // No drag is made when the dial is already in the best place, and the caller may try something
    // else.
    if (bestBlock == dial.current_CellGroupPoint)
        return false;
    session.Drag(PixelOf(session, dial.TFM_mainKrug->Position()),
                 PixelOf(session, Vector3(bestBlock->posMir, 0)), HabitsOf(skill).dragSeconds);
    return true;
}

// False when the button is disabled, which also leaves the cards first on the next turn.
bool MatchPlayer::Reroll() {
    const SceneObject& store = *Services().Resolve<CardStoreMM>().GOB_contStore;
    const SceneObject& button = store.GetInChildren<ButReroll>().Object();
    if (!button.Get<Button>().IsInteractable())
        return false;
    session.Tap(session.Flipped(Vector2(button.Position())));
    return true;
}

// A casual player sees a worth of 10 as anything from 6 to 14. The factor stays positive, so a
// loss never looks like a gain.
float MatchPlayer::Misjudge(float worth) {
    const float error = HabitsOf(skill).error;
    return worth * random.Range(1 - error, 1 + error);
}

const Container& MatchPlayer::Services() const {
    return session.Game().Scene().Context();
}

} // namespace cog
