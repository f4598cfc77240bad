#!/usr/bin/env python3
"""Random play for a while, as the memory sees it: python3 tools/bench/soak.py [--minutes 60] [--seed 1].

One driver plays for the given time on the wall clock: into a scene picked at random, with one to four humans whose
controls and every tappable thing get random touches (the menus' buttons, the shop, the pause and end panels
included), drawn in part, and on to another scene now and then. After each stretch it notes the resident memory.
It prints the median and the top, and how the last quarter's median stands to the first's (after the first stretch
of warming up): a leak shows as growth there, where a scene that needs more for a while does not."""

import argparse
import random
import statistics
import sys
import time

from drive import BenchError, Drive

BUDGET_MB = 240
# Game seconds of play in one stretch, the last DRAWN_SECONDS of it drawn frame by frame (drawing all of it would
# make an hour a few hundred stretches); after each the resident memory is read.
STRETCH_SECONDS = 15
DRAWN_SECONDS = 2
# Most stretches in one scene before another is loaded; the random taps may also leave it for a menu.
MOST_STRETCHES = 6


def soak(minutes, seed):
    picker = random.Random(seed)
    samples = []
    loads = 0
    with Drive("--seed", str(seed)) as drive:
        scenes = drive.run("scenes")["scenes"]
        drive.run("monkey all")
        end = time.monotonic() + minutes * 60
        while time.monotonic() < end:
            drive.run(f"set PlayerNumers {picker.randint(1, 4)}", f"load {picker.choice(scenes)}")
            loads += 1
            for _ in range(picker.randint(1, MOST_STRETCHES)):
                drive.run(f"wait {STRETCH_SECONDS - DRAWN_SECONDS}", f"bench {DRAWN_SECONDS}")
                samples.append(drive.megabytes("VmRSS"))
                if time.monotonic() >= end:
                    break
        top = drive.megabytes("VmHWM")
    return samples, loads, top


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--minutes", type=float, default=60)
    parser.add_argument("--seed", type=int, default=1)
    options = parser.parse_args()
    samples, loads, top = soak(options.minutes, options.seed)
    if len(samples) < 8:
        sys.exit("error: too short to tell")
    quarter = len(samples) // 4
    first, last = statistics.median(samples[1:quarter + 1]), statistics.median(samples[-quarter:])
    median = statistics.median(samples)
    mark = " " if median < BUDGET_MB else "!"
    print(f"{options.minutes:g} minutes, {loads} loads, {len(samples)} readings of {STRETCH_SECONDS} game seconds each")
    print(f"Resident MB: median {median:.0f}{mark} (budget {BUDGET_MB}), top {top:.0f}")
    print(f"Growth, the last quarter's median over the first's: {last - first:+.1f} MB")
    return 0 if median < BUDGET_MB else 1


if __name__ == "__main__":
    try:
        sys.exit(main())
    except BenchError as failure:
        sys.exit(f"error: {failure}")
