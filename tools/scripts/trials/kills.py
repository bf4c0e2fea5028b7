"""The game is killed at random moments, again and again on the same save, and must lose and repeat nothing."""

import collections
import pathlib
import random
import signal
import tempfile
import threading
import time

from driver import Ended, Game
from trials.progress import Progress

Plan = collections.namedtuple("Plan", "saves kills_each")
LONG = Plan(saves=8, kills_each=125)
SHORT = Plan(saves=2, kills_each=8)


def seconds_for_two_matches(driver):
    with tempfile.TemporaryDirectory() as folder, Game(driver, folder, 1) as game:
        began = time.monotonic()
        game.ask("play 2")
        return time.monotonic() - began


def kill(game, delay, draft, patience):
    """Kills after `delay`; given a `draft`, only once that file appears, which is in the middle of a save."""
    time.sleep(delay)
    deadline = time.monotonic() + patience
    while draft and not draft.exists() and time.monotonic() < deadline:
        time.sleep(0.0001)
    game.process.kill()


class Save:
    """One data folder through its many lives."""

    def __init__(self, driver, folder):
        self.driver = driver
        self.folder = pathlib.Path(folder)
        self.progress = None
        self.matches_begun = 0

    def check(self, game):
        progress = Progress(game)
        if self.progress:
            progress.require_follows(self.progress, self.matches_begun)
        self.progress, self.matches_begun = progress, 0

    def play(self, game, matches):
        # Until the tutorial is won, every start begins it unasked.
        self.matches_begun += max(matches, self.progress.level == 1)
        game.ask(f"play {matches}")
        self.check(game)

    def drafts(self):
        return sorted(self.folder.glob("*_new.bin"))

    def live_until_killed(self, seed, span):
        """Half of the kills wait for one of the files to be saved, a moment too brief for chance to find."""
        chance = random.Random(seed)
        saved = sorted(self.folder.glob("*_old.bin"))
        draft = None
        if saved and chance.random() < 0.5:
            old_copy = chance.choice(saved)
            draft = old_copy.with_name(old_copy.name.replace("_old", "_new"))
        try:
            with Game(self.driver, self.folder, seed) as game:
                # Early moments are the likelier, so that the start and the settling of a match get their share.
                delay = span * chance.random() ** 2
                threading.Thread(target=kill, args=(game, delay, draft, span / 2)).start()
                self.check(game)
                self.play(game, 0)
                while True:
                    self.play(game, 1)
        except Ended:
            if game.process.returncode != -signal.SIGKILL:
                raise

    def play_on(self, seed):
        with Game(self.driver, self.folder, seed) as game:
            self.check(game)
            self.play(game, 0)
            self.play(game, 1)


def torment(driver, first_seed, kills, span):
    """Gives how many of the kills left a save half done."""
    torn = 0
    with tempfile.TemporaryDirectory() as folder:
        save = Save(driver, folder)
        for seed in range(first_seed, first_seed + kills):
            drafts = {(draft, draft.stat().st_mtime_ns) for draft in save.drafts()}
            save.live_until_killed(seed, span)
            torn += any((draft, draft.stat().st_mtime_ns) not in drafts for draft in save.drafts())
        save.play_on(first_seed)
    print(f"{kills} kills: level {save.progress.level}, {save.progress.wins} won, {save.progress.losses} lost")
    return torn


def run(options, pool):
    plan = SHORT if options.short else LONG
    span = seconds_for_two_matches(options.driver)
    seeds = [options.seed + index * plan.kills_each for index in range(plan.saves)]
    torn = sum(pool.map(lambda seed: torment(options.driver, seed, plan.kills_each, span), seeds))
    print(f"{plan.saves * plan.kills_each} kills, {torn} of them in the middle of a save")
