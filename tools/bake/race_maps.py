"""A picture of each race circuit, drawn from the circuit's own centre line as the game draws its road."""

import json
import math
import re
from functools import partial

from job import Job, code_version, digest, run
from tank_maps import _Sheet

DATA = "data/racetrack"
BOX = [-240, -135, 480, 270]
SCALE = 1.5
UNIT = 1000 / 8.9  # Picture pixels to a world unit: the picture shows what a 16:9 screen shows.
INK = "#232042"
SEAT_COLORS = ["#ff4d5a", "#3d9bff", "#3ecf6a", "#ffc928"]
SPACING = 0.2
KERB = 0.16


def plan(sources):
    if not sources.find(DATA):
        return
    themes, tracks = (json.loads(sources.read(f"{DATA}/{name}.json")) for name in ("themes", "tracks"))
    art = {name.removeprefix("art/").removesuffix(".svg"): sources.read(name)
           for name in sources.find("art", ".svg")
           if name.startswith(("art/race/", "art/tankfield/", "art/sumo/", "art/cars/", "art/maze/"))}
    art = {name: _inlined(svg, art, name.rsplit("/", 1)[0]) for name, svg in art.items()}
    shared = digest(code_version("race_maps", "tank_maps"), json.dumps(themes).encode(), *art.values()).encode()
    for scene, track in tracks.items():
        yield Job(f"{DATA}/tracks.json", f"art/race/maps/{scene}.png", digest(shared, json.dumps(track).encode()),
                  partial(_render, track, themes[track["theme"]], art))


def _inlined(svg, art, folder):
    """The sprite with the shared pieces that it uses copied into it, since a picture embedded in another cannot reach
    their files."""
    files = sorted(set(re.findall(rb'href="(_[^"#]+)\.svg#', svg)))
    if not files:
        return svg
    pieces = b"".join(re.sub(rb"(?s)^.*?<svg[^>]*>|</svg>\s*$", b"", art.get(f"{folder}/{name.decode()}", b""))
                      for name in files)
    svg = re.sub(rb'href="_[^"#]+\.svg#', b'href="#', svg)
    pieces = re.sub(rb'href="_[^"#]+\.svg#', b'href="#', pieces)
    return re.sub(rb"(<svg[^>]*>)", lambda opening: opening[1] + b"<defs>" + pieces + b"</defs>", svg, count=1)


def _smooth(points, closed):
    """The engine's curve through the points: cubic pieces with tangents weighed by the stretches' lengths."""
    count = len(points)

    def at(i):
        return points[i % count] if closed else points[max(0, min(i, count - 1))]

    def unit(v):
        length = math.hypot(*v)
        return (v[0] / length, v[1] / length) if length else (0, 0)

    def tangent(i):
        a, b, c = at(i - 1), at(i), at(i + 1)
        win, wout = math.dist(a, b) ** 0.5, math.dist(b, c) ** 0.5
        u, v = unit((b[0] - a[0], b[1] - a[1])), unit((c[0] - b[0], c[1] - b[1]))
        return unit((u[0] * win + v[0] * wout, u[1] * win + v[1] * wout))

    curve = []
    for i in range(count if closed else count - 1):
        p0, p3 = at(i), at(i + 1)
        length = math.dist(p0, p3)
        t0, t1 = tangent(i), tangent(i + 1)
        p1 = (p0[0] + t0[0] * length / 3, p0[1] + t0[1] * length / 3)
        p2 = (p3[0] - t1[0] * length / 3, p3[1] - t1[1] * length / 3)
        steps = max(1, round(length / SPACING))
        for step in range(steps):
            t = step / steps
            s = 1 - t
            curve.append(tuple(s * s * s * a + 3 * s * s * t * b + 3 * s * t * t * c + t * t * t * d
                               for a, b, c, d in zip(p0, p1, p2, p3)))
    if closed:
        curve.append(curve[0])
    else:
        curve.append(points[-1])
    return curve


def _path(points):
    return "M" + "L".join(f"{x * UNIT:.1f} {-y * UNIT:.1f}" for x, y in points)


def _stroke(points, width, color, opacity=1):
    return (f'<path d="{_path(points)}" fill="none" stroke="{color}" stroke-width="{width * UNIT:.1f}" '
            f'stroke-linecap="round" opacity="{opacity}"/>')


