#pragma once

#include "drive/bots/match_player.h"
#include "drive/bots/menu_player.h"
#include "drive/look.h"
#include "engine/core/random.h"

#include <map>
#include <string>

namespace cog {

/// Touches and types at random, whatever is on the screen, and switches the network and moves the clock.
/// Chance alone wins no match, so in most of them an expert takes turns with it; and chance seldom finds the
/// way out of the menu, so after a while it is led to a match.
class Monkey {
public:
    Monkey(Session& session, std::uint64_t seed);

    /// Throws as soon as a currency is negative. Leaves the network on, and the finger where it happens to
    /// be.
    void Play(double seconds);

    /// How many of its moves began in each scene, phase, window and arena, and under the loading cover.
    std::map<std::string, int> visits;

private:
    /// False when it is the monkey's own turn.
    bool TakeHelp(const Look& look);
    void NoteVisit(const Look& look);
    void MakeMove(const Look& look);
    void DragSomething(const Look& look);
    void TypeSomething();
    void RequireNoDebts() const;

    /// Mostly something that answers to a touch.
    Vector2 Target(const Look& look);
    /// The slot of a chest that is not ready yet, if it is within reach. A new chest is ready once it has
    /// flown into its slot, so this is seldom found by chance.
    const Look::Button* WaitingChest(const Look& look) const;
    /// Also a little beyond the screen's edges.
    Vector2 Anywhere();
    bool OneIn(std::uint32_t count) { return random.Below(count) == 0; }
    const auto& AnyOf(const auto& list) { return list[random.Below(std::size(list))]; }

    Session& session;
    Random random;
    MatchPlayer expert;
    MenuPlayer guide;
    bool isHelped = true;
    /// The real time from which the guide leads it out of the menu.
    double menuEnds;
};

} // namespace cog
