#!/usr/bin/env python3
"""Checks that includes point down the layers, and that the engine's public headers bring in no third party."""

import argparse
import re
import sys
from collections import namedtuple
from pathlib import Path

# What each layer stands on directly; CMakeLists.txt links them in the same way.
STANDS_ON = {
    "engine": [],
    "foundation": ["engine"],
    "platform": ["foundation"],
    "core": ["foundation"],
    "economy": ["core"],
    "menus": ["economy"],
    "minigames": ["economy"],
    "meta": ["minigames"],
    "app": ["menus", "meta", "platform"],
    "drive": ["app"],
}
INCLUDE = re.compile(r'\s*#\s*include\s*([<"])([^>"]+)')
# The standard library's headers have neither a folder nor a suffix.
LIGHT_HEADER = re.compile(r"[a-z_]+|(glm|fmt)/.+")
UMBRELLA = "engine/engine.h"
# It is there to wrap a library, so no public header may include it.
JSON_HEADER = "engine/base/json.h"

Include = namedtuple("Include", "place file name is_quoted")


def layer_of(name):
    return name.split("/")[0]


def visible_from(layer):
    return {layer}.union(*(visible_from(lower) for lower in STANDS_ON.get(layer, [])))


def read_includes(root):
    """Files are named as an include names them: "core/session/seat.h"."""
    for base, folder in [(root / "src", root / "src"), (root / "tools", root / "tools/drive")]:
        for path in sorted([*folder.rglob("*.h"), *folder.rglob("*.cpp")]):
            for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                if match := INCLUDE.match(line):
                    place = f"{path.relative_to(root)}:{number}"
                    yield Include(place, path.relative_to(base).as_posix(), match[2], match[1] == '"')


def public_headers(includes):
    """The engine's headers that another layer reaches, directly or through others."""
    public, size = {UMBRELLA}, 0
    while len(public) > size:
        size = len(public)
        public |= {include.name for include in includes
                   if layer_of(include.name) == "engine" and include.name != JSON_HEADER
                   and (layer_of(include.file) != "engine" or include.file in public)}
    return public


def fault_in(include, public):
    layer, target = layer_of(include.file), layer_of(include.name)
    is_ours = include.is_quoted or target in STANDS_ON
    is_heavy = include.name == JSON_HEADER if is_ours else not LIGHT_HEADER.fullmatch(include.name)
    if is_heavy and include.file in public:
        return "the engine's public headers bring in only the standard library, GLM and fmt"
    if is_ours and (target not in STANDS_ON or ".." in include.name):
        return "an include starts with its layer"
    if is_ours and target not in visible_from(layer):
        return f"{layer} does not stand on {target}"
    return None


def faults(root):
    includes = list(read_includes(root))
    public = public_headers(includes)
    return [f"{include.place}: {include.name}: {fault}" for include in includes if (fault := fault_in(include, public))]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("root", nargs="?", type=Path, default=Path(__file__).resolve().parents[1])
    found = faults(parser.parse_args().root)
    print("\n".join(found) or "Every include points down the layers.")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
