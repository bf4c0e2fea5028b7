"""The disk fills up under a running game. A limit on file sizes plays the disk, since that needs no privileges."""

import resource
import tempfile

from driver import Game
from trials.progress import Progress

# The bytes that still fit into a file: none, or the start of a save.
ROOMS = [0, 40]
COMPLAINT = "Progress was not saved"


def leave_room(game, size=None):
    """Without a size, as much as there was to begin with."""
    usual, most = resource.getrlimit(resource.RLIMIT_FSIZE)
    resource.prlimit(game.process.pid, resource.RLIMIT_FSIZE, (usual if size is None else size, most))


def play_on_full_disk(game, room, matches):
    """Gives the progress as it was when the disk filled up."""
    before = Progress(game)
    leave_room(game, room)
    game.ask(f"play {matches}")
    after = Progress(game)
    after.require(after.matches() == before.matches() + matches, "the game did not go on")
    after.require(any(COMPLAINT in line for line in game.log), "the failure was not logged")
    return before


def trial(driver, seed, room, matches):
    with tempfile.TemporaryDirectory() as folder:
        with Game(driver, folder, seed, may_log_errors=True) as game:
            game.ask(f"play {matches}")
            saved = play_on_full_disk(game, room, matches)

        with Game(driver, folder, seed, may_log_errors=True) as game:
            found = Progress(game)
            found.require(found.rising() == saved.rising() and not game.log, "the last good save was not read back")
            play_on_full_disk(game, room, matches)
            leave_room(game)
            game.ask("play 1")
            saved = Progress(game)

        with Game(driver, folder, seed) as game:
            found = Progress(game)
            found.require(found.matches() == saved.matches(), "saving did not resume")
            found.require(found.rising() == saved.rising(), "what the full disk kept out was lost")
            game.ask("play 1")
        print(f"room for {room} bytes: played on, kept the last save, and saved again once there was room")


def run(options, pool):
    matches = 1 if options.short else 10
    list(pool.map(lambda room: trial(options.driver, options.seed, room, matches), ROOMS))
