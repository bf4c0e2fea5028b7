#!/usr/bin/env python3
"""Has the driver's bots play whole campaigns, and prints the game's balance beside its targets.

Build `cogfield-drive` with the release preset first. Exits with 1 when a target is missed.

Two targets cannot hold without exception, because the opponent plays by chance: now and then it trains nobody
in its first minute, or sends one archer against ten. Those rows read "near" while the exceptions stay rare.
"""

import argparse
import collections
import concurrent.futures
import json
import statistics
import sys
import tempfile

from driver import DEFAULT_JOBS, ROOT, Failure, Game, built_driver

TABLES = ROOT / "assets" / "tables"

MOST_MATCHES = 200
IDLE_MATCHES = 10
RARE = 0.05
CAMPS = ["Unit_Sword", "Unit_Archer", "Unit_Shield"]
TOWERS = {"": "Tower_1", "_Steel": "Tower_Steel", "_Mag": "Tower_Mag"}
UNITS_PER_CAMP = 3
MIXED_ARMY = {"Unit_Sword": 2, "Unit_Archer": 2, "Unit_Shield": 2, "Tower_1": 1}


def drive(driver, seed, commands):
    """Runs the commands on a fresh save, and gives their answers."""
    with tempfile.TemporaryDirectory() as folder, Game(driver, folder, seed) as game:
        return [game.ask(command) for command in commands]


class Campaign:
    """One bot's way from the tutorial to the last arena, or as far as it is let play."""

    def __init__(self, driver, seed, bot):
        count = 1 + IDLE_MATCHES if bot == "idle" else MOST_MATCHES
        played, stored = drive(driver, seed, [f"play {count} {bot}", "store"])
        self.matches = played["matches"]
        self.tutorial, *self.later = self.matches
        self.is_complete = not played["ok"]
        self.gems = stored["store"]["META_Gem"]


def cards():
    return {card["typeCard"]: card for card in json.loads((TABLES / "cards.json").read_text())}


def duels(driver, seed):
    """Whether the mixed army beats as much of one camp kind as its price buys, by that kind's unit."""
    price = {kind: card.get("price_wood", 0) + card.get("price_food", 0) for kind, card in cards().items()}
    budget = sum(price[kind] * camps for kind, camps in MIXED_ARMY.items())
    commands = {}
    for tier, tower in TOWERS.items():
        mixed = [tower if kind == "Tower_1" else kind + tier
                 for kind, camps in MIXED_ARMY.items() for _ in range(camps * UNITS_PER_CAMP)]
        for kind in CAMPS:
            single = [kind + tier] * round(UNITS_PER_CAMP * budget / price[kind])
            commands[kind + tier] = f"duel {','.join(mixed)} {','.join(single)}"
    return dict(zip(commands, drive(driver, seed, ["wait 6", *commands.values()])[1:]))


class Report:
    """Prints figures, and remembers whether all of them met their targets."""

    def __init__(self):
        self.is_met = True

    def row(self, what, figure, target="", is_met=True):
        self.is_met &= is_met
        self.line("" if not target else "ok" if is_met else "MISS", what, figure, target)

    def exceptions(self, what, count, total):
        if 0 < count <= RARE * total:
            self.line("near", what, f"{count} of {total}", "none")
        else:
            self.row(what, f"{count} of {total}", "none", count == 0)

    @staticmethod
    def line(verdict, what, figure, target):
        print(f"{verdict:<5}{what:<44}{figure:<36}{target}".rstrip())

    def within(self, what, values, least, most):
        self.row(what, " ".join(f"{value:.0f}" for value in values), f"{least} to {most}",
                 all(least <= value <= most for value in values))


def wins(matches):
    return sum(match["won"] for match in matches)


def win_percent(matches):
    return 100 * wins(matches) / len(matches)


