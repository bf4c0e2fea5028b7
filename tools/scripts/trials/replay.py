"""The same seed and script give the same game, in either build; another seed gives another."""

import tempfile

from driver import Failure, Game

LONG = ["play 8", "monkey 900", "play 4 expert", "monkey 900", "play 1 idle"]
SHORT = ["play 1", "monkey 120", "play 1 expert"]


def hashes(driver, seed, script):
    with tempfile.TemporaryDirectory() as folder, Game(driver, folder, seed) as game:
        return [game.ask(command)["hash"] for command in script]


def run(options, pool):
    script = SHORT if options.short else LONG
    games = [(options.driver, options.seed), (options.driver, options.seed), (options.sanitized, options.seed),
             (options.driver, options.seed + 1)]
    first, *repeats, other = pool.map(lambda game: hashes(*game, script), games)
    for command, digest in zip(script, first):
        print(f"{command:<16}{digest}")
    if any(repeat != first for repeat in repeats):
        raise Failure(f"the same seed gave other hashes: {repeats}")
    if other[-1] == first[-1]:
        raise Failure("another seed gave the same hash")
