"""The battle's spells: icon art (icon, highlight ring, cooldown shade), effect art, and the
templates of each spell's icon, armed spell and effect. tools/regen runs it.

The tuning lives in tables/spells.json (docs/tables.md). The effects' particle bursts are
timed on the waves' clock, so arrows land and fireballs burst when the damage is dealt.
"""
import math, os, random, sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from contentlib.draw import OUTLINE, OUTLINED as O, num as n, svg  # noqa: E402
from contentlib import tables  # noqa: E402
from contentlib.output import write_json, write_text  # noqa: E402

# The tuning is tables/spells.json; here, what each spell looks like: its icon and its effect.
LOOKS = {"AirStrike": ("air_strike_icon", "ArrowRain"), "Freeze": ("freeze_icon", "IceLake"),
         "FireStorm": ("fire_storm_icon", "FireStorm")}


def spells():
    out = {}
    for row in tables.rows(tables.load("spells"), "spells", "name"):
        if row["name"] not in LOOKS:
            raise SystemExit(f"{row.where}: no icon or effect is drawn for it (LOOKS in tools/spell_content/spells.py)")
        icon, effect = LOOKS[row["name"]]
        out[row["name"]] = dict(row, icon=icon, effect=effect)
    return out


SPELLS = spells()

# --- Art ---------------------------------------------------------------------------------


def badge(bg, bg_dark, body):
    """A round spell badge 160 px across: rim, face lit from the top left, the symbol."""
    return svg(160, 160, f"""\
<circle cx="80" cy="84" r="70" fill="{bg_dark}" {O} stroke-width="9"/>
<circle cx="80" cy="78" r="66" fill="{bg}" {O} stroke-width="9"/>
<path d="M26 62 A58 58 0 0 1 110 24" fill="none" stroke="#FFFFFF" stroke-width="8" opacity="0.45"/>
{body}""")


def arrow_path(x, y, angle, length, scale=1.0):
    """An arrow drawn pointing along `angle` (degrees, 0 = right, y down) from its tail at x, y."""
    return (f'<g transform="translate({n(x)} {n(y)}) rotate({n(angle)}) scale({n(scale)})">'
            f'<path d="M0 0 L{n(length - 18)} 0" stroke="{OUTLINE}" stroke-width="11" stroke-linecap="round"/>'
            f'<path d="M0 0 L{n(length - 18)} 0" stroke="#C98A4B" stroke-width="5" stroke-linecap="round"/>'
            f'<path d="M{n(length - 22)} -10 L{n(length)} 0 L{n(length - 22)} 10 Z" fill="#D8DEE6" {O} stroke-width="4"/>'
            f'<path d="M-4 -9 L10 0 L-4 9 L4 0 Z" fill="#E8443A" {O} stroke-width="3.5"/>'
            '</g>')


def air_strike_icon():
    arrows = "".join(arrow_path(x, y, 62, 84) for x, y in ((38, 30), (66, 22), (94, 30)))
    return badge("#5FB8F0", "#2F78B8", f"""\
<ellipse cx="80" cy="124" rx="40" ry="10" fill="#2F78B8" opacity="0.7"/>
{arrows}
""")


def snowflake_arms(cx, cy, r, width, colour):
    out = []
    for k in range(6):
        a = math.radians(90 + k * 60)
        ex, ey = cx + r * math.cos(a), cy - r * math.sin(a)
        out.append(f'<path d="M{n(cx)} {n(cy)} L{n(ex)} {n(ey)}" stroke="{colour}" stroke-width="{width}" stroke-linecap="round"/>')
        for side in (-1, 1):
            b = a + side * math.radians(40)
            mx, my = cx + r * 0.6 * math.cos(a), cy - r * 0.6 * math.sin(a)
            out.append(f'<path d="M{n(mx)} {n(my)} L{n(mx + r * 0.32 * math.cos(b))} {n(my - r * 0.32 * math.sin(b))}" '
                       f'stroke="{colour}" stroke-width="{width}" stroke-linecap="round"/>')
    return "".join(out)


def freeze_icon():
    return badge("#8FE3F5", "#3C9FC4", f"""\
{snowflake_arms(80, 80, 46, 16, OUTLINE)}
{snowflake_arms(80, 80, 46, 8, "#FFFFFF")}
<circle cx="80" cy="80" r="12" fill="#DFF8FF" {O} stroke-width="5"/>
""")


