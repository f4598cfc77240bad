#!/usr/bin/env python3
"""Measures the release build at 1280x720. A figure that misses its budget is marked with "!".

Beside each view the same driver draws the floor, a background and 400 sprites as a game draws them, and the view's
draw times are also given as a ratio to the floor's: its p50 to the floor's p50 and its p99 to the floor's p99. The floor
is drawn by a process of its own in turns with the view, a frame of one and then a frame of the other, so that whatever
else a busy machine does at any moment weighs on both alike and the ratios hold where the milliseconds do not; the budget
is a p99 within the floor's.

The logic's speed, in times real time, is game time over the processor time that the driver spent on it, so that what
other programs take of a busy machine does not count. It is the best of three runs of the same game (one seed), each in
a process of its own that has played the view once already, so that nothing is loaded or met for the first time.

Memory is what is resident once every scene has been seen, and again after further loads, which must not add to it."""

import argparse
import itertools
import os
import statistics
import subprocess
import sys
import tempfile
import time
from collections import namedtuple

from drive import PROGRAMS, BenchError, Drive
from views import SET_UP, views_of

Figure = namedtuple("Figure", "title digits is_good")
COLUMNS = [
    Figure("x real time", 0, lambda times: times >= 500),
    Figure("draw p50 ms", 1, lambda _: True),
    Figure("draw p99 ms", 1, lambda _: True),
    Figure("p50 x floor", 2, lambda _: True),
    Figure("p99 x floor", 2, lambda ratio: ratio <= 1.0),
    Figure("load ms", 1, lambda ms: ms <= 30),
    Figure("1st draw ms", 1, lambda _: True),
    Figure("peak MB", 0, lambda megabytes: megabytes <= 220),
]
LAUNCH = Figure("First frame after launch, ms", 0, lambda ms: ms <= 250)
SEEN = Figure("Resident MB with each scene seen", 0, lambda megabytes: megabytes <= 220)
GROWTH = Figure("Growth over those loads, MB", 1, lambda megabytes: megabytes < 1)

LOADS = 200
LAUNCHES = 5
SPEED_RUNS = 3
SPEED_SEED = "1"
COLUMN_WIDTH = 13
DRAW_ONCE = "bench 0"  # A frame, drawn.
FRAMES_A_SECOND = 60


def show(figure, value):
    return f"{value:.{figure.digits}f}{' ' if figure.is_good(value) else '!'}"


def measure(view, seconds):
    """The figures of COLUMNS, from a process of its own, so that nothing is loaded already, and the floor's draw times."""
    with Drive() as drive, Drive() as floor:
        floor.run(*SET_UP, DRAW_ONCE, "floor")
        # Starting OpenGL, and the services at the first load, are no part of a scene's load or first picture; and the
        # view's process holds what the floor's does, as a game holds what it has shown.
        drive.run(*SET_UP, DRAW_ONCE, "floor", DRAW_ONCE)
        load = drive.run(f"load {view.scene}")["load_ms"]
        first_draw = drive.run(DRAW_ONCE)["draw_ms"]["max"]
        drive.run(*view.steps)
        floor_times, view_times = [], []
        for _ in range(round(seconds * FRAMES_A_SECOND)):
            floor_times.append(floor.run(DRAW_ONCE)["draw_ms"]["max"])
            view_times.append(drive.run(DRAW_ONCE)["draw_ms"]["max"])
        floor_draw, draw = spread(floor_times), spread(view_times)
        figures = (logic_speed(view, seconds), draw["p50"], draw["p99"], draw["p50"] / floor_draw["p50"],
                   draw["p99"] / floor_draw["p99"], load, first_draw, drive.megabytes("VmHWM"))
        return figures, floor_draw


def spread(times):
    """The median and the 99th percentile, as the driver gives them."""
    ordered = sorted(times)
    return {key: ordered[int(share * (len(ordered) - 1) + 0.5)] for key, share in (("p50", 0.5), ("p99", 0.99))}


