"""Writes the enemy templates, content/templates/enemies/<kind>.json, from the roster below.

Edit the table (hit points, speed, bounty, sizes) and run `python3 tools/units_content/enemies.py`;
the files are rewritten whole. `id` is the kill-statistics id of CONTENT.md's roster.

Every enemy is built the same way: the root (tag "Enemy" or "FlyingEnemy", physics layer
"Enemy") carries its health, bounty, mover, skeleton link, AI (patrol by default) and draw
order, and a body collider for capture points and tower ranges; children are the ground
shadow, the skeletal figure, the health bar and, for ground units, the melee range that
defenders are met in. Every enemy carries an EffectControl, so slows and stuns reach it.

Trait enemies add their trait (the "trait" entry, see TRAITS below): the berserker runs when
alone, the smoke imp clouds itself and its friends when hit, the swamp witch summons goblins
onto her path, the shaman heals the hurt around it.
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from contentlib.output import write_text  # noqa: E402


# speed: units per second (the figures' walk cycles are drawn for about these speeds; the
#   spawner spreads each enemy's speed a little upward);
# height: top of the figure, where the bar hangs; bar: the bar's scale (2 units wide at 1);
# body: body collider (radius, centre height); melee: melee range radius (ground units only);
# blow: melee damage, seconds between blows, and when the blow lands in the attack animation
#   (content/skeletons/README.md), for ground units that stop to fight defenders;
# rest: seconds the endless stream waits after this kind before its next enemy (endless mode
#   only). Two seconds for the common kinds: at one a second, Map1's stream buried a sound
#   opening build of four towers and a barracks in about a minute and a half; at two it
#   holds for a few minutes and the player has the gold to grow it.
ROSTER = [
    dict(kind="goblin", name="Goblin", id=1, hp=45, speed=0.75, price=2, skeleton="goblin",
         height=0.6, bar=0.2, body=(0.17, 0.22), melee=0.3, blow=(3, 0.8, 0.2), rest=2, death="dust", sfx="enemy", odds=2),
    dict(kind="orc_grunt", name="OrcGrunt", id=2, hp=110, speed=0.55, price=5, skeleton="orc_grunt",
         height=0.78, bar=0.25, body=(0.22, 0.28), melee=0.35, blow=(6, 1.0, 0.3), rest=2, death="dust", sfx="enemy", odds=1),
    dict(kind="wolf", name="Wolf", id=3, hp=70, speed=1.35, price=4, skeleton="wolf",
         height=0.6, bar=0.22, body=(0.2, 0.3), melee=0.35, blow=(4, 0.7, 0.2), rest=2, death="dust", sfx="enemy", odds=2),
    dict(kind="armoured_orc", name="ArmouredOrc", id=7, hp=320, speed=0.42, price=12, skeleton="orc_grunt",
         skin="armoured", figure_scale=1.12, time_scale=0.8,
         height=0.86, bar=0.28, body=(0.25, 0.3), melee=0.38, blow=(10, 1.2, 0.375), rest=3, death="dust", sfx="enemy", odds=1),
    dict(kind="warlord", name="Warlord", id=18, hp=2600, speed=0.36, price=150, skeleton="warlord",
         height=1.45, bar=0.42, body=(0.38, 0.5), melee=0.6, blow=(30, 1.5, 0.45), rest=8, death="boss", sfx="boss", odds=1,
         stand="idle"),
    dict(kind="shaman", name="Shaman", id=6, hp=150, speed=0.5, price=7, skeleton="shaman",
         height=0.86, bar=0.24, body=(0.2, 0.26), melee=0.32, blow=(5, 1.2, 0.35), rest=3, death="dust", sfx="enemy", odds=1,
         trait="heal"),
    dict(kind="berserker", name="Berserker", id=8, hp=190, speed=0.55, price=8, skeleton="berserker",
         height=0.84, bar=0.26, body=(0.23, 0.3), melee=0.38, blow=(9, 0.9, 0.25), rest=3, death="dust", sfx="enemy", odds=1,
         trait="alone"),
    dict(kind="smoke_imp", name="SmokeImp", id=9, hp=95, speed=0.7, price=6, skeleton="smoke_imp",
         height=0.56, bar=0.2, body=(0.18, 0.22), melee=0.3, blow=(3, 0.8, 0.2), rest=2, death="dust", sfx="enemy", odds=2,
         trait="cloud"),
    dict(kind="swamp_witch", name="SwampWitch", id=11, hp=420, speed=0.45, price=16, skeleton="swamp_witch",
         height=0.98, bar=0.28, body=(0.22, 0.28), melee=0.34, blow=(7, 1.3, 0.5), rest=4, death="dust", sfx="enemy", odds=1,
         trait="summon"),
    dict(kind="bat", name="Bat", id=22, hp=40, speed=0.9, price=2, skeleton="bat", flying=True,
         height=0.22, bar=0.18, body=(0.15, 0.0), rest=2, death="wisps", sfx="flyer", odds=2),
    dict(kind="harpy", name="Harpy", id=23, hp=120, speed=0.7, price=6, skeleton="harpy", flying=True,
         height=0.34, bar=0.22, body=(0.2, 0.0), rest=3, death="feathers", sfx="flyer", odds=1),
]

DEATH = {  # effect template, seconds into the death animation it appears, removal after that
    "dust": ("res:templates/effects/death_dust", 0.45, 1.55),
    "boss": ("res:templates/effects/boss_dust", 0.5, 1.6),
    "wisps": ("res:templates/effects/death_wisps", 0.15, 1.3),
    "feathers": ("res:templates/effects/death_feathers", 0.12, 1.4),
}
SFX = {"enemy": ["sfx/enemy_death_1", "sfx/enemy_death_2", "sfx/enemy_death_3"],
       "flyer": ["sfx/flyer_death_1", "sfx/flyer_death_2", ""],
       "boss": ["sfx/boss_death", "", ""]}


# The trait numbers. Berserker: 2.5 times its speed once nobody (enemy or defender) has been
# within 1.2 units for 1.5 s, so a straggler dashes and a crowd walks. Smoke imp: a 3 s cloud
# over itself and every ground or flying enemy within 1 unit, then 6 s before the next. Swamp
# witch: two goblins per standing phase (the summoner's fixed rhythm: 8 s walking, 2 s apart,
# 2 s more). Shaman: 10 hit points to every hurt enemy within 1.4 units every 3 s.
TRAITS = {
    "alone": dict(speedUpAmount=1.5, aloneDuration=1.5, radius=1.2, tags=["Enemy", "Defender"]),
    "cloud": dict(duration=3, cooldown=6, radius=1.0, tags=["Enemy", "FlyingEnemy"]),
    "summon": dict(swapm="res:templates/enemies/goblin", number=2),
    "heal": dict(healAmount=10, cooldown=3, radius=1.4, tags=["Enemy", "FlyingEnemy"]),
}


def trait_parts(e, centre):
    """The trait's components for the root (placed after the AI) and its children."""
    kind = e.get("trait")
    if not kind:
        return [], []
    t = TRAITS[kind]
    if kind == "alone":
        return ([{"type": "AloneSpeedUp", "speedUpAmount": t["speedUpAmount"]}],
                [{"name": "Alone", "layer": "Sensor", "position": [0, centre],
                  "components": [{"type": "CircleCollider2D", "radius": t["radius"]},
                                 {"type": "AiTriggerAlone", "aloneDuration": t["aloneDuration"],
                                  "receivers": ["@:AloneSpeedUp"], "tags": t["tags"]}]}])
    if kind == "cloud":
        return ([{"type": "CloudOnDamage", "duration": t["duration"], "cooldown": t["cooldown"],
                  "radius": t["radius"], "cloudPrefab": "res:templates/effects/smoke_cloud:Clouded",
                  "exhaustFX": "res:templates/effects/smoke_exhaust", "tags": t["tags"]}], [])
    if kind == "summon":
        # After the AI on purpose: the patrol it enters at its first frame sets the mover
        # going, and the summoner's own first frame must stop it afterwards.
        return ([{"type": "WitchSwamp", "AnimationSkeleton": "@:AnimationSkeleton", "navAgent": "@:NavAgent",
                  "Swapm": t["swapm"], "Effect": "res:templates/effects/summon_flash", "audioShot": "Summon",
                  "numberSwapm": t["number"], "damgeTaker": "@:DamageTaker"}], [])
    if kind == "heal":
        return ([], [{"name": "HealAura", "layer": "Sensor", "position": [0, centre],
                      "components": [{"type": "CircleCollider2D", "radius": t["radius"]},
                                     {"type": "AoeHeal", "healAmount": t["healAmount"], "radius": "@HealAura:CircleCollider2D",
                                      "cooldown": t["cooldown"], "healVisualPrefab": "res:templates/effects/heal_glow",
                                      "healVisualDuration": 1, "tags": t["tags"]}]}])
    raise ValueError(kind)


