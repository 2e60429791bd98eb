"""Draws the art of the towers' weapons, their projectiles and the hit effects. tools/regen
runs it.

Flat vector, bold dark outlines (about 6 % of a sprite), light from the top left, in the
colours of each tower (docs/content.md). 100 px = 1 world unit. Weapons are drawn centred on the
point they turn about (the attack object's origin, which sits on the tower body's top) and
pointing right, since the attack state turns the whole weapon toward its target.
Projectiles point right too. Particle sprites are white or light so the particle colours
tint them.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from contentlib.draw import Pen, shade, svg  # noqa: E402
from contentlib.output import write_text  # noqa: E402

INK = "#231610"


PEN = Pen(INK)
n, stroke, poly, path, line, rect, circle, ellipse = (
    PEN.n, PEN.stroke, PEN.poly, PEN.path, PEN.line, PEN.rect, PEN.circle, PEN.ellipse)


def radial(gid, stops):
    s = "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in stops)
    return f'<radialGradient id="{gid}" cx="50%" cy="50%" r="50%">{s}</radialGradient>'




WOOD = "#A8743F"
WOOD_DARK = "#7A512B"
STEEL = "#8E98A4"
IRON = "#4F5660"
BRASS = "#C99A3B"
GOLD = "#E8B93A"
FIRE = "#E2562B"
EMBER = "#F6A531"
ICE = "#9FE3F2"
ICE_DEEP = "#4FA9C9"
VIOLET = "#8B5CD6"
VIOLET_DEEP = "#55338F"

# Per tier: wood and steel of the ballista, metal of the cannon, trims of the others.
TRIM = {1: WOOD_DARK, 2: STEEL, 3: GOLD}


# --- Weapons -----------------------------------------------------------------------------------

def crossbow(tier):
    """Twin crossbow seen from above, pointing right, pivot at the centre (60, 50)."""
    w, h = 120, 100
    cx, cy = 60, 50
    wood = {1: WOOD, 2: "#9A6A3C", 3: "#8E5A33"}[tier]
    limb = {1: WOOD_DARK, 2: STEEL, 3: GOLD}[tier]
    out = ""
    # Stock: a long plank with two grooves for the twin bolts.
    out += rect(cx - 44, cy - 13, 92, 26, wood, 5, 5)
    out += rect(cx - 40, cy - 10, 84, 6, shade(wood, 1.25), 0, 2, 'opacity="0.8"')
    out += line(cx - 36, cy - 5, cx + 42, cy - 5, shade(wood, 0.55), 3)
    out += line(cx - 36, cy + 5, cx + 42, cy + 5, shade(wood, 0.55), 3)
    # Winch at the back.
    out += rect(cx - 52, cy - 18, 14, 36, shade(wood, 0.8), 5, 3)
    out += circle(cx - 45, cy, 5, limb, 3)
    # Bow limbs: two arcs sweeping back from the front.
    bx = cx + 22
    out += path(f"M{bx} {cy - 4} Q{bx + 14} {cy - 30} {bx - 6} {cy - 44}", "none", 11)
    out += path(f"M{bx} {cy - 4} Q{bx + 14} {cy - 30} {bx - 6} {cy - 44}", "none", 0,
                f'stroke="{limb}" stroke-width="5" stroke-linecap="round"')
    out += path(f"M{bx} {cy + 4} Q{bx + 14} {cy + 30} {bx - 6} {cy + 44}", "none", 11)
    out += path(f"M{bx} {cy + 4} Q{bx + 14} {cy + 30} {bx - 6} {cy + 44}", "none", 0,
                f'stroke="{limb}" stroke-width="5" stroke-linecap="round"')
    # String, drawn back to the nut.
    out += path(f"M{bx - 6} {cy - 44} L{cx - 18} {cy} L{bx - 6} {cy + 44}", "none", 0,
                f'stroke="#EFE6D2" stroke-width="2.5" stroke-linejoin="round"')
    # Metal cap and trims by tier.
    out += rect(bx - 6, cy - 9, 12, 18, limb, 4, 2)
    if tier >= 2:
        out += rect(cx - 30, cy - 14, 6, 28, STEEL, 3, 1) + rect(cx + 2, cy - 14, 6, 28, STEEL, 3, 1)
    if tier == 3:
        out += circle(cx - 45, cy, 3, "#FFF3C4", 0)
        out += poly([(bx + 6, cy - 7), (bx + 16, cy), (bx + 6, cy + 7)], GOLD, 3)
    write_text(f"art/attacks/ballista_bow_{tier}.svg", svg(w, h, out))


def mortar(tier):
    """Mortar barrel on its trunnion, side view, muzzle up and to the right; pivot (50, 60)."""
    w, h = 100, 100
    metal = {1: IRON, 2: "#5D6470", 3: "#3E434B"}[tier]
    band_c = {1: "#6F7680", 2: BRASS, 3: GOLD}[tier]
    out = ""
    # Cradle.
    out += poly([(22, 86), (78, 86), (70, 60), (30, 60)], WOOD_DARK, 5)
    out += line(30, 74, 70, 74, shade(WOOD_DARK, 0.6), 3)
    # Barrel tilted 40 degrees: a rounded trunk with a flared mouth.
    out += '<g transform="rotate(-40 50 60)">\n'
    out += rect(28, 44, 52, 32, metal, 5, 12)
    out += rect(32, 48, 40, 7, shade(metal, 1.45), 0, 3, 'opacity="0.7"')
    out += rect(72, 38, 16, 44, metal, 5, 6)
    out += ellipse(88, 60, 4, 18, "#15100C", 3)
    out += rect(44, 43, 7, 34, band_c, 4, 2)
    if tier >= 2:
        out += rect(60, 42, 6, 36, band_c, 4, 2)
    if tier == 3:
        out += circle(36, 60, 5, GOLD, 3)
    out += '</g>\n'
    out += circle(50, 62, 8, band_c, 4)
    write_text(f"art/attacks/cannon_barrel_{tier}.svg", svg(w, h, out))


def nozzle(kind, tier):
    """Flame or ice nozzle pointing right, pivot (40, 40)."""
    w, h = 100, 80
    body = {"fire": {1: "#7C3A22", 2: "#6A2F1C", 3: "#55241A"},
            "ice": {1: "#CFE9F2", 2: "#B6DDEB", 3: "#A4D4E6"}}[kind][tier]
    glow = EMBER if kind == "fire" else ICE
    trim = TRIM[tier] if kind == "fire" else {1: ICE_DEEP, 2: STEEL, 3: GOLD}[tier]
    out = ""
    # Tank at the back.
    out += ellipse(30, 40, 22, 24, body, 5)
    out += ellipse(24, 32, 10, 8, shade(body, 1.3), 0, 'opacity="0.8"')
    # Pipe to a flared mouth.
    out += poly([(38, 30), (74, 33), (90, 24), (90, 56), (74, 47), (38, 50)], body, 5)
    out += rect(60, 30, 7, 20, trim, 4, 2)
    out += ellipse(90, 40, 5, 16, "#1A120D", 3)
    out += ellipse(90, 40, 2.5, 10, glow, 0)
    if kind == "fire":
        # Horns on the tank: a dragon's head seen from above.
        out += poly([(18, 20), (8, 8), (26, 16)], trim, 3.5)
        out += poly([(18, 60), (8, 72), (26, 64)], trim, 3.5)
        out += circle(34, 30, 3, EMBER, 2) + circle(34, 50, 3, EMBER, 2)
    else:
        # Crystals growing off the tank.
        out += poly([(22, 18), (28, 2), (34, 18)], ICE, 3.5)
        out += poly([(10, 30), (0, 22), (12, 40)], ICE, 3.5)
        out += poly([(22, 62), (28, 78), (34, 62)], ICE, 3.5)
    if tier == 3:
        out += circle(30, 40, 6, GOLD, 3)
    write_text(f"art/attacks/{kind}_nozzle_{tier}.svg", svg(w, h, out))


def light_orb(tier):
    """The light tower's crystal orb in its claws, seen from the side; centre of the orb at (50, 46)."""
    w, h = 100, 100
    claw = {1: "#6B6277", 2: STEEL, 3: GOLD}[tier]
    defs = radial("orb", [(0, "#FFFFFF", 1), (0.35, "#D9C6FF", 1), (1, VIOLET, 1)])
    out = ""
    out += poly([(30, 92), (70, 92), (62, 74), (38, 74)], claw, 5)
    # Claws holding the orb.
    out += path("M34 76 Q18 52 32 26", "none", 12) + path("M34 76 Q18 52 32 26", "none", 0,
                                                          f'stroke="{claw}" stroke-width="6" stroke-linecap="round"')
    out += path("M66 76 Q82 52 68 26", "none", 12) + path("M66 76 Q82 52 68 26", "none", 0,
                                                          f'stroke="{claw}" stroke-width="6" stroke-linecap="round"')
    out += circle(50, 46, 22 + tier * 2, "url(#orb)", 5)
    out += ellipse(43, 37, 7, 5, "#FFFFFF", 0, 'opacity="0.8"')
    if tier >= 2:
        out += circle(50, 46, 30 + tier * 2, "none", 0, f'stroke="{VIOLET}" stroke-width="2" opacity="0.5"')
    write_text(f"art/attacks/light_orb_{tier}.svg", svg(w, h, out, defs=defs))


