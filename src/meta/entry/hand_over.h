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

    // The menu's notes to itself, in the same keys. A note goes into the same save of the store as what it
    // has paid, and stays until what other files were to take has been saved, so that a start that finds one
    // can finish the job once. No note has `isPlayStart`, so none is taken for a match.

    /// A win is paid in the store, and the arena's share and the slot chest are not. Whether the arena's wins
    /// were even before it tells a later start whether the arena's save was made.
    static HandOver WinNote(int numberArena, bool winsWereEven) {
        return {.numberArena = numberArena, .isPlayEnd = true, .isWin = true, .isLoss = !winsWereEven};
    }
    /// This arena is being completed, and its bonus and the win's slot chest are not paid yet.
    static HandOver BonusNote(int numberArena) { return {.numberArena = numberArena, .isWin = true}; }
    /// The win's slot chest is being put in while the slots held a count of chests that was even or not.
    static HandOver ChestNote(int numberArena, bool chestsWereEven) {
        return {.numberArena = numberArena, .isPlayEnd = true, .isLoss = !chestsWereEven};
    }
    /// The chest in this slot, counted from 1, has been paid, and the slot may not have been emptied yet.
    static HandOver OpenedNote(int nomerSlot) { return {.numberArena = nomerSlot, .isLoss = true}; }

    bool IsWinNote() const { return numberArena != noArena && *this == WinNote(numberArena, !isLoss); }
    bool IsBonusNote() const { return numberArena != noArena && *this == BonusNote(numberArena); }
    bool IsChestNote() const { return numberArena != noArena && *this == ChestNote(numberArena, !isLoss); }
    bool IsOpenedNote() const { return numberArena != noArena && *this == OpenedNote(numberArena); }
    /// A win is paid in the store, and some of what it brings is still to be saved elsewhere.
    bool OwesWin() const { return IsWinNote() || IsBonusNote() || IsChestNote(); }

    bool operator==(const HandOver&) const = default;

    int numberArena = noArena;
    bool isPlayStart = false;
    bool isPlayEnd = false;
    bool isWin = false;
    bool isLoss = false;
};

} // namespace cog