def template(e):
    flying = e.get("flying", False)
    effect, show, delay = DEATH[e["death"]]
    sfx = SFX[e["sfx"]]
    radius, centre = e["body"]
    height = e["height"]
    bar_y = height + 0.12
    health = {"type": "DamageTaker", "id": e["id"], "hitpoints": e["hp"], "heathBar": "@HealthBar:HeathBar",
              "dieSfx": sfx[0], "dieSfx2": sfx[1], "dieSfx3": sfx[2], "randomdieSfx": e["odds"],
              "dieDelay": delay, "endlessDelayAfterSwamp": e["rest"]}
    skeleton_link = {"type": "AnimationSkeleton", "skeletonAnimation": "@Figure:SkeletonAnimation",
                     "NameOfActionMove": "move", "NameOfActionAttack1": "attack", "NameOfActionAttack2": "",
                     "NameOfActionDie1": "die", "NameOfActionDie2": "", "NameOfActionStand": e.get("stand", "idle"),
                     "destroyEffect": effect, "timeToShowDestroyEffect": show}
    figure = {"type": "SkeletonAnimation", "sortingLayer": "Default", "sortingOrder": 1,
              "skeletonData": "skeletons/" + e["skeleton"], "initialAnimation": "move", "loop": True}
    if e.get("skin"):
        figure["initialSkin"] = e["skin"]
    if e.get("time_scale"):
        figure["timeScale"] = e["time_scale"]
    # Flyers cast a smaller, fainter shadow well below them: it shows their height.
    shadow = {"name": "Shadow", "position": [0, -0.55 if flying else 0.0],
              "components": [{"type": "SpriteRenderer", "sprite": "img:art/units/common/shadow",
                              "size": [round(radius * (2.0 if flying else 2.6), 3), round(radius * (0.6 if flying else 0.75), 3)],
                              "color": "#FFFFFF99" if flying else "#FFFFFFFF",
                              "sortingLayer": "Road", "sortingOrder": 500}]}
    figure_obj = {"name": "Figure", "components": [figure]}
    if e.get("figure_scale"):
        figure_obj["scale"] = e["figure_scale"]

    def bar_part(name, image, size, order):
        return {"name": name, "components": [{"type": "SpriteRenderer", "sprite": "img:art/units/common/" + image,
                                               "size": size, "sortingLayer": "HealthBar", "sortingOrder": order}]}
    bar = {"name": "HealthBar", "position": [0, round(bar_y, 3)], "scale": e["bar"],
           "components": [{"type": "HeathBar", "healbarbgm": "@HealthBar/Background",
                           "healbaryal": "@HealthBar/Yellow", "healbarred": "@HealthBar/Red"}],
           "children": [bar_part("Background", "healthbar_back", [2.16, 0.44], 0),
                        bar_part("Yellow", "healthbar_yellow", [2.0, 0.3], 1),
                        bar_part("Red", "healthbar_red", [2.0, 0.3], 2)]}
    children = [shadow, figure_obj, bar]
    patrol = {"type": "AiStatePatrol"}
    if not flying:
        # A defender touching the melee range stops the walk; the fight goes back to the walk
        # when nothing is left to hit.
        patrol["specificTransactions"] = [{"trigger": "TriggerEnter", "newState": "@:AiStateAttack"}]
    if not flying:
        # Where a defender stops this enemy and is fought. Its own layer keeps it from touching
        # other enemies and the towers' ranges (content/physics2d.json).
        damage, cooldown, delay = e["blow"]
        children.append({"name": "MeleeAttack", "layer": "EnemySensor", "position": [0, centre],
                         "components": [{"type": "CircleCollider2D", "radius": e["melee"]},
                                        {"type": "AiTriggerCollider", "tags": ["Defender"]},
                                        {"type": "AttackMelee", "damage": damage, "cooldown": cooldown,
                                         "fireDelay": delay}]})
    trait_components, trait_children = trait_parts(e, centre)
    children += trait_children
    if e.get("trait") == "cloud":
        health["isTrigger"] = True  # a survived hit tells the cloud trait
    return {
        "name": e["name"],
        "tag": "FlyingEnemy" if flying else "Enemy",
        "layer": "Enemy",
        "components": [c for c in [
            health,
            {"type": "Price", "price": e["price"]},
            {"type": "NavAgent", "speed": e["speed"]},
            skeleton_link,
            {"type": "AiBehavior", "defaultState": "@:AiStatePatrol"},
            patrol,
            None if flying else {"type": "AiStateAttack", "passiveAiState": "@:AiStatePatrol",
                                 "haveFunstionRotateGun": False},
            *trait_components,
            {"type": "EffectControl"},
            {"type": "SpriteSorting", "heathBar": "@HealthBar:HeathBar"},
            {"type": "CircleCollider2D", "radius": radius, "offset": [0, centre]},
        ] if c],
        "children": children,
    }


