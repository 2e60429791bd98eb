"""Writes what the maps' tables say (tables/maps.json and tables/maps/<scene>.json, columns
in docs/tables.md):

    content/parts/menus/map_list.json          the level choice's cards (MainMenu includes it)
    content/templates/maps/<scene>/<path>.json each pathway: its waypoints and its spawn point
                                               with the campaign's waves
    content/templates/battle/NextWaveMarker.json  the marker every pathway carries: where its road
                                               enters the view, the kinds and counts of the
                                               road's next wave
    content/parts/maps/<scene>.json            the battle's working objects: the level manager
                                               (start gold, lives, what the map allows, the
                                               countdowns), the pathways, the capture points,
                                               the building places with their rally points and
                                               the gem collector's resting point

A map's scene (content/scenes/<scene>.json) is made by hand: camera, ground, road and
decoration art, sound; it includes parts/maps/<scene> for everything above. Run tools/regen
after changing a table. The map's art (terrain, road, decorations) is drawn from the same
table, in its theme's look, by tools/flow_art/map_art.py.
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from contentlib import tables  # noqa: E402
from contentlib.output import CONTENT, compact_json, write_text  # noqa: E402
from layout import Layout, made_maps  # noqa: E402

# Each wave's spawning (its delay, and every group's enemies one after another and the pause
# after it) stays under this share of the countdown to the next wave, so waves do not pile up.
SPAWN_SHARE = 0.7

ROSTER = tables.rows(tables.load("enemies"), "enemies")
ENEMIES = {e["kind"]: e for e in ROSTER if "hp" in e}
# The roster's order, built or not: a map's pools keep it (saves and endless mode read them so).
POOL_ORDER = {False: [e["kind"] for e in ROSTER if not e.get("flying", False)],
              True: [e["kind"] for e in ROSTER if e.get("flying", False)]}
# Early in endless mode, SpawnPoint::PickEndless swaps these late entries of the ground pool for
# their lighter cousins (entry 17 for 6, 18 for 11, 19 for 9), so a pool that reaches a late
# entry must hold both kinds exactly where the roster has them.
ENDLESS_THINNING = {17: 6, 18: 11, 19: 9}
TOWERS = {t["type"]: len(t["tiers"]) for t in tables.rows(tables.load("towers"), "towers", "type")}
SPELLS = [s["name"] for s in tables.rows(tables.load("spells"), "spells", "name")]


def map_list():
    cards = [{"name": m["name"], "image": f"img:art/maps/cards/{m['card']}", "scene": m["scene"],
              "requireLevel": m["requireLevel"]} for m in tables.rows(tables.load("maps"), "maps", "scene")]
    return "[\n" + ",\n".join("  " + json.dumps(c) for c in cards) + "\n]\n"


def allowed_towers(layout):
    """Tower templates the map allows: "cannon" is every tier of the type, "cannon_2" one tier."""
    out = []
    for entry in layout.table["towers"]:
        kind, _, tier = entry.rpartition("_") if entry[-1:].isdigit() else (entry, "", "")
        if kind not in TOWERS or (tier and not 1 <= int(tier) <= TOWERS[kind]):
            raise SystemExit(f"{layout.where}: no tower \"{entry}\" in tables/towers.json")
        tiers = [int(tier)] if tier else range(1, TOWERS[kind] + 1)
        out += [f"res:templates/towers/{kind}_{t}" for t in tiers]
    return out


def enemy_list(layout, key, flying):
    out = []
    for kind in layout.table[key]:
        e = ENEMIES.get(kind)
        if not e:
            raise SystemExit(f"{layout.where}: {key}: \"{kind}\" has no template (tables/enemies.json)")
        if e.get("flying", False) != flying:
            raise SystemExit(f"{layout.where}: {key}: \"{kind}\" {'walks' if flying else 'flies'}")
        out.append(f"res:templates/enemies/{kind}")
    order = POOL_ORDER[flying]
    places = [order.index(kind) for kind in layout.table[key]]
    if places != sorted(set(places)):
        raise SystemExit(f"{layout.where}: {key}: list each kind once, in the roster's order "
                         f"(tables/enemies.json): {', '.join(k for k in order if k in layout.table[key])}")
    pool = layout.table[key]
    for late, light in ([] if flying else ENDLESS_THINNING.items()):
        if late < len(pool) and (pool[late] != order[late] or pool[light] != order[light]):
            raise SystemExit(f"{layout.where}: {key}: endless mode thins entry {late} towards entry {light}, "
                             f"so they must be {order[late]} and {order[light]}, not {pool[late]} and {pool[light]}")
    return out


def level_manager(layout):
    t = layout.table
    for spell in t["spells"]:
        if spell not in SPELLS:
            raise SystemExit(f"{layout.where}: no spell \"{spell}\" in tables/spells.json")
    return {"name": "LevelManager", "components": [
        {"type": "LevelManager", "levelUiSceneName": "BattleUI", "goldAmount": t["startGold"],
         "defeatAttempts": t["lives"], "mainCamera": "@Main Camera", "defeatBanner": "res:templates/battle/DefeatBanner",
         "GemCollectPos": "@GemCollectPos:Transform",
         "allowedEnemies": enemy_list(layout, "enemies", False),
         "allowedFlyEnemies": enemy_list(layout, "flyingEnemies", True),
         "allowedTowers": allowed_towers(layout),
         "allowedSpells": [f"res:templates/spells/{s}Icon" for s in t["spells"]]},
        {"type": "WavesInfo", "wavesTimeouts": t["timeouts"]}]}


def capture_point(name, position, radius):
    """The gate enemies must not reach. Its gate is drawn in front of what stands behind it."""
    gate_y = 0.45
    return {"name": name, "position": list(position), "components": [
        {"type": "CircleCollider2D", "radius": radius, "isTrigger": True},
        {"type": "CapturePoint", "Effect": f"@{name}/Sparks:ParticleSystem"}], "children": [
        {"name": "Gate", "position": [0.05, gate_y], "components": [
            {"type": "SpriteRenderer", "sprite": "img:art/maps/capture_gate", "pivot": [0.5, 0.1],
             "sortingLayer": "Default", "sortingOrder": round(-(position[1] + gate_y) * 100)}]},
        {"name": "Sparks", "position": [-0.3, 0.2], "components": [
            {"type": "ParticleSystem", "playOnAwake": False, "loop": False, "duration": 0.2, "rateOverTime": 0,
             "bursts": [{"time": 0, "count": 18}], "direction": 90, "spreadAngle": 140, "radius": 0.2,
             "startLifetime": [0.4, 0.7], "startSpeed": [1.5, 3], "startSize": [0.12, 0.22],
             "startColor": "#FF5A3A", "endColor": "#FFD84A00", "gravity": [0, -4], "sprite": "img:art/fx/spark",
             "sortingLayer": "Effect"}]}]}


def place(name, position, rally):
    return {"template": "templates/towers/BuildingPlace", "name": name, "position": list(position), "children": [
        {"template": "templates/towers/DefendPoint", "position": list(rally)},
        {"template": "templates/towers/BuildingPlaceEmpty"}]}


def battle_part(layout):
    objects = [level_manager(layout)]
    objects += [{"template": f"templates/maps/{layout.scene}/{p['name']}"} for p in layout.paths]
    for i, c in enumerate(tables.rows(layout.table, "capturePoints", "position")):
        objects.append(capture_point("CapturePoint" if i == 0 else f"CapturePoint{i + 1}", c["position"], c["radius"]))
    objects += [place(*p) for p in layout.places]
    objects.append({"name": "GemCollectPos", "position": list(layout.gem_collector)})
    return "[\n" + ",\n".join("  " + compact_json(o, 110, 2) for o in objects) + "\n]\n"


def group(g):
    out = {"monster": f"res:templates/enemies/{g['monster']}", "number": g["number"], "unitSpawnDelay": g["every"],
           "delayNext": g["after"]}
    if "power" in g:
        low, high = g["power"] if isinstance(g["power"], list) else (g["power"], g["power"])
        out["powerMin"], out["powerMax"] = low, high
    return out


def check_waves(layout, path):
    timeouts = layout.table["timeouts"]
    waves = path["waves"]
    if len(waves) != len(timeouts):
        raise SystemExit(f"{path.where}: {len(waves)} waves for {len(timeouts)} countdowns (timeouts)")
    for i, w in enumerate(waves):
        for g in w["groups"]:
            if g["monster"] not in ENEMIES:
                raise SystemExit(f"{path.where}: wave {i + 1}: \"{g['monster']}\" has no template (tables/enemies.json)")
        spawning = w["delay"] + sum(g["number"] * g["every"] + g["after"] for g in w["groups"])
        if w["groups"] and i + 1 < len(timeouts) and spawning > SPAWN_SHARE * timeouts[i + 1] + 1e-6:
            raise SystemExit(f"{path.where}: wave {i + 1} spawns for {spawning:g} s, more than {SPAWN_SHARE:.0%} "
                             f"of the {timeouts[i + 1]} s before the next")


def pathway(layout, path):
    """The pathway template: its spawn point (with the waves) at the first waypoint, then the
    waypoints W0, W1, ... Lines as a person would write them: one group of enemies a line."""
    check_waves(layout, path)
    points = path["waypoints"]
    name = path["name"]
    lines = [f'{{"name": "{name}", "components": [{{"type": "Pathway"}}], "children": [',
             f'  {{"name": "Spawn", "position": {json.dumps(list(points[0]))}, "components": [{{"type": "SpawnPoint", '
             f'"isFlyWay": {"true" if path["flying"] else "false"},',
             '    "waves": [']
    wave_lines = []
    for w in path["waves"]:
        if not w["groups"]:
            wave_lines.append(f'      {{"delayBeforeWave": {w["delay"]}, "enemies": []}}')
            continue
        inner = ",\n".join("        " + json.dumps(group(g)) for g in w["groups"])
        wave_lines.append(f'      {{"delayBeforeWave": {w["delay"]}, "enemies": [\n{inner}\n      ]}}')
    lines.append(",\n".join(wave_lines))
    lines.append("    ]}]},")
    lines.append('  {"template": "templates/battle/NextWaveMarker"},')
    lines.append(",\n".join(f'  {{"name": "W{i}", "position": {json.dumps(list(p))}, "components": [{{"type": "Waypoint"}}]}}'
                            for i, p in enumerate(points)))
    lines.append("]}")
    return "\n".join(lines) + "\n"


# The next-wave marker: a plate that starts where the road enters the view, with a face and
# a count for each kind of the road's next wave (reference pixels of its world canvas).
MARKER_SLOTS, MARKER_SLOT, MARKER_PAD, MARKER_HEIGHT = 4, 110, 30, 84


def next_wave_marker():
    slots = []
    for i in range(MARKER_SLOTS):
        x = MARKER_PAD / 2 + MARKER_SLOT * (i + 0.5)
        slots.append({"name": f"Face{i}", "components": [
            {"type": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "anchoredPosition": [x - 24, 0],
             "sizeDelta": [60, 60]},
            {"type": "Image", "preserveAspect": True, "raycastTarget": False}]})
        slots.append({"name": f"Count{i}", "components": [
            {"type": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "anchoredPosition": [x + 30, 0],
             "sizeDelta": [60, 50]},
            {"type": "Label", "text": "", "fontSize": 28, "bold": True, "color": "#FFFFFF", "outline": "#2A1A10",
             "alignment": "MiddleLeft", "raycastTarget": False}]})
    plate = {"name": "Plate", "components": [
        {"type": "RectTransform", "pivot": [0, 0.5], "anchoredPosition": [0, 0],
         "sizeDelta": [MARKER_PAD + MARKER_SLOT * MARKER_SLOTS, MARKER_HEIGHT]},
        {"type": "Image", "sprite": "img:art/ui/toast_plate", "raycastTarget": False}], "children": slots}
    # KeepScreenSize: the marker is interface, the same size on screen however close the camera.
    return {"name": "NextWave", "components": [
        {"type": "NextWaveMarker"},
        {"type": "KeepScreenSize"},
        {"type": "NextWaveRow", "frame": "@Canvas", "plate": "@Canvas/Plate:RectTransform",
         "faces": [f"@Canvas/Plate/Face{i}:Image" for i in range(MARKER_SLOTS)],
         "counts": [f"@Canvas/Plate/Count{i}:Label" for i in range(MARKER_SLOTS)],
         "slotWidth": MARKER_SLOT, "padding": MARKER_PAD}],
        "children": [{"name": "Canvas", "active": False, "scale": 0.01, "components": [
            {"type": "Canvas", "sortingOrder": -2},
            {"type": "RectTransform", "sizeDelta": [0, MARKER_HEIGHT]}], "children": [plate]}]}


def check_scene(scene):
    """The hand-made scene must exist, take the generated part and carry its sound: an
    AudioManager (the battle's sounds) and a "Music" object playing a battle playlist of
    content/audio/groups.json (one on the BGGame bus, so the music switch silences it)."""
    path = os.path.join(CONTENT, "scenes", scene + ".json")
    include = f'{{"include": "parts/maps/{scene}"}}'
    if not os.path.exists(path):
        raise SystemExit(f"tables/maps/{scene}.json: write content/scenes/{scene}.json (camera, ground, road, "
                         f"decorations and sound, as Map1's) with {include} among its objects")
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    objects = data.get("objects", [])
    if {"include": f"parts/maps/{scene}"} not in objects:
        raise SystemExit(f"content/scenes/{scene}.json does not include parts/maps/{scene}: add {include}")
    components = [c for o in objects for c in o.get("components", [])]
    if not any(c.get("type") == "AudioManager" for c in components):
        raise SystemExit(f"content/scenes/{scene}.json has no AudioManager: add Map1's \"Audio\" object")
    playlists = [c.get("playlist") for c in components if c.get("type") == "PlaylistController"]
    with open(os.path.join(CONTENT, "audio", "groups.json"), encoding="utf-8") as f:
        known = json.load(f).get("playlists", {})
    if not playlists or known.get(playlists[0], {}).get("bus") != "BGGame":
        raise SystemExit(f"content/scenes/{scene}.json: its \"Music\" object (a PlaylistController) must play a "
                         f"battle playlist of content/audio/groups.json (bus \"BGGame\"), not {playlists[:1]}")


def main():
    write_text("parts/menus/map_list.json", map_list())
    write_text("templates/battle/NextWaveMarker.json", compact_json(next_wave_marker(), 110, 2) + "\n")
    for scene in made_maps():
        layout = Layout(scene)
        layout.check_places()
        check_scene(scene)
        for path in layout.paths:
            write_text(f"templates/maps/{scene}/{path['name']}.json", pathway(layout, path))
        write_text(f"parts/maps/{scene}.json", battle_part(layout))


if __name__ == "__main__":
    main()