def fireball(cx, cy, r):
    """A fireball falling to the lower left, its tail up to the right."""
    return f"""\
<path d="M{n(cx - r * 0.9)} {n(cy - r * 0.4)} Q{n(cx + r * 0.6)} {n(cy - r * 2.8)} {n(cx + r * 2.6)} {n(cy - r * 2.9)} Q{n(cx + r * 1.6)} {n(cy - r * 1.2)} {n(cx + r * 0.5)} {n(cy + r * 0.95)} Z" fill="#F5A623" {O} stroke-width="6"/>
<path d="M{n(cx - r * 0.4)} {n(cy - r * 0.5)} Q{n(cx + r * 0.8)} {n(cy - r * 2.1)} {n(cx + r * 2.0)} {n(cy - r * 2.3)} Q{n(cx + r * 1.1)} {n(cy - r * 0.9)} {n(cx + r * 0.4)} {n(cy + r * 0.4)} Z" fill="#FFE066"/>
<circle cx="{n(cx)}" cy="{n(cy)}" r="{n(r)}" fill="#E8402A" {O} stroke-width="6"/>
<circle cx="{n(cx - r * 0.3)}" cy="{n(cy - r * 0.3)}" r="{n(r * 0.45)}" fill="#FF9A52"/>
"""


def fire_storm_icon():
    return badge("#F2764B", "#B83A1E", f"""\
<ellipse cx="80" cy="126" rx="44" ry="10" fill="#7A2410" opacity="0.6"/>
{fireball(104, 58, 12)}
{fireball(60, 98, 17)}
""")


def highlight():
    """The armed icon's ring: a warm glow around the badge, drawn 1.25 × the icon."""
    rays = []
    for k in range(12):
        a = math.radians(k * 30)
        rays.append(f'<path d="M{n(100 + 84 * math.cos(a))} {n(100 + 84 * math.sin(a))} '
                    f'L{n(100 + 97 * math.cos(a))} {n(100 + 97 * math.sin(a))}" stroke="#FFF3A0" stroke-width="7" stroke-linecap="round"/>')
    return svg(200, 200, f"""\
<circle cx="100" cy="100" r="89" fill="none" stroke="#FFD23F" stroke-width="20" opacity="0.4"/>
<circle cx="100" cy="100" r="82" fill="none" stroke="{OUTLINE}" stroke-width="14"/>
<circle cx="100" cy="100" r="82" fill="none" stroke="#FFD23F" stroke-width="8"/>
{"".join(rays)}
""")


def cooldown():
    """The shade over a cooling icon (filled clockwise as the seconds run out)."""
    return svg(160, 160, """\
<circle cx="80" cy="78" r="70" fill="#14202C" opacity="0.68"/>
""")


def arrow_falling():
    """One arrow of the rain, pointing straight down (particles do not turn)."""
    return svg(20, 80, f"""\
<path d="M10 4 L10 58" stroke="{OUTLINE}" stroke-width="8" stroke-linecap="round"/>
<path d="M10 4 L10 58" stroke="#C98A4B" stroke-width="3.5" stroke-linecap="round"/>
<path d="M3 10 L10 0 L17 10 L10 5 Z" fill="#E8443A" {O} stroke-width="2.5"/>
<path d="M3 56 L10 78 L17 56 Z" fill="#D8DEE6" {O} stroke-width="3"/>
""")


def arrow_stuck():
    """An arrow stuck in the ground after a volley: its shaft and fletching above the dirt."""
    return svg(24, 48, f"""\
<ellipse cx="12" cy="42" rx="10" ry="4" fill="#5A3A1E" opacity="0.6"/>
<path d="M12 8 L12 42" stroke="{OUTLINE}" stroke-width="7" stroke-linecap="round"/>
<path d="M12 8 L12 42" stroke="#C98A4B" stroke-width="3" stroke-linecap="round"/>
<path d="M5 14 L12 3 L19 14 L12 9 Z" fill="#E8443A" {O} stroke-width="2.5"/>
""")


