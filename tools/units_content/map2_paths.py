"""Writes Map2's pathways, content/templates/maps/Map2/{Path1,Path2,FlyPath1}.json: the
waypoints of its two forest roads and its flyers' line, each with its spawn point and the
campaign's fourteen waves.

Edit the tables and run `python3 tools/units_content/map2_paths.py`, then
`python3 tools/flow_art/map2.py` (it draws the roads from these files). The files are
rewritten whole.

The two roads meet at the clearing in the middle and share the way to the keep; the south
road's waves start a few seconds after the north road's so the two streams meet there. The
traits arrive one by one: smoke imps from wave 5, berserkers from 7, shamans from 9, swamp
witches from 11; the last waves bring them all together.
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from contentlib.output import write_text  # noqa: E402

SHARED = [(2.8, 0.6), (3.8, 2.0), (5.6, 2.7), (7.0, 1.7), (7.4, -0.6), (8.4, -2.0), (11.5, -2.2)]
ROADS = {
    "Path1": [(-11.5, 2.8), (-8.6, 2.8), (-7.2, 3.5), (-5.0, 3.5), (-3.6, 2.4), (-2.8, 0.9), (-1.2, 0.2),
              (1.4, 0.2)] + SHARED,
    "Path2": [(-11.5, -3.4), (-8.8, -3.4), (-7.4, -2.2), (-5.6, -2.4), (-4.0, -3.7), (-1.8, -3.7), (-0.2, -2.6),
              (0.6, -1.0), (1.4, 0.2)] + SHARED,
    # Flyers cut across the forest and cross the keep's gate on their last leg.
    "FlyPath1": [(-11.5, 0.6), (-5.0, 1.0), (1.5, -1.2), (6.0, -2.05), (11.5, -2.05)],
}

# Countdown before each wave (the map's WavesInfo): keep each wave's spawning under about
# 70 % of the countdown to the next.
TIMEOUTS = [22, 30, 32, 32, 34, 36, 38, 40, 40, 42, 44, 46, 48, 50]

G, O, W, SH, AO, B, SI, SW, WL = ("goblin", "orc_grunt", "wolf", "shaman", "armoured_orc", "berserker",
                                  "smoke_imp", "swamp_witch", "warlord")
BAT, HARPY = "bat", "harpy"

# Per wave and path: (delay before the wave, [(kind, number, seconds between, seconds after
# the group[, power])]). Berserkers come far apart so each gets its lone dash; shamans walk
# in the middle of the grunts they heal.
WAVES = {
    "Path1": [
        (0, [(G, 6, 1.5, 1)]),
        (0, [(G, 6, 1.2, 1.5), (O, 2, 2.0, 1)]),
        (0, [(O, 4, 2.0, 1.5), (G, 4, 0.9, 1)]),
        (0, [(O, 6, 1.6, 1)]),
        (0, [(SI, 3, 2.2, 1.5), (O, 4, 1.6, 1)]),
        (0, [(G, 8, 0.7, 1.5), (SI, 4, 1.8, 1)]),
        (0, [(B, 3, 4.5, 1.5), (O, 6, 1.4, 1)]),
        (0, [(AO, 2, 2.5, 1.5), (O, 6, 1.4, 1)]),
        (0, [(O, 5, 1.2, 0.5), (SH, 2, 1.5, 0.5), (O, 5, 1.2, 1)]),
        (0, [(B, 5, 3.5, 1)]),
        (0, [(G, 8, 0.8, 1), (SW, 1, 1, 2), (SI, 6, 1.6, 1)]),
        (0, [(AO, 3, 2.2, 1), (SH, 2, 1.8, 1), (O, 6, 1.2, 1, 1.1)]),
        (0, [(O, 6, 1.1, 1, 1.1), (SW, 2, 4.5, 1), (SH, 3, 1.6, 1)]),
        (0, [(WL, 1, 4.0, 2), (SH, 2, 1.5, 1), (AO, 4, 2.0, 1, 1.1), (B, 4, 3.0, 1)]),
    ],
    "Path2": [
        (3, [(G, 4, 1.6, 1)]),
        (2, [(G, 6, 1.2, 1)]),
        (3, [(W, 4, 1.2, 1)]),
        (2, [(G, 8, 0.8, 1.5), (W, 2, 1.2, 1)]),
        (3, [(W, 6, 1.0, 1.5), (G, 4, 0.8, 1)]),
        (2, [(O, 6, 1.5, 1)]),
        (3, [(SI, 4, 1.8, 1.5), (W, 6, 0.9, 1)]),
        (2, [(B, 4, 4.0, 1)]),
        (3, [(SI, 7, 1.5, 1.5), (G, 6, 0.7, 1)]),
        (2, [(O, 4, 1.3, 0.5), (SH, 2, 1.6, 0.5), (AO, 2, 2.4, 1)]),
        (3, [(W, 8, 0.8, 1.5), (B, 3, 3.5, 1)]),
        (2, [(SW, 2, 5.0, 1.5), (SI, 6, 1.4, 1)]),
        (3, [(B, 5, 3.0, 1), (SI, 6, 1.2, 1), (AO, 2, 2.2, 1, 1.1)]),
        (2, [(SW, 2, 4.0, 1.5), (SI, 8, 1.1, 1), (W, 8, 0.6, 1)]),
    ],
    # The first (empty) wave's delay is what the endless stream of flyers waits at its start.
    "FlyPath1": [
        (50, []), (0, []), (0, []),
        (4, [(BAT, 4, 1.4, 1)]),
        (0, []),
        (5, [(BAT, 5, 1.0, 1)]),
        (0, []),
        (6, [(HARPY, 4, 2.2, 1)]),
        (0, []),
        (5, [(BAT, 6, 0.9, 1.5), (HARPY, 2, 2.0, 1)]),
        (0, []),
        (6, [(HARPY, 4, 2.0, 1)]),
        (4, [(BAT, 6, 0.8, 1.5), (HARPY, 3, 1.8, 1)]),
        (5, [(HARPY, 5, 1.8, 1)]),
    ],
}


def group(g):
    kind, number, between, after = g[:4]
    out = {"monster": f"res:templates/enemies/{kind}", "number": number, "unitSpawnDelay": between,
           "delayNext": after}
    if len(g) > 4:
        out["powerMin"] = out["powerMax"] = g[4]
    return out


def spawning_time(wave):
    delay, groups = wave
    return delay + sum(g[1] * g[2] + g[3] for g in groups)


def pathway(name):
    points = ROADS[name]
    waves = WAVES[name]
    assert len(waves) == len(TIMEOUTS), name
    for i, w in enumerate(waves):
        if i + 1 < len(TIMEOUTS) and w[1]:
            assert spawning_time(w) <= 0.7 * TIMEOUTS[i + 1] + 1e-6, (name, i + 1, spawning_time(w))
    lines = [f'{{"name": "{name}", "components": [{{"type": "Pathway"}}], "children": [',
             f'  {{"name": "Spawn", "position": {json.dumps(list(points[0]))}, "components": [{{"type": "SpawnPoint", '
             f'"isFlyWay": {"true" if name.startswith("Fly") else "false"},',
             '    "waves": [']
    wave_lines = []
    for delay, groups in waves:
        if not groups:
            wave_lines.append(f'      {{"delayBeforeWave": {delay}, "enemies": []}}')
            continue
        inner = ",\n".join("        " + json.dumps(group(g)) for g in groups)
        wave_lines.append(f'      {{"delayBeforeWave": {delay}, "enemies": [\n{inner}\n      ]}}')
    lines.append(",\n".join(wave_lines))
    lines.append("    ]}]},")
    lines.append(",\n".join(f'  {{"name": "W{i}", "position": {json.dumps(list(p))}, "components": [{{"type": "Waypoint"}}]}}'
                            for i, p in enumerate(points)))
    lines.append("]}")
    return "\n".join(lines) + "\n"


if __name__ == "__main__":
    for name in ROADS:
        write_text(f"templates/maps/Map2/{name}.json", pathway(name))
