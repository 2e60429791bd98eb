"""Writes the tower templates: content/templates/towers/<type>_<tier>.json for the seven tower
types and three tiers, the empty building place with its build ring, the building place,
the rally point, the rally flag, the not-enough-gold pop and the skill effects. tools/regen
runs it.

The numbers a designer tunes (prices, ranges, squads, gold, skills) are in tables/towers.json,
explained in docs/tables.md. The shooting part of each shooting tower ("RangedAttack",
content/templates/towers/attacks/<type>_<tier>.json) belongs to the attack
content (tools/attack_content/attacks.py) and is only referenced here.

Ring layout: the ring is a world-space canvas child of the tower, 0.01 world units per
reference pixel, copied from the shared ring templates (templates/towers/ring/, below). Icons are 110 reference pixels (1.1 units, above the 96-pixel touch
target). The empty place's seven build icons sit on a circle of 150 px around the place; a
built tower's icons on one of 150 px around the middle of its body: next tier or skill at the
top, sell at the bottom, the ballista's mode switch on the left, the barracks' rally move on
the right.
"""
import json, math, os, re, sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from contentlib import tables  # noqa: E402
from contentlib.geometry import unit_tap_circle  # noqa: E402
from contentlib.output import write_text  # noqa: E402

TABLE = tables.load("towers")
TOWERS = {t["type"]: t for t in tables.rows(TABLE, "towers", "type")}
KINDS = list(TOWERS)
# Types that shoot: their "RangedAttack" child is the attack content's.
SHOOTS = {"ballista", "cannon", "fire", "light", "ice"}
# Where the range circle's grow animation exists: scales 0.6 to 3.0 in steps of 0.1.
RANGE_SCALES = {round(0.6 + 0.1 * i, 1) for i in range(25)}


def tiers(kind):
    return [tables.Row(t, f"{TOWERS[kind].where} tier {i}") for i, t in enumerate(TOWERS[kind]["tiers"], 1)]


def range_scale(kind, tier):
    """The range circle's scale: the circle is 2 units across at scale 1."""
    info = tiers(kind)[tier - 1]
    if "range" not in info:
        return None
    scale = info["range"] / 2
    if round(scale, 1) not in RANGE_SCALES or abs(scale - round(scale, 1)) > 1e-9:
        raise SystemExit(f"{info.where}: range {info['range']} has no range circle (1.2 to 6.0 in steps of 0.2)")
    return scale


YELLOW = [1, 0.92156863, 0.015686275, 1]
# Radius of a built tower's ring in reference pixels, around the middle of its body (0.55 units
# up): the icons clear a top-tier tower with its weapon and the building place below it.
RING = 150
INK = "#2A1A10"
ICON = 110


def rect(size=(ICON, ICON), pos=None):
    r = {"type": "RectTransform", "sizeDelta": list(size)}
    if pos is not None:
        r["anchoredPosition"] = [round(pos[0], 1), round(pos[1], 1)]
    return r


def image(sprite, hit=False, color=None):
    """A ring picture; "" leaves the picture to the template's copies, None is a clear hit area."""
    i = {"type": "Image", "sprite": f"img:art/towers/ring/{sprite}" if sprite else None, "raycastTarget": hit}
    if not sprite:
        del i["sprite"]
    if sprite is None:
        i["color"] = "#FFFFFF00"
    if color:
        i["color"] = color
    return i


def price_tag(text_colour=None, short_mark=False):
    label = {"type": "Label", "text": "", "fontSize": 30, "bold": True, "alignment": "MiddleCenter",
             "outline": INK, "raycastTarget": False}
    if text_colour:
        label["color"] = text_colour
    children = [{"name": "Price", "components": [rect((92, 40)), label]}]
    if short_mark:
        children.append({"name": "Short", "active": False, "components": [
            rect((40, 40), (-60, 0)), {"type": "Image", "sprite": "img:art/ui/mark_short", "raycastTarget": False}]})
    return {"name": "Tag", "components": [rect((92, 40), (0, -52)), image("price_tag")], "children": children}


def icon(name, pos, action, children):
    return {"name": name, "tag": "ActionIcon", "layer": "UI",
            "components": [rect(pos=pos), image(None, hit=True), action], "children": children}


def polar(radius, degrees):
    a = math.radians(degrees)
    return radius * math.cos(a), radius * math.sin(a)


