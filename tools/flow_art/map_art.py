"""The terrain of every made map, drawn from its table (tables/maps/<scene>.json, read through
tools/map_content/layout.py) in the look of its theme (tables/themes.json): the road always
lies under the path the enemies walk and no decoration covers a road or a building place.
For each map whose table names a theme, writes:
  content/art/maps/<scene>/ground.svg   the playing field (the camera fits it): ground colour,
                                        patches, small details and the table's landmarks
  content/art/maps/<scene>/margin.svg   the same ground reaching past the field, shown at the
                                        sides of screens wider than 16:9 and while panning
  content/art/maps/<scene>/road.svg     the road under every ground pathway, out to the margin;
                                        a table with a `roadTile` has it drawn as
                                        content/art/tiles/<roadTile>.svg instead, the picture the
                                        desert road switch (Road, mode 2) puts on "Road 1"
  content/templates/maps/<scene>/Decor.json  the theme's decorations (its sprites are drawn in
                                        content/art/maps/<theme>/ by the theme's sprite module)
  content/templates/maps/<scene>/Walls.json  the table's walls, when it has any: they stop bolts
                                        and shells (tag "WallBreak")
A map's scene shows them: Ground (ground.svg, FIELD), GroundBleed (margin.svg, MARGIN, sorting
order -1), a Road (road.svg, ROAD), the Decor template and the Walls template if any. tools/regen runs it after the map
content.
"""
import json
import math
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from contentlib import tables  # noqa: E402
from contentlib.draw import OUTLINE, num as n, svg  # noqa: E402
from contentlib.geometry import dist_to_polyline  # noqa: E402
from contentlib.output import write_text  # noqa: E402
from map_content.layout import Layout, made_maps  # noqa: E402

# Sizes (world units) of the three pictures; a scene gives its sprites these sizes. The field
# is what the camera fits; the margin and the road reach past a 20:9 screen's sides, where
# the roads begin.
FIELD = (20.0, 11.25)
MARGIN = (30.0, 15.0)
ROAD = (28.0, 11.25)
# Small ground details keep this far from a road and from a building place.
DETAIL_ROAD_GAP, DETAIL_PLACE_GAP = 0.75, 0.8


def view(size):
    w, h = size
    return (-w / 2, -h / 2, w, h)


def flip(body):
    """World coordinates (y up) inside an SVG (y down)."""
    return f'<g transform="scale(1,-1)">\n{body}</g>\n'


def pick(rng, kinds):
    """One of a theme's weighted rows."""
    r = rng.random() * sum(k["weight"] for k in kinds)
    for k in kinds:
        r -= k["weight"]
        if r <= 0:
            return k
    return kinds[-1]


def blob(cx, cy, r, rng, k=9, wobble=0.18):
    """A closed, slightly irregular round shape."""
    ps = []
    for i in range(k):
        a = 2 * math.pi * i / k
        rr = r * (1 + rng.uniform(-wobble, wobble))
        ps.append((cx + rr * math.cos(a), cy + rr * 0.7 * math.sin(a)))
    d = f"M{n(ps[0][0])},{n(ps[0][1])} "
    for i in range(k):
        p1 = ps[(i + 1) % k]
        mid = ((ps[i][0] + p1[0]) / 2, (ps[i][1] + p1[1]) / 2)
        d += f"Q{n(ps[i][0])},{n(ps[i][1])} {n(mid[0])},{n(mid[1])} "
    return d + "Z"


def clear_of(p, roads, points, road_gap, place_gap):
    if any(dist_to_polyline(p, r) < road_gap for r in roads):
        return False
    return all(math.hypot(p[0] - q[0], p[1] - q[1]) >= place_gap for q in points)


# Small ground details, one painter a kind: (x, y, colour, rng) -> SVG.
def tuft(x, y, c, rng):
    return (f'<path d="M{n(x - 0.08)},{n(y)} l-0.04,0.16 M{n(x)},{n(y)} l0,0.2 M{n(x + 0.08)},{n(y)} l0.05,0.15" '
            f'stroke="{c}" stroke-width="0.035" stroke-linecap="round" fill="none"/>')


def flower(x, y, c, rng):
    return "".join(f'<circle cx="{n(x + dx)}" cy="{n(y + dy)}" r="0.045" fill="{c}" stroke="{OUTLINE}" '
                   f'stroke-width="0.012"/>' for dx, dy in ((0, 0), (0.14, 0.05), (0.06, -0.1)))


