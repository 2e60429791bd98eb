"""Writes the shooting parts of the towers, their projectiles and the hit effects:

    content/templates/towers/attacks/<type>_<tier>.json   the "RangedAttack" child of each tower
    content/templates/projectiles/*.json                   arrows, bolts, shells, balls
    content/templates/effects/*.json                       explosions, crashes, burning, chilling

tools/regen runs it.

The tuning lives in tables/towers.json (docs/tables.md); run tools/regen after changing it. Each tower's
"RangedAttack" sits at the tower's ground point and carries the whole of its fighting: the
range (a trigger circle, the same circle the tower shows), the sensor, the AI (idle until
something enters, then the attack state) and the attack; its child "Weapon" stands on the
tower's top with the weapon art and fire points. Ballista, fire and ice weapons turn toward
their target (the Weapon carries the mover); cannon and light do not.

A tier's range is the radius of its trigger circle here and the size of the range circle
the tower template shows (tools/tower_art/templates.py), both from the table.
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from contentlib import tables  # noqa: E402
from contentlib.output import write_text  # noqa: E402
from tower_art.body import WEAPON_TOP  # noqa: E402

# --- Tuning: tables/towers.json ---------------------------------------------------------------
TABLE = tables.load("towers")
FLY = tables.Row(TABLE["projectiles"], "tables/towers.json / projectiles")


def tuning(kind):
    """A shooting type's columns, each a list over its tiers: radius (its range), damage, …"""
    row = next(r for r in tables.rows(TABLE, "towers", "type") if r["type"] == kind)
    rows = [tables.Row(t, f"{row.where} tier {i}") for i, t in enumerate(row["tiers"], 1)]
    out = {"tiers": len(rows), "radius": [t["range"] for t in rows]}
    for key in ("damage", "airDamage", "cooldown", "fireDelay", "splash", "extraTicks", "reach", "width", "jumps"):
        if key in rows[0]:
            out[key] = [t[key] for t in rows]
    return out


BALLISTA, CANNON, FIRE, ICE, LIGHT = (tuning(k) for k in ("ballista", "cannon", "fire", "ice", "light"))


def flight(name, **extra):
    """BulletArrow fields of a projectile's flight (FLY in the table)."""
    f = FLY.section(name)
    out = {}
    if "lifetime" in f:
        out["lifeTime"] = f["lifetime"]
    out.update(speed=f["speed"], speedUpOverTime=f["speedUp"], hitDistance=f["hitDistance"], ballisticOffset=f["arc"])
    out.update(extra)
    return out


# Sorting on the tower: the tower body sits at order 0 on "Default" and is sorted once by its
# height; the weapon is sorted the same way from its own height, which is up to 0.86 higher,
# so its base orders stay above 100 to keep it in front of its own body.
WEAPON_ORDER = 120

def weapon(tier, turns, children):
    """The weapon on the tower's top; a turning one carries the mover the attack state turns."""
    comps = [comp("NavAgent", move=False, turn=False)] if turns else None
    return obj("Weapon", comps, children, position=[0, WEAPON_TOP[tier]])


def comp(type_, **fields):
    c = {"type": type_}
    c.update(fields)
    return c


def obj(name, components=None, children=None, **extra):
    o = {"name": name}
    o.update(extra)
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def sprite(path, size, order=WEAPON_ORDER, layer="Default", pivot=None, color=None):
    c = comp("SpriteRenderer", sprite="img:" + path, size=size, sortingLayer=layer, sortingOrder=order)
    if pivot:
        c["pivot"] = pivot
    if color:
        c["color"] = color
    return c


def particles(**fields):
    base = {"sortingLayer": "Effect", "sortingOrder": 0, "playOnAwake": False}
    base.update(fields)
    return comp("ParticleSystem", **base)


def write(rel, data):
    write_text(f"templates/{rel}.json", json.dumps(data, indent=1) + "\n")


def fighting(radius, tags, attack, target_priority=True, flying_priority=False):
    """The components every shooting part carries: range, sensor, AI, attack. The part sits at
    the tower's ground point, so its range circle is the one the tower shows."""
    out = [
        comp("CircleCollider2D", radius=radius, isTrigger=True),
        comp("AiTriggerCollider", tags=tags),
        comp("AiBehavior", defaultState="@:AiStateIdle"),
        comp("AiStateIdle", specificTransactions=[
            {"trigger": "TriggerEnter", "newState": "@:AiStateAttack"},
            {"trigger": "TriggerStay", "newState": "@:AiStateAttack"},
        ]),
        comp("AiStateAttack", passiveAiState="@:AiStateIdle", useTargetPriority=target_priority,
             useFlyingPriority=flying_priority, haveFunstionRotateGun=True),
    ]
    out.append(attack)
    out.append(comp("SpriteSorting", isStatic=True))
    return out


