"""Writes the enemy templates, content/templates/enemies/<kind>.json, one for every kind of
tables/enemies.json that has its hit points filled in, and the battle interface's kill table
(content/parts/battle/kill_table.json: every kind of the roster, built or not). The columns
are explained in docs/tables.md; run tools/regen after changing the table.

Every enemy is built the same way: the root (tag "Enemy" or "FlyingEnemy", physics layer
"Enemy") carries its health, bounty, mover, skeleton link, AI (patrol by default) and draw
order, and a body collider for capture points and tower ranges; children are the ground
shadow, the skeletal figure, the health bar and, for ground units, the melee range that
defenders are met in. Every enemy carries an EffectControl, so slows and stuns reach it.

Trait enemies add their trait (the row's "trait", see trait_parts below): the berserker runs
when alone, the smoke imp clouds itself and its friends when hit, the swamp witch summons
goblins onto her path, the necromancer skeletons and the demon lord smoke imps onto theirs,
the shaman heals the hurt around it, the dread king mends whoever touches him, and the siege
ram walks through defenders, knocking them down. A kind with a blow sound of its own
("blow": {"sound"}) strikes with that group. A blow with a "stun" shakes the ground every so
many blows (its quake, content/templates/effects/quakes/<kind>.json, stuns the defenders
around where it fell).
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from contentlib import tables  # noqa: E402
from contentlib.tables import Row  # noqa: E402
from contentlib.output import write_text  # noqa: E402

TABLE = tables.load("enemies")
ROSTER = tables.rows(TABLE, "enemies")
DEATHS = TABLE["deaths"]
SOUNDS = TABLE["sounds"]


def object_name(e):
    """"Orc grunt" -> "OrcGrunt": the template's name, and the "Enemy..." word of its info."""
    return "".join(w.capitalize() for w in e["name"].split())


def built(e):
    """Whether the kind has its template yet (a roster row gets one once its hit points are in)."""
    return "hp" in e


def trait_parts(e, centre):
    """The trait's components for the root (placed after the AI) and its children."""
    if "trait" not in e:
        return [], []
    t = e.section("trait")
    kind = t["kind"]
    if kind == "alone":
        return ([{"type": "AloneSpeedUp", "speedUpAmount": t["speedUp"]}],
                [{"name": "Alone", "layer": "Sensor", "position": [0, centre],
                  "components": [{"type": "CircleCollider2D", "radius": t["radius"]},
                                 {"type": "AiTriggerAlone", "aloneDuration": t["after"],
                                  "receivers": ["@:AloneSpeedUp"], "tags": t["tags"]}]}])
    if kind == "cloud":
        return ([{"type": "CloudOnDamage", "duration": t["seconds"], "cooldown": t["cooldown"],
                  "radius": t["radius"], "cloudPrefab": "res:templates/effects/smoke_cloud:Clouded",
                  "exhaustFX": "res:templates/effects/smoke_exhaust", "tags": t["tags"]}], [])
    if kind == "summon":
        # After the AI on purpose: the patrol it enters at its first frame sets the mover
        # going, and the summoner's own first frame must stop it afterwards.
        effect, sound = t.get("effect", "summon_flash"), t.get("sound", "Summon")
        return ([{"type": "WitchSwamp", "AnimationSkeleton": "@:AnimationSkeleton", "navAgent": "@:NavAgent",
                  "Swapm": f"res:templates/enemies/{t['monster']}", "Effect": f"res:templates/effects/{effect}",
                  "audioShot": sound, "numberSwapm": t["number"], "damgeTaker": "@:DamageTaker"}], [])
    if kind == "heal":
        return ([], [{"name": "HealAura", "layer": "Sensor", "position": [0, centre],
                      "components": [{"type": "CircleCollider2D", "radius": t["radius"]},
                                     {"type": "AoeHeal", "healAmount": t["amount"], "radius": "@HealAura:CircleCollider2D",
                                      "cooldown": t["cooldown"], "healVisualPrefab": "res:templates/effects/heal_glow",
                                      "healVisualDuration": 1, "tags": t["tags"]}]}])
    if kind == "touch":
        # A trigger of its own on the sensor layer, which meets the walkers' bodies.
        return ([], [{"name": "Mend", "layer": "Sensor", "position": [0, centre],
                      "components": [{"type": "CircleCollider2D", "radius": t["radius"]},
                                     {"type": "Heal", "healAmount": t["amount"], "cooldown": t["cooldown"],
                                      "healVisualPrefab": "res:templates/effects/heal_glow",
                                      "healVisualDuration": 1, "tags": t["tags"]}]}])
    if kind == "ram":
        # In front of the body, on the enemies' melee layer, which meets defenders only.
        return ([], [{"name": "Ram", "layer": "EnemySensor", "position": [t["reach"], centre],
                      "components": [{"type": "CircleCollider2D", "radius": t["radius"]},
                                     {"type": "Trample", "damage": t["damage"], "stunDuration": t["stun"],
                                      "cooldown": t["cooldown"], "tags": t["tags"],
                                      "knockFx": "res:templates/effects/stun_stars",
                                      "sfx": "RamKnock"}]}])
    raise SystemExit(f"{t.where}: unknown trait \"{kind}\" (alone, cloud, summon, heal, touch, ram)")