def pebble(x, y, c, rng):
    return f'<ellipse cx="{n(x)}" cy="{n(y)}" rx="0.12" ry="0.08" fill="{c}" stroke="{OUTLINE}" stroke-width="0.02"/>'


def leaf(x, y, c, rng):
    return (f'<ellipse cx="{n(x)}" cy="{n(y)}" rx="0.09" ry="0.045" fill="{c}" '
            f'transform="rotate({n(rng.uniform(0, 180))} {n(x)} {n(y)})" opacity="0.9"/>')


def root(x, y, c, rng):
    return (f'<path d="M{n(x - 0.2)},{n(y)} q0.1,0.08 0.2,0 t0.22,0.02" stroke="{c}" stroke-width="0.05" '
            f'fill="none" stroke-linecap="round"/>')


def crack(x, y, c, rng):
    a, b = rng.uniform(-0.3, 0.3), rng.uniform(-0.2, 0.2)
    return (f'<path d="M{n(x - 0.3)},{n(y + a * 0.3)} l0.18,{n(b)} l0.16,{n(-a * 0.4)} l0.2,{n(b * 0.8)} '
            f'm-0.2,{n(-b * 0.8)} l0.06,0.14" stroke="{c}" stroke-width="0.035" fill="none" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')


def chip(x, y, c, rng):
    s = rng.uniform(0.06, 0.12)
    return (f'<path d="M{n(x - s)},{n(y)} L{n(x - s * 0.3)},{n(y + s * 0.8)} L{n(x + s)},{n(y + s * 0.3)} '
            f'L{n(x + s * 0.6)},{n(y - s * 0.6)} Z" fill="{c}" stroke="{OUTLINE}" stroke-width="0.018"/>')


def ripple(x, y, c, rng):
    return (f'<path d="M{n(x - 0.35)},{n(y)} q0.18,0.1 0.35,0 t0.35,0" stroke="{c}" stroke-width="0.04" '
            f'fill="none" stroke-linecap="round" opacity="0.7"/>')


def slab(x, y, c, rng):
    w, h = rng.uniform(0.3, 0.5), rng.uniform(0.2, 0.32)
    return (f'<rect x="{n(x - w / 2)}" y="{n(y - h / 2)}" width="{n(w)}" height="{n(h)}" rx="0.04" fill="{c}" '
            f'stroke="{OUTLINE}" stroke-width="0.025" opacity="0.85" '
            f'transform="rotate({n(rng.uniform(-12, 12))} {n(x)} {n(y)})"/>')


def ember(x, y, c, rng):
    return (f'<circle cx="{n(x)}" cy="{n(y)}" r="0.09" fill="{c}" opacity="0.35"/>'
            f'<circle cx="{n(x)}" cy="{n(y)}" r="0.04" fill="{c}"/>')


DETAILS = {"tuft": tuft, "flower": flower, "pebble": pebble, "leaf": leaf, "root": root, "crack": crack,
           "chip": chip, "ripple": ripple, "slab": slab, "ember": ember}


# Landmarks: a map's table places them ({"kind", "position", "radius"}), its theme colours them.
def pond(x, y, r, c):
    body = [f'<path d="{blob(x, y, r, random.Random(4), 12, 0.12)}" fill="{c["rim"]}" stroke="{OUTLINE}" '
            f'stroke-width="0.09"/>',
            f'<path d="{blob(x - 0.16 * r, y + 0.1 * r, 0.74 * r, random.Random(5), 10, 0.1)}" fill="{c["water"]}"/>',
            f'<ellipse cx="{n(x - 0.45 * r)}" cy="{n(y + 0.3 * r)}" rx="{n(0.3 * r)}" ry="0.12" fill="{c["shine"]}" '
            f'opacity="0.8"/>']
    for dx, dy in ((0.78, 0.32), (0.87, 0.13), (-0.8, -0.22)):
        px, py = x + dx * r, y + dy * r
        body.append(f'<path d="M{n(px)},{n(py)} l-0.05,0.35 M{n(px + 0.08)},{n(py)} l0.04,0.42 '
                    f'M{n(px + 0.15)},{n(py)} l0.1,0.3" stroke="{c["reeds"]}" stroke-width="0.05" '
                    f'stroke-linecap="round"/>')
    return body