# --- Effects -------------------------------------------------------------------------------------

def effects():
    write("effects/explosion", obj("Explosion", [
        particles(playOnAwake=True, loop=False, duration=0.2, rateOverTime=0,
                  bursts=[{"time": 0, "count": 26}], maxParticles=30, direction=90, spreadAngle=360,
                  radius=0.12, startLifetime=[0.22, 0.45], startSpeed=[1.4, 3.2], startSize=[0.16, 0.3],
                  startSpin=[-180, 180], startColor="#FFE79AFF", endColor="#E0401000", endSizeFactor=1.9,
                  drag=5, sprite="img:art/effects/flame", sortingOrder=2),
    ], [
        obj("Smoke", [particles(playOnAwake=True, loop=False, duration=0.2, rateOverTime=0,
                                bursts=[{"time": 0.04, "count": 12}], maxParticles=14, direction=90,
                                spreadAngle=300, radius=0.18, startLifetime=[0.5, 0.9], startSpeed=[0.3, 0.9],
                                startSize=[0.22, 0.36], startSpin=[-60, 60], startColor="#6E6A66D0",
                                endColor="#A8A49E00", endSizeFactor=2.2, gravity=[0, 0.5], drag=2.5,
                                sprite="img:art/effects/smoke", sortingOrder=1)]),
        obj("Flash", [sprite("art/effects/flash", [0.9, 0.9], order=3, layer="Effect"),
                      comp("Animator", defaultState="Burst", clips=[{
                          "name": "Burst", "length": 0.22, "tracks": [
                              {"path": "", "property": "scale", "keys": [{"time": 0, "value": 0.35},
                                                                         {"time": 0.12, "value": 1.15},
                                                                         {"time": 0.22, "value": 1.3}]},
                              {"path": "", "property": "alpha", "keys": [{"time": 0, "value": 1},
                                                                         {"time": 0.1, "value": 0.9},
                                                                         {"time": 0.22, "value": 0}]}]}])]),
        obj("Scorch", [sprite("art/effects/scorch", [1.1, 0.55], order=60, layer="Road"),
                       comp("Animator", defaultState="Fade", clips=[{
                           "name": "Fade", "length": 0.8, "tracks": [
                               {"path": "", "property": "alpha", "keys": [{"time": 0, "value": 0.9},
                                                                          {"time": 0.5, "value": 0.7},
                                                                          {"time": 0.8, "value": 0}]}]}])]),
    ]))
    write("effects/bolt_crash", obj("BoltCrash", [
        particles(playOnAwake=True, loop=False, duration=0.1, rateOverTime=0,
                  bursts=[{"time": 0, "count": 10}], maxParticles=12, direction=180, spreadAngle=140,
                  startLifetime=[0.3, 0.6], startSpeed=[1.0, 2.4], startSize=[0.1, 0.18],
                  startSpin=[-400, 400], startColor="#E8D2A8FF", endColor="#A0825800", gravity=[0, -4],
                  drag=1.5, sprite="img:art/effects/splinter"),
    ]))
    # Burning on an enemy: small flames licking up from its body while it burns.
    write("effects/smart_fire", obj("SmartFire", [
        comp("SmartFire"),
        particles(playOnAwake=True, loop=True, rateOverTime=16, maxParticles=20, direction=90,
                  spreadAngle=40, radius=0.12, startLifetime=[0.3, 0.5], startSpeed=[0.5, 0.9],
                  startSize=[0.1, 0.18], startColor="#FFD36AE6", endColor="#E0401000", endSizeFactor=0.4,
                  sprite="img:art/effects/flame", sortingOrder=5),
    ], position=[0, 0.3]))
    # Chilling: frost glitter drifting down around the enemy. In the colour-blind-safe look a
    # snowflake beside its body says "chilled" by shape too (SmartIce shows it).
    write("effects/smart_ice", obj("SmartIce", [
        comp("SmartIce", tags=["Enemy"], mark="@Mark"),
        particles(playOnAwake=True, loop=True, rateOverTime=10, maxParticles=14, direction=-90,
                  spreadAngle=90, radius=0.22, startLifetime=[0.5, 0.8], startSpeed=[0.1, 0.3],
                  startSize=[0.06, 0.12], startSpin=[-90, 90], startColor="#E8FBFFFF", endColor="#9FE3F200",
                  sprite="img:art/effects/ice_shard", sortingOrder=5),
    ], [obj("Mark", [sprite("art/effects/chill_mark", [0.34, 0.34], order=6, layer="Effect")],
            active=False, position=[0.3, 0.02])], position=[0, 0.35]))