def tap_area(e):
    """What a tap finds: a trigger over the whole figure, roomier than the body for a finger,
    tagged "UnitInfo" for the HUD's hit test, with the name the info panel shows (a word of
    content/lang). On the "UI" layer, which only taps look for."""
    flying = e.get("flying", False)
    height = e["height"]
    centre = e["body"][1] if flying else height * 0.5
    return {"name": "Info", "tag": "UnitInfo", "layer": "UI", "position": [0, round(centre, 3)],
            "components": [{"type": "CircleCollider2D", "radius": round(max(0.38, height * 0.55), 3), "isTrigger": True},
                           {"type": "UnitInfo", "unitName": "Enemy" + e["name"]}]}


def dump(obj, indent=0):
    """Objects one key a line, component and child objects each on their own lines, short
    arrays and leaf objects inline: readable in a diff."""
    pad = "  " * indent
    if isinstance(obj, dict):
        flat = all(not isinstance(v, (dict, list)) or (isinstance(v, list) and all(not isinstance(x, (dict, list)) for x in v))
                   for v in obj.values())
        if flat:
            return json.dumps(obj)
        items = [f'{pad}  {json.dumps(k)}: {dump(v, indent + 1)}' for k, v in obj.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(obj, list):
        if all(not isinstance(x, (dict, list)) for x in obj):
            return json.dumps(obj)
        return "[\n" + ",\n".join(pad + "  " + dump(x, indent + 1) for x in obj) + "\n" + pad + "]"
    return json.dumps(obj)


if __name__ == "__main__":
    for e in ROSTER:
        t = template(e)
        t["children"].append(tap_area(e))
        write_text(f"templates/enemies/{e['kind']}.json", dump(t) + "\n")