# --- Projectiles ------------------------------------------------------------------------------

def arrow(name, fletch, shaft="#C89A5E", head=STEEL, length=60):
    w, h = length + 10, 20
    out = ""
    out += line(8, 10, length - 4, 10, INK, 7) + line(8, 10, length - 4, 10, shaft, 3.5)
    out += poly([(length - 8, 3), (length + 6, 10), (length - 8, 17)], head, 3.5)
    out += poly([(4, 3), (18, 8), (18, 12), (4, 17), (9, 10)], fletch, 3)
    write_text(f"art/projectiles/{name}.svg", svg(w, h, out))


def bolt():
    w, h = 90, 26
    out = rect(8, 9, 64, 8, "#6E4A2A", 4, 3)
    out += poly([(68, 3), (88, 13), (68, 23), (72, 13)], "#D7DDE3", 4)
    out += poly([(4, 4), (22, 10), (22, 16), (4, 22), (10, 13)], "#C23B2E", 3.5)
    out += line(14, 11, 62, 11, "#A07448", 2, 'opacity="0.8"')
    write_text("art/projectiles/bolt.svg", svg(w, h, out))


def shell():
    w = h = 34
    out = circle(17, 17, 13, "#3B3F46", 4.5)
    out += ellipse(12, 12, 5, 4, "#8A929D", 0, 'opacity="0.9"')
    out += line(22, 4, 27, 0, "#6B4A2A", 3) + circle(28, 2, 2.5, EMBER, 0)
    write_text("art/projectiles/cannon_shell.svg", svg(w, h, out))