def bog(x, y, r, c):
    body = [f'<path d="{blob(x, y, r, random.Random(7), 12, 0.14)}" fill="{c["rim"]}" stroke="{OUTLINE}" '
            f'stroke-width="0.09"/>',
            f'<path d="{blob(x + 0.08 * r, y - 0.04 * r, 0.74 * r, random.Random(8), 10, 0.12)}" fill="{c["water"]}"/>']
    for dx, dy, s in ((-0.32, 0.16, 0.12), (0.24, -0.2, 0.09), (0.08, 0.28, 0.07)):
        body.append(f'<ellipse cx="{n(x + dx * r)}" cy="{n(y + dy * r)}" rx="{s}" ry="{n(s * 0.6)}" '
                    f'fill="{c["shine"]}" opacity="0.8"/>')
    for dx, dy in ((0.84, 0.36), (0.92, 0.12), (-0.88, -0.36), (-0.72, 0.48)):
        px, py = x + dx * r, y + dy * r
        body.append(f'<path d="M{n(px)},{n(py)} l-0.06,0.42 M{n(px + 0.09)},{n(py)} l0.03,0.5 '
                    f'M{n(px + 0.17)},{n(py)} l0.1,0.36" stroke="{c["reeds"]}" stroke-width="0.055" '
                    f'stroke-linecap="round"/>')
        body.append(f'<ellipse cx="{n(px + 0.09)}" cy="{n(py + 0.5)}" rx="0.04" ry="0.11" fill="{c["heads"]}"/>')
    return body


def pool(x, y, r, c):
    """A glowing pool (lava, a spring): rim, body, a bright core and a few bubbles."""
    body = [f'<path d="{blob(x, y, r, random.Random(11), 12, 0.14)}" fill="{c["rim"]}" stroke="{OUTLINE}" '
            f'stroke-width="0.09"/>',
            f'<path d="{blob(x, y, 0.78 * r, random.Random(12), 10, 0.12)}" fill="{c["water"]}"/>',
            f'<path d="{blob(x - 0.1 * r, y + 0.05 * r, 0.42 * r, random.Random(13), 9, 0.15)}" fill="{c["shine"]}" '
            f'opacity="0.85"/>']
    for dx, dy, s in ((0.35, 0.1, 0.08), (-0.3, -0.2, 0.06), (0.1, -0.32, 0.05)):
        body.append(f'<circle cx="{n(x + dx * r)}" cy="{n(y + dy * r)}" r="{s}" fill="none" '
                    f'stroke="{c["shine"]}" stroke-width="0.03"/>')
    return body


def chasm(x, y, r, c):
    """A dark crack in the ground with a lit rim: wider than deep."""
    rng = random.Random(17)
    top, bottom = [], []
    for i in range(9):
        t = i / 8
        px = x - r + 2 * r * t
        w = math.sin(math.pi * t) * 0.32 * r + 0.03
        top.append((px, y + w + rng.uniform(-0.04, 0.04)))
        bottom.append((px, y - w * 0.8 + rng.uniform(-0.04, 0.04)))
    d = "M" + " L".join(f"{n(a)},{n(b)}" for a, b in top + bottom[::-1]) + " Z"
    inner = "M" + " L".join(f"{n(a)},{n(y + (b - y) * 0.55)}" for a, b in top[1:-1] + bottom[-2:0:-1]) + " Z"
    return [f'<path d="{d}" fill="{c["rim"]}" stroke="{OUTLINE}" stroke-width="0.08" stroke-linejoin="round"/>',
            f'<path d="{inner}" fill="{c["water"]}"/>']


LANDMARKS = {"pond": pond, "bog": bog, "pool": pool, "chasm": chasm}


def field_points(rng, area, avoid=None):
    """A random point of `area` (width, height round the centre), outside `avoid` when given."""
    w, h = area
    while True:
        p = (rng.uniform(-w / 2, w / 2), rng.uniform(-h / 2, h / 2))
        if not avoid or abs(p[0]) > avoid[0] / 2 - 0.3 or abs(p[1]) > avoid[1] / 2 - 0.3:
            return p


