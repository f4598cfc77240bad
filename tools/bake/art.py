"""Sprites: SVG to PNG, with an index of pivots, densities and nine-slice borders."""

import math
import os
import re
from collections import defaultdict
from functools import partial
from xml.etree import ElementTree

from job import BakeError, Job, code_version, digest, run


def plan(sources):
    version = code_version("art")
    shared = defaultdict(bytes)
    sprites = []
    for name in sources.find("art", ".svg"):
        folder, _, file = name.rpartition("/")
        if file.startswith("_"):
            shared[folder] += digest(file.encode(), sources.read(name)).encode()
        else:
            sprites.append((folder, name))
    for folder, name in sprites:
        svg = sources.read(name)
        key = digest(version, svg, shared[folder] if b".svg#" in svg else b"")
        yield Job(name, name.removesuffix(".svg") + ".png", key, partial(_render, sources.path(name)))


def index(facts):
    return {output.removeprefix("art/").removesuffix(".png"): entry
            for output, entry in facts.items() if output.startswith("art/")}


def _render(source, target):
    root = _parse(source)
    _check_references(root, source)
    box = _numbers(root, "viewBox", 4)
    [scale] = _numbers(root, "data-scale", 1) if "data-scale" in root.attrib else [1.0]
    if min(box[2], box[3], scale) <= 0:
        raise BakeError("the viewBox's size and data-scale must be positive")
    entry = {"box": box, "scale": scale}
    if "data-slice" in root.attrib:
        entry["slice"] = _numbers(root, "data-slice", 4)
    width, height = (math.ceil(side * scale) for side in box[2:])
    run("rsvg-convert", "--width", width, "--height", height, "--output", target, source)
    return entry


def _parse(path):
    try:
        return ElementTree.parse(path).getroot()
    except (ElementTree.ParseError, OSError) as error:
        raise BakeError(f"cannot read {os.path.basename(path)}: {error}") from None


def _numbers(root, attribute, count):
    try:
        numbers = [float(word) for word in root.get(attribute, "").replace(",", " ").split()]
    except ValueError:
        numbers = []
    if len(numbers) != count:
        raise BakeError(f"{attribute} must hold {count} number(s)")
    return numbers


def _references(root):
    for element in root.iter():
        for attribute, value in element.attrib.items():
            yield from [value] if attribute.endswith("href") else re.findall(r"url\(['\"]?([^)'\"]+)", value)


def _ids(root):
    return {element.get("id") for element in root.iter()}


def _check_references(root, source):
    """The renderer skips a dangling reference in silence, which would leave a hole in the sprite."""
    ids = {"": _ids(root)}
    for reference in _references(root):
        file, _, wanted = reference.partition("#")
        if file not in ids:
            if not re.fullmatch(r"_[^/]*\.svg", file):
                raise BakeError(f'"{reference}": only a _*.svg in the same folder can be referred to')
            ids[file] = _ids(_parse(os.path.join(os.path.dirname(source), file)))
        if wanted not in ids[file]:
            raise BakeError(f'"{reference}" refers to nothing')