def ball(name, inner, outer, size=40):
    defs = radial("g", [(0, "#FFFFFF", 1), (0.45, inner, 1), (1, outer, 0)])
    out = circle(size / 2, size / 2, size / 2, "url(#g)", 0)
    out += circle(size / 2, size / 2, size * 0.22, "#FFFFFF", 2.5, f'stroke="{outer}"')
    write_text(f"art/projectiles/{name}.svg", svg(size, size, out, defs=defs))


# --- Particle and effect sprites ---------------------------------------------------------------

def soft(name, colour="#FFFFFF", size=32):
    defs = radial("s", [(0, colour, 1), (0.55, colour, 0.65), (1, colour, 0)])
    write_text(f"art/effects/{name}.svg", svg(size, size, circle(size / 2, size / 2, size / 2, "url(#s)", 0), defs=defs))


def puff(name, fill, size=40):
    out = ""
    for dx, dy, r in ((-7, 3, 11), (6, 4, 12), (0, -6, 12), (8, -4, 8), (-8, -5, 8)):
        out += circle(size / 2 + dx, size / 2 + dy, r, fill, 3.5)
    for dx, dy, r in ((-7, 3, 11), (6, 4, 12), (0, -6, 12), (8, -4, 8), (-8, -5, 8)):
        out += circle(size / 2 + dx, size / 2 + dy, r - 2.5, fill, 0)
    out += circle(size / 2 - 5, size / 2 - 8, 5, "#FFFFFF", 0, 'opacity="0.55"')
    write_text(f"art/effects/{name}.svg", svg(size, size, out))