def ground_body(theme, area, details, roads, keep, rng, avoid=None):
    """Gradient, patches and `details` small things over `area`, none on a road or a kept point."""
    g = theme.section("ground")
    lo, hi = g["gradient"]
    w, h = area
    # The gradient lies over the field in world units, so the margin around it carries it on
    # without a seam at the field's edge.
    fw, fh = FIELD
    defs = (f'<linearGradient id="ground" gradientUnits="userSpaceOnUse" x1="{n(-fw / 2)}" y1="{n(fh / 2)}" '
            f'x2="{n(-fw / 2 + 0.3 * fw)}" y2="{n(-fh / 2)}"><stop offset="0" stop-color="{lo}"/>'
            f'<stop offset="1" stop-color="{hi}"/></linearGradient>')
    body = [f'<rect x="{n(-w / 2)}" y="{n(-h / 2)}" width="{n(w)}" height="{n(h)}" fill="url(#ground)"/>']
    patches = g.section("patches")
    # As many patches to the unit of area as on the field (none under the field when avoided).
    covered = w * h - (avoid[0] * avoid[1] if avoid else 0)
    count = patches["count"] * covered / (FIELD[0] * FIELD[1])
    for _ in range(int(count)):
        x, y = field_points(rng, (w + 1, h + 1), avoid)
        light = rng.random() < patches["lightShare"]
        colour, alpha = ((patches["light"], patches["lightOpacity"]) if light
                         else (patches["dark"], patches["darkOpacity"]))
        body.append(f'<path d="{blob(x, y, rng.uniform(*patches["radius"]), rng)}" fill="{colour}" opacity="{alpha}"/>')
    kinds = g.section("details")["kinds"]
    for _ in range(details):
        p = field_points(rng, area, avoid)
        if not clear_of(p, roads, keep, DETAIL_ROAD_GAP, DETAIL_PLACE_GAP):
            continue
        k = pick(rng, kinds)
        body.append(DETAILS[k["kind"]](p[0], p[1], rng.choice(k["colours"]), rng))
    return defs, body


def ground_svg(layout, theme, landmarks, roads, keep, rng):
    defs, body = ground_body(theme, FIELD, theme["ground"]["details"]["count"], roads, keep, rng)
    # The landmarks lie over the patches and under nothing else.
    colours = theme["landmarks"]
    for mark in landmarks:
        x, y = mark["position"]
        if mark["kind"] not in colours:
            raise SystemExit(f"{layout.where}: landmark \"{mark['kind']}\": theme \"{theme['name']}\" has no colours "
                             f"for it (tables/themes.json, landmarks)")
        body += LANDMARKS[mark["kind"]](x, y, mark["radius"], colours[mark["kind"]])
    return svg(*FIELD, flip("\n".join(body) + "\n"), view=view(FIELD), scale=100, defs=defs)


def margin_svg(theme, roads, keep, rng):
    """The ground past the field's edges, a little darker towards the outside so the field reads
    as the place to play. The field covers its middle, so details are drawn only outside it."""
    m = theme.section("margin")
    defs, body = ground_body(theme, MARGIN, m["details"], roads, keep, rng, avoid=FIELD)
    # The shade deepens from the field's edge outwards: a band on each side, in world units.
    w, h = MARGIN
    fw, fh = FIELD
    for side, (x1, y1, x2, y2, rect) in enumerate((
            (-fw / 2, 0, -w / 2, 0, (-w / 2, -h / 2, (w - fw) / 2, h)),
            (fw / 2, 0, w / 2, 0, (fw / 2, -h / 2, (w - fw) / 2, h)),
            (0, -fh / 2, 0, -h / 2, (-w / 2, -h / 2, w, (h - fh) / 2)),
            (0, fh / 2, 0, h / 2, (-w / 2, fh / 2, w, (h - fh) / 2)))):
        defs += (f'<linearGradient id="edge{side}" gradientUnits="userSpaceOnUse" x1="{n(x1)}" y1="{n(y1)}" '
                 f'x2="{n(x2)}" y2="{n(y2)}"><stop offset="0" stop-color="{m["shade"]}" stop-opacity="0"/>'
                 f'<stop offset="1" stop-color="{m["shade"]}" stop-opacity="{m["opacity"]}"/></linearGradient>')
        rx, ry, rw, rh = rect
        body.append(f'<rect x="{n(rx)}" y="{n(ry)}" width="{n(rw)}" height="{n(rh)}" fill="url(#edge{side})"/>')
    return svg(*MARGIN, flip("\n".join(body) + "\n"), view=view(MARGIN), scale=50, defs=defs)


def speck(x, y, kind, c, rng):
    if kind == "leaf":
        return (f'<ellipse cx="{n(x)}" cy="{n(y)}" rx="0.08" ry="0.04" fill="{c}" '
                f'transform="rotate({n(rng.uniform(0, 180))} {n(x)} {n(y)})"/>')
    if kind == "cobble":
        s = rng.uniform(0.1, 0.15)
        return (f'<rect x="{n(x - s)}" y="{n(y - s * 0.7)}" width="{n(2 * s)}" height="{n(1.4 * s)}" rx="0.04" '
                f'fill="{c}" stroke="{OUTLINE}" stroke-width="0.02" opacity="0.8" '
                f'transform="rotate({n(rng.uniform(-20, 20))} {n(x)} {n(y)})"/>')
    if kind == "crack":
        return crack(x, y, c, rng)
    return f'<ellipse cx="{n(x)}" cy="{n(y)}" rx="0.06" ry="0.04" fill="{c}"/>'


