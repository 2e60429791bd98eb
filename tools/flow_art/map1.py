"""Map1 "Meadow": draws the terrain and the road from the map's table (tables/maps/Map1.json,
through tools/map_content/layout.py) and scatters the decorations around them, so the road
always lies under the path the enemies walk and nothing covers a path or a building place.
Writes:
  content/art/maps/meadow/ground.svg   grass, patches, flowers, stones, the pond
  content/art/maps/meadow/road.svg     the dirt road under every ground pathway
  content/templates/maps/Map1/Decor.json  trees, bushes and rocks, sorted by height
tools/regen runs it after the map content.
"""
import math, os, random, sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from contentlib.draw import OUTLINE, num as n, svg  # noqa: E402
from contentlib.output import write_text  # noqa: E402
from contentlib.geometry import dist_to_polyline  # noqa: E402
from map_content.layout import Layout  # noqa: E402

W, H = 20.0, 11.25
VIEW = (-W / 2, -H / 2, W, H)
SEED = 1207


def flip(body):
    """World coordinates (y up) inside an SVG (y down)."""
    return f'<g transform="scale(1,-1)">\n{body}</g>\n'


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


def clear_of(p, roads, places, keep, road_gap, place_gap):
    if any(dist_to_polyline(p, r) < road_gap for r in roads):
        return False
    if any(math.hypot(p[0] - q[0], p[1] - q[1]) < place_gap for q in places):
        return False
    return all(math.hypot(p[0] - q[0], p[1] - q[1]) >= place_gap + 0.4 for q in keep)


def ground_svg(roads, places, keep, rng):
    body = ['<defs><linearGradient id="sky" x1="0" y1="1" x2="0.3" y2="0">'
            '<stop offset="0" stop-color="#7CC24A"/><stop offset="1" stop-color="#5C9E36"/>'
            '</linearGradient></defs>',
            f'<rect x="{-W / 2}" y="{-H / 2}" width="{W}" height="{H}" fill="url(#sky)"/>']
    # Light and dark patches of grass break the flat green.
    for _ in range(26):
        x, y = rng.uniform(-10, 10), rng.uniform(-5.6, 5.6)
        light = rng.random() < 0.55
        body.append(f'<path d="{blob(x, y, rng.uniform(0.8, 2.0), rng)}" '
                    f'fill="{"#8CCF57" if light else "#4F8F2F"}" opacity="{0.35 if light else 0.28}"/>')
    # The pond, in the open corner below the first straight.
    px, py = -8.3, -3.6
    body.append(f'<path d="{blob(px, py, 1.55, random.Random(4), 12, 0.12)}" fill="#3E7FB8" '
                f'stroke="{OUTLINE}" stroke-width="0.09"/>')
    body.append(f'<path d="{blob(px - 0.25, py + 0.15, 1.15, random.Random(5), 10, 0.1)}" fill="#5AA6DF"/>')
    body.append(f'<ellipse cx="{px - 0.7}" cy="{py + 0.45}" rx="0.45" ry="0.12" fill="#BFE6FF" opacity="0.8"/>')
    for dx, dy in ((1.2, 0.5), (1.35, 0.2), (-1.25, -0.35)):
        body.append(f'<path d="M{n(px + dx)},{n(py + dy)} l-0.05,0.35 M{n(px + dx + 0.08)},{n(py + dy)} '
                    f'l0.04,0.42 M{n(px + dx + 0.15)},{n(py + dy)} l0.1,0.3" stroke="#3B6E22" '
                    f'stroke-width="0.05" stroke-linecap="round"/>')
    keep = keep + [(px, py)]
    # Grass tufts, flowers and pebbles, never on the road or a place.
    for _ in range(240):
        p = (rng.uniform(-10, 10), rng.uniform(-5.6, 5.6))
        if not clear_of(p, roads, places, keep, 0.75, 0.8):
            continue
        x, y = p
        kind = rng.random()
        if kind < 0.55:
            body.append(f'<path d="M{n(x - 0.08)},{n(y)} l-0.04,0.16 M{n(x)},{n(y)} l0,0.2 '
                        f'M{n(x + 0.08)},{n(y)} l0.05,0.15" stroke="#3F7A26" stroke-width="0.035" '
                        f'stroke-linecap="round" fill="none"/>')
        elif kind < 0.85:
            petal = rng.choice(["#FFFFFF", "#FFE066", "#FF9EC4", "#C9A7FF"])
            for dx, dy in ((0, 0), (0.14, 0.05), (0.06, -0.1)):
                body.append(f'<circle cx="{n(x + dx)}" cy="{n(y + dy)}" r="0.045" fill="{petal}" '
                            f'stroke="{OUTLINE}" stroke-width="0.012"/>')
        else:
            body.append(f'<ellipse cx="{n(x)}" cy="{n(y)}" rx="0.12" ry="0.08" fill="#9AA39A" '
                        f'stroke="{OUTLINE}" stroke-width="0.02"/>')
    return svg(W, H, flip("\n".join(body) + "\n"), view=VIEW, scale=100)