def flame_tongue():
    w, h = 40, 40
    out = path("M20 4 C30 14 34 22 30 30 C27 36 13 36 10 30 C6 22 12 16 20 4 Z", "#FFF3D6", 3)
    out += path("M20 16 C25 21 26 26 24 29 C22 32 18 32 16 29 C14 26 16 21 20 16 Z", "#FFFFFF", 0)
    write_text("art/effects/flame.svg", svg(w, h, out))


def shard():
    w, h = 30, 30
    out = poly([(15, 2), (22, 13), (15, 28), (8, 13)], "#F2FCFF", 3)
    out += poly([(15, 5), (18, 13), (15, 20)], "#FFFFFF", 0)
    write_text("art/effects/ice_shard.svg", svg(w, h, out))


def chill_mark():
    """The snowflake shown over a chilled enemy in the colour-blind-safe look: white on a dark
    disc, so it reads by shape and brightness whatever colours the player sees."""
    size, c = 48, 24
    out = circle(c, c, 21, INK, 0)
    arms = ""
    for i in range(6):
        a = math.pi / 3 * i
        ca, sa = math.cos(a), math.sin(a)
        x1, y1 = c + ca * 15, c + sa * 15
        arms += f"M{n(c)} {n(c)} L{n(x1)} {n(y1)} "
        # The two barbs on each arm, pointing outwards.
        bx, by = c + ca * 9, c + sa * 9
        for turn in (-1, 1):
            b = a + turn * math.pi / 4
            arms += f"M{n(bx)} {n(by)} L{n(bx + math.cos(b) * 6)} {n(by + math.sin(b) * 6)} "
    out += (f'<path d="{arms.strip()}" fill="none" stroke="#FFFFFF" stroke-width="3.5" '
            f'stroke-linecap="round"/>')
    out += (f'<circle cx="{n(c)}" cy="{n(c)}" r="19" fill="none" stroke="#FFFFFF" stroke-opacity="0.85" '
            f'stroke-width="2.5"/>\n')
    write_text("art/effects/chill_mark.svg", svg(size, size, out))


def star():
    w = h = 48
    pts = []
    for i in range(16):
        r = 24 if i % 2 == 0 else 10
        a = math.pi * 2 * i / 16
        pts.append((24 + r * math.cos(a), 24 + r * math.sin(a)))
    out = poly(pts, "#FFF6D8", 3)
    out += circle(24, 24, 8, "#FFFFFF", 0)
    write_text("art/effects/flash.svg", svg(w, h, out))


def ring():
    w = h = 64
    out = circle(32, 32, 28, "none", 0, 'stroke="#FFFFFF" stroke-width="6" opacity="0.9"')
    out += circle(32, 32, 28, "none", 0, f'stroke="{INK}" stroke-width="1.5" opacity="0.4"')
    write_text("art/effects/shock_ring.svg", svg(w, h, out))


def splinter():
    w, h = 24, 12
    out = poly([(2, 6), (10, 2), (22, 5), (12, 10)], "#E8D2A8", 2.5)
    write_text("art/effects/splinter.svg", svg(w, h, out))


def zap():
    w, h = 40, 40
    out = path("M22 2 L12 20 L20 20 L14 38 L30 16 L21 16 L28 2 Z", "#F4EEFF", 3)
    write_text("art/effects/zap.svg", svg(w, h, out))


def scorch():
    w, h = 120, 60
    out = ellipse(60, 30, 56, 26, "#2A1C14", 0, 'opacity="0.45"')
    out += ellipse(60, 30, 36, 16, "#1A120D", 0, 'opacity="0.5"')
    write_text("art/effects/scorch.svg", svg(w, h, out))


def main():
    for tier in (1, 2, 3):
        crossbow(tier)
        mortar(tier)
        nozzle("fire", tier)
        nozzle("ice", tier)
        light_orb(tier)
    arrow("arrow", "#E9E2CF")
    arrow("arrow_air", "#5FB7E8", head="#BFE7FA")
    bolt()
    shell()
    ball("super_ball", "#C9A8FF", VIOLET, 44)
    ball("super_ball_jump", "#E7DAFF", "#9C7BE6", 32)
    soft("glow")
    puff("smoke", "#E6E2DC")
    flame_tongue()
    shard()
    chill_mark()
    star()
    ring()
    splinter()
    zap()
    scorch()


if __name__ == "__main__":
    main()