def road_svg(theme, roads, rng):
    r = theme.section("road")
    common = 'fill="none" stroke-linejoin="round" stroke-linecap="round"'
    # Outlines of every road first, then the fills: where roads meet they read as one.
    ds = ["M" + " L".join(f"{n(x)},{n(y)}" for x, y in road) for road in roads]
    body = [f'<path d="{d}" stroke="{OUTLINE}" stroke-width="1.32" {common} opacity="0.85"/>' for d in ds]
    body += [f'<path d="{d}" stroke="{r["edge"]}" stroke-width="1.18" {common}/>' for d in ds]
    for d in ds:
        body.append(f'<path d="{d}" stroke="{r["fill"]}" stroke-width="0.9" {common}/>')
        body.append(f'<path d="{d}" stroke="{r["stripe"]}" stroke-width="{r["stripeWidth"]}" {common} '
                    f'opacity="{r["stripeOpacity"]}"/>')
    specks = r.section("specks")
    for road in roads:
        for i in range(len(road) - 1):
            (ax, ay), (bx, by) = road[i], road[i + 1]
            length = math.hypot(bx - ax, by - ay)
            if length == 0:
                continue
            nx, ny = -(by - ay) / length, (bx - ax) / length
            for _ in range(int(length * specks["perUnit"])):
                t, off = rng.random(), rng.uniform(-0.36, 0.36)
                k = pick(rng, specks["kinds"])
                body.append(speck(ax + (bx - ax) * t + nx * off, ay + (by - ay) * t + ny * off,
                                  k["kind"], rng.choice(k["colours"]), rng))
    return svg(*ROAD, flip("\n".join(body) + "\n"), view=view(ROAD), scale=100)


def decorations(layout, theme, keep, rng):
    """The theme's decorations round the edges, in the open and in the margins, away from roads,
    flying lines and places: (position, kind, scale) of each."""
    d = theme.section("decorations")
    sizes = {k["kind"]: tuple(k["size"]) for k in d["kinds"]}
    low, high = d["scale"]
    chosen = []

    def try_at(p):
        if not clear_of(p, layout.roads, keep, d["roadGap"], d["placeGap"]):
            return False
        if any(dist_to_polyline(p, f) < d["flyingGap"] for f in layout.flying):
            return False
        if any(math.hypot(p[0] - q[0], p[1] - q[1]) < d["spacing"] for q, _, _ in chosen):
            return False
        kind = pick(rng, d["kinds"])["kind"]
        scale = n(rng.uniform(low, high))
        if layout.crown_covers(p, sizes[kind], scale):
            return False
        chosen.append((p, kind, scale))
        return True

    fx, fy = FIELD[0] / 2, FIELD[1] / 2
    placed, attempts = 0, 0
    while placed < d["count"] and attempts < 12000:
        attempts += 1
        if rng.random() < d["edgeShare"]:
            x = rng.uniform(-fx - 0.2, fx + 0.2)
            y = rng.uniform(fy - 1.3, fy + 0.3) if rng.random() < 0.45 else rng.uniform(-fy - 0.3, -fy + 1.0)
        else:
            x, y = rng.uniform(-fx + 0.2, fx - 0.2), rng.uniform(-fy + 0.8, fy - 1.0)
        placed += try_at((x, y))
    # The strips a wide screen shows beside the field.
    placed, attempts = 0, 0
    while placed < d["marginCount"] and attempts < 6000:
        attempts += 1
        x = rng.uniform(fx + 0.3, MARGIN[0] / 2 - 2.3) * rng.choice((-1, 1))
        placed += try_at((x, rng.uniform(-fy - 0.2, fy + 0.2)))
    return chosen, sizes, d


def wall_points(wall, length):
    """Points along a wall's foot, for the clearance checks."""
    (x, y), k = wall["position"], wall["pieces"]
    half = k * length / 2
    return [(x - half + i * half / 4, y) for i in range(9)]