# --- The ring: one template for the frame and one for each kind of icon (templates/towers/ring/),
# copied into every tower and the empty place with what differs set on the copy. Nothing in
# them refers to a tower: a template that is copied must not lead back to the templates that
# copy it, so the towers set their own references (the sell icon's empty place too).
TOP, BOTTOM, LEFT, RIGHT = (0, RING), (0, -RING), (-RING, 0), (RING, 0)
PRIORITIES = ("First", "Last", "Strongest", "Closest")
RING_CENTRE = 0.55  # a built tower's ring sits around the middle of its body
PLACE_RING_CENTRE = 0.1


# The panel that explains the pointed build icon, beside the ring (to the side with room).
PREVIEW_SIZE = (560, 210)
PREVIEW_OFFSET = RING + 60 + PREVIEW_SIZE[0] / 2


def preview_panel():
    def line(name, y, size, colour, height):
        return {"name": name, "components": [rect((PREVIEW_SIZE[0] - 50, height), (0, y)),
                                             {"type": "Label", "text": "", "fontSize": size, "bold": name == "Title",
                                              "alignment": "MiddleCenter", "color": colour, "outline": INK,
                                              "raycastTarget": False}]}
    return {"name": "Preview", "active": False, "components": [
        rect(PREVIEW_SIZE), {"type": "Image", "sprite": "img:art/ui/toast_plate", "raycastTarget": False}],
        "children": [line("Title", 62, 40, "#FFE9A8", 50), line("Numbers", 10, 28, "#FFFFFF", 40),
                     line("Role", -52, 26, "#E8DCC8", 70)]}


def preview_range():
    """The circle of the tower the pointed icon builds (the ring preview sets its scale)."""
    return {"name": "PreviewRange", "active": False, "children": [{"name": "Circle", "components": [
        {"type": "SpriteRenderer", "sprite": "img:art/towers/range", "color": "#FFFFFFB0", "sortingLayer": "Road",
         "sortingOrder": 49}]}]}


def ring_templates():
    """The frame and the icons, each drawn where a built tower shows it."""
    seconds = {"type": "Label", "text": "", "fontSize": 46, "bold": True, "alignment": "MiddleCenter",
               "color": "#FFFFFF", "outline": INK, "raycastTarget": False}
    back = 2 * RING + 60
    name_label = {"type": "Label", "text": "", "fontSize": 21, "bold": True, "alignment": "MiddleCenter",
                  "color": "#FFFFFF", "outline": INK, "raycastTarget": False}
    return {
        # Hidden until the tower is tapped; pops open on real time (the game slows). Drawn the
        # size it has in the fitted view, however close the camera zooms (KeepScreenSize).
        "ring/Ring": {"name": "Ring", "active": False, "layer": "UI", "scale": 0.01,
                      "components": [{"type": "Canvas", "sortingOrder": -1},
                                     {"type": "RectTransform", "sizeDelta": [0, 0]},
                                     {"type": "KeepScreenSize"},
                                     {"type": "RingPreview", "panel": "@Preview", "title": "@Preview/Title:Label",
                                      "numbers": "@Preview/Numbers:Label", "role": "@Preview/Role:Label",
                                      "panelOffset": PREVIEW_OFFSET},
                                     {"type": "Animator", "unscaledTime": True, "clips": [
                                         {"name": "Open", "length": 0.16, "tracks": [
                                             {"path": "", "property": "scale", "keys": [
                                                 {"time": 0, "value": 0.006}, {"time": 0.11, "value": 0.0106},
                                                 {"time": 0.16, "value": 0.01}]}]}]}],
                      "children": [{"name": "Back", "components": [rect((back, back)), image("ring")]},
                                   preview_panel()]},
        # Builds a tower: the next tier at the top of a built tower's ring, or a type on the
        # empty place's (the copy sets the tower and its picture).
        # The built tower's name (filled in from its template) runs across the top of the icon,
        # inside its square, so the ring takes no more room than its pictures and prices.
        # In the colour-blind-safe look a cross beside the price says "not enough gold" by shape.
        "ring/Build": icon("Build", TOP, {"type": "TowerActionBuild", "enabledIcon": "@On", "disabledIcon": "@Off",
                                          "nameTxt": "@Name:Label", "shortMark": "@Tag/Short"},
                           [{"name": "On", "components": [rect(), image("")]},
                            {"name": "Off", "active": False, "components": [rect(), image("locked")]},
                            price_tag(short_mark=True),
                            {"name": "Name", "components": [rect((ICON, 28), (0, ICON / 2 - 14)), name_label]}]),
        "ring/Sell": icon("Sell", BOTTOM, {"type": "TowerActionSell", "enabledIcon": "@On",
                                           "priceSell": "@Tag/Price:Label"},
                          [{"name": "On", "components": [rect(), image("sell")]}, price_tag(YELLOW)]),
        # The top tier's skill (the copy sets it, its cooldown and its picture).
        "ring/Skill": icon("Skill", TOP, {"type": "TowerActionSkill", "enabledIcon": "@On", "cooldownIcon": "@Wait",
                                          "cooldownText": "@Seconds:Label"},
                           [{"name": "On", "components": [rect(), image("")]},
                            {"name": "Wait", "active": False, "components": [rect(), image("", color="#70707CFF")],
                             "children": [{"name": "Shade", "components": [rect(), image("cooldown")]}]},
                            {"name": "Seconds", "active": False, "components": [rect((ICON, 60)), seconds]}]),
        # The ballista's switch between all targets and flyers only (the copy points it at the
        # tower's attack and its loaded bolts).
        "ring/Mode": icon("Mode", LEFT, {"type": "BalistaAction", "airObj": "@Air", "allObj": "@All",
                                         "airBullet": "img:art/towers/bolt_air", "norBullet": "img:art/towers/bolt"},
                          [{"name": "Air", "components": [rect(), image("mode_air")]},
                           {"name": "All", "active": False, "components": [rect(), image("mode_all")]}]),
        # A shooting tower's choice of target (first on the road, last, strongest, closest):
        # the picture and the caption show the current one, a tap moves to the next.
        "ring/Priority": icon("Priority", RIGHT, {"type": "TowerActionPriority", "enabledIcon": "@On",
                                                  "looks": [f"@On/{k}" for k in PRIORITIES],
                                                  "caption": "@Tag/Price:Label"},
                              [{"name": "On", "components": [rect()], "children": [
                                  {"name": k, "active": k == "First", "components": [rect(), image(f"priority_{k.lower()}")]}
                                  for k in PRIORITIES]},
                               price_tag()]),
        "ring/Move": icon("Move", RIGHT, {"type": "TowerActionMove", "enabledIcon": "@On"},
                          [{"name": "On", "components": [rect(), image("move")]}]),
    }


