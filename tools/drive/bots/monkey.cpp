/*
 * Plays by chance. Each turn of Play takes a fresh Look and lets TakeHelp hand the turn to the
 * expert or the guide; otherwise it counts the visit and makes one random move. The currencies are
 * then checked, and up to seven frames pass. The monkey's own chance comes from one seeded
 * generator, so adding, dropping or reordering draws changes what a seed plays. isHelped and
 * menuEnds carry over between turns and are set anew under the loading cover.
 */
#include "drive/bots/monkey.h"

#include "drive/session.h"
#include "drive/tutorial_moves.h"
#include "engine/core/enum_names.h"
#include "foundation/store/data_main_manager.h"
#include "progress/adapter/meta_adapter_mm.h"
#include "progress/kinds/scene_index.h"
#include "progress/savers/arena_saver.h"
#include "progress/savers/chest_slot_saver.h"
#include "progress/savers/res_saver.h"

namespace cog {
namespace {

// MakeMove draws from the list below, where a move's share is its number of entries: tap has 6 of
// 20 and so comes up 30% of the time, clock has 1 and comes up 5%.
enum class Move { tap, doubleTap, drag, press, slide, release, type, pause, network, clock };

/// Each as often as it should come up.
constexpr Move moves[] = {Move::tap,  Move::tap,   Move::tap,       Move::tap,       Move::tap,
                          Move::tap,  Move::drag,  Move::doubleTap, Move::doubleTap, Move::drag,
                          Move::drag, Move::drag,  Move::press,     Move::slide,     Move::release,
                          Move::type, Move::pause, Move::pause,     Move::network,   Move::clock};

/// Keys, markup, format fields, other scripts, broken UTF-8, and more than any field holds.
constexpr std::string_view texts[] = {
    "a",     "Ann",  " ",           "\b",           "\b\b\b\b\b\b\b\b\b\b\b\b",
    "\n",    "\t",   "<b>",         "<color=#f00>", "</size>",
    "{0}%s", "\"\\", "Ёж, 歯車 🙂", "\xFF\xC3",     "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};

// Counted in real time from the last turn that saw the loading cover, or from construction.
constexpr double menuSeconds = 90;
constexpr float longestPause = 1.5f;
constexpr float longestDrag = 0.6f;
constexpr float longestClockJump = 600;

} // namespace

// The guide is idle, so opening chests and buying upgrades are left to chance.
Monkey::Monkey(Session& session, std::uint64_t seed)
    : session(session),
      random(seed),
      expert(session, Skill::expert),
      guide(session, Skill::idle),
      menuEnds(Time::RealNow() + menuSeconds) {}

// The end is a frame number that is tested only between turns, so a long gesture or pause can run
// past it.
void Monkey::Play(double seconds) {
    const std::int64_t end = Time::Frame() + Session::FramesIn(seconds);
    while (Time::Frame() < end) {
        const Look look = LookAt(session);
        if (!TakeHelp(look)) {
            NoteVisit(look);
            MakeMove(look);
        }
        RequireNoDebts();
        session.RunFrames(random.Below(8));
    }
    // A network move may have left it off, and that would last into whatever the session runs
    // next.
    session.platform.reachability = NetworkReachability::LocalNetwork;
}

bool Monkey::TakeHelp(const Look& look) {
    if (look.loading) {
        // Drawn again on each turn under the cover, so the last draw before a match decides
        // whether the expert joins in: 3 times in 4 it does.
        isHelped = !OneIn(4);
        menuEnds = Time::RealNow() + menuSeconds;
        return false;
    }
    const auto& arenas = session.Game().Root().Context().Resolve<ArenaSaver>().Get_ArenaSaveS();
    // SeekMatch throws when every arena is complete, so the guide must not be called then.
    const bool isLed = look.scene == scene_index::menu && Time::RealNow() > menuEnds &&
                       !std::ranges::all_of(arenas, &ArenaSave::isComplete);
    // When led, the monkey keeps 1 turn in 8; in a helped battle, 1 in 2; anywhere else, all of
    // them.
    if (isLed ? OneIn(8) : !look.battle || !isHelped || OneIn(2))
        return false;

    // A press or slide may have left the finger down. Lifting it can itself set something off and
    // start a load, so the cover is looked for again before a helper acts.
    session.Release();
    if (IsLoading(session))
        return true;
    if (look.battle)
        expert.Act();
    else if (guide.TidyUp())
        guide.SeekMatch();
    return true;
}

// Play calls this only for the monkey's own turns, so the helpers' turns are not counted. The
// arena has two digits to keep the map's order numeric: "arena 02" comes before "arena 10".
void Monkey::NoteVisit(const Look& look) {
    ++visits[fmt::format("scene {}", look.scene)];
    if (look.loading)
        ++visits["loading"];
    for (const std::string& window : look.windows)
        ++visits[window];
    if (look.battle && !look.battle->phase.empty()) {
        const auto& store = session.Game().Root().Context().Resolve<IDataMainManager>();
        ++visits[look.battle->phase];
        ++visits[fmt::format("arena {:02}", store.GetInt(DataMainPeremen::COMBAT_numberArena))];
    }
}

void Monkey::MakeMove(const Look& look) {
    // Drawn before the kind of move, and even for moves that do not use it.
    const Vector2 target = Target(look);
    switch (AnyOf(moves)) {
    case Move::doubleTap:
        session.Tap(target);
        // Zero to five frames lie between the taps, and the second goes to the same point even if
        // what was there has moved.
        session.RunFrames(random.Below(6));
        return session.Tap(target);
    case Move::tap: return session.Tap(target);
    case Move::drag: return DragSomething(look);
    case Move::press: return session.Press(target);
    case Move::slide: return session.Move(target);
    case Move::release: return session.Release();
    case Move::type: return TypeSomething();
    case Move::pause: return session.Wait(random.Range(0, longestPause));
    case Move::network:
        session.platform.reachability =
            OneIn(3) ? NetworkReachability::NotReachable : NetworkReachability::LocalNetwork;
        return;
    case Move::clock: return session.platform.AdvanceUtc(random.Range(0, longestClockJump));
    }
}

void Monkey::DragSomething(const Look& look) {
    Stroke stroke{Target(look), Target(look)};
    if (const auto& battle = look.battle; battle && !battle->cards.empty() && OneIn(2)) {
        const Vector2 card = AnyOf(battle->cards).at;
        stroke = CardStroke(session, card, stroke.to);
    }
    session.Drag(stroke.from, stroke.to, random.Range(0, longestDrag));
}

// Types at least one text and stops after each with a chance of 1 in 3, which makes three on
// average.
void Monkey::TypeSomething() {
    do
        session.Type(AnyOf(texts));
    while (!OneIn(3));
}

// Zero is allowed; the first negative amount throws with its name and value.
void Monkey::RequireNoDebts() const {
    const auto require = [](std::string_view currency, int amount) {
        if (amount < 0)
            throw std::runtime_error(fmt::format("{} has fallen to {}", currency, amount));
    };
    using enum DataMainPeremen;
    const Container& services = session.Game().Root().Context();
    for (const DataMainPeremen key : {META_Gem, META_Hamer, META_Key, COMBAT_CupMy})
        require(DataMain::Find(key)->name, services.Resolve<IDataMainManager>().GetInt(key));
    for (const ResSave& resource : services.Resolve<ResSaver>().Get_list_Save())
        require(EnumName(resource.typeRes), resource.countRes);
    for (const CardMetaSave& card : services.Resolve<IMetaAdapterMM>().Get_list_CardMetaSave())
        require(EnumName(card.typeCardMeta), card.upgradePoints);
}

// With no chest waiting, a battle turn aims anywhere 25% of the time, at a button about 19%, at
// the dial 11%, at an enemy cell 9% and at an own cell 36%.
Vector2 Monkey::Target(const Look& look) {
    if (const Look::Button* chest = WaitingChest(look); chest && OneIn(2))
        return chest->rect.Centre();
    if (OneIn(4))
        return Anywhere();
    if (const auto& battle = look.battle; battle && !battle->cells.empty() && !OneIn(4))
        return OneIn(5) ? battle->dial : AnyOf(OneIn(5) ? battle->enemyCells : battle->cells).at;
    return look.buttons.empty() ? Anywhere() : AnyOf(look.buttons).rect.Centre();
}

// The result points into look.buttons, so it is valid no longer than the Look. A slot whose button
// is out of reach is passed over for the next one.
const Look::Button* Monkey::WaitingChest(const Look& look) const {
    if (look.scene != scene_index::menu || look.HasWindow("Wind_Chest"))
        return nullptr;
    const auto& slots = session.Game().Root().Context().Resolve<ChestSlotSaver>().Get_ChestSlotSaveS();
    bool isWaiting = false;
    for (const ChestSlotSave& slot : slots) {
        if (!slot.Holds(StatusChest::closed) && !slot.Holds(StatusChest::processOpen))
            continue;
        isWaiting = true;
        if (const Look::Button* button =
                look.FindButton(fmt::format("ChestSlot_{}", static_cast<int>(slot.typeChestSlot))))
            return button;
    }
    // Most often the profile is in front, which the monkey opens while the menu shows what a win brought.
    return isWaiting ? look.FindButton("Close") : nullptr;
}

// On a screen 1000 wide, x runs from -50 to 1050.
Vector2 Monkey::Anywhere() {
    return Vector2{random.Range(-0.05f, 1.05f), random.Range(-0.05f, 1.05f)} *
           Vector2(session.platform.screenSize);
}

} // namespace cog
