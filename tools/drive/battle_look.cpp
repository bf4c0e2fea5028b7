/*
 * Takes a snapshot of a running match by reading the scene's services and copying out what
 * matters. LookAtBattle first checks that there is a battle at all, then gathers the phase, dial,
 * cells, cards, resources and unit counts. World positions go through PixelOf, so that all points
 * end up in the same screenshot pixels.
 */
#include "drive/battle_look.h"

#include "drive/session.h"
#include "foundation/phases/hod_manager.h"
#include "match/army/unit_mm.h"
#include "match/board/cell_mm.h"
#include "match/dial/krug_mm.h"
#include "match/settings/camera_mm.h"
#include "match/store/card_store_mm.h"
#include "match/store/card_ui.h"

namespace cog {
namespace {

// A board that is not there yet gives an empty list.
std::vector<BattleLook::Cell> CellsOf(Session& session, const CellGroup* board) {
    std::vector<BattleLook::Cell> cells;
    if (board)
        for (const CellOne* cell : board->cellOneS)
            cells.push_back(
                {cell->posIndex, cell->typeCell, cell->countUnitCurent, PixelOf(session, cell->Get_pos3())});
    return cells;
}

std::vector<BattleLook::Card> CardsOf(Session& session, const CardStoreMM& store) {
    std::vector<BattleLook::Card> cards;
    for (const CardUI* card : store.listCardUI_activ)
        cards.push_back(
            {card->typeCard, card->isCanBuy, session.Flipped(Vector2(card->Object().Position()))});
    // The order of the store's list need not be that on screen, so the cards are sorted by x.
    std::ranges::sort(cards, {}, [](const BattleLook::Card& card) { return card.at.x; });
    return cards;
}

} // namespace

Vector2 PixelOf(Session& session, Vector3 inWorld) {
    // The camera is looked up in the current scene on each call, so this is only for scenes that
    // have a CameraMM.
    const Camera& camera = *session.Game().Scene().Context().Resolve<CameraMM>().mainCamera;
    return session.Flipped(Vector2(camera.WorldToScreen(inWorld)));
}

std::optional<BattleLook> LookAtBattle(Session& session) {
    const Container& services = session.Game().Scene().Context();
    // CellMM serves as the sign of a battle scene. The lookups below use Resolve and count on this
    // check having passed.
    const auto* boards = services.TryResolve<CellMM>();
    if (!boards)
        return std::nullopt;

    BattleLook look;
    if (const Hod* phase = services.Resolve<IHodManager>().CurrentHod())
        look.phase = phase->Object().name;
    look.dial = PixelOf(session, services.Resolve<KrugMM>().TFM_mainKrug->Position());
    look.cells = CellsOf(session, boards->cellGroup_my.get());
    look.enemyCells = CellsOf(session, boards->cellGroup_enemy.get());
    look.cards = CardsOf(session, services.Resolve<CardStoreMM>());
    for (const ResSave& record : services.Resolve<ResSaver>().Get_ResSaveS())
        look.res[record.typeRes] = record.countRes;
    const auto& armies = services.Resolve<UnitMM>();
    look.units = {static_cast<int>(armies.listMy_all.size()), static_cast<int>(armies.listEnemy_all.size())};
    return look;
}

} // namespace cog