def holds_ground(e):
    """Whether defenders stop the kind to fight it: every walker but a rammer."""
    return not e.get("flying", False) and e.get("trait", {}).get("kind") != "ram"


def quake(e):
    """The ground shake of a stunning blow: an area stun on the defenders around where the
    blow fell, its dust and its sound; created by the blow and removed at once."""
    stun = e.section("blow").section("stun")
    return {"name": "Quake", "components": [
        {"type": "AoeEffect", "effectName": "Stun", "modifier": 1, "duration": stun["seconds"],
         "radius": stun["radius"], "explosionFx": "res:templates/effects/ground_crack",
         "explosionFxDuration": 1.4, "effectFx": "res:templates/effects/stun_stars", "sfx": "GroundSlam",
         "tags": ["Defender"]}]}


def check_blow(e):
    """A kind that borrows another's figure at another pace strikes when that figure does."""
    fig = e.section("figure")
    owner = next((r for r in ROSTER if r["kind"] == fig["skeleton"]), None)
    if "blow" not in e or not owner or owner is e or "blow" not in owner:
        return
    expected = owner["blow"]["hit"] / fig.get("timeScale", 1)
    if abs(e["blow"]["hit"] - expected) > 1e-6:
        raise SystemExit(f"{e.where}: its blow lands at {e['blow']['hit']} s, but the {fig['skeleton']} figure "
                         f"it plays strikes at {owner['blow']['hit']} s / {fig.get('timeScale', 1)} = {expected:g} s")


