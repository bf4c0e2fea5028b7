"""The casual bot plays from an empty folder until every arena is complete, and memory stays level."""

import statistics
import tempfile

from driver import Failure, Game

SEEDS = 5
MOST_MATCHES = 300
SHORT_MATCHES = 4
EARLY_MATCH, LATE_MATCH = 10, 100
# Medians of five matches in a row are shown too, beside the single readings that are judged.
NEIGHBOURS = 2
MOST_GROWTH = 0.05


def around(readings, match):
    return statistics.median_low(readings[match - 1 - NEIGHBOURS:match + NEIGHBOURS])


def play(driver, seed, most_matches, is_sanitized=False):
    """What `memory` tells after each match, and whether every arena is complete."""
    memory = []
    with tempfile.TemporaryDirectory() as folder, Game(driver, folder, seed) as game:
        while len(memory) < most_matches and game.ask("play 1")["ok"]:
            # The sanitizers keep their own heap, which the allocator's figures do not see.
            memory.append(None if is_sanitized else game.ask("memory"))
        return memory, game.is_campaign_over


def growth(readings, early, late):
    return f"{readings[early - 1]} to {readings[late - 1]} KiB ({readings[late - 1] / readings[early - 1] - 1:+.1%})"


def campaign(driver, seed, is_sanitized):
    memory, is_complete = play(driver, seed, MOST_MATCHES, is_sanitized)
    if not is_complete:
        raise Failure(f"seed {seed}: arenas are left after {MOST_MATCHES} matches")
    summary = f"seed {seed}: complete after {len(memory)} matches"
    if is_sanitized:
        # They hold freed memory back, so its size says nothing; they look for leaks themselves.
        print(f"{summary}, under the sanitizers")
        return
    late_match = min(LATE_MATCH, len(memory))
    resident = [reading["resident_kib"] for reading in memory]
    # A reading also holds what the allocator keeps of the windows that the menu has just closed: a few hundred
    # KiB that the next scene load gives back. So the figure once that is given back is the one judged.
    trimmed = [reading["trimmed_kib"] for reading in memory]
    in_use = [reading["heap_kib"]["in_use"] for reading in memory]
    early, late = around(resident, EARLY_MATCH), around(resident, late_match)
    print(f"{summary}; resident after matches {EARLY_MATCH} and {late_match}: {growth(trimmed, EARLY_MATCH, late_match)}"
          f" once freed memory is given back, {growth(resident, EARLY_MATCH, late_match)} as found,"
          f" {early} to {late} KiB ({late / early - 1:+.1%}) as medians of {2 * NEIGHBOURS + 1};"
          f" heap in use {growth(in_use, EARLY_MATCH, late_match)}")
    if trimmed[late_match - 1] > trimmed[EARLY_MATCH - 1] * (1 + MOST_GROWTH):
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