def report_tutorial(report, runs):
    tutorials = [campaign.tutorial for campaigns in runs.values() for campaign in campaigns]
    report.row("tutorial: won", f"{wins(tutorials)} of {len(tutorials)}", "all", wins(tutorials) == len(tutorials))
    report.within("tutorial: seconds to the fight (casual)",
                  [campaign.tutorial["seconds_to_fight"] for campaign in runs["casual"]], 45, 75)


def report_idle(report, campaigns):
    matches = [match for campaign in campaigns for match in campaign.later]
    unarmed = sum(match["fights"][0]["soldiers"][1] == 0 for match in matches)
    report.row("idle: won", f"{wins(matches)} of {len(matches)}", "none", wins(matches) == 0)
    report.exceptions("idle: meets no army in the first fight", unarmed, len(matches))


def report_casual(report, campaigns):
    report.within("casual: % won", [win_percent(campaign.matches) for campaign in campaigns], 65, 90)
    report.within("casual: matches to complete every arena", [len(campaign.matches) for campaign in campaigns], 80, 160)
    report.row("casual: gems left at the end", " ".join(str(campaign.gems) for campaign in campaigns))
    minutes = statistics.median(match["seconds"] for campaign in campaigns for match in campaign.later) / 60
    report.row("casual: minutes a match, median", f"{minutes:.1f}")


def report_expert(report, campaigns):
    report.within("expert: won of the first 10", [wins(campaign.matches[:10]) for campaign in campaigns], 9, 10)
    lost = [len(campaign.matches[10:]) - wins(campaign.matches[10:]) for campaign in campaigns]
    report.row("expert: lost later", " ".join(map(str, lost)), "some", all(lost))
    played = collections.Counter()
    for campaign in campaigns:
        for match in campaign.matches:
            played.update(match["cards"])
    kinds = sorted(cards(), key=lambda kind: -played[kind])
    report.row("expert: kinds of card played", f"{len(played)} of {len(kinds)}", "all", len(played) == len(kinds))
    for kind in kinds:
        report.row(f"  {kind}", f"{played[kind]:>6} {played[kind] / played.total():6.1%}")


def report_fights(report, runs):
    """Where a side has no soldiers there is no fight to time."""
    seconds = sorted(fight["seconds"] for campaigns in runs.values() for campaign in campaigns
                     for match in campaign.matches for fight in match["fights"] if all(fight["soldiers"]))
    too_long = sum(length > 30 for length in seconds)
    report.row("fights: shortest, median, longest", f"{seconds[0]} {statistics.median(seconds):.1f} {seconds[-1]} s")
    report.exceptions("fights: under 5 s", sum(length < 5 for length in seconds), len(seconds))
    report.row("fights: over 30 s", f"{too_long} of {len(seconds)}", "none", too_long == 0)


def report_duels(report, results):
    for unit in results[0]:
        fights = [result[unit] for result in results]
        lead = statistics.mean(fight["health_left"] * (1 if fight["won"] else -1) for fight in fights)
        report.row(f"mixed army beats {unit}", f"{wins(fights)} of {len(fights)}, by {lead:.0%} of its health", "all",
                   wins(fights) == len(fights))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--driver", default=built_driver("release"))
    parser.add_argument("--seeds", type=int, default=5, help="how many, counting from 1")
    parser.add_argument("--jobs", type=int, default=DEFAULT_JOBS, help="games at a time")
    options = parser.parse_args()

    seeds = range(1, options.seeds + 1)
    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        playing = {bot: [pool.submit(Campaign, options.driver, seed, bot) for seed in seeds]
                   for bot in ("casual", "expert", "idle")}
        fought = list(pool.map(lambda seed: duels(options.driver, seed), seeds))
    runs = {bot: [future.result() for future in futures] for bot, futures in playing.items()}

    report = Report()
    report_tutorial(report, runs)
    report_idle(report, runs["idle"])
    report_casual(report, runs["casual"])
    report_expert(report, runs["expert"])
    report_fights(report, runs)
    report_duels(report, fought)
    return 0 if report.is_met else 1


if __name__ == "__main__":
    try:
        sys.exit(main())
    except Failure as failure:
        sys.exit(str(failure))
