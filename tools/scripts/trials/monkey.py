"""The monkey is let loose on saves from all along a campaign, and the bot must be able to play on after it."""

import collections
import pathlib
import shutil
import tempfile

from driver import Failure, Game

# The games, the bouts in each, and the matches that lie between the saves that they start from.
Plan = collections.namedtuple("Plan", "games bouts matches_apart")
LONG = Plan(games=20, bouts=3, matches_apart=5)
SHORT = Plan(games=2, bouts=1, matches_apart=3)
BOUT_SECONDS = 600

# The long form has not done its work unless the monkey has made moves in all of these. A won chest is ready as
# soon as it lands, so Wind_Chest opens only from a press during the flight; the monkey makes a point of that.
PLACES = """loading Hod_Loading Hod_Build Hod_Battle Hod_Win Hod_Lost WinArena2 LossArena2 Menu_Battle Menu_Cards
    Menu_Rank Wind_CardOne Wind_NewContent Wind_RankMini Wind_Chest Wind_OpenChest Wind_Profile Wind_SetUserName
    FindOpponent NoInter""".split() + ["scene 0", "scene 1", "scene 2"]


def let_loose(driver, folder, seed, bouts):
    visits = collections.Counter()
    with Game(driver, folder, seed) as game:
        for _ in range(bouts):
            visits.update(game.ask(f"monkey {BOUT_SECONDS}")["visits"])
            game.ask("play 0")
        game.ask("play 1")
    print(f"seed {seed}: done")
    return visits


def run(options, pool):
    plan = SHORT if options.short else LONG
    games = []
    with tempfile.TemporaryDirectory() as scratch:
        campaign = pathlib.Path(scratch, "campaign")
        campaign.mkdir()
        for seed in range(options.seed, options.seed + plan.games):
            if games:
                with Game(options.driver, campaign, seed) as game:
                    game.ask(f"play {plan.matches_apart} expert")
            save = shutil.copytree(campaign, pathlib.Path(scratch, str(seed)))
            games.append(pool.submit(let_loose, options.sanitized, save, seed, plan.bouts))
        failures = [str(game.exception()) for game in games if game.exception()]
    if failures:
        raise Failure("\n".join(failures))

    visits = sum((game.result() for game in games), collections.Counter())
    print(f"{plan.games * plan.bouts * BOUT_SECONDS / 3600:.1f} game hours; moves by place:")
    for place, count in sorted(visits.items()):
        print(f"  {place:<28}{count:>8}")
    missed = [place for place in PLACES if not visits[place]]
    if missed and not options.short:
        raise Failure(f"the monkey never came to {', '.join(missed)}")