def ring_icon(kind, name=None, pos=None, **fields):
    """A copy of the ring icon template `kind`; `fields` are {"Path:Type": {...}} to set."""
    out = {"template": f"templates/towers/ring/{kind}"}
    if name:
        out["name"] = name
    if pos is not None:
        fields = {"RectTransform": {"anchoredPosition": [round(pos[0], 1), round(pos[1], 1)]}, **fields}
    if fields:
        out["set"] = fields
    return out


def build_icon(name, pos, prefab, picture):
    return ring_icon("Build", name, pos, **{"TowerActionBuild": {"towerPrefab": f"res:templates/towers/{prefab}"},
                                            "On:Image": {"sprite": f"img:art/towers/ring/{picture}"}})


def sell_icon():
    return ring_icon("Sell", TowerActionSell={"emptyPlacePrefab": "res:templates/towers/BuildingPlaceEmpty"})


def skill_icon(kind):
    skill = TOWERS[kind].section("skill")
    picture = f"img:art/towers/ring/skill_{kind}"
    return ring_icon("Skill", **{"TowerActionSkill": {"cooldown": skill["cooldown"],
                                                      "effectPrefab": f"res:templates/towers/skills/{skill['effect']}"},
                                 "On:Image": {"sprite": picture}, "Wait:Image": {"sprite": picture}})


def mode_icon():
    return ring_icon("Mode", BalistaAction={"attackRanged": "@RangedAttack:AttackRanged",
                                            "arrow1": "@RangedAttack/Weapon/FirePoint/bullet:SpriteRenderer",
                                            "arrow2": "@RangedAttack/Weapon/Pull/bullet:SpriteRenderer"})


def ring(icons, centre):
    return {"template": "templates/towers/ring/Ring", "position": [0, centre], "children": icons}


