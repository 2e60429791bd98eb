"""Writes the death effects of the later roster, content/templates/effects/death_<name>.json:
what is left for a moment where a kind falls, so each one ends in its own way.

  death_splinters  planks and dust where a siege ram breaks apart
  death_rubble     stones tumbling and dust: a stone giant or a gargoyle crumbling
  death_embers     embers rising and a puff of soot: the demon lord, the fire drake
  death_souls      pale souls fleeing upwards from the dread king
  death_scales     scales falling from a wyvern
  death_sparks     a crackle of lightning where the storm dragon dies

The first kinds' effects (death_dust, boss_dust, death_wisps, death_feathers) are made by
hand. Which kind shows which effect, and when, is the "death" column of
tables/enemies.json; the particle sprites are drawn by unit_art.py. Run tools/regen.
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from contentlib.output import write_text  # noqa: E402


def burst(order, count, lifetime, speed, size, start, end, sprite, **fields):
    """A one-shot burst of particles on the effect layer."""
    base = {"type": "ParticleSystem", "sortingLayer": "Effect", "sortingOrder": order,
            "duration": 0.2, "loop": False, "playOnAwake": True, "rateOverTime": 0,
            "bursts": [{"time": 0, "count": count}], "maxParticles": count + 4,
            "direction": 90, "spreadAngle": 160, "radius": 0.2,
            "startLifetime": lifetime, "startSpeed": speed, "startSize": size,
            "startColor": start, "endColor": end, "sprite": sprite}
    base.update(fields)
    return base


def effect(name, life, *systems):
    return {"name": name, "components": [*systems, {"type": "DelayToDestroyOnStart", "time": life}]}


PUFF, ROCK, EMBER, WISP, SCALE, ZAP, SPARK = (
    "img:art/fx/puff", "img:art/fx/rock", "img:art/fx/ember", "img:art/fx/wisp", "img:art/fx/scale",
    "img:art/effects/zap", "img:art/fx/spark")

EFFECTS = {
    "death_splinters": effect(
        "DeathSplinters", 1.6,
        burst(0, 18, [0.5, 0.9], [0.3, 0.9], [0.2, 0.36], "#D1BE98E6", "#9C865F00", PUFF,
              radius=0.4, endSizeFactor=1.9, drag=2.5, gravity=[0, -0.3], startSpin=[-60, 60]),
        burst(1, 14, [0.6, 0.9], [1.4, 2.6], [0.14, 0.26], "#B07A45FF", "#7A512A00", "img:art/effects/splinter",
              radius=0.35, spreadAngle=140, gravity=[0, -6], startSpin=[-540, 540])),
    "death_rubble": effect(
        "DeathRubble", 1.8,
        burst(0, 24, [0.7, 1.2], [0.3, 1.1], [0.25, 0.48], "#C8BCA8EE", "#8F847200", PUFF,
              radius=0.45, spreadAngle=170, endSizeFactor=2.2, drag=2, gravity=[0, -0.3], startSpin=[-60, 60],
              bursts=[{"time": 0, "count": 16}, {"time": 0.15, "count": 8}]),
        burst(1, 12, [0.5, 0.8], [1.0, 2.0], [0.1, 0.2], "#9C948AFF", "#6E675F00", ROCK,
              radius=0.35, spreadAngle=120, gravity=[0, -6], startSpin=[-360, 360])),
    "death_embers": effect(
        "DeathEmbers", 1.8,
        burst(0, 14, [0.6, 1.0], [0.2, 0.7], [0.24, 0.4], "#3B2A2AD9", "#5A463F00", PUFF,
              radius=0.35, spreadAngle=200, endSizeFactor=2, drag=2, gravity=[0, 0.4], startSpin=[-60, 60]),
        burst(1, 20, [0.7, 1.2], [0.6, 1.6], [0.08, 0.16], "#FFC44AFF", "#FF3B1A00", EMBER,
              radius=0.3, spreadAngle=90, drag=1.2, gravity=[0, 1.2],
              bursts=[{"time": 0, "count": 12}, {"time": 0.2, "count": 8}])),
    "death_souls": effect(
        "DeathSouls", 2.0,
        burst(0, 16, [0.6, 1.0], [0.3, 0.8], [0.26, 0.44], "#4B3C5CD9", "#2C223A00", PUFF,
              radius=0.45, spreadAngle=180, endSizeFactor=2, drag=2, startSpin=[-60, 60]),
        burst(1, 9, [1.0, 1.5], [0.5, 1.0], [0.2, 0.32], "#D8CCFFEE", "#8E7CE000", WISP,
              radius=0.35, spreadAngle=50, drag=0.6, gravity=[0, 0.8], startSpin=[-40, 40],
              bursts=[{"time": 0, "count": 5}, {"time": 0.25, "count": 4}])),
    "death_scales": effect(
        "DeathScales", 1.4,
        burst(0, 12, [0.7, 1.1], [0.4, 1.0], [0.07, 0.12], "#5FC7A8FF", "#2E7F6A00", SCALE,
              radius=0.12, spreadAngle=240, gravity=[0, -1.5], drag=1.5, startSpin=[-360, 360])),
    "death_sparks": effect(
        "DeathSparks", 1.8,
        burst(0, 18, [0.5, 0.9], [0.3, 0.9], [0.3, 0.5], "#4C5A8ADD", "#2A335A00", PUFF,
              radius=0.4, spreadAngle=200, endSizeFactor=2, drag=2, startSpin=[-60, 60]),
        burst(1, 8, [0.25, 0.45], [0.6, 1.4], [0.22, 0.34], "#FFF27AFF", "#8CE6FF00", ZAP,
              radius=0.4, spreadAngle=360, startSpin=[-180, 180],
              bursts=[{"time": 0, "count": 4}, {"time": 0.2, "count": 4}]),
        burst(2, 20, [0.4, 0.7], [1.2, 2.4], [0.05, 0.09], "#E8FBFFFF", "#6FD0FF00", SPARK,
              radius=0.3, spreadAngle=360, drag=2)),
}


def dump(obj):
    """One component a line: readable in a diff."""
    lines = [json.dumps(c) for c in obj["components"]]
    return ('{"name": ' + json.dumps(obj["name"]) + ', "components": [\n  ' + ",\n  ".join(lines) + "\n]}\n")


if __name__ == "__main__":
    for file, obj in EFFECTS.items():
        write_text(f"templates/effects/{file}.json", dump(obj))