def _landmark(sheet, curve, width, theme):
    """What stands in the middle of the circuit, where the game puts it: the open place furthest from the road."""
    def distance(place):
        return min(math.dist(place, point) for point in curve[::2])
    places = [(x / 4, y / 4) for x in range(-26, 27) for y in range(-10, 10)]
    place = max(places, key=distance)
    room = distance(place) - width / 2 - KERB - 0.3
    x, y = place[0] * UNIT, -place[1] * UNIT
    if "pond" in theme:
        rx, ry = min(room * 1.2, 2.2) * UNIT, min(room * 0.8, 1.3) * UNIT
        sheet.body.append(f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" fill="{theme["pond"]}" '
                          f'stroke="{INK}" stroke-width="8"/>')
    elif "landmark" in theme and room > 0.6:
        sheet.stamp(theme["landmark"], x, y, 0, 1.1 * min(1, room / 0.9))


def _render(track, theme, art, target):
    line = track["line"]
    teleport = track.get("teleport")
    if teleport is not None:
        line = line[teleport + 1:] + line[:teleport + 1]
    if teleport is None:
        curve = _smooth(line, True)
    else:
        # As the game does: a point beyond each end keeps the curve from hooking there.
        extended = [tuple(2 * a - b for a, b in zip(line[0], line[1]))] + line + \
                   [tuple(2 * a - b for a, b in zip(line[-1], line[-2]))]
        curve = _smooth(extended, False)
        first = min(range(len(curve)), key=lambda i: math.dist(curve[i], line[0]))
        last = min(range(len(curve)), key=lambda i: math.dist(curve[i], line[-1]))
        curve = curve[first:last + 1]
    width = track.get("width", 1.9)
    sheet = _Sheet(art)
    sheet.body.append(f'<rect x="-1000" y="-563" width="2000" height="1126" fill="{theme["ground"]}"/>')
    for i, x in enumerate(range(-930, 931, 186)):
        name = theme["scenery"][i % len(theme["scenery"])]
        # Centred on the edge, whichever way the sprite is pivoted.
        top, height = (float(v) for v in re.search(rb'viewBox="[^ ]+ ([^ ]+) [^ ]+ ([^"]+)"', art[name]).groups())
        for y in (-530, 550):
            sheet.stamp(name, x, y - top - height / 2)
    _landmark(sheet, curve, width, theme)
    outer = width + 2 * KERB
    shadow = [(x + 0.08, y - 0.12) for x, y in curve]
    sheet.body += [_stroke(shadow, outer + 0.12, INK, 0.2), _stroke(curve, outer + 0.12, INK),
                   _stroke(curve, outer, theme["kerb"]), _stroke(curve, width, theme["road"])]
    start = track["line"][0]
    finish = min(range(len(curve)), key=lambda i: math.dist(curve[i], track["line"][0]))
    ahead, behind = curve[min(finish + 1, len(curve) - 1)], curve[max(finish - 1, 0)]
    turn = math.degrees(math.atan2(-(ahead[1] - behind[1]), ahead[0] - behind[0]))
    check = width * UNIT / 8
    sheet.body.append(f'<g transform="translate({start[0] * UNIT:.1f} {-start[1] * UNIT:.1f}) '
                      f'rotate({turn:.1f})">'
                      + "".join(f'<rect x="{check * (k % 2 - 1):.1f}" y="{-width * UNIT / 2 + check * (k // 2):.1f}" '
                                f'width="{check:.1f}" height="{check:.1f}" fill="{INK if (k + k // 2) % 2 else "#fff"}"/>'
                                for k in range(16))
                      + "</g>")
    if "bridge" in track:
        length = len(curve)
        first, last = (round(finish + share * (length - 1)) for share in track["bridge"])
        deck = [curve[i % length] for i in range(first, last + 1)]
        sheet.body += [_stroke(deck, width + 0.4, INK), _stroke(deck, width + 0.28, "#b88a5c"),
                       _stroke(deck, width, theme["road"])]
    for seat, color in enumerate(SEAT_COLORS):
        back = curve[(finish - 5 - 5 * (seat // 2)) % len(curve)]
        side = 0.42 if seat % 2 == 0 else -0.42
        sheet.stamp("cars/car1", (back[0] - side * math.sin(math.radians(turn))) * UNIT,
                    (-back[1] - side * math.cos(math.radians(turn))) * UNIT, turn, 1.1, color)
    if teleport is not None:
        for point in (curve[-3], curve[3]):
            sheet.stamp("race/portal", point[0] * UNIT, -point[1] * UNIT, 0, 1.8)
    run("rsvg-convert", "--width", round(BOX[2] * SCALE), "--height", round(BOX[3] * SCALE), "--output", target,
        feed=sheet.text().encode())
    return {"box": BOX, "scale": SCALE}
