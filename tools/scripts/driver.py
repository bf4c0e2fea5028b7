"""Talks to `cogfield-drive`, for the scripts that play the game."""

import contextlib
import json
import os
import pathlib
import subprocess

ROOT = pathlib.Path(__file__).resolve().parents[2]
DEFAULT_JOBS = min(4, os.cpu_count() or 1)
CAMPAIGN_OVER = "every arena is complete"
# The driver itself exits with 1 after a refused command, and a sanitizer's report must not pass for that.
SANITIZER_EXIT = {"ASAN_OPTIONS": "exitcode=2", "UBSAN_OPTIONS": "exitcode=2"}


def built_driver(preset):
    return ROOT / "build" / preset / "cogfield-drive"


class Failure(Exception):
    """The game did what it must not."""


class Ended(Failure):
    """The game's process ended while an answer was due."""


class Game:
    """A running game. At the end of its `with` block it is shut down, and must exit in good order."""

    def __init__(self, driver, folder, seed, may_log_errors=False):
        self.seed = seed
        self.may_log_errors = may_log_errors
        self.log = []
        self.is_campaign_over = False
        # With Python's signal settings, a write beyond a file size limit fails instead of ending the game.
        self.process = subprocess.Popen([driver, "--data-dir", folder, "--seed", str(seed)], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.STDOUT, bufsize=0,
                                        restore_signals=False, env=SANITIZER_EXIT | os.environ)
        self.output = open(self.process.stdout.fileno(), errors="replace", closefd=False)

    def __enter__(self):
        return self

    def __exit__(self, kind, *_):
        if kind:
            self.process.kill()
        self.process.stdin.close()
        self.log += self.output
        self.process.stdout.close()
        status = self.process.wait()
        if not kind and status != int(self.is_campaign_over or self.may_log_errors):
            raise Failure(self.describe(f"exit status {status}"))

    def describe(self, what):
        return f"seed {self.seed}: {what}\n{''.join(self.log[-80:])}".rstrip()

    def ask(self, command):
        """The answer to a command, which must succeed unless it finds every arena complete."""
        answer = self._exchange(command)
        if CAMPAIGN_OVER in answer.get("error", ""):
            self.is_campaign_over = True
        elif not answer["ok"]:
            raise Failure(self.describe(f"{command}: {answer['error']}"))
        if answer["errors"] and not self.may_log_errors:
            raise Failure(self.describe(f"{command}: errors were logged"))
        return answer

    def _exchange(self, command):
        with contextlib.suppress(BrokenPipeError):
            self.process.stdin.write(f"{command}\n".encode())
        for line in self.output:
            if line.startswith('{"') and line.endswith("\n"):
                return json.loads(line)
            self.log.append(line)
        raise Ended(self.describe(f"{command}: ended with status {self.process.wait()}"))