def range_indicator(scale, collider=False):
    clip = "RangeAnimX%02d" % round(scale * 10)
    comps = [{"type": "Animator", "unscaledTime": True, "clips": [
        {"name": clip, "length": 0.3, "tracks": [
            {"path": "Circle", "property": "scale", "keys": [
                {"time": 0, "value": 0.2}, {"time": 0.18, "value": 1.05}, {"time": 0.3, "value": 1}]},
            {"path": "Circle", "property": "alpha", "keys": [
                {"time": 0, "value": 0}, {"time": 0.12, "value": 1}]}]}]}]
    if collider:
        # The reach a skill of this tower gets; never a trigger.
        comps.append({"type": "CircleCollider2D", "enabled": False, "radius": 2, "isTrigger": True})
    return {"name": "Range", "active": False, "scale": [scale, scale], "components": comps,
            "children": [{"name": "Circle", "components": [
                {"type": "SpriteRenderer", "sprite": "img:art/towers/range", "sortingLayer": "Road",
                 "sortingOrder": 50}]}]}


CLICK_SIZE, CLICK_OFFSET_Y = 1.3, 0.5


def defender_spawn_y(defender):
    """New defenders step out below the tap area, clear of it by their own tap circle: one
    born inside would take the press of a tap on the tower and walk off before the release."""
    row = next(r for r in tables.rows(tables.load("defenders"), "defenders") if r["kind"] == defender)
    centre, radius = unit_tap_circle(row.section("size")["height"])
    return round(CLICK_OFFSET_Y - CLICK_SIZE / 2 - centre - radius - 0.05, 3)


def click_area(kind=None):
    """The tap area. A built tower's also carries its name for the info panel (a word of
    content/lang); the figures come from its attack or barracks. The empty place has none, so
    a tap on it only opens the build ring."""
    area = {"name": "Click", "tag": "UnitInfo", "layer": "Tower",
            "components": [{"type": "BoxCollider2D", "size": [CLICK_SIZE, CLICK_SIZE],
                            "offset": [0, CLICK_OFFSET_Y], "isTrigger": True}]}
    if kind:
        area["components"].append({"type": "UnitInfo", "unitName": "Tower" + TOWERS[kind]["name"]})
    return area


def tower(kind, tier):
    row, info = TOWERS[kind], tiers(kind)[tier - 1]
    last = len(tiers(kind))
    name = f"{row['name']}{tier}"
    scale = range_scale(kind, tier)
    tower_fields = {"type": "Tower", "ID": row["id"], "actions": "@Ring"}
    if scale:
        tower_fields["range"] = "@Range"
    tower_fields["effectNotEnoughGoild"] = "res:templates/towers/NotEnoughGold"
    comps = [tower_fields, {"type": "Price", "price": info["price"]}]
    icons = []
    if tier < last:
        icons.append(build_icon("Upgrade", None, f"{kind}_{tier + 1}", f"upgrade_{kind}_{tier + 1}"))
    elif "skill" in row:
        icons.append(skill_icon(kind))
    icons.append(sell_icon())
    if kind == "ballista":
        icons.append(mode_icon())
    if kind in SHOOTS:
        icons.append(ring_icon("Priority"))
    children = [{"name": "Body", "components": [
        {"type": "SpriteRenderer", "sprite": f"img:art/towers/{kind}_{tier}", "pivot": [0.5, 0.1]},
        {"type": "SpriteSorting", "isStatic": True}]}, click_area(kind)]
    if kind == "barracks":
        icons.append(ring_icon("Move"))
        comps.append({"type": "DefendersSpawner", "cooldown": info["spawnCooldown"], "maxNum": info["squad"],
                      "prefab": f"res:templates/defenders/{info['defender']}",
                      "spawnPoint": "@SpawnPoint:Transform"})
        children.append({"name": "SpawnPoint", "position": [0, defender_spawn_y(info["defender"])]})
    if kind == "goldmine":
        comps.append({"type": "GoldMine", "goldCollect": info["gold"], "collectPerSecond": info["every"]})
    if scale:
        children.append(range_indicator(scale, collider=kind == "barracks"))
    if kind in SHOOTS:
        # The attack sits at the ground point (its range is the range circle); its weapon
        # stands on the body's top by itself.
        children.append({"template": f"templates/towers/attacks/{kind}_{tier}"})
    if tier < last:
        children.append(preview_range())
    children.append(ring(icons, RING_CENTRE))
    return {"name": name, "tag": "Tower", "layer": "Tower", "components": comps, "children": children}


def empty_place():
    icons = []
    for i, kind in enumerate(KINDS):
        pos = polar(150, 90 - i * 360 / len(KINDS))
        icons.append(build_icon(f"Build{TOWERS[kind]['name']}", pos, f"{kind}_1", f"build_{kind}"))
    return {"name": "BuildingPlaceEmpty", "tag": "Tower", "layer": "Tower",
            "components": [{"type": "Tower", "ID": 0, "actions": "@Ring",
                            "effectNotEnoughGoild": "res:templates/towers/NotEnoughGold"}],
            "children": [click_area(), preview_range(), ring(icons, PLACE_RING_CENTRE)]}


