"""Writes the barracks' defender templates, content/templates/defenders/<kind>.json, one kind
per barracks tier, from tables/defenders.json (columns in docs/tables.md); run tools/regen
after changing it. The figures come from tools/skeleton_gen/defenders.py.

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
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from enemies import dump  # noqa: E402
from contentlib import tables  # noqa: E402
from contentlib.geometry import unit_tap_circle  # noqa: E402
from contentlib.output import write_text  # noqa: E402


TABLE = tables.load("defenders")
ROSTER = tables.rows(TABLE, "defenders")


def template(d):
    size, blow, death = d.section("size"), d.section("blow"), TABLE.section("death")
    radius, centre = size["body"]
    tap_centre, tap_radius = unit_tap_circle(size["height"])
    damage, cooldown, delay = blow["damage"], blow["cooldown"], blow["hit"]
    sounds = TABLE["sounds"]

    def bar_part(name, image, size, order):
        return {"name": name, "components": [{"type": "SpriteRenderer", "sprite": "img:art/units/common/" + image,
                                               "size": size, "sortingLayer": "HealthBar", "sortingOrder": order}]}
    bar = {"name": "HealthBar", "position": [0, round(size["height"] + 0.12, 3)], "scale": size["bar"],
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
             "dieSfx": sounds[0], "dieSfx2": sounds[1], "dieSfx3": sounds[2],
             "randomdieSfx": 1, "dieDelay": death["remove"]},
            {"type": "NavAgent", "speed": d["speed"], "move": False, "turn": False},
            {"type": "AnimationSkeleton", "skeletonAnimation": "@Figure:SkeletonAnimation",
             "NameOfActionMove": "move", "NameOfActionAttack1": "attack", "NameOfActionAttack2": "",
             "NameOfActionDie1": "die", "NameOfActionDie2": "", "NameOfActionStand": "idle",
             "destroyEffect": f"res:templates/effects/{death['effect']}", "timeToShowDestroyEffect": death["show"]},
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
             "components": [{"type": "CircleCollider2D", "radius": size["melee"]},
                            {"type": "AiTriggerCollider", "tags": ["Enemy"]},
                            {"type": "AttackMelee", "damage": damage, "cooldown": cooldown, "fireDelay": delay}]},
            # A tap on a defender shows its figures in the info panel, as for enemies.
            {"name": "Info", "tag": "UnitInfo", "layer": "UI", "position": [0, tap_centre],
             "components": [{"type": "CircleCollider2D", "radius": tap_radius,
                             "isTrigger": True},
                            {"type": "UnitInfo", "unitName": "Defender" + d["name"]}]},
        ],
    }


if __name__ == "__main__":
    for d in ROSTER:
        write_text(f"templates/defenders/{d['kind']}.json", dump(template(d)) + "\n")