def target_ring():
    """Where the strike lands: a dashed red ring on the ground, 1 unit across per 100 px."""
    dashes = []
    for k in range(16):
        a0, a1 = math.radians(k * 22.5 + 3), math.radians(k * 22.5 + 15)
        dashes.append(f'<path d="M{n(100 + 88 * math.cos(a0))} {n(100 + 88 * math.sin(a0))} '
                      f'A88 88 0 0 1 {n(100 + 88 * math.cos(a1))} {n(100 + 88 * math.sin(a1))}" '
                      'fill="none" stroke="#E8443A" stroke-width="7" stroke-linecap="round"/>')
    return svg(200, 200, f"""\
<circle cx="100" cy="100" r="92" fill="#E8443A" opacity="0.12"/>
<circle cx="100" cy="100" r="88" fill="none" stroke="{OUTLINE}" stroke-width="12" opacity="0.55"/>
{"".join(dashes)}
<path d="M100 80 L100 120 M80 100 L120 100" stroke="#E8443A" stroke-width="6" stroke-linecap="round" opacity="0.7"/>
""")


def ice_lake():
    """The frozen ground of the freeze: a pale blue sheet with cracks, 300 px = 3 units."""
    rnd = random.Random(7)
    pts = []
    for k in range(18):
        a = k / 18 * 2 * math.pi
        r = 132 + rnd.uniform(-10, 8)
        pts.append((150 + r * math.cos(a), 150 + r * math.sin(a)))
    d = "M" + " L".join(f"{n(x)},{n(y)}" for x, y in pts) + " Z"
    cracks = []
    for k in range(7):
        a = k / 7 * 2 * math.pi + rnd.uniform(-0.2, 0.2)
        x, y = 150 + 16 * math.cos(a), 150 + 16 * math.sin(a)
        seg = [f"M{n(x)} {n(y)}"]
        for step in range(3):
            a += rnd.uniform(-0.35, 0.35)
            x, y = x + 34 * math.cos(a), y + 34 * math.sin(a)
            seg.append(f"L{n(x)} {n(y)}")
        cracks.append(f'<path d="{" ".join(seg)}" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" opacity="0.8"/>')
    return svg(300, 300, f"""\
<path d="{d}" fill="#9EDFF2" fill-opacity="0.78" {O} stroke-width="10"/>
<ellipse cx="150" cy="150" rx="96" ry="92" fill="#C8F0FA" opacity="0.55"/>
{"".join(cracks)}
<path d="M70 92 Q96 64 134 58" fill="none" stroke="#FFFFFF" stroke-width="10" stroke-linecap="round" opacity="0.7"/>
<path d="M196 222 Q220 206 232 182" fill="none" stroke="#6CC3E0" stroke-width="8" stroke-linecap="round" opacity="0.7"/>
""")


def snowflake():
    return svg(40, 40, f"""\
{snowflake_arms(20, 20, 15, 7, OUTLINE)}
{snowflake_arms(20, 20, 15, 3.5, "#FFFFFF")}
""")


def fireball_sprite():
    return svg(64, 64, fireball(20, 44, 11))


def art():
    for name, text in {
        "air_strike_icon": air_strike_icon(), "freeze_icon": freeze_icon(),
        "fire_storm_icon": fire_storm_icon(), "icon_highlight": highlight(),
        "icon_cooldown": cooldown(), "arrow_falling": arrow_falling(), "arrow_stuck": arrow_stuck(),
        "target_ring": target_ring(), "ice_lake": ice_lake(), "snowflake": snowflake(),
        "fireball": fireball_sprite(),
    }.items():
        write_text(f"art/spells/{name}.svg", text)


# --- Templates ---------------------------------------------------------------------------


def rect(size, **kw):
    r = {"type": "RectTransform"}
    r.update(kw)
    r["sizeDelta"] = size
    return r


def icon_template(name, s):
    return {
        "name": f"{name}Icon",
        "tag": "ActionIcon",
        "components": [
            rect([150, 150], anchorMin=[0, 0.5], anchorMax=[0, 0.5], pivot=[0, 0.5]),
            {"type": "Image", "sprite": f"img:art/spells/{s['icon']}", "preserveAspect": True},
            {"type": "UserActionIcon", "cooldown": s["cooldown"], "userActionPrefab": f"res:templates/spells/{name}",
             "highlightIcon": "@Highlight", "cooldownIcon": "@Cooldown", "cooldownText": "@Seconds:Label"},
        ],
        "children": [
            {"name": "Highlight", "active": False, "components": [
                rect([188, 188]), {"type": "Image", "sprite": "img:art/spells/icon_highlight", "raycastTarget": False}]},
            {"name": "Cooldown", "active": False, "components": [
                rect([150, 150]),
                {"type": "Image", "sprite": "img:art/spells/icon_cooldown", "imageType": "Filled",
                 "fillMethod": "Radial360", "raycastTarget": False}]},
            {"name": "Seconds", "active": False, "components": [
                rect([140, 70]),
                {"type": "Label", "text": "", "fontSize": 52, "bold": True, "alignment": "MiddleCenter",
                 "wrap": False, "color": "#FFFFFFFF", "outline": "#2A1A10FF", "raycastTarget": False}]},
        ],
    }


