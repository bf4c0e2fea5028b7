/*
 * Keeps the menu in order between matches and finds the way to the next one. TidyUp takes one
 * small step per call, in a fixed order: wait for the search, deal with pop-ups, wait for
 * animations, run errands, return to the battle tab. It answers true only when nothing is left to
 * do, and then SeekMatch can turn the arena pages or start the battle. No progress is stored here;
 * each call reads anew which windows are open.
 */
#include "drive/bots/menu_player.h"

#include "drive/bots/buttons.h"
#include "drive/session.h"
#include "engine/ui/button.h"
#include "feedback/windows/wind_manager.h"
#include "foundation/store/data_main_manager.h"
#include "meta/arenas/arena_cc.h"
#include "meta/arenas/arena_one.h"
#include "meta/cards/card_entry.h"
#include "meta/cards/card_tiles.h"
#include "meta/cards/wind_card_one.h"
#include "meta/common/card_upgrade.h"
#include "meta/entry/meta_mm.h"
#include "meta/rewards/act_mm.h"
#include "progress/savers/arena_saver.h"
#include "progress/savers/chest_slot_saver.h"

namespace cog {

bool MenuPlayer::TidyUp() {
    // The search for an opponent is left alone, unless NoInter has opened over it and must be
    // closed.
    if (IsOpen(TypeWindMeta::FindOpponent) && !IsOpen(TypeWindMeta::NoInter))
        return false;
    const bool runsErrands = skill != Skill::idle;
    if (IsAnyPopUpOpen()) {
        // Upgrade gives false when the window shows another card or its button cannot be tapped.
        // The window is then closed, so the bot does not stay in it.
        if (!(runsErrands && IsOpen(TypeWindMeta::Wind_CardOne) && Upgrade()))
            LeavePopUp();
        return false;
    }
    // The order matters: errands wait until the menu is still, and a chest goes before an upgrade.
    // An errand that made a step ends this call.
    if (IsPlayingByItself() || (runsErrands && (OpenChest() || Upgrade())))
        return false;
    if (IsOpen(TypeWindMeta::Menu_Battle))
        return true;
    TapFirstOf(session, {"Tab_Battle"});
    return false;
}

// Turns one page per call: from arena 3 to 5 it takes two calls, and a third starts the battle.
void MenuPlayer::SeekMatch() {
    auto& arenas = Services().Resolve<ArenaSaver>();
    const int wanted = arenas.Get_numberArena_FIRST();
    if (arenas.Get_ArenaSave(wanted).isComplete)
        throw std::runtime_error("every arena is complete, so there is no match left to play");
    const int shown = Services().Resolve<MetaMM>().arenaCC->Get_MArenaCurent().nomerArena;
    TapFirstOf(session, {shown == wanted ? "Battle" : shown < wanted ? "NextArena" : "PreviousArena"});
}

bool MenuPlayer::IsOpen(TypeWindMeta window) const {
    return Services().Resolve<WindMetaMM>().IsOpenWind(window);
}

// FindOpponent is not among these, as TidyUp handles it first.
bool MenuPlayer::IsAnyPopUpOpen() const {
    using enum TypeWindMeta;
    constexpr std::array popUps{Wind_CardOne,   Wind_NewContent, Wind_RankMini,    Wind_Chest,
                                Wind_OpenChest, Wind_Profile,    Wind_SetUserName, NoInter};
    return std::ranges::any_of(popUps, [&](TypeWindMeta window) { return IsOpen(window); });
}

void MenuPlayer::LeavePopUp() {
    // A chest is opened by taps anywhere.
    if (!TapFirstOf(session, {"Continue", "Close"}) && IsOpen(TypeWindMeta::Wind_OpenChest))
        session.Tap(Vector2(session.platform.screenSize) / 2.0f);
}

// An empty list means that the arena pages are not there yet. It needs its own test, since any_of
// gives false for it.
bool MenuPlayer::IsPlayingByItself() const {
    const bool isSettling = Services().Resolve<ActMM>().Object().GetInChildren<SceneState>().IsVisible();
    const auto& pages = Services().Resolve<MetaMM>().arenaCC->list_ArenaOne;
    return isSettling || pages.empty() || std::ranges::any_of(pages, &ArenaOne::isNeedOpen);
}

// From another tab the first call only goes to the battle tab, and a later one taps the slot. True
// means that a chest is waiting, whether or not the tap found its button.
bool MenuPlayer::OpenChest() {
    const auto& slots = Services().Resolve<ChestSlotSaver>().Get_ChestSlotSaveS();
    const auto ready = std::ranges::find_if(
        slots, [](const ChestSlotSave& slot) { return slot.Holds(StatusChest::needOpen); });
    if (ready == slots.end())
        return false;
    const std::string slot = fmt::format("ChestSlot_{}", static_cast<int>(ready->typeChestSlot));
    TapFirstOf(session, {IsOpen(TypeWindMeta::Menu_Battle) ? slot : "Tab_Battle"});
    return true;
}

// Walks from the cards tab to the tile, to its window and to the button, one step per call.
// Outside the window it is true whenever an upgrade is wanted.
bool MenuPlayer::Upgrade() {
    const std::optional<TypeCardMeta> wanted = WantedUpgrade();
    if (!wanted)
        return false;
    if (IsOpen(TypeWindMeta::Wind_CardOne)) {
        const auto& window = session.Game().Scene().GetInChildren<Wind_CardOne>();
        return window.card_v2->typeCardMeta == *wanted &&
               TapIfReachable(session, window.buttonUpgrade->Object());
    }
    if (IsOpen(TypeWindMeta::Menu_Cards))
        ReachForTile(*wanted);
    else
        TapFirstOf(session, {"Tab_Cards"});
    return true;
}

// The pick is the affordable card of the lowest level, not of the lowest price. Among equals the
// first in the list stays.
std::optional<TypeCardMeta> MenuPlayer::WantedUpgrade() const {
    auto& adapter = Services().Resolve<IMetaAdapterMM>();
    const int gems = Services().Resolve<IDataMainManager>().GetInt(DataMainPeremen::META_Gem);
    const CardMetaTable* cheapest = nullptr;
    for (const CardMetaTable& card : adapter.Get_list_CardMetaTable())
        if (card.isOpenCard && card.isCanProkachka &&
            CanAffordUpgrade(card, CardEntry::Of(adapter, card.typeCardMeta).record, gems) &&
            (!cheapest || card.lvlCard < cheapest->lvlCard))
            cheapest = &card;
    return cheapest ? std::optional(cheapest->typeCardMeta) : std::nullopt;
}

// Taps the tile if it is within reach, and otherwise scrolls towards it for a later call to tap.
void MenuPlayer::ReachForTile(TypeCardMeta card) {
    for (const Card_v2* tile : session.Game().Scene().FindAllInChildren<Card_v2>()) {
        if (tile->typeCardMeta != card || !tile->isCanClick)
            continue;
        if (TapIfReachable(session, tile->Object()))
            return;
        const Vector2 centre = Vector2(session.platform.screenSize) / 2.0f;
        // The list is dragged against the offset, by at most a quarter of the screen's height so
        // that the finger stays on it. On a height of 1920 a tile at 1500 is 540 off, so the drag
        // goes from 960 to 480.
        const float offset = session.Flipped(Vector2(tile->Object().Position())).y - centre.y;
        const float reach = centre.y / 2;
        // Slowly, so that the list does not fly on past the tile.
        session.Drag(centre, centre - Vector2(0, std::clamp(offset, -reach, reach)), 0.8);
        return;
    }
}

const Container& MenuPlayer::Services() const {
    return session.Game().Scene().Context();
}

} // namespace cog
