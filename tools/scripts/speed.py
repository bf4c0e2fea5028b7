#!/usr/bin/env python3
"""Measures the optimised game and prints every figure beside its target. See docs/speed.md."""

import argparse
import contextlib
import json
import os
import pathlib
import shutil
import statistics
import subprocess
import tempfile
import time

from driver import ROOT, Game, built_driver

BUILD = ROOT / "build" / "release"
BENCH = BUILD / "cogfield-bench"
FLOOR = BUILD / "cogfield-floor"
PROBE = BUILD / "bench" / "libfirst_frame_probe.so"
TARGETS = ["cogfield", "cogfield-drive", "cogfield-bench", "cogfield-floor", "first_frame_probe"]
STARTS = 11
FRAME_MS = 1000 / 60


def report(what, figure, detail, most=None, least=None):
    is_met = figure <= most if least is None else figure >= least
    target = f"<= {most}" if least is None else f">= {least}"
    print(f"{what:<44}{round(figure, 2):>8g}  {target:<8}{'met' if is_met else 'MISSED':<8}{detail}", flush=True)


def report_ratio(what, ours, theirs, unit, **target):
    ours_text, theirs_text = (f"{value:.0f}" if value >= 100 else f"{value:.3g}" for value in (ours, theirs))
    report(what, ours / theirs, f"{ours_text} / {theirs_text} {unit}", **target)


@contextlib.contextmanager
def virtual_display():
    command = ["Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-noreset"]
    with subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True) as server:
        try:
            os.environ["DISPLAY"] = ":" + server.stdout.readline().strip()
            yield
        finally:
            server.terminate()


def run(*command):
    """A program's output, and its peak resident memory in megabytes."""
    with tempfile.TemporaryFile("w+") as log, \
            subprocess.Popen(command, stdout=subprocess.PIPE, stderr=log) as process:
        output = process.stdout.read()
        _, status, usage = os.wait4(process.pid, 0)
        if status != 0:
            log.seek(0)
            raise SystemExit(f"{log.read()}{command[0]} failed")
    return output, usage.ru_maxrss / 1024


def benchmark(name):
    """The results of the benchmarks of this name, and the peak memory of the process that ran them."""
    output, memory = run(BENCH, f"--benchmark_filter=^{name}/", "--benchmark_format=json")
    return json.loads(output)["benchmarks"], memory


def first_frame_ms(*command):
    began = time.perf_counter()
    with subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                          env=os.environ | {"LD_PRELOAD": str(PROBE)}) as process:
        if process.stdout.readline() != b"shown\n":
            raise SystemExit(f"{command[0]} showed no frame")
        return (time.perf_counter() - began) * 1000


def first_frame():
    with tempfile.TemporaryDirectory() as scratch:
        fresh, saved = pathlib.Path(scratch, "fresh"), pathlib.Path(scratch, "saved")
        with Game(built_driver("release"), saved, seed=1) as game:
            game.ask("play 3")
        start = [BUILD / "cogfield", "--size", "540x960", "--data-dir"]
        laps = []
        # In turns, so that all three meet the same load on the machine.
        for _ in range(STARTS):
            laps.append((first_frame_ms(FLOOR), first_frame_ms(*start, fresh), first_frame_ms(*start, saved)))
            shutil.rmtree(fresh)
    floor, fresh_ms, saved_ms = map(statistics.median, zip(*laps))
    report_ratio("First frame, no save yet / floor", fresh_ms, floor, "ms", most=1.5)
    report_ratio("First frame, with a save / floor", saved_ms, floor, "ms", most=1.5)


def tour():
    [result], memory = benchmark("Tour")
    report_ratio("Peak memory / floor", memory, run(FLOOR)[1], "MB", most=2.2)
    screens = sorted({key.partition(":")[0] for key in result if ":" in key})
    for what, counter, most in (("Draw calls", "draw_calls", 12), ("Allocations in a steady frame", "allocations", 0)):
        worst = max(result[f"{screen}:{counter}"] for screen in screens)
        report(f"{what}, worst screen", worst, f"of {len(screens)} screens", most=most)
    for screen in screens:
        calls, steady, allocating, frames = (int(result[f"{screen}:{counter}"]) for counter in
                                             ("draw_calls", "allocations", "allocating_frames", "frames"))
        print(f"    {screen:<44}calls {calls}, allocations {steady}; {allocating} of {frames} frames allocate")


def fight():
    [small, large], _ = benchmark("Fight")
    report_ratio("Fight of 125 a side / bare Box2D step", large["frame_ms"], large["bare_ms"], "ms", most=4)
    report_ratio("Fight of 125 a side / fight of 25 a side", large["frame_ms"], small["frame_ms"], "ms", most=8)


def matches():
    [result], _ = benchmark("WholeMatches")
    for what, key in (("time taken", "real_time"), ("processor time", "cpu_time")):
        report_ratio(f"Undrawn matches: game time / {what}", result["game_ms"], result[key], "ms a match", least=300)


def scenes():
    [result], _ = benchmark("SceneBuilds")
    for scene in ("start", "menu", "battle"):
        report_ratio(f"Building the {scene} scene / one frame", result[f"{scene}_ms"], FRAME_MS, "ms", most=3)


def sprites():
    [result], _ = benchmark("MovingSprites")
    report_ratio("2,000 moving sprites / bare GLES loop", result["engine_ms"], result["bare_ms"], "ms", most=1.25)


def main():
    measures = {measure.__name__: measure for measure in (first_frame, fight, matches, scenes, sprites, tour)}
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--only", choices=measures, action="append", help="take just this measure")
    parser.add_argument("--no-build", action="store_true", help="measure build/release as it is")
    options = parser.parse_args()
    if not options.no_build:
        subprocess.run(["cmake", "--preset", "release", "--log-level=WARNING"], cwd=ROOT, check=True)
        subprocess.run(["cmake", "--build", BUILD, "--target", *TARGETS], check=True)
    with virtual_display():
        for name in options.only or measures:
            measures[name]()


if __name__ == "__main__":
    main()