def template(e):
    flying = e.get("flying", False)
    death = Row(DEATHS, "tables/enemies.json / deaths").section(e["death"])
    effect, show, delay = f"res:templates/effects/{death['effect']}", death["show"], death["remove"]
    sfx = Row(SOUNDS, "tables/enemies.json / sounds")[e["sounds"]]
    size, fig = e.section("size"), e.section("figure")
    radius, centre = size["body"]
    height = size["height"]
    bar_y = height + 0.12
    health = {"type": "DamageTaker", "id": e["id"], "hitpoints": e["hp"], "heathBar": "@HealthBar:HeathBar",
              "dieSfx": sfx[0], "dieSfx2": sfx[1], "dieSfx3": sfx[2], "randomdieSfx": e["soundOdds"],
              "dieDelay": delay, "endlessDelayAfterSwamp": e["endlessRest"]}
    skeleton_link = {"type": "AnimationSkeleton", "skeletonAnimation": "@Figure:SkeletonAnimation",
                     "NameOfActionMove": "move", "NameOfActionAttack1": "attack", "NameOfActionAttack2": "",
                     "NameOfActionDie1": "die", "NameOfActionDie2": "", "NameOfActionStand": fig.get("stand", "idle"),
                     "destroyEffect": effect, "timeToShowDestroyEffect": show}
    figure = {"type": "SkeletonAnimation", "sortingLayer": "Default", "sortingOrder": 1,
              "skeletonData": "skeletons/" + fig["skeleton"], "initialAnimation": "move", "loop": True}
    if fig.get("skin"):
        figure["initialSkin"] = fig["skin"]
    if fig.get("timeScale"):
        figure["timeScale"] = fig["timeScale"]
    # Flyers cast a smaller, fainter shadow well below them: it shows their height.
    shadow = {"name": "Shadow", "position": [0, -0.55 if flying else 0.0],
              "components": [{"type": "SpriteRenderer", "sprite": "img:art/units/common/shadow",
                              "size": [round(radius * (2.0 if flying else 2.6), 3), round(radius * (0.6 if flying else 0.75), 3)],
                              "color": "#FFFFFF99" if flying else "#FFFFFFFF",
                              "sortingLayer": "Road", "sortingOrder": 500}]}
    figure_obj = {"name": "Figure", "components": [figure]}
    if fig.get("scale"):
        figure_obj["scale"] = fig["scale"]

    def bar_part(name, image, size, order):
        return {"name": name, "components": [{"type": "SpriteRenderer", "sprite": "img:art/units/common/" + image,
                                               "size": size, "sortingLayer": "HealthBar", "sortingOrder": order}]}
    bar = {"name": "HealthBar", "position": [0, round(bar_y, 3)], "scale": size["bar"],
           "components": [{"type": "HeathBar", "healbarbgm": "@HealthBar/Background",
                           "healbaryal": "@HealthBar/Yellow", "healbarred": "@HealthBar/Red"}],
           "children": [bar_part("Background", "healthbar_back", [2.16, 0.44], 0),
                        bar_part("Yellow", "healthbar_yellow", [2.0, 0.3], 1),
                        bar_part("Red", "healthbar_red", [2.0, 0.3], 2)]}
    children = [shadow, figure_obj, bar]
    patrol = {"type": "AiStatePatrol"}
    fights = holds_ground(e)
    if fights:
        # A defender touching the melee range stops the walk; the fight goes back to the walk
        # when nothing is left to hit.
        patrol["specificTransactions"] = [{"trigger": "TriggerEnter", "newState": "@:AiStateAttack"}]
        # Where a defender stops this enemy and is fought. Its own layer keeps it from touching
        # other enemies and the towers' ranges (content/physics2d.json).
        blow = e.section("blow")
        damage, cooldown, delay = blow["damage"], blow["cooldown"], blow["hit"]
        melee = {"type": "AttackMelee", "damage": damage, "cooldown": cooldown, "fireDelay": delay}
        if blow.get("sound"):
            melee["sfx"] = blow["sound"]  # the kind's own blow; without it the common "Attack"
        if "stun" in blow:
            melee.update({"type": "AttackSlam", "slam": f"res:templates/effects/quakes/{e['kind']}",
                          "slamEvery": blow.section("stun")["every"]})
        children.append({"name": "MeleeAttack", "layer": "EnemySensor", "position": [0, centre],
                         "components": [{"type": "CircleCollider2D", "radius": size["melee"]},
                                        {"type": "AiTriggerCollider", "tags": ["Defender"]},
                                        melee]})
    trait_components, trait_children = trait_parts(e, centre)
    children += trait_children
    if e.get("trait", {}).get("kind") == "cloud":
        health["isTrigger"] = True  # a survived hit tells the cloud trait
    return {
        "name": object_name(e),
        "tag": "FlyingEnemy" if flying else "Enemy",
        "layer": "Enemy",
        "components": [c for c in [
            health,
            {"type": "Price", "price": e["bounty"]},
            {"type": "NavAgent", "speed": e["speed"]},
            skeleton_link,
            {"type": "AiBehavior", "defaultState": "@:AiStatePatrol"},
            patrol,
            {"type": "AiStateAttack", "passiveAiState": "@:AiStatePatrol",
             "haveFunstionRotateGun": False} if fights else None,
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
    size = e.section("size")
    height = size["height"]
    centre = size["body"][1] if flying else height * 0.5
    return {"name": "Info", "tag": "UnitInfo", "layer": "UI", "position": [0, round(centre, 3)],
            "components": [{"type": "CircleCollider2D", "radius": round(max(0.38, height * 0.55), 3), "isTrigger": True},
                           {"type": "UnitInfo", "unitName": "Enemy" + object_name(e)}]}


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


def kill_table():
    """The kill statistics of the battle interface: every kind of the roster, in its order."""
    lines = [json.dumps({"id": e["id"], "name": e["name"], "level": e["level"],
                         "img": f"img:art/enemies/icons/{e['kind']}"}) for e in ROSTER]
    return "[\n  " + ",\n  ".join(lines) + "\n]\n"


if __name__ == "__main__":
    for e in ROSTER:
        if not built(e):
            continue
        check_blow(e)
        t = template(e)
        t["children"].append(tap_area(e))
        write_text(f"templates/enemies/{e['kind']}.json", dump(t) + "\n")
        if "stun" in e.get("blow", {}):
            write_text(f"templates/effects/quakes/{e['kind']}.json", dump(quake(e)) + "\n")
    write_text("parts/battle/kill_table.json", kill_table())
