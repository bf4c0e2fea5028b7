"""The casual bot plays from an empty folder until every arena is complete, and memory stays level."""

import pathlib
import re
import statistics
import tempfile

from driver import Failure, Game

SEEDS = 5
MOST_MATCHES = 300
SHORT_MATCHES = 4
EARLY_MATCH, LATE_MATCH = 10, 100
# One reading swings by a few per cent with the windows that the menu has just shown, so its neighbours count too.
NEIGHBOURS = 2
MOST_GROWTH = 0.05


def resident_kib(game):
    status = pathlib.Path(f"/proc/{game.process.pid}/status").read_text()
    return int(re.search(r"VmRSS:\s*(\d+)", status)[1])


def around(memory, match):
    return statistics.median_low(memory[match - 1 - NEIGHBOURS:match + NEIGHBOURS])


def play(driver, seed, most_matches):
    """The memory after each match, and whether every arena is complete."""
    memory = []
    with tempfile.TemporaryDirectory() as folder, Game(driver, folder, seed) as game:
        while len(memory) < most_matches and game.ask("play 1")["ok"]:
            memory.append(resident_kib(game))
        return memory, game.is_campaign_over


def campaign(driver, seed, is_sanitized):
    memory, is_complete = play(driver, seed, MOST_MATCHES)
    if not is_complete:
        raise Failure(f"seed {seed}: arenas are left after {MOST_MATCHES} matches")
    summary = f"seed {seed}: complete after {len(memory)} matches"
    if is_sanitized:
        # They hold freed memory back, so its size says nothing; they look for leaks themselves.
        print(f"{summary}, under the sanitizers")
        return
    late_match = min(LATE_MATCH, len(memory))
    early, late = around(memory, EARLY_MATCH), around(memory, late_match)
    print(f"{summary}; {early} KiB around match {EARLY_MATCH}, {late} KiB around match {late_match}"
          f" ({late / early - 1:+.1%}; those two alone {memory[late_match - 1] / memory[EARLY_MATCH - 1] - 1:+.1%})")
    if late > early * (1 + MOST_GROWTH):
        raise Failure(f"seed {seed}: memory grew by more than {MOST_GROWTH:.0%}")


def run(options, pool):
    if options.short:
        memory, _ = play(options.driver, options.seed, SHORT_MATCHES)
        print(f"{len(memory)} matches")
        return
    seeds = range(options.seed, options.seed + SEEDS)
    games = [pool.submit(campaign, options.sanitized, seeds[0], True)]
    games += [pool.submit(campaign, options.driver, seed, False) for seed in seeds]
    for game in reversed(games):
        game.result()
