"""Writes the shooting parts of the towers, their projectiles and the hit effects:

    content/templates/towers/attacks/<type>_<tier>.json   the "RangedAttack" child of each tower
    content/templates/projectiles/*.json                   arrows, bolts, shells, balls
    content/templates/effects/*.json                       explosions, crashes, burning, chilling

Run from anywhere:  python3 tools/attack_content/attacks.py

The tuning lives in the tables below; edit them and run the script again. Each tower's
"RangedAttack" sits at the tower's ground point and carries the whole of its fighting: the
range (a trigger circle, the same circle the tower shows), the sensor, the AI (idle until
something enters, then the attack state) and the attack; its child "Weapon" stands on the
tower's top with the weapon art and fire points. Ballista, fire and ice weapons turn toward
their target (the Weapon carries the mover); cannon and light do not.

Ranges are 2 x the range-indicator scale of the tower templates (tools/tower_art and the
tower templates keep the same numbers).
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from contentlib.output import write_text  # noqa: E402

# --- Tuning ------------------------------------------------------------------------------------
# Per tier 1, 2, 3 (Map1 balance runs of a sensible build, seeds 7 and 11, gave these: the
# first draft at 0.55 of them lost by wave 6). damage is per arrow / shell / ball hit; for fire it is the burn per tick,
# for ice the extra seconds of chill. Seconds for cooldown and fireDelay. A light ball hits a
# lone enemy 1 + jumps times, so its damage per hit stays low.
BALLISTA = {
    "radius": [2.4, 2.6, 2.8], "damage": [11, 18, 28], "airdamage": [14, 25, 40],
    "cooldown": [1.1, 1.0, 0.9], "fireDelay": 0.08,
}
CANNON = {
    "radius": [2.2, 2.4, 2.6], "damage": [28, 48, 75], "cooldown": [2.2, 2.0, 1.8],
    "fireDelay": 0.15, "splash": [0.7, 0.8, 0.9],
}
FIRE = {
    "radius": [2.0, 2.2, 2.4], "damage": [11, 18, 27], "cooldown": [0.5, 0.5, 0.5],
    "fireDelay": 0.1, "extraTicks": [0, 1, 2], "reach": [1.6, 1.8, 2.0],
}
ICE = {
    "radius": [2.2, 2.4, 2.6], "damage": [1, 2, 3], "cooldown": [0.5, 0.5, 0.5],
    "fireDelay": 0.1, "reach": [1.8, 2.0, 2.2],
}
LIGHT = {
    "radius": [2.4, 2.6, 2.8], "damage": [14, 18, 27], "airdamage": [22, 27, 40],
    "cooldown": [1.8, 1.6, 1.5], "fireDelay": 0.45, "jumps": [2, 3, 3],
}

# Sorting on the tower: the tower body sits at order 0 on "Default" and is sorted once by its
# height; the weapon is sorted the same way from its own height, which is up to 0.86 higher,
# so its base orders stay above 100 to keep it in front of its own body.
WEAPON_ORDER = 120

# Height of the tower body's top above its ground point, per tier (tools/tower_art): where the
# weapon stands.
WEAPON_TOP = {1: 0.62, 2: 0.74, 3: 0.86}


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
    # Chilling: frost glitter drifting down around the enemy.
    write("effects/smart_ice", obj("SmartIce", [
        comp("SmartIce", tags=["Enemy"]),
        particles(playOnAwake=True, loop=True, rateOverTime=10, maxParticles=14, direction=-90,
                  spreadAngle=90, radius=0.22, startLifetime=[0.5, 0.8], startSpeed=[0.1, 0.3],
                  startSize=[0.06, 0.12], startSpin=[-90, 90], startColor="#E8FBFFFF", endColor="#9FE3F200",
                  sprite="img:art/effects/ice_shard", sortingOrder=5),
    ], position=[0, 0.35]))


# --- Projectiles ---------------------------------------------------------------------------------

def projectiles():
    # Homing ballista bolt: fast, nearly flat.
    write("projectiles/ballista_bolt", obj("BallistaBolt", [
        comp("BulletArrow", lifeTime=2.0, speed=7, speedUpOverTime=6, hitDistance=0.25, ballisticOffset=0.1),
        sprite("art/towers/bolt", [0.42, 0.22], order=0, layer="Projectile"),
    ], layer="Projectile"))
    # The top ballista's heavy bolt punches into the first enemy in its way and breaks on walls.
    write("projectiles/ballista_heavy_bolt", obj("BallistaHeavyBolt", [
        comp("BulletBold", lifeTime=1.6, speed=8, speedUpOverTime=6, hitDistance=0.2, ballisticOffset=0.06,
             penetrationRatio=0.3, tags=["Enemy", "FlyingEnemy"], arrowCrash="res:templates/effects/bolt_crash"),
        comp("CircleCollider2D", radius=0.1, isTrigger=True),
        sprite("art/towers/bolt", [0.5, 0.26], order=0, layer="Projectile"),
    ], layer="Projectile"))
    # A plain arrow for ranged units and skills.
    write("projectiles/arrow", obj("Arrow", [
        comp("BulletArrow", lifeTime=2.5, speed=6, speedUpOverTime=4, hitDistance=0.2, ballisticOffset=0.25),
        sprite("art/projectiles/arrow", [0.5, 0.14], order=0, layer="Projectile"),
    ], layer="Projectile"))
    for tier in (1, 2, 3):
        write(f"projectiles/cannon_shell_{tier}", obj("CannonShell", [
            comp("BulletArrow", lifeTime=4, speed=3.2, speedUpOverTime=3, hitDistance=0.2,
                 ballisticOffset=0.45, freezeRotation=True, effect="@Smoke"),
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
    for tier in (1, 2, 3):
        write(f"projectiles/super_ball_{tier}", ball("SuperBall", LIGHT["jumps"][tier - 1], 0.34 + 0.03 * tier,
                                                     "art/projectiles/super_ball", "#C9A8FFE0",
                                                     "res:templates/projectiles/super_ball_jump",
                                                     speed=3.5, offset=0.18))
    # What a ball jumps on as: smaller and paler. Its own next ball is taken from its maker.
    write("projectiles/super_ball_jump", ball("SuperBallJump", 0, 0.26, "art/projectiles/super_ball_jump",
                                              "#E7DAFFD0", None, speed=4.5, offset=0.3))


def ball(name, jumps, size, art, glow, nxt, speed, offset):
    # Slower than the bolts: the orb is meant to be seen crossing.
    sb = comp("SuperBall", speed=speed, speedUpOverTime=3, hitDistance=0.2, ballisticOffset=offset,
              numberOfBullet=jumps, effect="@Glow")
    if nxt:
        sb["bulletNext"] = nxt
    return obj(name, [
        sb,
        # The area in which the ball looks for its next enemy.
        comp("CircleCollider2D", radius=0.9, isTrigger=True),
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
                  airdamage=BALLISTA["airdamage"][i], cooldown=BALLISTA["cooldown"][i],
                  fireDelay=BALLISTA["fireDelay"], sfx="BallistaShot", arrowPrefab=prefab,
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
                  fireDelay=CANNON["fireDelay"], sfx="CannonShot",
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
                  fireDelay=table["fireDelay"], sfx="FlameShot" if kind == "fire" else "IceShot",
                  FireFighter="@Weapon/" + jet_name)
    status = "res:templates/effects/" + ("smart_fire" if kind == "fire" else "smart_ice")
    burn = comp("FlameFireEffects", bullet=f"@Weapon/{jet_name}:BulletFirer", smartFire=status,
                addTimeToStop=FIRE["extraTicks"][i] if kind == "fire" else 0)
    area = comp("BoxCollider2D", size=[reach, 0.55 + 0.05 * tier], offset=[reach / 2, 0], isTrigger=True)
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
    attack = comp("AttackRanged", towerName="Super", damage=LIGHT["damage"][i], airdamage=LIGHT["airdamage"][i],
                  cooldown=LIGHT["cooldown"][i], fireDelay=LIGHT["fireDelay"], sfx="LightCharge", sfx2="LightZap",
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
    for tier in (1, 2, 3):
        write(f"towers/attacks/ballista_{tier}", ballista(tier))
        write(f"towers/attacks/cannon_{tier}", cannon(tier))
        write(f"towers/attacks/fire_{tier}", jet("fire", tier))
        write(f"towers/attacks/ice_{tier}", jet("ice", tier))
        write(f"towers/attacks/light_{tier}", light(tier))


if __name__ == "__main__":
    main()
