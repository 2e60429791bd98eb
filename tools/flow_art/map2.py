"""Map2 "Forest": draws the forest floor and the two roads from the map's table
(tables/maps/Map2.json, through tools/map_content/layout.py) and scatters the trees around
them, clear of the roads and the building places. Writes:
  content/art/maps/forest/ground.svg   forest floor, moss, fallen leaves, the bog pool
  content/art/maps/forest/road.svg     the earth road under every ground pathway
  content/templates/maps/Map2/Decor.json  firs, oaks, ferns, stumps, mushrooms, rocks
tools/regen runs it after the map content; the tree art is tools/flow_art/forest_sprites.py.
"""
import math, os, random, sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from contentlib.draw import OUTLINE, num as n, svg  # noqa: E402
from contentlib.output import write_text  # noqa: E402
from contentlib.geometry import dist_to_polyline  # noqa: E402
from map1 import blob, clear_of, flip  # noqa: E402
from map_content.layout import Layout  # noqa: E402

W, H = 20.0, 11.25
VIEW = (-W / 2, -H / 2, W, H)
SEED = 2311
BOG = (-9.2, -0.5)


def ground_svg(roads, places, keep, rng):
    body = ['<defs><linearGradient id="floor" x1="0" y1="1" x2="0.4" y2="0">'
            '<stop offset="0" stop-color="#4A8A34"/><stop offset="1" stop-color="#3A7229"/>'
            '</linearGradient></defs>',
            f'<rect x="{-W / 2}" y="{-H / 2}" width="{W}" height="{H}" fill="url(#floor)"/>']
    # Moss and shade patches under the canopy.
    for _ in range(34):
        x, y = rng.uniform(-10, 10), rng.uniform(-5.6, 5.6)
        light = rng.random() < 0.45
        body.append(f'<path d="{blob(x, y, rng.uniform(0.8, 2.2), rng)}" '
                    f'fill="{"#62A545" if light else "#2C5E22"}" opacity="{0.35 if light else 0.4}"/>')
    # The bog: a murky pool with reeds, where the witches come from.
    bx, by = BOG
    body.append(f'<path d="{blob(bx, by, 1.25, random.Random(7), 12, 0.14)}" fill="#3E5A36" '
                f'stroke="{OUTLINE}" stroke-width="0.09"/>')
    body.append(f'<path d="{blob(bx + 0.1, by - 0.05, 0.92, random.Random(8), 10, 0.12)}" fill="#56704A"/>')
    for dx, dy, r in ((-0.4, 0.2, 0.12), (0.3, -0.25, 0.09), (0.1, 0.35, 0.07)):
        body.append(f'<ellipse cx="{n(bx + dx)}" cy="{n(by + dy)}" rx="{r}" ry="{n(r * 0.6)}" fill="#8FA77A" opacity="0.8"/>')
    for dx, dy in ((1.05, 0.45), (1.15, 0.15), (-1.1, -0.45), (-0.9, 0.6)):
        body.append(f'<path d="M{n(bx + dx)},{n(by + dy)} l-0.06,0.42 M{n(bx + dx + 0.09)},{n(by + dy)} '
                    f'l0.03,0.5 M{n(bx + dx + 0.17)},{n(by + dy)} l0.1,0.36" stroke="#2C5A1E" '
                    f'stroke-width="0.055" stroke-linecap="round"/>')
        body.append(f'<ellipse cx="{n(bx + dx + 0.09)}" cy="{n(by + dy + 0.5)}" rx="0.04" ry="0.11" fill="#7A5230"/>')
    keep = keep + [BOG]
    # Fallen leaves, moss tufts, roots and pebbles, never on a road or a place.
    for _ in range(300):
        p = (rng.uniform(-10, 10), rng.uniform(-5.6, 5.6))
        if not clear_of(p, roads, places, keep, 0.75, 0.8):
            continue
        x, y = p
        kind = rng.random()
        if kind < 0.45:
            leaf = rng.choice(["#C77A2E", "#D9A33A", "#9E5A24", "#B8862E"])
            a = rng.uniform(0, 180)
            body.append(f'<ellipse cx="{n(x)}" cy="{n(y)}" rx="0.09" ry="0.045" fill="{leaf}" '
                        f'transform="rotate({n(a)} {n(x)} {n(y)})" opacity="0.9"/>')
        elif kind < 0.75:
            body.append(f'<path d="M{n(x - 0.08)},{n(y)} l-0.04,0.16 M{n(x)},{n(y)} l0,0.2 '
                        f'M{n(x + 0.08)},{n(y)} l0.05,0.15" stroke="#2C5E1E" stroke-width="0.035" '
                        f'stroke-linecap="round" fill="none"/>')
        elif kind < 0.88:
            body.append(f'<path d="M{n(x - 0.2)},{n(y)} q0.1,0.08 0.2,0 t0.22,0.02" stroke="#5A3A22" '
                        f'stroke-width="0.05" fill="none" stroke-linecap="round"/>')
        else:
            body.append(f'<ellipse cx="{n(x)}" cy="{n(y)}" rx="0.11" ry="0.07" fill="#8A948C" '
                        f'stroke="{OUTLINE}" stroke-width="0.02"/>')
    return svg(W, H, flip("\n".join(body) + "\n"), view=VIEW, scale=100)


