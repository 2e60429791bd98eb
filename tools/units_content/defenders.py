"""Writes the barracks' defender templates, content/templates/defenders/<kind>.json, one kind
per barracks tier, from the table below. Run `python3 tools/units_content/defenders.py`;
the files are rewritten whole. The figures come from tools/skeleton_gen/defenders.py.

A defender is a unit like an enemy (tag "Defender", physics layer "Defender"): hit points,
a mover, its figure and a melee range ("MeleeAttack", layer "Sensor", looking for "Enemy").
Its AI:
  - AiStateMove (default): walks to its defend place, deaf to the fight on the way, so a
    squad sent to a new rally point gets there; on arrival it stands (AiStateIdle);
  - AiStateIdle: an enemy entering or standing in the melee range starts the fight;
  - AiStateAttack: strikes the target in its melee range (the one furthest along the road
    first) and, with nothing left to hit, walks back to its place (AiStateMove).
An enemy walking into a defender is stopped by its own melee range touching the defender's
body; the defender's melee range reaches a little further than an enemy's, so the defender
strikes first.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from enemies import dump  # noqa: E402
from contentlib.output import write_text  # noqa: E402


# hp: hit points (the barracks upgrade raises them by a fifth from level 2 and again from 3);
# a militia pair stops and kills the goblins of the first waves one by one (a goblin falls in
# five blows) but not a whole pack without a tower's help;
# speed: units per second; blow: damage, seconds between blows, when the blow lands in the
# figure's attack animation (tools/skeleton_gen/defenders.py); melee: melee range radius;
# body: body collider (radius, centre height); height: top of the figure, where the bar hangs.
ROSTER = [
    dict(kind="militia", name="Militia", tier=1, hp=90, speed=1.1, blow=(9, 1.0, 0.25), melee=0.5,
         body=(0.18, 0.22), height=0.66, bar=0.2),
    dict(kind="footman", name="Footman", tier=2, hp=150, speed=1.1, blow=(14, 1.0, 0.25), melee=0.52,
         body=(0.19, 0.24), height=0.74, bar=0.22),
    dict(kind="knight", name="Knight", tier=3, hp=230, speed=1.15, blow=(20, 1.0, 0.3), melee=0.55,
         body=(0.21, 0.26), height=0.9, bar=0.24),
]


def template(d):
    radius, centre = d["body"]
    damage, cooldown, delay = d["blow"]

    def bar_part(name, image, size, order):
        return {"name": name, "components": [{"type": "SpriteRenderer", "sprite": "img:art/units/common/" + image,
                                               "size": size, "sortingLayer": "HealthBar", "sortingOrder": order}]}
    bar = {"name": "HealthBar", "position": [0, round(d["height"] + 0.12, 3)], "scale": d["bar"],
           "components": [{"type": "HeathBar", "healbarbgm": "@HealthBar/Background",
                           "healbaryal": "@HealthBar/Yellow", "healbarred": "@HealthBar/Red"}],
           "children": [bar_part("Background", "healthbar_back", [2.16, 0.44], 0),
                        bar_part("Yellow", "healthbar_yellow", [2.0, 0.3], 1),
                        bar_part("Red", "healthbar_red", [2.0, 0.3], 2)]}
    return {
        "name": d["name"],
        "tag": "Defender",
        "layer": "Defender",
        "components": [
            {"type": "DamageTaker", "hitpoints": d["hp"], "heathBar": "@HealthBar:HeathBar",
             "dieSfx": "sfx/defender_death_1", "dieSfx2": "sfx/defender_death_2", "dieSfx3": "",
             "randomdieSfx": 1, "dieDelay": 1.55},
            {"type": "NavAgent", "speed": d["speed"], "move": False, "turn": False},
            {"type": "AnimationSkeleton", "skeletonAnimation": "@Figure:SkeletonAnimation",
             "NameOfActionMove": "move", "NameOfActionAttack1": "attack", "NameOfActionAttack2": "",
             "NameOfActionDie1": "die", "NameOfActionDie2": "", "NameOfActionStand": "idle",
             "destroyEffect": "res:templates/effects/death_dust", "timeToShowDestroyEffect": 0.45},
            {"type": "AiBehavior", "defaultState": "@:AiStateMove"},
            {"type": "AiStateMove", "passiveAiState": "@:AiStateIdle"},
            {"type": "AiStateIdle", "specificTransactions": [
                {"trigger": "TriggerEnter", "newState": "@:AiStateAttack"},
                {"trigger": "TriggerStay", "newState": "@:AiStateAttack"}]},
            {"type": "AiStateAttack", "passiveAiState": "@:AiStateMove", "useTargetPriority": True,
             "haveFunstionRotateGun": False},
            {"type": "EffectControl"},
            {"type": "DefenderAnimation"},
            {"type": "SpriteSorting", "heathBar": "@HealthBar:HeathBar"},
            {"type": "CircleCollider2D", "radius": radius, "offset": [0, centre]},
        ],
        "children": [
            {"name": "Shadow", "components": [
                {"type": "SpriteRenderer", "sprite": "img:art/units/common/shadow",
                 "size": [round(radius * 2.6, 3), round(radius * 0.75, 3)], "color": "#FFFFFFFF",
                 "sortingLayer": "Road", "sortingOrder": 500}]},
            {"name": "Figure", "components": [
                {"type": "SkeletonAnimation", "sortingLayer": "Default", "sortingOrder": 1,
                 "skeletonData": "skeletons/" + d["kind"], "initialAnimation": "move", "loop": True}]},
            bar,
            {"name": "MeleeAttack", "layer": "Sensor", "position": [0, centre],
             "components": [{"type": "CircleCollider2D", "radius": d["melee"]},
                            {"type": "AiTriggerCollider", "tags": ["Enemy"]},
                            {"type": "AttackMelee", "damage": damage, "cooldown": cooldown, "fireDelay": delay}]},
            # A tap on a defender shows its figures in the info panel, as for enemies.
            {"name": "Info", "tag": "UnitInfo", "layer": "UI", "position": [0, round(d["height"] * 0.5, 3)],
             "components": [{"type": "CircleCollider2D", "radius": round(max(0.38, d["height"] * 0.55), 3),
                             "isTrigger": True},
                            {"type": "UnitInfo", "unitName": "Defender" + d["name"]}]},
        ],
    }


if __name__ == "__main__":
    for d in ROSTER:
        write_text(f"templates/defenders/{d['kind']}.json", dump(template(d)) + "\n")