def others():
    out = {}
    out["BuildingPlace"] = {"name": "BuildingPlace", "layer": "Tower", "components": [
        {"type": "BuildingPlace"}, {"type": "TowerSaveByWave"},
        {"type": "SpriteRenderer", "sprite": "img:art/maps/building_place", "sortingLayer": "Road", "sortingOrder": 10}]}
    out["DefendPoint"] = {"name": "DefendPoint", "components": [
        {"type": "DefendPoint", "defendPointPrefab": "res:templates/towers/Formation",
         "defendFlagPrefab": "res:templates/towers/RallyFlag", "clockwiseDirection": False}]}
    # Three defend places in a shallow V around the rally point (local, before it turns).
    out["Formation"] = {"name": "Formation", "children": [
        {"name": "Spot0", "position": [0, 0.35]}, {"name": "Spot1", "position": [-0.35, -0.2]},
        {"name": "Spot2", "position": [0.35, -0.2]}]}
    out["RallyFlag"] = {"name": "RallyFlag", "components": [
        {"type": "SpriteRenderer", "sprite": "img:art/towers/rally_flag", "pivot": [0.3, 0.1],
         "sortingLayer": "Effect"},
        {"type": "Animator", "unscaledTime": True, "defaultState": "Wave", "clips": [
            {"name": "Wave", "length": 0.8, "loop": True, "tracks": [
                {"path": "", "property": "scaleX", "keys": [
                    {"time": 0, "value": 1}, {"time": 0.4, "value": 0.9}, {"time": 0.8, "value": 1}]}]}]}]}
    out["NotEnoughGold"] = {"name": "NotEnoughGold", "components": [
        {"type": "SpriteRenderer", "sprite": "img:art/towers/no_gold", "sortingLayer": "WorldText"},
        {"type": "Animator", "unscaledTime": True, "defaultState": "Pop", "clips": [
            {"name": "Pop", "length": 0.8, "tracks": [
                {"path": "", "property": "scale", "keys": [
                    {"time": 0, "value": 0.4}, {"time": 0.12, "value": 1.15}, {"time": 0.22, "value": 1}]},
                {"path": "", "property": "positionY", "keys": [
                    {"time": 0, "value": 0.8}, {"time": 0.8, "value": 1.3}]},
                {"path": "", "property": "alpha", "keys": [
                    {"time": 0, "value": 1}, {"time": 0.5, "value": 1}, {"time": 0.8, "value": 0}]}]}]},
        {"type": "DelayToDestroyOnStart", "time": 0.8}]}
    out.update(skills())
    return out


def shell(name, sprite_color, size, blast, trail_colors):
    """A lobbed skill shell (the cannon's flight) with its blast components and a trail."""
    start, end = trail_colors
    fly = tables.Row(TABLE["projectiles"], "tables/towers.json / projectiles").section("skill_shell")
    return {"name": name, "layer": "Projectile", "components": [
        {"type": "BulletArrow", "lifeTime": fly["lifetime"], "speed": fly["speed"], "speedUpOverTime": fly["speedUp"],
         "hitDistance": fly["hitDistance"], "ballisticOffset": fly["arc"], "freezeRotation": True,
         "effect": "@Trail"}] + blast + [
        {"type": "CircleCollider2D", "radius": 0.08, "isTrigger": True},
        {"type": "SpriteRenderer", "sprite": "img:art/projectiles/cannon_shell", "size": [size, size],
         "color": sprite_color, "sortingLayer": "Projectile", "sortingOrder": 0}],
        "children": [{"name": "Trail", "components": [
            {"type": "ParticleSystem", "sortingLayer": "Projectile", "sortingOrder": -1, "playOnAwake": True,
             "loop": True, "rateOverTime": 30, "maxParticles": 32, "direction": 90, "spreadAngle": 360,
             "startLifetime": [0.3, 0.5], "startSpeed": [0.02, 0.12], "startSize": [0.08, 0.14],
             "startColor": start, "endColor": end, "endSizeFactor": 2.2, "sprite": "img:art/effects/smoke"}]}]}


