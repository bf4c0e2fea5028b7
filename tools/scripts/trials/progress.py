"""What a player has achieved, and the rules by which it may change."""

from driver import Failure

RISING_KEYS = ["nLevel", "META_Experience", "META_CupOnlyPlus", "COMBAT_STAT_countWin", "COMBAT_STAT_countLost"]
RISING_FIELDS = ["isOpen", "isComplete", "countWin", "isOpenCard", "isOpenCell", "lvlCell", "isOpenRes", "isOpenMenu"]
MOST_EXPERIENCE = {"win": 20, "loss": 10}


class Progress:
    """The stored values and the saved records of a game, as they are now."""

    def __init__(self, game):
        self.game = game
        self.store = game.ask("store")["store"]
        self.records = game.ask("records")["records"]
        self.level = self.store["nLevel"]
        self.wins = self.store["COMBAT_STAT_countWin"]
        self.losses = self.store["COMBAT_STAT_countLost"]

    def rising(self):
        """By name, all that may never fall."""
        values = {key: self.store[key] for key in RISING_KEYS}
        for kind, records in self.records.items():
            for index, record in enumerate(records):
                values |= {f"{kind}[{index}].{field}": record[field] for field in RISING_FIELDS if field in record}
        return values

    def matches(self):
        """Those that the menu has settled, and the one that it has yet to."""
        is_unsettled = self.store["COMBAT_isPlayStart"] and self.store["COMBAT_numberArena"] != -1
        return self.wins + self.losses + is_unsettled

    def win_in_flight(self):
        """Whether the menu's note of a win that it is paying is in the store: its arena may not have it yet."""
        store = self.store
        is_note = not store["COMBAT_isPlayStart"] and store["COMBAT_numberArena"] != -1
        return is_note and (store["COMBAT_isPlayEnd"] or store["COMBAT_isHaveReward_win"])

    def require(self, holds, otherwise):
        if not holds:
            raise Failure(self.game.describe(otherwise))

    def require_follows(self, earlier, matches_begun):
        """Nothing has run backwards since `earlier`, and no more was paid than the matches begun since can bring."""
        now = self.rising()
        for name, before in earlier.rising().items():
            self.require(now[name] >= before, f"{name} ran backwards, from {before} to {now[name]}")
        added = self.matches() - earlier.matches()
        self.require(added <= matches_begun, f"{added} matches count where {matches_begun} were begun")
        self.require(self.wins < self.level, f"{self.wins} wins are paid at level {self.level}")
        arena_wins = sum(arena["countWin"] for arena in self.records["arenas"])
        # Every win is in an open arena, so each settled win is counted by its arena, with its cups.
        least = self.wins - self.win_in_flight()
        self.require(least <= arena_wins <= self.wins, f"the arenas count {arena_wins} wins of {self.wins}")
        earned = MOST_EXPERIENCE["win"] * self.wins + MOST_EXPERIENCE["loss"] * self.losses
        self.require(self.store["META_Experience"] <= earned, f"more experience was paid than the {earned} earned")