# --- Projectiles ---------------------------------------------------------------------------------

def projectiles():
    # Homing ballista bolt: fast, nearly flat.
    write("projectiles/ballista_bolt", obj("BallistaBolt", [
        comp("BulletArrow", **flight("ballista_bolt")),
        sprite("art/towers/bolt", [0.42, 0.22], order=0, layer="Projectile"),
    ], layer="Projectile"))
    # The top ballista's heavy bolt punches into the first enemy in its way and breaks on walls.
    write("projectiles/ballista_heavy_bolt", obj("BallistaHeavyBolt", [
        comp("BulletBold", **flight("ballista_heavy_bolt",
                                    penetrationRatio=FLY["ballista_heavy_bolt"]["penetration"],
                                    tags=["Enemy", "FlyingEnemy"], arrowCrash="res:templates/effects/bolt_crash")),
        comp("CircleCollider2D", radius=0.1, isTrigger=True),
        sprite("art/towers/bolt", [0.5, 0.26], order=0, layer="Projectile"),
    ], layer="Projectile"))
    # A plain arrow for ranged units and skills.
    write("projectiles/arrow", obj("Arrow", [
        comp("BulletArrow", **flight("arrow")),
        sprite("art/projectiles/arrow", [0.5, 0.14], order=0, layer="Projectile"),
    ], layer="Projectile"))
    for tier in range(1, CANNON["tiers"] + 1):
        write(f"projectiles/cannon_shell_{tier}", obj("CannonShell", [
            comp("BulletArrow", **flight("cannon_shell", freezeRotation=True, effect="@Smoke")),
            comp("AoeDamage", radius=CANNON["splash"][tier - 1], tags=["Enemy"],
                 explosion="res:templates/effects/explosion", explosionDuration=0.8, sfx="Explosion"),
            # Only walls are looked for: the shell flies over the enemies it passes.
            comp("CircleCollider2D", radius=0.08, isTrigger=True),
            sprite("art/projectiles/cannon_shell", [0.2 + 0.03 * tier, 0.2 + 0.03 * tier], order=0,
                   layer="Projectile"),
        ], [
            obj("Smoke", [particles(playOnAwake=True, loop=True, rateOverTime=28, maxParticles=30,
                                    direction=90, spreadAngle=360, startLifetime=[0.35, 0.55],
                                    startSpeed=[0.02, 0.12], startSize=[0.07, 0.12], startSpin=[-60, 60],
                                    startColor="#C9C5BEB0", endColor="#8A867F00", endSizeFactor=2.4,
                                    sprite="img:art/effects/smoke", sortingLayer="Projectile",
                                    sortingOrder=-1)]),
        ], layer="Projectile"))
    for tier in range(1, LIGHT["tiers"] + 1):
        write(f"projectiles/super_ball_{tier}", ball("SuperBall", LIGHT["jumps"][tier - 1], 0.34 + 0.03 * tier,
                                                     "art/projectiles/super_ball", "#C9A8FFE0",
                                                     "res:templates/projectiles/super_ball_jump", "super_ball"))
    # What a ball jumps on as: smaller and paler. Its own next ball is taken from its maker.
    write("projectiles/super_ball_jump", ball("SuperBallJump", 0, 0.26, "art/projectiles/super_ball_jump",
                                              "#E7DAFFD0", None, "super_ball_jump"))


def ball(name, jumps, size, art, glow, nxt, fly):
    # Slower than the bolts: the orb is meant to be seen crossing.
    sb = comp("SuperBall", **flight(fly, numberOfBullet=jumps, effect="@Glow"))
    if nxt:
        sb["bulletNext"] = nxt
    return obj(name, [
        sb,
        # The area in which the ball looks for its next enemy.
        comp("CircleCollider2D", radius=FLY[fly]["jumpRadius"], isTrigger=True),
        sprite(art, [size, size], order=0, layer="Projectile"),
    ], [
        obj("Glow", [particles(playOnAwake=True, loop=True, rateOverTime=45, maxParticles=40, direction=90,
                               spreadAngle=360, radius=0.05, startLifetime=[0.2, 0.4], startSpeed=[0.05, 0.3],
                               startSize=[0.08, 0.16], startColor=glow, endColor="#8B5CD600",
                               endSizeFactor=0.3, sprite="img:art/effects/glow", sortingLayer="Projectile",
                               sortingOrder=-1)]),
    ], layer="Projectile")