def spell_template(name, s):
    return {
        "name": name,
        "components": [
            {"type": "AirStrike", "delaysBeforeDamage": s["waves"], "damage": s["damage"], "radius": s["radius"],
             "effectPrefab": f"res:templates/spells/effects/{s['effect']}", "effectDuration": s["effectDuration"],
             "sfx": s["sfx"]},
        ],
    }


def particles(order, **kw):
    p = {"type": "ParticleSystem", "sortingLayer": "Effect", "sortingOrder": order, "playOnAwake": True}
    p.update(kw)
    return p


def hit_times(waves):
    t, out = 0.0, []
    for d in waves:
        t += d
        out.append(round(t, 3))
    return out


def arrow_rain(s):
    hits = hit_times(s["waves"])
    fall = 0.22  # seconds an arrow falls: it leaves the sky this long before its wave
    r = s["radius"]
    return {
        "name": "ArrowRain",
        "components": [{"type": "FireStormSpell", "effectDuration": s["effectDuration"]}],
        "children": [
            {"name": "Target", "components": [
                {"type": "SpriteRenderer", "sprite": "img:art/spells/target_ring", "size": [2 * r, 2 * r],
                 "sortingLayer": "Road", "sortingOrder": 900}]},
            {"name": "Arrows", "position": [0, 2.4], "components": [particles(
                4, loop=False, duration=hits[-1], rateOverTime=0,
                bursts=[{"time": round(t - fall, 3), "count": 16} for t in hits], maxParticles=60,
                direction=-90, spreadAngle=4, radius=r * 0.85, startLifetime=[fall - 0.02, fall + 0.02],
                startSpeed=[10.4, 11.4], startSize=[0.14, 0.16], startRotation=[0, 0], startColor="#FFFFFFFF",
                endColor="#FFFFFFFF",
                sprite="img:art/spells/arrow_falling")]},
            {"name": "Stuck", "components": [particles(
                3, loop=False, duration=hits[-1], rateOverTime=0,
                bursts=[{"time": t, "count": 7} for t in hits], maxParticles=30, direction=90,
                spreadAngle=360, radius=r * 0.8, startLifetime=[1.0, 1.5], startSpeed=[0, 0],
                startSize=[0.19, 0.21], startRotation=[-14, 14], startColor="#FFFFFFFF", endColor="#FFFFFF00",
                sprite="img:art/spells/arrow_stuck")]},
            {"name": "Dust", "components": [particles(
                2, loop=False, duration=hits[-1], rateOverTime=0,
                bursts=[{"time": t, "count": 12} for t in hits], maxParticles=40, direction=90,
                spreadAngle=360, radius=r * 0.8, startLifetime=[0.35, 0.6], startSpeed=[0.3, 0.9],
                startSize=[0.2, 0.34], startColor="#D9C29AD0", endColor="#B0946A00", endSizeFactor=1.8,
                drag=3, sprite="img:art/effects/smoke")]},
        ],
    }


