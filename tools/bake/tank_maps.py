"""A picture of each tank map, put together from the map's own data and the sprites that the game shows."""

import base64
import json
import re
from functools import partial

from job import Job, code_version, digest, run

DATA = "data/tankfield"
CELL = 75.6
COLUMNS, ROWS = 12, 6  # Of a quarter.
BOX = [-240, -135, 480, 270]
SCALE = 1.5
INK = "#232042"
# By the quarter of the field, as the signs of x and of y, which points down here.
SEAT_COLORS = {(-1, 1): "#ff4d5a", (1, -1): "#3d9bff", (1, 1): "#3ecf6a", (-1, -1): "#ffc928"}
TEAM_COLORS = {-1: "#ff4d5a", 1: "#3d9bff"}


def plan(sources):
    if not sources.find(DATA):
        return
    legend, themes, maps = (json.loads(sources.read(f"{DATA}/{name}.json")) for name in ("legend", "themes", "maps"))
    art = {name.removeprefix("art/").removesuffix(".svg"): sources.read(name)
           for name in sources.find("art/tankfield", ".svg") + sources.find("art/tanks", ".svg")}
    shared = digest(code_version("tank_maps"), json.dumps([legend, themes]).encode(), *art.values()).encode()
    for scene, field in maps.items():
        yield Job(f"{DATA}/maps.json", f"art/tankfield/maps/{scene}.png", digest(shared, json.dumps(field).encode()),
                  partial(_render, field, legend, themes, art))


class _Sheet:
    """An SVG in the making. Each sprite is embedded once."""

    def __init__(self, art):
        self._art = art
        self._images = {}
        self.body = []

    def stamp(self, name, x, y, turn=0, scale=1, paint=None):
        layers = [(f"{name}_paint", paint)] if f"{name}_paint" in self._art else []
        for layer in layers + [(name, None)]:
            number = self._images.setdefault(layer, len(self._images))
            self.body.append(f'<use href="#s{number}" transform="translate({x} {y}) rotate({turn}) scale({scale})"/>')

    def text(self):
        images = []
        for (name, tint), number in self._images.items():
            svg = _tinted(self._art[name], tint) if tint else self._art[name]
            x, y, width, height = re.search(rb'viewBox="([^"]*)"', svg)[1].decode().split()
            images.append(f'<image id="s{number}" x="{x}" y="{y}" width="{width}" height="{height}" '
                          f'href="data:image/svg+xml;base64,{base64.b64encode(svg).decode()}"/>')
        return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="-1000 -562.5 2000 1125" stroke-linejoin="round">'
                f'<defs>{"".join(images)}</defs>{"".join(self.body)}</svg>')


def _tinted(svg, tint):
    """Multiplies every fill, as the game does with a "_paint" sprite."""
    def multiply(fill):
        digits = fill[1].decode()
        own = bytes.fromhex(digits if len(digits) == 6 else "".join(digit * 2 for digit in digits))
        return f'fill="#{bytes(a * b // 255 for a, b in zip(own, bytes.fromhex(tint[1:]))).hex()}"'.encode()
    return re.sub(rb'fill="#([0-9a-f]+)"', multiply, svg)


def _mirrored(quarter, wanted, offset=(0, 0)):
    """The places of a character in the whole field."""
    return sorted({(side * (column + 0.5 + offset[0] - COLUMNS) * CELL, end * (row + 0.5 + offset[1] - ROWS) * CELL)
                   for row, line in enumerate(quarter) for column, symbol in enumerate(line) if symbol in wanted
                   for side in (1, -1) for end in (1, -1)})


def _area(cells, color, grow):
    path = "".join(f"M{x - CELL / 2} {y - CELL / 2}h{CELL}v{CELL}h{-CELL}Z" for x, y in cells)
    return f'<path d="{path}" fill="{color}" stroke="{color}" stroke-width="{grow * 2}"/>'


def _render(field, legend, themes, art, target):
    quarter, theme = field["quarter"], themes[field["theme"]]
    sheet = _Sheet(art)
    sheet.body.append(f'<rect x="-1000" y="-563" width="2000" height="1126" fill="{theme["outside"]}"/>')
    for i, x in enumerate(range(-930, 931, 186)):
        for y in (-530, 560) if abs(x) < 900 else (-470, 470):
            sheet.stamp(f"tankfield/{field['theme']}/scenery{1 + i % 2}", x, y)
    inside = _mirrored(quarter, set("".join(quarter)) - {" "})
    sheet.body += [_area(inside, INK, 36), _area(inside, theme["fence"], 29), _area(inside, INK, 7),
                   _area(inside, theme["ground"], 1)]
    # A piece stands on paving when there is some beside it.
    paved = [re.sub(r"(?<=,)[^.~]|[^.~ ](?=,)", ",", line) for line in quarter]
    pools = _mirrored(quarter, "~")
    sheet.body += [_area(_mirrored(paved, ","), theme["paving"], 1), _area(pools, INK, 6), _area(pools, theme["pool"], 1)]

    pieces = [(y, x, piece) for symbol, piece in legend.items() for x, y in _mirrored(quarter, symbol, piece["offset"])]
    for y, x, piece in sorted(pieces, key=lambda placed: placed[:2]):
        side = 1 if x > 0 else -1
        if piece["kind"] == "start":
            for name in ("tanks/tank1", "tanks/tank1_head"):
                sheet.stamp(name, x, y, 90 + 90 * side, 1.4, SEAT_COLORS[side, 1 if y > 0 else -1])
        for name in filter(None, (piece.get("picture"), piece.get("top"))):
            sheet.stamp("tankfield/" + name.format(theme=field["theme"]), x, y, piece.get("turn", 0),
                        1.6 if piece["kind"] == "flag" else 1, "#c9d2e3" if "top" in piece else TEAM_COLORS[side])

    run("rsvg-convert", "--width", round(BOX[2] * SCALE), "--height", round(BOX[3] * SCALE), "--output", target,
        feed=sheet.text().encode())
    return {"box": BOX, "scale": SCALE}