# --- The towers' shooting parts ----------------------------------------------------------------

def ballista(tier):
    i = tier - 1
    prefab = "res:templates/projectiles/" + ("ballista_heavy_bolt" if tier == 3 else "ballista_bolt")
    attack = comp("AttackRanged", towerName="Ballista", damage=BALLISTA["damage"][i],
                  airdamage=BALLISTA["airDamage"][i], cooldown=BALLISTA["cooldown"][i],
                  fireDelay=BALLISTA["fireDelay"][i], sfx="BallistaShot", arrowPrefab=prefab,
                  firePoint="@Weapon/FirePoint", Pull="@Weapon/Pull", airBullet="img:art/towers/bolt_air")
    loaded = lambda: obj("bullet", [sprite("art/towers/bolt", [0.36, 0.19], order=WEAPON_ORDER + 1)],
                         position=[0.12, 0])
    return obj("RangedAttack", fighting(BALLISTA["radius"][i], ["Enemy", "FlyingEnemy"], attack),
               [weapon(tier, True, [
                   obj("Bow", [sprite(f"art/attacks/ballista_bow_{tier}", [0.84, 0.7])]),
                   obj("FirePoint", children=[loaded()], position=[0.04, 0.06]),
                   obj("Pull", children=[loaded()], position=[0.04, -0.06]),
               ])], layer="Sensor")


def cannon(tier):
    i = tier - 1
    attack = comp("AttackRanged", towerName="Cannon", damage=CANNON["damage"][i], cooldown=CANNON["cooldown"][i],
                  fireDelay=CANNON["fireDelay"][i], sfx="CannonShot",
                  arrowPrefab=f"res:templates/projectiles/cannon_shell_{tier}", Top="@Weapon/Barrel",
                  Pull="@Weapon/BarrelPull", firePoint="@Weapon/Barrel/Muzzle",
                  shotEffect="@Weapon/Barrel/Muzzle:ParticleSystem")
    flash = particles(loop=False, duration=0.15, rateOverTime=0, bursts=[{"time": 0, "count": 12}],
                      maxParticles=16, direction=40, spreadAngle=70, startLifetime=[0.12, 0.28],
                      startSpeed=[0.8, 2.2], startSize=[0.1, 0.22], startColor="#FFF1B8FF",
                      endColor="#FF7A2000", endSizeFactor=1.6, drag=6, sprite="img:art/effects/flame",
                      sortingLayer="Default", sortingOrder=WEAPON_ORDER + 2)
    return obj("RangedAttack", fighting(CANNON["radius"][i], ["Enemy"], attack),
               [weapon(tier, False, [
                   obj("Barrel", [sprite(f"art/attacks/cannon_barrel_{tier}", [0.8, 0.8], pivot=[0.5, 0.4])],
                       [obj("Muzzle", [flash], position=[0.23, 0.19])]),
                   obj("BarrelPull", position=[-0.06, -0.05]),
               ])], layer="Sensor")


