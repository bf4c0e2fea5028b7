"""Tests the built programs from outside, as a player meets them. Run it in the build folder."""

import json
import os
import shutil
import signal
import subprocess
import tempfile
import unittest
from pathlib import Path

BUILD = Path.cwd()
GAME = BUILD / "cogfield"
DRIVE = BUILD / "cogfield-drive"
WIDGETS = BUILD / "tests" / "widget_window"


class ProgramTest(unittest.TestCase):
    """Gives each test a home folder of its own, and no display."""

    def setUp(self):
        self.home = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.env = {"PATH": os.environ["PATH"], "HOME": str(self.home)}

    def run_program(self, *command, script=""):
        return subprocess.run(
            [str(word) for word in command], input=script, env=self.env, cwd=self.home, capture_output=True, text=True
        )

    def start(self, *command, **options):
        process = subprocess.Popen(command, env=self.env, cwd=self.home, stderr=subprocess.PIPE, text=True, **options)
        self.enterContext(process)
        self.addCleanup(process.terminate)
        return process

    def start_display(self):
        server = self.start("Xvfb", "-displayfd", "1", "-screen", "0", "1280x800x24", "-noreset", stdout=subprocess.PIPE)
        self.env["DISPLAY"] = ":" + server.stdout.readline().strip()

    def xdotool(self, *words):
        result = self.run_program("xdotool", *words)
        self.assertEqual(result.returncode, 0, result.stderr)
        return result.stdout.strip()

    def find_window(self):
        return self.xdotool("search", "--sync", "--onlyvisible", "--name", "^Cogfield$")

    def assert_refuses(self, message, *command):
        result = self.run_program(*command)
        self.assertGreater(result.returncode, 0)
        self.assertRegex(result.stderr, rf"\Acogfield(-drive)?: .*{message}.*\n\Z")


class BadInput(ProgramTest):
    def test_command_line(self):
        self.assert_refuses("--loud", GAME, "--loud")
        for size in ("540", "0x960", "540x960x2", "99999x99999"):
            self.assert_refuses("--size", GAME, "--size", size)
        self.assert_refuses("--data-dir", DRIVE)
        self.assertIn("--data-dir", self.run_program(GAME, "--help").stdout)

    def test_no_display(self):
        self.assert_refuses("no display", GAME)

    def test_unwritable_folder(self):
        # Not even the superuser can write to these.
        for folder in ("/proc", "/dev/null/below"):
            self.assert_refuses(folder, GAME, "--data-dir", folder)

    def test_second_start(self):
        first = self.start(DRIVE, "--data-dir", "taken", stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        print("look", file=first.stdin, flush=True)
        self.assertTrue(json.loads(first.stdout.readline())["ok"])
        self.assert_refuses("already running", GAME, "--data-dir", "taken")

    def test_failed_command(self):
        for script, code in (("wait 1", 0), ("dance\nwait 1", 1)):
            self.assertEqual(self.run_program(DRIVE, "--data-dir", "data", script=script).returncode, code)


class RealWindow(ProgramTest):
    def setUp(self):
        super().setUp()
        self.start_display()
        self.program = self.start(WIDGETS, "--size", "360x640")
        self.expect("started")
        self.window = self.find_window()

    def expect(self, event):
        for line in self.program.stderr:
            if line == f"info: {event}\n":
                return
        self.fail(f"the program ended before it {event}")

    def point(self, x, y, *then):
        self.xdotool("mousemove", "--window", self.window, x, y, *then)

    def test_click_drag_and_text(self):
        self.xdotool("windowfocus", "--sync", self.window)
        self.point(180, 100, "click", 1)
        self.expect("clicked")

        self.point(100, 200, "mousedown", 1)
        self.point(240, 210, "mouseup", 1)
        self.expect("slid to 0.8")

        self.point(180, 300, "click", 1)
        self.expect("awaits text")
        self.xdotool("type", "Ada 42")
        self.xdotool("key", "BackSpace", "Return")
        self.expect("entered Ada 4")

    def test_resized_window_scales_the_screen_between_bars(self):
        self.xdotool("windowsize", "--sync", self.window, 580, 320)
        self.point(200 + 140 // 2, 200 // 2, "click", 1)
        self.expect("slid to 0.3")

    def test_interrupt_shuts_down_cleanly(self):
        self.program.send_signal(signal.SIGINT)
        self.expect("ended")
        self.assertEqual(self.program.wait(), 0)


class Installed(ProgramTest):
    def setUp(self):
        super().setUp()
        result = self.run_program(shutil.which("cmake"), "--install", BUILD, "--prefix", self.home / "staged")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.prefix = (self.home / "staged").rename(self.home / "moved")
        self.game = self.prefix / "bin" / "cogfield"

    def test_runs_from_anywhere(self):
        for pattern in ("applications/cogfield.desktop", "icons/*/*/apps/cogfield.*", "doc/cogfield/licences/*"):
            self.assertTrue(list((self.prefix / "share").glob(pattern)), pattern)
        self.start_display()
        game = self.start(self.game)
        self.assertIn("414x736", self.xdotool("getwindowgeometry", self.find_window()))
        game.terminate()
        log = game.communicate()[1]
        self.assertEqual(game.returncode, 0, log)
        self.assertNotIn("error", log)
        self.assertTrue((self.home / ".local/share/cogfield").is_dir())

    def test_any_missing_asset_is_named(self):
        for asset in [path for path in (self.prefix / "share" / "cogfield").rglob("*") if path.is_file()]:
            aside = asset.rename(self.home / "aside")
            self.assert_refuses(asset.name, self.game)
            aside.rename(asset)


if __name__ == "__main__":
    unittest.main()