def ice_lake_template(s):
    r = s["radius"]
    return {
        "name": "IceLake",
        "layer": "Effect",
        "components": [
            {"type": "CircleCollider2D", "radius": r, "isTrigger": True},
            {"type": "IceSpell", "smartFire": "res:templates/effects/smart_ice", "lake": "@Lake:SpriteRenderer",
             "snow": "@Snow:ParticleSystem", "sfx": "Freeze"},
        ],
        "children": [
            {"name": "Lake", "components": [
                {"type": "SpriteRenderer", "sprite": "img:art/spells/ice_lake", "size": [2 * r + 0.2, 2 * r + 0.2],
                 "color": "#FFFFFFFF", "sortingLayer": "Road", "sortingOrder": 900}]},
            {"name": "Snow", "position": [0, 1.4], "components": [particles(
                4, loop=True, rateOverTime=26, maxParticles=80, direction=-90, spreadAngle=40, radius=r,
                startLifetime=[1.4, 2.2], startSpeed=[0.6, 1.1], startSize=[0.1, 0.2], startSpin=[-120, 120],
                startColor="#FFFFFFFF", endColor="#E0F7FF00", sprite="img:art/spells/snowflake")]},
            {"name": "Frost", "components": [particles(
                5, loop=False, duration=1.2, rateOverTime=0, bursts=[{"time": 0.95, "count": 28}],
                maxParticles=30, direction=90, spreadAngle=360, radius=0.3, startLifetime=[0.4, 0.7],
                startSpeed=[1.6, 3.2], startSize=[0.12, 0.22], startSpin=[-200, 200], startColor="#E8FBFFFF",
                endColor="#9FE3F200", drag=4, sprite="img:art/effects/ice_shard")]},
        ],
    }


def fire_storm_template(s):
    hits = hit_times(s["waves"])
    fall = 0.3
    r = s["radius"]
    return {
        "name": "FireStorm",
        "components": [{"type": "FireStormSpell", "effectDuration": s["effectDuration"]}],
        "children": [
            {"name": "Scorch", "components": [
                {"type": "SpriteRenderer", "sprite": "img:art/effects/scorch", "size": [2 * r, r],
                 "color": "#FFFFFFB0", "sortingLayer": "Road", "sortingOrder": 900}]},
            {"name": "Glow", "components": [particles(
                1, loop=True, rateOverTime=6, maxParticles=10, direction=90, spreadAngle=360, radius=r * 0.4,
                startLifetime=[0.6, 0.9], startSpeed=[0, 0.1], startSize=[1.6, 2.2],
                startColor="#FF8A2A70", endColor="#FF4A1000", sprite="img:art/effects/glow")]},
            {"name": "Meteors", "position": [1.1, 3.0], "components": [particles(
                4, loop=False, duration=hits[-1], rateOverTime=0,
                bursts=[{"time": round(t - fall, 3), "count": 3} for t in hits], maxParticles=20,
                direction=-110, spreadAngle=8, radius=r * 0.6, startLifetime=[fall - 0.02, fall + 0.02],
                startSpeed=[10.2, 11.0], startSize=[0.7, 0.85], startRotation=[0, 0], startColor="#FFFFFFFF",
                endColor="#FFFFFFFF",
                sprite="img:art/spells/fireball")]},
            {"name": "Blasts", "components": [particles(
                3, loop=False, duration=hits[-1], rateOverTime=0,
                bursts=[{"time": t, "count": 22} for t in hits], maxParticles=70, direction=90,
                spreadAngle=360, radius=r * 0.5, startLifetime=[0.25, 0.5], startSpeed=[1.5, 3.4],
                startSize=[0.3, 0.5], startSpin=[-180, 180], startColor="#FFE79AFF", endColor="#E0401000",
                endSizeFactor=1.8, drag=5, sprite="img:art/effects/flame")]},
            {"name": "Flames", "components": [particles(
                2, loop=True, rateOverTime=70, maxParticles=90, direction=90, spreadAngle=24, radius=r * 0.8,
                startLifetime=[0.45, 0.8], startSpeed=[0.5, 1.2], startSize=[0.36, 0.6], startRotation=[-15, 15],
                startColor="#FFC040F0", endColor="#D8301000", endSizeFactor=0.4, sprite="img:art/effects/flame")]},
            {"name": "Smoke", "components": [particles(
                1, loop=True, rateOverTime=9, maxParticles=30, direction=90, spreadAngle=25, radius=r * 0.7,
                startLifetime=[0.9, 1.4], startSpeed=[0.4, 0.8], startSize=[0.3, 0.5],
                startColor="#4A3A3260", endColor="#4A3A3200", endSizeFactor=2, sprite="img:art/effects/smoke")]},
        ],
    }


def templates():
    effects = {"ArrowRain": arrow_rain, "IceLake": ice_lake_template, "FireStorm": fire_storm_template}
    for name, s in SPELLS.items():
        write_json(f"templates/spells/{name}Icon.json", icon_template(name, s))
        write_json(f"templates/spells/{name}.json", spell_template(name, s))
        write_json(f"templates/spells/effects/{s['effect']}.json", effects[s["effect"]](s))


if __name__ == "__main__":
    art()
    templates()