def road_svg(roads, rng):
    body = []
    common = 'fill="none" stroke-linejoin="round" stroke-linecap="round"'
    # Outlines of every road first, then the fills: where the roads meet they read as one.
    ds = ["M" + " L".join(f"{n(x)},{n(y)}" for x, y in road) for road in roads]
    for d in ds:
        body.append(f'<path d="{d}" stroke="{OUTLINE}" stroke-width="1.32" {common} opacity="0.85"/>')
    for d in ds:
        body.append(f'<path d="{d}" stroke="#8F6A3E" stroke-width="1.18" {common}/>')
    for d in ds:
        body.append(f'<path d="{d}" stroke="#A98250" stroke-width="0.9" {common}/>')
        body.append(f'<path d="{d}" stroke="#BD9866" stroke-width="0.34" {common} opacity="0.5"/>')
    for road in roads:
        for i in range(len(road) - 1):
            (ax, ay), (bx, by) = road[i], road[i + 1]
            length = math.hypot(bx - ax, by - ay)
            nx, ny = -(by - ay) / length, (bx - ax) / length
            for _ in range(int(length * 2.4)):
                t = rng.random()
                off = rng.uniform(-0.36, 0.36)
                x, y = ax + (bx - ax) * t + nx * off, ay + (by - ay) * t + ny * off
                if rng.random() < 0.7:
                    body.append(f'<ellipse cx="{n(x)}" cy="{n(y)}" rx="0.06" ry="0.04" fill="#775530"/>')
                else:
                    body.append(f'<ellipse cx="{n(x)}" cy="{n(y)}" rx="0.08" ry="0.04" fill="#C77A2E" '
                                f'transform="rotate({n(rng.uniform(0, 180))} {n(x)} {n(y)})"/>')
    return svg(W, H, flip("\n".join(body) + "\n"), view=VIEW, scale=100)


# Drawn size of each decoration in world units (its art, tools/flow_art/forest_sprites.py, at
# 100 px a unit), for the check that no crown hangs over a road or a building place.
SIZES = {"fir": (1.1, 1.9), "oak": (1.5, 1.6), "fern": (0.9, 0.6), "stump": (0.8, 0.6),
         "mushrooms": (0.7, 0.56), "rock_mossy": (0.8, 0.6)}


def decorations(layout, roads, flying, places, keep, rng):
    """A dense wood round the edges and between the roads, away from paths and places:
    (position, kind, scale) of each."""
    chosen = []
    kinds = [("fir", 0.38), ("oak", 0.27), ("fern", 0.12), ("stump", 0.08), ("mushrooms", 0.08), ("rock_mossy", 0.07)]
    attempts = 0
    keep = keep + [BOG]
    while len(chosen) < 72 and attempts < 12000:
        attempts += 1
        if rng.random() < 0.5:
            x = rng.uniform(-10.2, 10.2)
            y = rng.uniform(4.2, 5.9) if rng.random() < 0.35 else rng.uniform(-5.9, -4.4)
        else:
            x, y = rng.uniform(-9.8, 9.8), rng.uniform(-4.6, 4.4)
        p = (x, y)
        if not clear_of(p, roads, places, keep, ROAD_GAP, PLACE_GAP):
            continue
        if any(dist_to_polyline(p, f) < FLYING_GAP for f in flying):
            continue
        if any(math.hypot(x - q[0], y - q[1]) < 0.85 for q, _, _ in chosen):
            continue
        r = rng.random()
        for kind, w in kinds:
            r -= w
            if r <= 0:
                break
        scale = n(rng.uniform(0.85, 1.15))
        if layout.crown_covers(p, SIZES[kind], scale):
            continue
        chosen.append((p, kind, scale))
    return chosen


# Decorations keep this far from a road, from a flying line and from a building place.
ROAD_GAP, FLYING_GAP, PLACE_GAP = 1.2, 0.6, 1.15


def main():
    layout = Layout("Map2")
    ground, flying = layout.roads, layout.flying
    spots, keep = [p for _, p, _ in layout.places], layout.keep_clear()
    rng = random.Random(SEED)
    write_text("art/maps/forest/ground.svg", ground_svg(ground, spots, keep, rng))
    write_text("art/maps/forest/road.svg", road_svg(ground, random.Random(SEED + 1)))
    decor = decorations(layout, ground, flying, spots, keep, random.Random(SEED + 2))
    layout.write_decor("forest", decor, SIZES, ROAD_GAP, FLYING_GAP, PLACE_GAP)


if __name__ == "__main__":
    main()
