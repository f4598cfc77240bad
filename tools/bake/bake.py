#!/usr/bin/env python3
"""Bakes the text sources under assets/ into the pictures, sounds and music that the game loads."""

import argparse
import json
import os
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import art
import copies
import music
import race_maps
import sound
import tank_maps
from job import BakeError, Sources
from output import OutputFolder

ROOT = Path(__file__).resolve().parents[2]


def plan(sources):
    """Returns a job for every output."""
    jobs = {}
    for baker in (music, sound, tank_maps, race_maps, art, copies):  # Slowest first, so that no core idles at the end.
        for job in baker.plan(sources):
            if job.output in jobs:
                raise BakeError(f"{job.source}: {jobs[job.output].source} already makes {job.output}")
            jobs[job.output] = job
    return list(jobs.values())


def bake(source, out, workers):
    """Brings `out` up to date with `source`. Returns one message for each source that failed."""
    jobs = plan(Sources(source))
    with OutputFolder(out) as folder:
        folder.keep_only({job.output for job in jobs})
        stale = [job for job in jobs if not folder.is_fresh(job)]

        def attempt(job):
            try:
                folder.build(job)
            except BakeError as error:
                return f"{job.source}: {error}"
            return None

        with ThreadPoolExecutor(workers) as pool:
            errors = [error for error in pool.map(attempt, stale) if error]
        folder.write_text("art/index.json", json.dumps(art.index(folder.facts()), sort_keys=True) + "\n")
    if stale:
        print(f"Baked {len(stale) - len(errors)} of {len(jobs)} assets")
    return errors


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--source", type=Path, default=ROOT / "assets", help="the folder of sources")
    parser.add_argument("--out", type=Path, default=ROOT / "build/assets", help="the folder to bake into")
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), help="how many assets to bake at once")
    options = parser.parse_args()
    try:
        errors = bake(options.source, options.out, max(1, options.jobs))
    except BakeError as error:
        errors = [str(error)]
    for error in errors:
        print(f"error: {error}", file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
