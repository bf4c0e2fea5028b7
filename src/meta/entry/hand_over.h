#pragma once

namespace cog {

class IDataMainManager;

/// What the menu and a match tell each other through the store.
struct HandOver {
    static constexpr int noArena = -1;

    static HandOver Read(const IDataMainManager& store);
    /// Leaves the store unsaved.
    void Write(IDataMainManager& store) const;

    /// Whether a match has been played, to its end or not, that the menu has yet to settle.
    bool NeedsSettling() const { return isPlayStart && numberArena != noArena; }

    /// The menu's note to itself that it is completing this arena and has not paid the bonus yet: a win of a
    /// match that never started, which no match leaves behind.
    static HandOver BonusNote(int numberArena) { return {.numberArena = numberArena, .isWin = true}; }
    bool IsBonusNote() const { return numberArena != noArena && *this == BonusNote(numberArena); }

    bool operator==(const HandOver&) const = default;

    int numberArena = noArena;
    bool isPlayStart = false;
    bool isPlayEnd = false;
    bool isWin = false;
    bool isLoss = false;
};

} // namespace cog