def skills():
    """The top tiers' skills (what each does: the note on "skills" in tables/towers.json)."""
    skill = tables.Row(TABLE["skills"], "tables/towers.json / skills").section
    heavy, bomb, frost, recall = skill("HeavyShell"), skill("FireVolley"), skill("DeepFreeze"), skill("Recall")
    out = {}
    out["skills/Volley"] = {"name": "Volley", "components": [
        {"type": "FlurryStrikeEffect", "bulletPrefab": "res:templates/projectiles/ballista_heavy_bolt"}]}
    out["skills/HeavyShell"] = {"name": "HeavyShell", "components": [
        {"type": "SpecialStrikeEffect", "bulletPrefab": "res:templates/towers/skills/HeavyShellShot"}]}
    out["skills/HeavyShellShot"] = shell("HeavyShellShot", "#FFFFFFFF", 0.42, [
        {"type": "AoeDamage", "radius": heavy["blast"], "tags": ["Enemy"], "explosion": "res:templates/effects/explosion",
         "explosionDuration": 0.8, "sfx": "Explosion"}], ("#C9C5BEB0", "#8A867F00"))
    out["skills/FireVolley"] = {"name": "FireVolley", "components": [
        {"type": "FlurryStrikeEffect", "bulletPrefab": "res:templates/towers/skills/FireBomb"}]}
    out["skills/FireBomb"] = shell("FireBomb", "#FF9A3CFF", 0.3, [
        {"type": "AoeDamage", "aoeDamageRate": bomb["damageRate"], "radius": bomb["blast"], "tags": ["Enemy"],
         "explosion": "res:templates/effects/explosion", "explosionDuration": 0.8, "sfx": "Explosion"}],
        ("#FFB347E0", "#E0401000"))
    out["skills/DeepFreeze"] = {"name": "DeepFreeze", "components": [
        {"type": "FlurryStrikeEffect", "bulletPrefab": "res:templates/towers/skills/FrostShell"}]}
    out["skills/FrostShell"] = shell("FrostShell", "#9FDCFFFF", 0.3, [
        {"type": "AoeDamage", "aoeDamageRate": frost["damageRate"], "radius": frost["blast"], "tags": ["Enemy"]},
        {"type": "AoeEffect", "effectName": "Speed", "modifier": frost["slow"], "duration": frost["seconds"],
         "radius": frost["blast"],
         "tags": ["Enemy"], "explosionFx": "res:templates/towers/skills/FrostBurst", "explosionFxDuration": 1}],
        ("#CFEFFFE0", "#7FC8FF00"))
    out["skills/FrostBurst"] = {"name": "FrostBurst", "components": [
        {"type": "ParticleSystem", "sortingLayer": "Effect", "sortingOrder": 2, "playOnAwake": True, "loop": False,
         "duration": 0.2, "rateOverTime": 0, "bursts": [{"time": 0, "count": 24}], "maxParticles": 28,
         "direction": 90, "spreadAngle": 360, "radius": 0.15, "startLifetime": [0.35, 0.7],
         "startSpeed": [0.8, 2.2], "startSize": [0.1, 0.2], "startSpin": [-180, 180], "startColor": "#F2FDFFFF",
         "endColor": "#7FC8FF00", "drag": 4, "sprite": "img:art/effects/ice_shard"}]}
    out["skills/SquadHeal"] = {"name": "SquadHeal", "components": [
        {"type": "HealEffect", "healFxPrefab": "res:templates/effects/heal_glow", "fxDuration": 1}]}
    out["skills/Recall"] = {"name": "Recall", "components": [
        {"type": "TeleportEffect", "teleportOffset": -recall["back"], "fxPrefab": "res:templates/effects/summon_flash",
         "fxDuration": 1.2}]}
    return out


def write(rel, data):
    text = json.dumps(data, indent=1)
    # Short lists of numbers (positions, sizes, colours) on one line.
    text = re.sub(r"\[\s*(-?[\d.]+(?:,\s*-?[\d.]+)*)\s*\]",
                  lambda m: "[" + ", ".join(v.strip() for v in m.group(1).split(",")) + "]", text)
    write_text(f"templates/towers/{rel}.json", text + "\n")


def main():
    for kind in KINDS:
        for tier in range(1, len(tiers(kind)) + 1):
            write(f"{kind}_{tier}", tower(kind, tier))
    write("BuildingPlaceEmpty", empty_place())
    for rel, data in ring_templates().items():
        write(rel, data)
    for rel, data in others().items():
        write(rel, data)


if __name__ == "__main__":
    main()