def logic_speed(view, seconds):
    """Game seconds a second of the processor's, without drawing, at best over SPEED_RUNS runs of one game."""
    shortest = float("inf")
    for _ in range(SPEED_RUNS):
        with Drive("--seed", SPEED_SEED) as drive:
            drive.run(*SET_UP, f"load {view.scene}", *view.steps, f"wait {seconds}", f"load {view.scene}", *view.steps)
            shortest = min(shortest, drive.processor_seconds_for(f"wait {seconds}"))
    return seconds / shortest


def resident_over_loads(scenes):
    """Megabytes once each scene has been seen, and after LOADS more loads."""
    with Drive() as drive:

        def resident_after(loads):
            for scene in itertools.islice(itertools.cycle(scenes), loads):
                drive.run(f"load {scene}", "wait 5", DRAW_ONCE)
            return drive.megabytes("VmRSS")

        drive.run(*SET_UP)
        return [resident_after(loads) for loads in (len(scenes), LOADS)]


def launch_milliseconds(display, arguments):
    """From the start of the game until it says that its first frame is in the window."""
    with tempfile.TemporaryDirectory() as data:
        start = time.perf_counter()
        with subprocess.Popen([PROGRAMS / "tumbrelin", "--data", data, *arguments], stderr=subprocess.PIPE, text=True,
                              env={**os.environ, "DISPLAY": display, "SDL_VIDEODRIVER": "x11", "TUMBRELIN_OFFLINE": "1"}) as game:
            is_running = any("is running" in line for line in game.stderr)
            passed = time.perf_counter() - start
            game.terminate()
            game.communicate()
    if not is_running:
        raise BenchError("the game did not start")
    return passed * 1000


def median_launch(arguments):
    with subprocess.Popen("Xvfb -displayfd 1 -screen 0 1280x720x24 -nolisten tcp -noreset".split(),
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True) as server:
        try:
            display = f":{server.stdout.readline().strip()}"
            return statistics.median(launch_milliseconds(display, arguments) for _ in range(LAUNCHES))
        finally:
            server.terminate()


def print_table(views, seconds):
    """Returns whether every view could be measured."""
    width = max(len(view.name) for view in views)
    print(" " * width + "".join(f"{column.title} ".rjust(COLUMN_WIDTH) for column in COLUMNS))
    is_whole = True
    floors = []
    for view in views:
        try:
            figures, floor = measure(view, seconds)
            floors.append(floor)
            row = "".join(show(*cell).rjust(COLUMN_WIDTH) for cell in zip(COLUMNS, figures))
        except BenchError as error:
            row, is_whole = f"  {error}", False
        print(view.name.ljust(width) + row, flush=True)
    if floors:
        p50, p99 = (statistics.median(floor[key] for floor in floors) for key in ("p50", "p99"))
        print(f"\nThe floor, over {len(floors)} runs: draw p50 {p50:.1f} ms, p99 {p99:.1f} ms (medians)")
    return is_whole


def main():
    parser = argparse.ArgumentParser(prog="./bench", description=__doc__)
    parser.add_argument("scenes", nargs="*", metavar="SCENE", help="default: all of them")
    parser.add_argument("--seconds", type=float, default=8, help="game time to measure each view for (default 8)")
    options = parser.parse_args()
    with Drive() as drive:
        known = drive.run("scenes")["scenes"]
    if unknown := [scene for scene in options.scenes if scene not in known]:
        parser.error(f"there is no scene {unknown[0]}")
    scenes = options.scenes or known

    is_whole = print_table(views_of(scenes), options.seconds)
    launch = median_launch(["--scene", scenes[0]] if options.scenes else [])
    print(f"\n{LAUNCH.title}: {show(LAUNCH, launch)} (the median of {LAUNCHES})")
    seen, last = resident_over_loads(scenes)
    print(f"{SEEN.title}: {show(SEEN, seen)}; {LOADS} loads later: {last:.0f}")
    print(f"{GROWTH.title}: {show(GROWTH, last - seen)}")
    return 0 if is_whole else 1


if __name__ == "__main__":
    try:
        sys.exit(main())
    except BenchError as failure:
        sys.exit(f"error: {failure}")
