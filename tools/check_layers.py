#!/usr/bin/env python3
"""Checks that includes point down the layers, and that the engine's headers bring in no third party."""

import argparse
import re
import sys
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
# Headers that are there to wrap a library. Only source files may include them.
HEAVY_HEADERS = {"engine/base/json.h"}


def visible_from(layer):
    return {layer}.union(*(visible_from(lower) for lower in STANDS_ON[layer]))


def fault_in(name, bracket, included):
    """What is wrong with the file `name` ("core/session/seat.h") including `included`, or None."""
    layer, target = name.split("/")[0], included.split("/")[0]
    is_header = name.endswith(".h")
    if bracket == "<" and target not in STANDS_ON:
        if layer == "engine" and is_header and name not in HEAVY_HEADERS and not LIGHT_HEADER.fullmatch(included):
            return "the engine's headers include only the standard library, GLM and fmt"
    elif target not in STANDS_ON or ".." in included:
        return "an include starts with its layer"
    elif target not in visible_from(layer):
        return f"{layer} does not stand on {target}"
    elif layer == "engine" and is_header and included in HEAVY_HEADERS:
        return "that header is for source files only"
    return None


def faults(root):
    for base, folder in [(root / "src", root / "src"), (root / "tools", root / "tools/drive")]:
        for path in sorted([*folder.rglob("*.h"), *folder.rglob("*.cpp")]):
            name = path.relative_to(base).as_posix()
            if name.split("/")[0] not in STANDS_ON:
                yield f"{path.relative_to(root)}: is in no layer"
                continue
            for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                if (include := INCLUDE.match(line)) and (fault := fault_in(name, *include.groups())):
                    yield f"{path.relative_to(root)}:{number}: {include[2]}: {fault}"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("root", nargs="?", type=Path, default=Path(__file__).resolve().parents[1])
    found = list(faults(parser.parse_args().root))
    print("\n".join(found) or "Every include points down the layers.")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