def write_walls(layout, theme, walls):
    """templates/maps/<scene>/Walls.json: each wall of the table (`position` of its middle
    foot, `pieces` side by side, along x) is one object tagged "WallBreak" whose box collider
    runs along its foot, so bolts and shells fired across it break there, and its pieces
    drawn with the theme's wall art. Walls stand clear of the roads and the places."""
    w = theme.section("walls")
    length, size = w["length"], w["size"]
    problems, objects = [], []
    places = [p for _, p, _ in layout.places]
    for i, wall in enumerate(walls, 1):
        pts = wall_points(wall, length)
        if any(dist_to_polyline(q, r) < w["roadGap"] for q in pts for r in layout.roads):
            problems.append(f"wall {i} at {wall['position']} is on a road")
        if any(math.hypot(q[0] - c[0], q[1] - c[1]) < w["placeGap"] for q in pts for c in places):
            problems.append(f"wall {i} at {wall['position']} is on a building place")
        k = wall["pieces"]
        x, y = wall["position"]
        pieces = [{"name": f"Piece{j + 1}", "position": [n((j - (k - 1) / 2) * length), 0],
                   "components": [{"type": "SpriteRenderer", "sprite": f"img:art/maps/{theme['name']}/{w['art'][j % len(w['art'])]}",
                                   "size": size, "pivot": [0.5, 0.12], "sortingLayer": "Default",
                                   "sortingOrder": -int(y * 100)}]} for j in range(k)]
        objects.append({"name": f"Wall{i}", "tag": "WallBreak", "position": [x, y],
                        "components": [{"type": "BoxCollider2D", "size": [n(k * length), w["depth"]],
                                        "offset": [0, n(w["depth"] / 2)]}, {"type": "WallBreak"}],
                        "children": pieces})
    if problems:
        raise SystemExit("\n".join(f"{layout.where}: {p}" for p in problems))
    lines = ",\n".join("    " + json.dumps(o) for o in objects)
    write_text(f"templates/maps/{layout.scene}/Walls.json", '{"name": "Walls", "children": [\n' + lines + "\n]}\n")


def draw_map(scene):
    layout = Layout(scene)
    table = layout.table
    theme = themes()[table["theme"]] if table["theme"] in themes() else None
    if theme is None:
        raise SystemExit(f"{layout.where}: theme \"{table['theme']}\" is not in tables/themes.json")
    landmarks = tables.rows(table, "landmarks", "kind") if "landmarks" in table else []
    for mark in landmarks:
        if mark["kind"] not in LANDMARKS:
            raise SystemExit(f"{mark.where}: no landmark kind \"{mark['kind']}\" ({', '.join(LANDMARKS)})")
    walls = tables.rows(table, "walls", "position") if "walls" in table else []
    if walls:
        write_walls(layout, theme, walls)
    stones = [q for wall in walls for q in wall_points(wall, theme["walls"]["length"])]
    places = [p for _, p, _ in layout.places]
    keep = places + layout.keep_clear() + [tuple(m["position"]) for m in landmarks] + stones
    seed = table["seed"]
    write_text(f"art/maps/{scene}/ground.svg",
               ground_svg(layout, theme, landmarks, layout.roads, keep, random.Random(seed)))
    write_text(f"art/maps/{scene}/margin.svg", margin_svg(theme, layout.roads, keep, random.Random(seed + 3)))
    write_text(road_picture(layout), road_svg(theme, layout.roads, random.Random(seed + 1)))
    # Decorations keep clear of the landmarks by their radius as well.
    clear = places + layout.keep_clear() + stones
    clear += [(m["position"][0] + dx * m["radius"], m["position"][1]) for m in landmarks for dx in (-0.6, 0, 0.6)]
    chosen, sizes, d = decorations(layout, theme, clear, random.Random(seed + 2))
    layout.write_decor(theme["name"], chosen, sizes, d["roadGap"], d["flyingGap"], d["placeGap"])


# Which map drew each road tile: a tile is one picture, so one map's road.
_TILES = {}


def road_picture(layout):
    tile = layout.table.get("roadTile")
    if not tile:
        return f"art/maps/{layout.scene}/road.svg"
    if _TILES.setdefault(tile, layout.scene) != layout.scene:
        raise SystemExit(f"{layout.where}: roadTile \"{tile}\" is {_TILES[tile]}'s road already")
    return f"art/tiles/{tile}.svg"


_THEMES = None


def themes():
    global _THEMES
    if _THEMES is None:
        _THEMES = {t["name"]: t for t in tables.rows(tables.load("themes"), "themes", "name")}
    return _THEMES


def main():
    for scene in made_maps():
        draw_map(scene)


if __name__ == "__main__":
    main()
