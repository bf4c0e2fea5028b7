#!/usr/bin/env python3
"""Puts the game through one of its endurance trials; see docs/endurance.md. Exits with 1 when it fails."""

import argparse
import concurrent.futures
import sys

from driver import DEFAULT_JOBS, Failure, built_driver
from trials import campaigns, full_disk, kills, monkey, replay

TRIALS = {"campaigns": campaigns, "monkey": monkey, "kills": kills, "full-disk": full_disk, "replay": replay}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("trial", choices=TRIALS)
    parser.add_argument("--short", action="store_true", help="the form that the tests run")
    parser.add_argument("--driver", default=built_driver("release"))
    parser.add_argument("--sanitized", default=built_driver("asan"), help="the driver built with the sanitizers")
    parser.add_argument("--seed", type=int, default=1, help="the first of the seeds")
    parser.add_argument("--jobs", type=int, default=DEFAULT_JOBS, help="games at a time")
    options = parser.parse_args()

    sys.stdout.reconfigure(line_buffering=True)
    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        try:
            TRIALS[options.trial].run(options, pool)
        except Failure as failure:
            print(f"FAILED: {failure}")
            pool.shutdown(cancel_futures=True)
            return 1
    print("passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