def road_svg(roads, rng):
    body = []
    for road in roads:
        d = "M" + " L".join(f"{n(x)},{n(y)}" for x, y in road)
        common = 'fill="none" stroke-linejoin="round" stroke-linecap="round"'
        body.append(f'<path d="{d}" stroke="{OUTLINE}" stroke-width="1.32" {common} opacity="0.85"/>')
        body.append(f'<path d="{d}" stroke="#B48A52" stroke-width="1.18" {common}/>')
        body.append(f'<path d="{d}" stroke="#D2AE72" stroke-width="0.9" {common}/>')
        body.append(f'<path d="{d}" stroke="#E2C48C" stroke-width="0.36" {common} opacity="0.55"/>')
        # Pebbles and wheel ruts along the way.
        for i in range(len(road) - 1):
            (ax, ay), (bx, by) = road[i], road[i + 1]
            length = math.hypot(bx - ax, by - ay)
            for _ in range(int(length * 2.2)):
                t = rng.random()
                nx, ny = -(by - ay) / length, (bx - ax) / length
                off = rng.uniform(-0.36, 0.36)
                x, y = ax + (bx - ax) * t + nx * off, ay + (by - ay) * t + ny * off
                body.append(f'<ellipse cx="{n(x)}" cy="{n(y)}" rx="0.06" ry="0.04" fill="#9C7546"/>')
    return svg(W, H, flip("\n".join(body) + "\n"), view=VIEW, scale=100)


# Drawn size of each decoration in world units (its art, tools/flow_art/sprites.py, at 100 px a
# unit), for the check that no crown hangs over a road or a building place; the largest scale
# a decoration is drawn at.
SIZES = {"tree_round": (1.2, 1.5), "tree_pine": (1.0, 1.6), "bush": (0.9, 0.7), "rock": (0.8, 0.6)}
MAX_SCALE = 1.15


def decorations(layout, roads, flying, places, keep, rng):
    """Trees and bushes round the edges and in the open, away from paths and places:
    (position, kind, scale) of each."""
    chosen = []
    kinds = [("tree_round", 0.5), ("tree_pine", 0.25), ("bush", 0.15), ("rock", 0.1)]
    attempts = 0
    while len(chosen) < 34 and attempts < 5000:
        attempts += 1
        edge = rng.random() < 0.6
        if edge:
            x = rng.uniform(-10.2, 10.2)
            y = rng.choice([rng.uniform(4.3, 5.9), rng.uniform(-5.9, -4.9)])
        else:
            x, y = rng.uniform(-9.5, 9.5), rng.uniform(-4.8, 4.6)
        p = (x, y)
        if not clear_of(p, roads, places, keep, ROAD_GAP, PLACE_GAP):
            continue
        # Flyers pass over the trees, but keep their line readable.
        if any(dist_to_polyline(p, f) < FLYING_GAP for f in flying):
            continue
        if any(math.hypot(x - q[0], y - q[1]) < 0.9 for q, _ in chosen):
            continue
        r = rng.random()
        for kind, w in kinds:
            r -= w
            if r <= 0:
                break
        if layout.crown_covers(p, SIZES[kind], MAX_SCALE):
            continue
        chosen.append((p, kind))
    return [(p, kind, n(rng.uniform(0.85, MAX_SCALE))) for p, kind in sorted(chosen, key=lambda c: -c[0][1])]


# Decorations keep this far from a road, from a flying line and from a building place.
ROAD_GAP, FLYING_GAP, PLACE_GAP = 1.25, 0.6, 1.25


def main():
    layout = Layout("Map1")
    ground, flying = layout.roads, layout.flying
    places, keep = [p for _, p, _ in layout.places], layout.keep_clear()
    rng = random.Random(SEED)
    write_text("art/maps/meadow/ground.svg", ground_svg(ground, places, keep, rng))
    write_text("art/maps/meadow/road.svg", road_svg(ground, random.Random(SEED + 1)))
    decor = decorations(layout, ground, flying, places, keep, random.Random(SEED + 2))
    layout.write_decor("meadow", decor, SIZES, ROAD_GAP, FLYING_GAP, PLACE_GAP)


if __name__ == "__main__":
    main()