def jet(kind, tier):
    """Fire and ice: a turning nozzle whose jet object carries the shot and the contact area."""
    i = tier - 1
    table = FIRE if kind == "fire" else ICE
    name = "FireFighter" if kind == "fire" else "Ice Gun"
    jet_name = "Flame" if kind == "fire" else "Spray"
    reach = table["reach"][i]
    attack = comp("AttackRanged", towerName=name, damage=table["damage"][i], cooldown=table["cooldown"][i],
                  fireDelay=table["fireDelay"][i], sfx="FlameShot" if kind == "fire" else "IceShot",
                  FireFighter="@Weapon/" + jet_name)
    status = "res:templates/effects/" + ("smart_fire" if kind == "fire" else "smart_ice")
    burn = comp("FlameFireEffects", bullet=f"@Weapon/{jet_name}:BulletFirer", smartFire=status,
                addTimeToStop=FIRE["extraTicks"][i] if kind == "fire" else 0)
    area = comp("BoxCollider2D", size=[reach, table["width"][i]], offset=[reach / 2, 0], isTrigger=True)
    speed = reach / 0.42
    if kind == "fire":
        streams = [
            particles(loop=True, rateOverTime=70, maxParticles=60, direction=0, spreadAngle=16,
                      startLifetime=[0.32, 0.45], startSpeed=[speed * 0.85, speed * 1.1],
                      startSize=[0.14, 0.22], startSpin=[-120, 120], startColor="#FFE08AF0",
                      endColor="#D8301000", endSizeFactor=2.6, drag=1.2, sprite="img:art/effects/flame",
                      sortingLayer="Default", sortingOrder=WEAPON_ORDER + 3),
        ]
        extra = [obj("Embers", [particles(loop=True, rateOverTime=18, maxParticles=20, direction=0, spreadAngle=30,
                                          startLifetime=[0.4, 0.6], startSpeed=[speed * 0.6, speed * 0.9],
                                          startSize=[0.04, 0.07], startColor="#FFF4C0FF", endColor="#FF600000",
                                          gravity=[0, 0.8], sprite="img:art/effects/glow",
                                          sortingLayer="Default", sortingOrder=WEAPON_ORDER + 4)])]
    else:
        streams = []
        extra = [
            obj("Ice", [particles(loop=True, rateOverTime=40, maxParticles=40, direction=0, spreadAngle=22,
                                  startLifetime=[0.35, 0.5], startSpeed=[speed * 0.8, speed * 1.05],
                                  startSize=[0.06, 0.12], startSpin=[-300, 300], startColor="#F2FCFFFF",
                                  endColor="#9FE3F200", endSizeFactor=0.7, sprite="img:art/effects/ice_shard",
                                  sortingLayer="Default", sortingOrder=WEAPON_ORDER + 4)]),
            obj("Ice", [particles(loop=True, rateOverTime=30, maxParticles=30, direction=0, spreadAngle=14,
                                  startLifetime=[0.35, 0.5], startSpeed=[speed * 0.7, speed * 0.95],
                                  startSize=[0.16, 0.26], startColor="#CDEFF8B0", endColor="#9FE3F200",
                                  endSizeFactor=2.2, drag=1.0, sprite="img:art/effects/glow",
                                  sortingLayer="Default", sortingOrder=WEAPON_ORDER + 3)]),
        ]
    jet_obj = obj(jet_name, [comp("BulletFirer", damage=table["damage"][i]), burn, area] + streams, extra,
                  position=[0.44, 0], layer="Effect")
    return obj("RangedAttack", fighting(table["radius"][i], ["Enemy"], attack, target_priority=(kind == "ice")),
               [weapon(tier, True, [
                   obj("Nozzle", [sprite(f"art/attacks/{kind}_nozzle_{tier}", [0.8, 0.64], pivot=[0.35, 0.5])]),
                   jet_obj,
               ])], layer="Sensor")


def light(tier):
    i = tier - 1
    attack = comp("AttackRanged", towerName="Super", damage=LIGHT["damage"][i], airdamage=LIGHT["airDamage"][i],
                  cooldown=LIGHT["cooldown"][i], fireDelay=LIGHT["fireDelay"][i], sfx="LightCharge", sfx2="LightZap",
                  arrowPrefab=f"res:templates/projectiles/super_ball_{tier}", firePoint="@Weapon/Orb/FirePoint",
                  shotEffect="@Weapon/Orb/FirePoint:ParticleSystem")
    charge = particles(loop=True, rateOverTime=50, maxParticles=40, direction=90, spreadAngle=360, radius=0.26,
                       startLifetime=[0.2, 0.35], startSpeed=[0.1, 0.4], startSize=[0.06, 0.12],
                       startColor="#E9DDFFFF", endColor="#8B5CD600", endSizeFactor=0.4,
                       sprite="img:art/effects/glow", sortingLayer="Default", sortingOrder=WEAPON_ORDER + 2)
    return obj("RangedAttack", fighting(LIGHT["radius"][i], ["Enemy", "FlyingEnemy"], attack,
                                        target_priority=False, flying_priority=True),
               [weapon(tier, False, [
                   obj("Orb", [sprite(f"art/attacks/light_orb_{tier}", [0.8, 0.8], pivot=[0.5, 0.08])],
                       [obj("FirePoint", [charge], position=[0, 0.37])]),
               ])], layer="Sensor")


def main():
    effects()
    projectiles()
    for kind, table, make in (("ballista", BALLISTA, ballista), ("cannon", CANNON, cannon),
                              ("fire", FIRE, lambda t: jet("fire", t)), ("ice", ICE, lambda t: jet("ice", t)),
                              ("light", LIGHT, light)):
        for tier in range(1, table["tiers"] + 1):
            write(f"towers/attacks/{kind}_{tier}", make(tier))


if __name__ == "__main__":
    main()
