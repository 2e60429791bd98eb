"""A map's layout from its table (tables/maps/<scene>.json): its roads, flying lines, building
places with their rally points, and what decorations must keep clear of. Read by the map
content (maps.py) and by each map's art, so the road is drawn under the path the enemies
walk and nothing covers a road or a building place.

The checks here are the rules every map keeps; they stop tools/regen with the map, the
place or the decoration named.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from contentlib import tables  # noqa: E402
from contentlib.draw import num  # noqa: E402
from contentlib.geometry import dist_to_polyline, nearest_on  # noqa: E402
from contentlib.output import write_text  # noqa: E402

# A building place stands beside a road: this far from the nearest one (units).
PLACE_ROAD = (1.1, 2.8)
# ... at least this far from each other, and inside the part of the screen the HUD leaves free.
PLACE_GAP = 1.6
PLACE_BOUNDS = (9.4, 4.4)


class Layout:
    def __init__(self, scene):
        self.scene = scene
        self.table = tables.load(f"maps/{scene}")
        self.where = self.table.where
        self.paths = tables.rows(self.table, "paths", "name")
        self.roads = [[tuple(p) for p in path["waypoints"]] for path in self.paths if not path["flying"]]
        self.flying = [[tuple(p) for p in path["waypoints"]] for path in self.paths if path["flying"]]
        if not self.roads:
            raise SystemExit(f"{self.where}: a map needs at least one ground path")
        self.places = []
        for i, row in enumerate(tables.rows(self.table, "places", "position"), 1):
            pos = tuple(row["position"])
            rally = tuple(row["rally"]) if "rally" in row else self.nearest_road_point(pos)
            self.places.append((f"Place{i}", pos, rally))
        self.capture_points = [tuple(c["position"]) for c in self.table["capturePoints"]]
        self.gem_collector = tuple(self.table["gemCollector"])

    def nearest_road_point(self, p):
        """A place's rally point when the table gives none: the nearest point of the nearest
        road, as an offset from the place."""
        q = min((nearest_on(p, r) for r in self.roads), key=lambda c: c[1])[0]
        return num(q[0] - p[0]), num(q[1] - p[1])

    def keep_clear(self):
        """Points decorations keep away from besides the places: the capture points and the
        gem collector's resting point."""
        return self.capture_points + [self.gem_collector]

    def check_places(self):
        problems = []
        for name, p, _ in self.places:
            d = min(dist_to_polyline(p, r) for r in self.roads)
            if not PLACE_ROAD[0] <= d <= PLACE_ROAD[1]:
                problems.append(f"{name} is {d:.2f} from the road ({PLACE_ROAD[0]} to {PLACE_ROAD[1]})")
            if abs(p[0]) >= PLACE_BOUNDS[0] or abs(p[1]) >= PLACE_BOUNDS[1]:
                problems.append(f"{name} is too close to the screen edge or the HUD")
            for other, q, _ in self.places:
                if other > name and math.hypot(p[0] - q[0], p[1] - q[1]) < PLACE_GAP:
                    problems.append(f"{name} and {other} are closer than {PLACE_GAP}")
        if problems:
            raise SystemExit("\n".join(f"{self.where}: {p}" for p in problems))

    def crown_covers(self, p, size, scale, road_gap=0.66, place_gap=0.75):
        """Whether a decoration standing at p, drawn `size` (width, height in units at scale
        1, its ground point near the bottom) times `scale`, hangs over a road or a building
        place: points over its drawn shape are tested, the sides a little inside."""
        w, h = size
        w, h = w * scale * 0.8, h * scale
        places = [q for _, q, _ in self.places]
        for fy in (0.25, 0.5, 0.7, 0.88):
            for fx in (-0.5, 0, 0.5):
                q = (p[0] + fx * w, p[1] + (fy - 0.12) * h)
                if any(dist_to_polyline(q, r) < road_gap for r in self.roads):
                    return True
                if any(math.hypot(q[0] - c[0], q[1] - c[1]) < place_gap for c in places):
                    return True
        return False

    def check_decorations(self, decorations, road_gap, flying_gap, place_gap):
        """Every decoration ((name, (x, y), drawn size, scale)) stands clear of the roads by
        `road_gap`, of the flying lines by `flying_gap` and of the places and kept points by
        `place_gap`, and its drawn shape covers no road and no place."""
        problems = []
        places = [p for _, p, _ in self.places] + self.keep_clear()
        for name, p, size, scale in decorations:
            if any(dist_to_polyline(p, r) < road_gap for r in self.roads):
                problems.append(f"{name} at {p} is on a road")
            if any(dist_to_polyline(p, f) < flying_gap for f in self.flying):
                problems.append(f"{name} at {p} is on a flying path")
            if any(math.hypot(p[0] - q[0], p[1] - q[1]) < place_gap for q in places):
                problems.append(f"{name} at {p} is on a building place or a kept point")
            if self.crown_covers(p, size, scale):
                problems.append(f"{name} at {p} hangs over a road or a building place")
        if problems:
            raise SystemExit("\n".join(f"{self.scene} decorations: {p}" for p in problems))


    def write_decor(self, theme, chosen, sizes, road_gap, flying_gap, place_gap):
        """Checks and writes templates/maps/<scene>/Decor.json: `chosen` is (position, kind,
        scale) for each decoration, drawn from content/art/maps/<theme>/<kind> and sized
        `sizes[kind]`; front ones (lower on the screen) are drawn over the ones behind."""
        children = []
        for i, ((x, y), kind, scale) in enumerate(sorted(chosen, key=lambda c: -c[0][1])):
            children.append({
                "name": f"{kind}_{i}", "position": [num(x), num(y)], "scale": scale,
                "components": [{"type": "SpriteRenderer", "sprite": f"img:art/maps/{theme}/{kind}",
                                "pivot": [0.5, 0.12], "sortingLayer": "Default",
                                "sortingOrder": -int(y * 100)}]})
        self.check_decorations([(c["name"], tuple(c["position"]), sizes[kind], scale)
                                for c, (_, kind, scale) in zip(children, sorted(chosen, key=lambda c: -c[0][1]))],
                               road_gap, flying_gap, place_gap)
        # One decoration a line keeps the file readable and its diffs small.
        lines = ",\n".join("    " + json.dumps(c) for c in children)
        write_text(f"templates/maps/{self.scene}/Decor.json", '{"name": "Decor", "children": [\n' + lines + "\n]}\n")


def made_maps():
    """The scenes of tables/maps/ (the maps that exist), in the level choice's order."""
    folder = os.path.join(tables.TABLES, "maps")
    have = {f[:-5] for f in os.listdir(folder) if f.endswith(".json")}
    order = [m["scene"] for m in tables.rows(tables.load("maps"), "maps", "scene")]
    unlisted = sorted(have - set(order))
    if unlisted:
        raise SystemExit(f"tables/maps/{unlisted[0]}.json: the map is not in tables/maps.json")
    # A campaign map opens with the victory on the card before it: an unmade map before a made
    # one would leave the made one out of reach.
    campaign = [m for m in order if m != "Coming soon"]
    for before, after in zip(campaign, campaign[1:]):
        if before not in have and after in have:
            raise SystemExit(f"tables/maps.json: {before} is not made yet but comes before {after}, "
                             f"which a player then cannot reach; put unmade maps after the made ones")
    return [m for m in order if m in have]
