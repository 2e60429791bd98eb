"""Writes the effect templates of the enemy traits, content/templates/effects/<name>.json:

  smoke_cloud    the cloud a smoke imp hides itself and its friends in (a Clouded copy on each
                 unit: it switches the unit's body off for the cloud's time, then goes)
  smoke_exhaust  the dark puff the imp breathes out when it is hit
  summon_flash   the violet burst where a swamp witch calls up a goblin
  heal_glow      the green crosses rising from a unit a shaman (or a dread king's touch) heals
  raise_dead     the green light and grave dust where a necromancer raises a skeleton
  ground_crack   the cracks, dust and flying stones where a stunning blow shook the ground
  stun_stars     the stars circling over a stunned defender, for as long as the stun lasts

and the death effects of the kinds that do not fall in a plain cloud of dust (the "deaths"
of tables/enemies.json name them):

  death_bones    a skeleton falls apart: bones flung up and dropping, a little dust
  death_embers   a hellhound burns out: sparks rising from a puff of soot
  death_rubble   a golem crumbles: rock chunks tumbling out of a heavy cloud of dust
  death_soul     a necromancer's soul leaves: green wisps rising from dark smoke
  death_vanish   an assassin is gone in a puff of black smoke
  death_splinters  planks and dust where a siege ram breaks apart
  death_souls    pale souls fleeing upwards from the dread king
  death_scales   scales falling from a wyvern
  death_sparks   a crackle of lightning where the storm dragon dies

Run `tools/regen`; the files are rewritten whole. The trait numbers themselves (cloud length,
heal amount, …) and when a death effect shows live in tables/enemies.json.
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from contentlib.output import write_text  # noqa: E402



def particles(**fields):
    base = {"type": "ParticleSystem", "sortingLayer": "Effect", "sortingOrder": 0}
    base.update(fields)
    return base


def burst(order, count, lifetime, speed, size, start, end, sprite, **fields):
    """A one-shot burst of particles on the effect layer (the later roster's deaths)."""
    return particles(**{"sortingOrder": order, "duration": 0.2, "loop": False, "playOnAwake": True,
                        "rateOverTime": 0, "bursts": [{"time": 0, "count": count}], "maxParticles": count + 4,
                        "direction": 90, "spreadAngle": 160, "radius": 0.2, "startLifetime": lifetime,
                        "startSpeed": speed, "startSize": size, "startColor": start, "endColor": end,
                        "sprite": sprite, **fields})


def pulse(order, lifetime, size, start, end, grow, sprite, **fields):
    """One still particle that grows and fades where it is: a ring or a glow under an effect."""
    return particles(sortingOrder=order, loop=False, playOnAwake=True, duration=0.1, rateOverTime=0,
                     bursts=[{"time": 0, "count": 1}], maxParticles=1, spreadAngle=0,
                     startLifetime=[lifetime, lifetime], startSpeed=[0, 0], startSize=[size, size],
                     startColor=start, endColor=end, endSizeFactor=grow, **fields, sprite=sprite)


def death(name, life, *systems):
    return {"name": name, "components": [*systems, {"type": "DelayToDestroyOnStart", "time": life}]}


PUFF, ROCK, WISP, SCALE, ZAP, SPARK = ("img:art/fx/puff", "img:art/fx/rock", "img:art/fx/wisp",
                                       "img:art/fx/scale", "img:art/effects/zap", "img:art/fx/spark")


EFFECTS = {
    # Puffs swirl round the unit for the whole cloud, dense enough to hide it; the cloud's
    # own object has no collider, so the unit's body is the one switched off.
    "smoke_cloud": {"name": "SmokeCloud", "position": [0, 0.3], "components": [
        {"type": "Clouded", "duration": 3},
        particles(sortingOrder=10, loop=True, playOnAwake=True, duration=1, rateOverTime=22,
                  bursts=[{"time": 0, "count": 10}], maxParticles=40, direction=90, spreadAngle=360,
                  radius=0.3, startLifetime=[0.7, 1.1], startSpeed=[0.05, 0.25], startSize=[0.32, 0.5],
                  startSpin=[-60, 60], startColor="#CFC4E2D9", endColor="#9A8CB400", endSizeFactor=1.4,
                  drag=1.5, localSpace=True, sprite="img:art/fx/puff")]},
    "smoke_exhaust": {"name": "SmokeExhaust", "position": [0, 0.35], "components": [
        particles(sortingOrder=12, loop=False, playOnAwake=True, duration=0.3, rateOverTime=0,
                  bursts=[{"time": 0, "count": 16}, {"time": 0.15, "count": 8}], maxParticles=30,
                  direction=90, spreadAngle=200, radius=0.15, startLifetime=[0.5, 0.9],
                  startSpeed=[0.6, 1.4], startSize=[0.18, 0.32], startSpin=[-120, 120],
                  startColor="#4A3F5CF2", endColor="#8E7FA800", endSizeFactor=2.2, drag=3,
                  gravity=[0, 0.4], sprite="img:art/fx/puff")]},
    "summon_flash": {"name": "SummonFlash", "position": [0, 0.2], "components": [
        particles(sortingOrder=14, loop=False, playOnAwake=True, duration=0.2, rateOverTime=0,
                  bursts=[{"time": 0, "count": 18}], maxParticles=24, direction=90, spreadAngle=360,
                  radius=0.1, startLifetime=[0.4, 0.7], startSpeed=[0.8, 1.8], startSize=[0.08, 0.16],
                  startColor="#E4D6FFFF", endColor="#B18CFF00", drag=2.5, sprite="img:art/fx/spark"),
        {"type": "DelayToDestroyOnStart", "time": 1.2}],
        "children": [
            {"name": "Ring", "components": [
                pulse(13, 0.5, 0.3, "#B18CFFE6", "#7A55D000", 4, "img:art/effects/shock_ring")]},
            {"name": "Bog", "components": [
                particles(sortingOrder=12, loop=False, playOnAwake=True, duration=0.3, rateOverTime=0,
                          bursts=[{"time": 0, "count": 10}], maxParticles=12, direction=90, spreadAngle=120,
                          radius=0.25, startLifetime=[0.6, 1.0], startSpeed=[0.2, 0.6], startSize=[0.2, 0.34],
                          startColor="#5E7A4AD9", endColor="#3D5A3A00", endSizeFactor=1.6, drag=2,
                          sprite="img:art/fx/puff")]}]},
    "heal_glow": {"name": "HealGlow", "position": [0, 0.25], "components": [
        particles(sortingOrder=16, loop=False, playOnAwake=True, duration=0.4, rateOverTime=0,
                  bursts=[{"time": 0, "count": 4}, {"time": 0.2, "count": 3}], maxParticles=8,
                  direction=90, spreadAngle=40, radius=0.22, startLifetime=[0.6, 0.8],
                  startSpeed=[0.35, 0.6], startSize=[0.09, 0.13], startColor="#9CF27AFF",
                  endColor="#D8FFC400", drag=0.8, localSpace=True, sprite="img:art/fx/heal_plus")],
        "children": [
            {"name": "Glow", "components": [
                pulse(15, 0.7, 0.55, "#B8F58A99", "#B8F58A00", 1.3, "img:art/effects/glow", localSpace=True)]}]},
    "raise_dead": {"name": "RaiseDead", "position": [0, 0.05], "components": [
        particles(sortingOrder=14, loop=False, playOnAwake=True, duration=0.3, rateOverTime=0,
                  bursts=[{"time": 0, "count": 14}, {"time": 0.15, "count": 8}], maxParticles=24, direction=90,
                  spreadAngle=40, radius=0.2, startLifetime=[0.5, 0.9], startSpeed=[0.6, 1.3],
                  startSize=[0.1, 0.18], startSpin=[-90, 90], startColor="#9CF0A0FF", endColor="#3FAF6A00",
                  drag=1.5, sprite="img:art/fx/wisp"),
        {"type": "DelayToDestroyOnStart", "time": 1.3}],
        "children": [
            {"name": "Ring", "components": [
                pulse(13, 0.5, 0.3, "#7CFF9AD9", "#2E8A5000", 4, "img:art/effects/shock_ring")]},
            {"name": "Grave", "components": [
                particles(sortingOrder=12, loop=False, playOnAwake=True, duration=0.3, rateOverTime=0,
                          bursts=[{"time": 0, "count": 10}], maxParticles=12, direction=90, spreadAngle=140,
                          radius=0.22, startLifetime=[0.5, 0.9], startSpeed=[0.3, 0.7], startSize=[0.16, 0.3],
                          startColor="#8A7658D9", endColor="#5A4A3600", endSizeFactor=1.6, drag=2,
                          gravity=[0, -0.4], sprite="img:art/fx/puff")]}]},
    "death_bones": {"name": "DeathBones", "position": [0, 0.1], "components": [
        particles(sortingOrder=1, loop=False, playOnAwake=True, duration=0.1, rateOverTime=0,
                  bursts=[{"time": 0, "count": 7}], maxParticles=7, direction=90, spreadAngle=120,
                  radius=0.12, startLifetime=[0.55, 0.8], startSpeed=[0.9, 1.7], startSize=[0.12, 0.18],
                  startSpin=[-400, 400], startColor="#F2E8CCFF", endColor="#D9CCAA00", gravity=[0, -5],
                  sprite="img:art/fx/bone"),
        particles(duration=0.15, loop=False, playOnAwake=True, rateOverTime=0,
                  bursts=[{"time": 0, "count": 8}], maxParticles=10, direction=90, spreadAngle=160,
                  radius=0.15, startLifetime=[0.4, 0.7], startSpeed=[0.2, 0.6], startSize=[0.12, 0.22],
                  startSpin=[-90, 90], startColor="#D9C7A3CC", endColor="#B8A27C00", endSizeFactor=1.6,
                  gravity=[0, -0.3], drag=2.5, sprite="img:art/fx/puff"),
        {"type": "DelayToDestroyOnStart", "time": 1.1}]},
    "death_embers": {"name": "DeathEmbers", "position": [0, 0.2], "components": [
        particles(duration=0.2, loop=False, playOnAwake=True, rateOverTime=0,
                  bursts=[{"time": 0, "count": 14}, {"time": 0.1, "count": 6}], maxParticles=24, direction=90,
                  spreadAngle=160, radius=0.25, startLifetime=[0.5, 0.9], startSpeed=[0.3, 0.8],
                  startSize=[0.16, 0.3], startSpin=[-90, 90], startColor="#3A2622E6", endColor="#6A4A4000",
                  endSizeFactor=1.8, gravity=[0, 0.3], drag=2.5, sprite="img:art/fx/puff"),
        particles(sortingOrder=1, duration=0.4, loop=False, playOnAwake=True, rateOverTime=0,
                  bursts=[{"time": 0, "count": 16}, {"time": 0.2, "count": 10}], maxParticles=28, direction=90,
                  spreadAngle=90, radius=0.3, startLifetime=[0.6, 1.1], startSpeed=[0.5, 1.4],
                  startSize=[0.05, 0.1], startColor="#FFB040FF", endColor="#E0481E00", gravity=[0, 0.8],
                  drag=1, sprite="img:art/fx/spark"),
        {"type": "DelayToDestroyOnStart", "time": 1.6}]},
    "death_rubble": {"name": "DeathRubble", "position": [0, 0.25], "components": [
        particles(duration=0.4, loop=False, playOnAwake=True, rateOverTime=0,
                  bursts=[{"time": 0, "count": 22}, {"time": 0.15, "count": 10}], maxParticles=36, direction=90,
                  spreadAngle=170, radius=0.45, startLifetime=[0.7, 1.2], startSpeed=[0.4, 1.2],
                  startSize=[0.25, 0.48], startSpin=[-60, 60], startColor="#D9BC8CF0", endColor="#A0845A00",
                  endSizeFactor=2, gravity=[0, -0.3], drag=2, sprite="img:art/fx/puff"),
        particles(sortingOrder=1, duration=0.2, loop=False, playOnAwake=True, rateOverTime=0,
                  bursts=[{"time": 0, "count": 9}, {"time": 0.12, "count": 5}], maxParticles=14, direction=90,
                  spreadAngle=130, radius=0.35, startLifetime=[0.6, 0.9], startSpeed=[1.0, 2.0],
                  startSize=[0.12, 0.24], startSpin=[-300, 300], startColor="#C89A5EFF", endColor="#9A744400",
                  gravity=[0, -6], sprite="img:art/fx/rock"),
        {"type": "DelayToDestroyOnStart", "time": 1.8}]},
    "death_soul": {"name": "DeathSoul", "position": [0, 0.3], "components": [
        particles(duration=0.2, loop=False, playOnAwake=True, rateOverTime=0,
                  bursts=[{"time": 0, "count": 12}], maxParticles=14, direction=90, spreadAngle=180,
                  radius=0.2, startLifetime=[0.5, 0.8], startSpeed=[0.2, 0.6], startSize=[0.16, 0.28],
                  startSpin=[-90, 90], startColor="#2E2436E6", endColor="#5A4A6A00", endSizeFactor=1.8,
                  drag=2, sprite="img:art/fx/puff"),
        particles(sortingOrder=1, duration=0.5, loop=False, playOnAwake=True, rateOverTime=0,
                  bursts=[{"time": 0, "count": 8}, {"time": 0.25, "count": 6}], maxParticles=16, direction=90,
                  spreadAngle=50, radius=0.15, startLifetime=[0.8, 1.2], startSpeed=[0.5, 1.0],
                  startSize=[0.12, 0.22], startSpin=[-120, 120], startColor="#9CF0A0FF", endColor="#3FAF6A00",
                  endSizeFactor=1.4, gravity=[0, 0.5], drag=1, sprite="img:art/fx/wisp"),
        {"type": "DelayToDestroyOnStart", "time": 1.8}]},
    "death_vanish": {"name": "DeathVanish", "position": [0, 0.3], "components": [
        particles(duration=0.15, loop=False, playOnAwake=True, rateOverTime=0,
                  bursts=[{"time": 0, "count": 20}], maxParticles=24, direction=90, spreadAngle=360,
                  radius=0.18, startLifetime=[0.45, 0.75], startSpeed=[0.5, 1.2], startSize=[0.2, 0.34],
                  startSpin=[-120, 120], startColor="#2A2630F2", endColor="#5A546400", endSizeFactor=2,
                  drag=3.5, sprite="img:art/fx/puff"),
        {"type": "DelayToDestroyOnStart", "time": 1.0}]},
    # Shown by a quake at its centre: cracks on the ground under the units, a ring of dust
    # thrown out, and a few stones flying.
    "ground_crack": {"name": "GroundCrack", "components": [
        particles(sortingLayer="Road", sortingOrder=600, loop=False, playOnAwake=True, duration=0.1,
                  rateOverTime=0, bursts=[{"time": 0, "count": 1}], maxParticles=1, spreadAngle=0,
                  startLifetime=[1.3, 1.3], startSpeed=[0, 0], startSize=[1.5, 1.5], startColor="#3A2A1CE6",
                  endColor="#3A2A1C00", endSizeFactor=1.05, sprite="img:art/fx/crack"),
        {"type": "DelayToDestroyOnStart", "time": 1.5}],
        "children": [
            {"name": "Dust", "components": [
                particles(sortingOrder=2, loop=False, playOnAwake=True, duration=0.1, rateOverTime=0,
                          bursts=[{"time": 0, "count": 22}], maxParticles=24, direction=90, spreadAngle=360,
                          radius=0.3, startLifetime=[0.5, 0.9], startSpeed=[1.2, 2.2], startSize=[0.22, 0.38],
                          startSpin=[-90, 90], startColor="#CDB894E6", endColor="#A08A6400", endSizeFactor=1.8,
                          drag=4, sprite="img:art/fx/puff")]},
            {"name": "Stones", "components": [
                particles(sortingOrder=3, loop=False, playOnAwake=True, duration=0.1, rateOverTime=0,
                          bursts=[{"time": 0, "count": 7}], maxParticles=8, direction=90, spreadAngle=110,
                          radius=0.2, startLifetime=[0.5, 0.7], startSpeed=[1.6, 2.6], startSize=[0.08, 0.14],
                          startSpin=[-360, 360], startColor="#8C7F72FF", endColor="#8C7F7200", gravity=[0, -7],
                          sprite="img:art/fx/rock")]},
            {"name": "Ring", "components": [
                pulse(1, 0.45, 0.5, "#F2E2C0CC", "#F2E2C000", 5, "img:art/effects/shock_ring")]}]},
    # Over the head of a knocked-down unit; the stun removes it when it ends.
    "stun_stars": {"name": "StunStars", "position": [0, 0.72], "components": [
        particles(sortingOrder=20, loop=True, playOnAwake=True, duration=0.6, rateOverTime=5,
                  bursts=[{"time": 0, "count": 3}], maxParticles=6, direction=0, spreadAngle=360,
                  radius=0.16, startLifetime=[0.6, 0.8], startSpeed=[0.25, 0.4], startSize=[0.1, 0.14],
                  startSpin=[-180, 180], startColor="#FFE45CFF", endColor="#FFF3B000", drag=1,
                  localSpace=True, sprite="img:art/fx/star")]},
    "death_splinters": death(
        "DeathSplinters", 1.6,
        burst(0, 18, [0.5, 0.9], [0.3, 0.9], [0.2, 0.36], "#D1BE98E6", "#9C865F00", PUFF,
              radius=0.4, endSizeFactor=1.9, drag=2.5, gravity=[0, -0.3], startSpin=[-60, 60]),
        burst(1, 14, [0.6, 0.9], [1.4, 2.6], [0.14, 0.26], "#B07A45FF", "#7A512A00", "img:art/effects/splinter",
              radius=0.35, spreadAngle=140, gravity=[0, -6], startSpin=[-540, 540])),
    "death_souls": death(
        "DeathSouls", 2.0,
        burst(0, 16, [0.6, 1.0], [0.3, 0.8], [0.26, 0.44], "#4B3C5CD9", "#2C223A00", PUFF,
              radius=0.45, spreadAngle=180, endSizeFactor=2, drag=2, startSpin=[-60, 60]),
        burst(1, 9, [1.0, 1.5], [0.5, 1.0], [0.2, 0.32], "#D8CCFFEE", "#8E7CE000", WISP,
              radius=0.35, spreadAngle=50, drag=0.6, gravity=[0, 0.8], startSpin=[-40, 40],
              bursts=[{"time": 0, "count": 5}, {"time": 0.25, "count": 4}])),
    "death_scales": death(
        "DeathScales", 1.4,
        burst(0, 12, [0.7, 1.1], [0.4, 1.0], [0.07, 0.12], "#5FC7A8FF", "#2E7F6A00", SCALE,
              radius=0.12, spreadAngle=240, gravity=[0, -1.5], drag=1.5, startSpin=[-360, 360])),
    "death_sparks": death(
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
    """One component or child a line: readable in a diff."""
    lines = ["{" + ", ".join(f"{json.dumps(k)}: {json.dumps(v)}" for k, v in obj.items()
                           if k not in ("components", "children"))]
    lines[0] += ', "components": ['
    lines.append(",\n".join("  " + json.dumps(c) for c in obj["components"]))
    if "children" in obj:
        lines.append('], "children": [')
        lines.append(",\n".join("  " + json.dumps(c) for c in obj["children"]))
    lines.append("]}")
    return "\n".join(lines) + "\n"


if __name__ == "__main__":
    for file, obj in EFFECTS.items():
        write_text(f"templates/effects/{file}.json", dump(obj))
