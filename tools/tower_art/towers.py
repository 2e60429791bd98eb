"""Draws the tower art: the body of every tower type and tier, the ring icons, the range
circle, the rally flag and the not-enough-gold pop. tools/regen runs it.

Flat vector, bold dark outlines (about 6 % of a sprite), light from the top left. Each type
keeps its colour identity (docs/content.md); tiers grow taller and richer: tier 1 timber or plain
stone, tier 2 dressed stone and steel, tier 3 ornate with gold trim and banners.

Bodies are 150 × 180 px (100 px = 1 world unit) with the ground point at (75, 162), drawn
with the sprite pivot (0.5, 0.1). The shooting towers leave their top free: the weapon is
drawn by the attack's own art at the body's top (WEAPON_TOP of body.py, in world units above
the ground point).
"""
import math, os, sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from contentlib.draw import Pen, shade, svg  # noqa: E402
from contentlib.output import write_text  # noqa: E402
from tower_art.body import GX, GY, H, W, WEAPON_TOP  # noqa: E402

INK = "#231610"


PEN = Pen(INK)
n, stroke, poly, path, line, rect, circle, ellipse = (
    PEN.n, PEN.stroke, PEN.poly, PEN.path, PEN.line, PEN.rect, PEN.circle, PEN.ellipse)


def shadow(rx=56, ry=14):
    return ellipse(GX + 4, GY + 2, rx, ry, "#000000", 0, 'opacity="0.22"')


def top_y(tier):
    return GY - WEAPON_TOP[tier] * 100


# --- Shared building blocks --------------------------------------------------------------------

def block(x0, x1, y0, y1, colour, sw=5, taper=0):
    """A wall block from y0 (top) to y1 (bottom), lit on its left, shaded on its right."""
    body = poly([(x0 + taper, y0), (x1 - taper, y0), (x1, y1), (x0, y1)], colour, sw)
    mid = (x0 + x1) / 2
    body += poly([(mid, y0 + 2), (x1 - taper - 2, y0 + 2), (x1 - 2, y1 - 2), (mid, y1 - 2)],
                 shade(colour, 0.82), 0)
    body += poly([(x0 + taper + 3, y0 + 3), (x0 + taper + 9, y0 + 3), (x0 + 9, y1 - 3), (x0 + 3, y1 - 3)],
                 shade(colour, 1.25), 0, 'opacity="0.8"')
    body += poly([(x0 + taper, y0), (x1 - taper, y0), (x1, y1), (x0, y1)], "none", sw)
    return body


def stones(x0, x1, y0, y1, colour, rows=3):
    """Mortar lines of a stone wall."""
    out = ""
    h = (y1 - y0) / rows
    for r in range(1, rows):
        y = y0 + r * h
        out += line(x0 + 4, y, x1 - 4, y, shade(colour, 0.6), 2.5)
    for r in range(rows):
        off = 0.33 if r % 2 else 0.66
        x = x0 + (x1 - x0) * off
        out += line(x, y0 + r * h + 2, x, y0 + (r + 1) * h - 2, shade(colour, 0.6), 2.5)
    return out


def planks(x0, x1, y0, y1, colour, count=4):
    out = ""
    for i in range(1, count):
        x = x0 + (x1 - x0) * i / count
        out += line(x, y0 + 3, x, y1 - 3, shade(colour, 0.6), 2.5)
    return out


def crenels(x0, x1, y, colour, count=4, h=12, sw=5):
    """Battlements along the top edge at y."""
    out = ""
    width = (x1 - x0) / (count * 2 - 1)
    for i in range(count):
        x = x0 + i * 2 * width
        out += rect(x, y - h, width, h + 2, colour, sw)
        out += rect(x + 2, y - h + 2, width * 0.35, h - 3, shade(colour, 1.25), 0, 'opacity="0.8"')
    return out


def band(x0, x1, y, colour, h=7, rivets=0, rivet_colour="#E8C25A"):
    out = rect(x0, y, x1 - x0, h, colour, 4, 2)
    out += rect(x0 + 3, y + 1.5, (x1 - x0) * 0.4, 2, shade(colour, 1.4), 0, 'opacity="0.8"')
    for i in range(rivets):
        rx = x0 + (x1 - x0) * (i + 0.5) / rivets
        out += circle(rx, y + h / 2, 2.2, rivet_colour, 1.5)
    return out


def banner(x, y, colour, length=30, width=14, emblem="#F2D16B"):
    """A hanging banner from a pole top at (x, y)."""
    out = line(x, y - 6, x, y + length + 4, INK, 4)
    out += line(x, y - 6, x, y + length + 4, "#8A6A44", 2)
    out += poly([(x, y), (x + width, y), (x + width, y + length), (x + width / 2, y + length - 7), (x, y + length)],
                colour, 4)
    out += circle(x + width / 2, y + length * 0.42, width * 0.22, emblem, 2)
    return out


def pennant(x, y, colour, size=16):
    out = line(x, y, x, y + 26, INK, 4) + line(x, y, x, y + 26, "#B8B0A0", 2)
    out += poly([(x, y), (x + size, y + 5), (x, y + 10)], colour, 3.5)
    return out


def door(cx, y1, w=20, h=24, colour="#5B3A22"):
    out = path(f"M{n(cx - w / 2)} {n(y1)} L{n(cx - w / 2)} {n(y1 - h + w / 2)} "
               f"A{n(w / 2)} {n(w / 2)} 0 0 1 {n(cx + w / 2)} {n(y1 - h + w / 2)} L{n(cx + w / 2)} {n(y1)} Z",
               colour, 4)
    out += line(cx, y1 - h + 4, cx, y1 - 2, shade(colour, 0.6), 2)
    return out


def slit(cx, cy, h=14, w=5):
    return rect(cx - w / 2, cy - h / 2, w, h, "#2A1C14", 2.5, 2)


def base_plinth(colour, rx=52, ry=12):
    out = ellipse(GX, GY - 4, rx, ry, shade(colour, 0.8), 5)
    out += ellipse(GX - 6, GY - 7, rx * 0.7, ry * 0.55, shade(colour, 1.15), 0, 'opacity="0.7"')
    return out


# --- Tower bodies --------------------------------------------------------------------------------

WOOD = "#A8743F"
WOOD_DARK = "#7A512B"
STEEL = "#8E98A4"
STONE = "#A7A196"
GOLD = "#E8B93A"


def ballista(tier):
    t = top_y(tier)
    out = shadow()
    if tier == 1:
        out += base_plinth(WOOD_DARK, 48, 11)
        # Timber stand: four posts and cross braces.
        out += block(38, 112, t + 10, GY - 8, WOOD, 5, 4)
        out += planks(40, 110, t + 12, GY - 10, WOOD, 4)
        out += line(42, t + 16, 108, GY - 14, WOOD_DARK, 4) + line(108, t + 16, 42, GY - 14, WOOD_DARK, 4)
        out += rect(32, t, 86, 12, WOOD_DARK, 5, 2)
        out += rect(36, t + 2, 40, 3, shade(WOOD, 1.3), 0)
    elif tier == 2:
        out += base_plinth(STONE, 52, 12)
        out += block(36, 114, t + 40, GY - 8, STONE, 5)
        out += stones(36, 114, t + 40, GY - 8, STONE, 2)
        out += block(40, 110, t + 10, t + 42, WOOD, 5, 2)
        out += planks(42, 108, t + 12, t + 40, WOOD, 4)
        out += band(38, 112, t + 22, STEEL, 6, 5, "#D8DEE6")
        out += rect(30, t, 90, 12, STEEL, 5, 2)
        out += rect(34, t + 2, 44, 3, shade(STEEL, 1.4), 0)
        out += slit(75, t + 58)
        out += banner(112, t + 14, "#5E7F3A", 26, 12)
    else:
        out += base_plinth(STONE, 56, 13)
        out += block(32, 118, t + 48, GY - 8, STONE, 5, 0)
        out += stones(32, 118, t + 48, GY - 8, STONE, 3)
        out += block(38, 112, t + 12, t + 50, WOOD, 5, 2)
        out += planks(40, 110, t + 14, t + 48, WOOD, 5)
        out += band(36, 114, t + 26, STEEL, 7, 6, GOLD)
        out += band(30, 120, t + 44, STEEL, 7, 7, GOLD)
        out += rect(28, t, 94, 13, STEEL, 5, 2)
        out += rect(30, t + 2, 90, 4, GOLD, 0)
        out += door(75, GY - 8, 20, 26)
        out += pennant(26, t - 14, "#C23B2E") + pennant(124, t - 14, "#C23B2E")
    return out


BLUE = "#3A6FC4"
BLUE_DARK = "#274C8C"


def barracks(tier):
    t = GY - {1: 70, 2: 84, 3: 100}[tier]
    out = shadow(60, 15)
    if tier == 1:
        out += base_plinth(WOOD_DARK, 54, 12)
        out += block(34, 116, t + 26, GY - 8, WOOD, 5)
        out += planks(36, 114, t + 28, GY - 10, WOOD, 5)
        out += poly([(26, t + 30), (75, t), (124, t + 30)], BLUE, 5)
        out += poly([(34, t + 27), (75, t + 5), (80, t + 8), (42, t + 28)], shade(BLUE, 1.3), 0, 'opacity="0.7"')
        out += door(75, GY - 8, 22, 28)
        out += banner(104, t + 34, BLUE, 24, 12, "#F2D16B")
    elif tier == 2:
        out += base_plinth(STONE, 58, 13)
        out += block(30, 120, t + 30, GY - 8, STONE, 5)
        out += stones(30, 120, t + 30, GY - 8, STONE, 3)
        out += poly([(22, t + 34), (75, t), (128, t + 34)], BLUE, 5)
        out += poly([(30, t + 31), (75, t + 5), (80, t + 8), (38, t + 32)], shade(BLUE, 1.3), 0, 'opacity="0.7"')
        out += door(75, GY - 8, 24, 32, "#4A2E1A")
        out += banner(36, t + 40, BLUE, 30, 13) + banner(101, t + 40, BLUE, 30, 13)
    else:
        out += base_plinth(STONE, 60, 14)
        out += block(28, 122, t + 26, GY - 8, STONE, 5)
        out += stones(28, 122, t + 26, GY - 8, STONE, 4)
        out += crenels(24, 126, t + 28, STONE, 5, 12)
        out += block(56, 94, t - 2, t + 28, STONE, 5)
        out += poly([(50, t), (75, t - 26), (100, t)], BLUE, 5)
        out += rect(48, t - 2, 54, 5, GOLD, 3)
        out += door(75, GY - 8, 26, 36, "#4A2E1A")
        out += band(28, 122, t + 40, BLUE_DARK, 6, 6, GOLD)
        out += banner(34, t + 52, BLUE, 32, 14) + banner(102, t + 52, BLUE, 32, 14)
        out += pennant(75, t - 50, GOLD, 18)
    return out


IRON = "#5E6470"
BRASS = "#D9A441"


def cannon(tier):
    t = top_y(tier)
    out = shadow(60, 15)
    if tier == 1:
        out += base_plinth(STONE, 54, 13)
        out += block(30, 120, t + 14, GY - 8, STONE, 5, 6)
        out += stones(30, 120, t + 14, GY - 8, STONE, 3)
        out += ellipse(75, t + 14, 45, 10, IRON, 5)
        out += ellipse(70, t + 12, 30, 5, shade(IRON, 1.4), 0, 'opacity="0.7"')
    elif tier == 2:
        out += base_plinth(IRON, 56, 13)
        out += block(28, 122, t + 16, GY - 8, IRON, 5, 6)
        for y in (t + 34, t + 56):
            out += band(30, 120, y, shade(IRON, 0.85), 7, 7, BRASS)
        out += ellipse(75, t + 16, 48, 11, shade(IRON, 0.8), 5)
        out += ellipse(75, t + 16, 36, 6, BRASS, 3)
        out += slit(52, t + 48, 10, 5) + slit(98, t + 48, 10, 5)
    else:
        out += base_plinth(IRON, 60, 14)
        out += block(24, 126, t + 22, GY - 8, STONE, 5, 2)
        out += stones(24, 126, t + 22, GY - 8, STONE, 3)
        out += crenels(20, 130, t + 24, STONE, 5, 12)
        out += band(24, 126, t + 40, IRON, 8, 8, BRASS)
        out += ellipse(75, t + 16, 46, 11, IRON, 5)
        out += ellipse(75, t + 16, 34, 6, BRASS, 3)
        out += circle(75, t + 70, 9, BRASS, 4) + circle(75, t + 70, 4, IRON, 2)
        out += pennant(22, t - 6, "#30343C") + pennant(128, t - 6, "#30343C")
    return out


BRICK = "#B5472B"
EMBER = "#FF9A2E"


def fire(tier):
    t = top_y(tier)
    out = shadow()
    glow = 'opacity="0.9"'
    if tier == 1:
        out += base_plinth("#6A4A3A", 50, 12)
        out += block(38, 112, t + 8, GY - 8, BRICK, 5, 8)
        out += stones(38, 112, t + 8, GY - 8, BRICK, 4)
        out += rect(60, t + 44, 30, 18, "#2A1410", 4, 4)
        out += rect(64, t + 48, 22, 10, EMBER, 0, 3, glow)
        out += rect(34, t, 82, 10, "#4A3A34", 5, 2)
    elif tier == 2:
        out += base_plinth("#6A4A3A", 54, 12)
        out += block(34, 116, t + 8, GY - 8, BRICK, 5, 6)
        out += stones(34, 116, t + 8, GY - 8, BRICK, 5)
        for x in (40, 102):
            out += rect(x, t - 8, 10, GY - t - 20, "#3E3A3C", 4, 2)
            out += ellipse(x + 5, t - 8, 7, 3, EMBER, 2)
        out += rect(56, t + 50, 38, 22, "#2A1410", 4, 5)
        out += rect(60, t + 54, 30, 14, EMBER, 0, 4, glow)
        out += rect(62, t + 56, 12, 5, "#FFE27A", 0, 2)
        out += rect(30, t, 90, 11, "#4A3A34", 5, 2)
    else:
        out += base_plinth("#4A3430", 58, 13)
        out += block(30, 120, t + 10, GY - 8, "#5A3A34", 5, 4)
        out += stones(30, 120, t + 10, GY - 8, "#5A3A34", 5)
        # Glowing runes and a grate of fire.
        for x in (46, 104):
            out += path(f"M{x} {n(t + 30)} l-6 10 l6 10 l6 -10 z", EMBER, 2.5, glow)
        out += rect(52, t + 48, 46, 28, "#2A1410", 4, 6)
        out += rect(56, t + 52, 38, 20, EMBER, 0, 5, glow)
        out += rect(58, t + 54, 16, 7, "#FFE27A", 0, 3)
        for x in (62, 75, 88):
            out += line(x, t + 50, x, t + 74, "#2A1410", 3)
        out += rect(26, t, 98, 12, "#2F2426", 5, 2)
        out += rect(28, t + 2, 94, 4, EMBER, 0, 1, glow)
        out += poly([(24, t + 2), (16, t - 16), (34, t)], BRICK, 4) + poly([(126, t + 2), (134, t - 16), (116, t)], BRICK, 4)
    return out


ROCK = "#8C7A66"


def goldmine(tier):
    out = shadow(62, 15)
    # A rocky hill with a timbered mine mouth.
    hill_top = GY - {1: 70, 2: 82, 3: 92}[tier]
    out += path(f"M14 {GY - 6} Q20 {hill_top + 10} 60 {hill_top} Q100 {hill_top - 6} 136 {GY - 6} Z", ROCK, 5)
    out += path(f"M30 {GY - 20} Q40 {hill_top + 14} 66 {hill_top + 6}", "none", 0,
                f'stroke="{shade(ROCK, 1.3)}" stroke-width="6" stroke-linecap="round" opacity="0.7"')
    out += rect(50, GY - 56, 50, 50, "#2A1C14", 5, 4)
    out += rect(44, GY - 62, 62, 9, WOOD, 5, 2)
    out += rect(46, GY - 56, 9, 50, WOOD, 4, 1) + rect(95, GY - 56, 9, 50, WOOD, 4, 1)
    # A cart of ore on its rails.
    out += line(14, GY - 1, 70, GY - 1, INK, 4) + line(14, GY - 1, 70, GY - 1, "#9A9A9A", 2)
    cart_x = 28 if tier == 1 else 22
    out += rect(cart_x, GY - 24, 34, 16, "#6E6A66", 4, 3)
    for i in range(3 + tier):
        out += circle(cart_x + 6 + i * 24 / (2 + tier), GY - 26 - (i % 2) * 3, 5, GOLD, 2.5)
    out += circle(cart_x + 8, GY - 6, 4.5, INK, 0) + circle(cart_x + 26, GY - 6, 4.5, INK, 0)
    if tier >= 2:
        # A heap of gold by the entrance.
        out += path(f"M102 {GY - 6} Q118 {GY - 34} 134 {GY - 6} Z", GOLD, 4)
        out += path(f"M110 {GY - 14} Q116 {GY - 26} 122 {GY - 18}", "none", 0,
                    'stroke="#FFF1B0" stroke-width="3" stroke-linecap="round"')
        out += circle(118, GY - 38, 3, "#FFF6C8", 0)
    if tier == 3:
        # A winch over the mouth and a pennant.
        out += line(60, GY - 62, 75, hill_top - 24, WOOD_DARK, 6) + line(90, GY - 62, 75, hill_top - 24, WOOD_DARK, 6)
        out += circle(75, hill_top - 22, 8, STEEL, 4)
        out += line(75, hill_top - 14, 75, GY - 62, INK, 2)
        out += pennant(112, hill_top - 14, GOLD, 16)
        out += rect(44, GY - 62, 62, 4, GOLD, 0)
    return out


VIOLET = "#7B4FC9"
VIOLET_LIGHT = "#B99BF2"


def light(tier):
    t = top_y(tier)
    out = shadow(52, 13)
    glow = 'opacity="0.85"'
    if tier == 1:
        out += base_plinth("#5D5670", 46, 11)
        out += block(48, 102, t + 10, GY - 8, "#6F6684", 5, 6)
        out += stones(48, 102, t + 10, GY - 8, "#6F6684", 3)
        out += path(f"M75 {n(t + 30)} l-7 12 l7 12 l7 -12 z", VIOLET_LIGHT, 3, glow)
        out += rect(42, t, 66, 11, VIOLET, 5, 3)
    elif tier == 2:
        out += base_plinth("#5D5670", 50, 12)
        out += block(44, 106, t + 12, GY - 8, "#6F6684", 5, 6)
        out += stones(44, 106, t + 12, GY - 8, "#6F6684", 4)
        for x in (34, 116):
            out += poly([(x - 6, GY - 10), (x, t + 20), (x + 6, GY - 10)], VIOLET, 4)
            out += poly([(x - 1, GY - 14), (x, t + 28), (x + 2, GY - 14)], VIOLET_LIGHT, 0, glow)
        out += path(f"M75 {n(t + 30)} l-8 14 l8 14 l8 -14 z", VIOLET_LIGHT, 3, glow)
        out += rect(38, t, 74, 12, VIOLET, 5, 3)
        out += rect(42, t + 2, 30, 3, VIOLET_LIGHT, 0)
    else:
        out += base_plinth("#4A4460", 56, 13)
        out += block(38, 112, t + 14, GY - 8, "#5F5678", 5, 4)
        out += stones(38, 112, t + 14, GY - 8, "#5F5678", 4)
        for x, h in ((26, 0.55), (124, 0.55), (42, 0.25), (108, 0.25)):
            top = t + (GY - t) * h
            out += poly([(x - 7, GY - 10), (x, top), (x + 7, GY - 10)], VIOLET, 4)
            out += poly([(x - 1, GY - 14), (x, top + 8), (x + 2, GY - 14)], VIOLET_LIGHT, 0, glow)
        out += path(f"M75 {n(t + 28)} l-10 16 l10 16 l10 -16 z", VIOLET_LIGHT, 3, glow)
        out += rect(32, t, 86, 13, VIOLET, 5, 3)
        out += rect(34, t + 2, 82, 4, GOLD, 0)
        out += band(38, 112, t + 70, "#4A4460", 6, 5, GOLD)
    return out


FROST = "#BFE9F5"
ICE = "#7FD3EA"
ICE_STONE = "#9FB4C2"


def ice(tier):
    t = top_y(tier)
    out = shadow()
    if tier == 1:
        out += base_plinth(ICE_STONE, 48, 11)
        out += block(40, 110, t + 10, GY - 8, ICE_STONE, 5, 6)
        out += stones(40, 110, t + 10, GY - 8, ICE_STONE, 3)
        out += path(f"M40 {n(t + 14)} Q56 {n(t + 24)} 70 {n(t + 14)} Q86 {n(t + 26)} 110 {n(t + 14)} L110 {n(t + 8)} L40 {n(t + 8)} Z", FROST, 4)
        out += rect(36, t, 78, 11, ICE, 5, 3)
    elif tier == 2:
        out += base_plinth(ICE_STONE, 52, 12)
        out += block(36, 114, t + 10, GY - 8, ICE_STONE, 5, 5)
        out += stones(36, 114, t + 10, GY - 8, ICE_STONE, 4)
        out += path(f"M36 {n(t + 14)} Q52 {n(t + 28)} 66 {n(t + 14)} Q84 {n(t + 30)} 114 {n(t + 14)} L114 {n(t + 8)} L36 {n(t + 8)} Z", FROST, 4)
        for x, s in ((32, 1), (118, -1)):
            out += poly([(x, GY - 10), (x - 8 * s, t + 40), (x + 6 * s, GY - 24)], ICE, 4)
        out += rect(32, t, 86, 12, ICE, 5, 3)
        out += rect(36, t + 2, 36, 3, "#FFFFFF", 0)
    else:
        out += base_plinth(ICE_STONE, 58, 13)
        out += block(32, 118, t + 12, GY - 8, ICE_STONE, 5, 4)
        out += stones(32, 118, t + 12, GY - 8, ICE_STONE, 4)
        out += path(f"M32 {n(t + 16)} Q50 {n(t + 34)} 64 {n(t + 16)} Q86 {n(t + 36)} 118 {n(t + 16)} L118 {n(t + 8)} L32 {n(t + 8)} Z", FROST, 4)
        for x, s, h in ((24, 1, 0.35), (126, -1, 0.35), (40, 1, 0.7), (110, -1, 0.7)):
            out += poly([(x, GY - 10), (x - 10 * s, t + (GY - t) * h), (x + 8 * s, GY - 26)], ICE, 4)
        out += rect(28, t, 94, 13, ICE, 5, 3)
        out += rect(30, t + 2, 90, 4, "#FFFFFF", 0)
        out += circle(75, t + 60, 10, FROST, 4) + path(f"M75 {n(t + 52)} L75 {n(t + 68)} M67 {n(t + 60)} L83 {n(t + 60)}", "none", 2.5)
    return out


TYPES = {"ballista": ballista, "barracks": barracks, "cannon": cannon, "fire": fire,
         "goldmine": goldmine, "light": light, "ice": ice}

# --- Ring, icons and helpers ---------------------------------------------------------------------

ICON = 120  # px: icons are drawn at 120 reference pixels


def badge(fill, rim="#F5E6C0"):
    c = ICON / 2
    out = circle(c, c + 3, 52, "#000000", 0, 'opacity="0.3"')
    out += circle(c, c, 52, rim, 6)
    out += circle(c, c, 43, fill, 4)
    out += path(f"M{c - 34} {c - 12} A36 36 0 0 1 {c + 10} {c - 38}", "none", 0,
                'stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" opacity="0.35"')
    return out


def mini(kind, tier=1):
    """The tower's tier art scaled into an icon."""
    body = TYPES[kind](tier)
    # Fit the 150 × 180 body into the badge's inner circle.
    s = 0.6
    return f'<g transform="translate({n(60 - 75 * s)} {n(64 - 118 * s)}) scale({s})">\n{body}</g>\n'


ICON_COLOURS = {"ballista": "#7A5A3A", "barracks": "#2F5AA8", "cannon": "#4A505C", "fire": "#A8331E",
                "goldmine": "#9A7A1E", "light": "#5A3A9A", "ice": "#3A8AA8"}


def build_icon(kind):
    return badge(ICON_COLOURS[kind]) + mini(kind, 1)


def upgrade_icon(kind, tier):
    out = badge(ICON_COLOURS[kind]) + mini(kind, tier)
    out += circle(92, 28, 16, "#4CC44A", 4)
    out += path("M92 19 L101 30 L95 30 L95 38 L89 38 L89 30 L83 30 Z", "#FFFFFF", 2.5)
    return out


def locked_icon():
    out = badge("#6A6A6A", "#B8B8B8")
    out += rect(40, 56, 40, 30, "#9A9A9A", 5, 5)
    out += path("M48 56 L48 46 A12 12 0 0 1 72 46 L72 56", "none", 6)
    out += circle(60, 69, 4, INK, 0)
    return out


def sell_icon():
    """Selling: a stack of coins with an arrow pointing back to the purse."""
    out = badge("#B88A1E")
    for i, (x, y) in enumerate(((50, 80), (50, 70), (50, 60))):
        out += ellipse(x, y, 20, 8, shade(GOLD, 0.85 + i * 0.08), 4)
    out += ellipse(50, 57, 13, 4, "#F7D774", 0)
    out += path("M70 52 Q92 48 92 30", "none", 0, f'stroke="{INK}" stroke-width="10" stroke-linecap="round"')
    out += path("M70 52 Q92 48 92 30", "none", 0, 'stroke="#FFFFFF" stroke-width="5" stroke-linecap="round"')
    out += poly([(82, 32), (92, 18), (102, 32)], "#FFFFFF", 3.5)
    return out


def move_icon():
    out = badge("#2F5AA8")
    out += line(46, 34, 46, 90, INK, 7) + line(46, 34, 46, 90, "#8A6A44", 3)
    out += poly([(46, 34), (84, 44), (46, 58)], "#E84A3A", 4)
    out += ellipse(50, 90, 20, 6, "#000000", 0, 'opacity="0.3"')
    out += path("M70 76 L92 76 M86 70 L92 76 L86 82", "none", 5)
    return out


def cooldown_overlay():
    c = ICON / 2
    return circle(c, c, 47, "#1A1A24", 0, 'opacity="0.62"')


def skill_icon(kind):
    bg = {"ballista": "#7A5A3A", "barracks": "#2F5AA8", "cannon": "#4A505C", "fire": "#A8331E",
          "light": "#5A3A9A", "ice": "#3A8AA8"}[kind]
    out = badge(bg, "#FFD75A")
    if kind in ("ballista", "fire"):
        # A volley: three streaks.
        tip = "#FFE27A" if kind == "fire" else "#E6EEF5"
        for dy in (-16, 0, 16):
            out += line(30, 66 + dy, 78, 50 + dy, INK, 8) + line(30, 66 + dy, 78, 50 + dy, tip, 4)
            out += poly([(76, 44 + dy), (92, 46 + dy), (80, 58 + dy)], tip, 3)
    elif kind in ("cannon", "ice"):
        # One heavy shot.
        shell = "#30343C" if kind == "cannon" else ICE
        out += circle(56, 64, 20, shell, 5)
        out += circle(50, 58, 6, "#FFFFFF", 0, 'opacity="0.5"')
        for a in (-40, -10, 20):
            r = math.radians(a)
            out += line(80 + 6 * math.cos(r), 60 + 18 * math.sin(r), 96 + 10 * math.cos(r), 56 + 24 * math.sin(r),
                        "#FFD75A" if kind == "cannon" else "#FFFFFF", 4)
    elif kind == "barracks":
        # A heal: a white cross on a shield.
        out += path("M60 28 L86 38 L84 66 Q80 84 60 94 Q40 84 36 66 L34 38 Z", "#DDE6F2", 5)
        out += rect(53, 42, 14, 40, "#3CB44A", 0, 2) + rect(40, 55, 40, 14, "#3CB44A", 0, 2)
    elif kind == "light":
        # A teleport: a swirl with an arrow back.
        out += path("M60 34 A26 26 0 1 1 34 60 A18 18 0 1 1 60 78 A10 10 0 1 1 50 60", "none", 0,
                    f'stroke="{INK}" stroke-width="10" stroke-linecap="round"')
        out += path("M60 34 A26 26 0 1 1 34 60 A18 18 0 1 1 60 78 A10 10 0 1 1 50 60", "none", 0,
                    f'stroke="{VIOLET_LIGHT}" stroke-width="5" stroke-linecap="round"')
        out += poly([(24, 48), (34, 64), (44, 50)], VIOLET_LIGHT, 3)
    return out


def mode_icon(air_only):
    """The ballista's switch: the picture shows the mode a tap switches to."""
    out = badge("#5A6A7A")
    if air_only:
        # Switch to air only: a bird-like flyer with a target ring.
        out += path("M30 62 Q45 44 60 58 Q75 44 90 62 Q75 56 60 66 Q45 56 30 62 Z", "#E6EEF5", 4)
        out += circle(60, 60, 30, "none", 4)
    else:
        # Switch back to ground and air: a flyer over a ground line.
        out += path("M36 50 Q48 36 60 48 Q72 36 84 50 Q72 45 60 54 Q48 45 36 50 Z", "#E6EEF5", 4)
        out += path("M30 80 L90 80", "none", 6) + path("M40 80 L50 70 L60 80 L70 70 L80 80", "none", 4)
    return out


def priority_icon(kind):
    """The target choice of a shooting tower; each picture shows the enemy it takes. Shapes
    tell them apart, not colours: an arrow at the head or the tail of a line of three
    enemies, the biggest of three, a target ring at the nearest."""
    out = badge("#7A4A8A")
    dots = [(30, 60), (60, 60), (90, 60)]
    if kind == "strongest":
        for (x, y), r in zip(dots, (8, 16, 10)):
            out += circle(x, y, r, "#F5E6C0" if r == 16 else "#B8A0C0", 4)
        out += path("M50 30 L60 20 L70 30", "none", 5)
    elif kind == "closest":
        out += circle(60, 78, 8, "#F5E6C0", 4) + circle(60, 78, 18, "none", 4)
        out += circle(30, 40, 7, "#B8A0C0", 3) + circle(90, 40, 7, "#B8A0C0", 3)
    else:
        for i, (x, y) in enumerate(dots):
            lit = (i == 2) if kind == "first" else (i == 0)
            out += circle(x, y, 11 if lit else 8, "#F5E6C0" if lit else "#B8A0C0", 4)
        tip = 90 if kind == "first" else 30
        out += path(f"M{tip - 10} 28 L{tip} 40 L{tip + 10} 28", "none", 5)
    return out


def ring_back():
    """The ring behind the icons: a thin translucent halo, 360 reference px across."""
    s = 360
    c = s / 2
    out = circle(c, c, 150, "#FFF3D6", 0, 'opacity="0.18"')
    out += circle(c, c, 150, "none", 0, f'stroke="{INK}" stroke-width="16" opacity="0.55"')
    out += circle(c, c, 150, "none", 0, 'stroke="#F5E6C0" stroke-width="8" opacity="0.9"')
    return svg(s, s, out)


def price_tag():
    return svg(96, 40, rect(4, 4, 88, 32, "#2A1A10", 0, 14, 'opacity="0.78"') +
               rect(4, 4, 88, 32, "none", 3, 14))


def range_circle():
    """Radius 2 world units at scale 1 (400 px across): the reach of a tower at range scale 1."""
    s = 400
    c = s / 2
    out = circle(c, c, 196, "#FFFFFF", 0, 'opacity="0.12"')
    out += circle(c, c, 194, "none", 0, 'stroke="#FFFFFF" stroke-width="6" opacity="0.75"')
    out += circle(c, c, 194, "none", 0, f'stroke="{INK}" stroke-width="2" opacity="0.35"')
    for i in range(24):
        a = math.radians(i * 15)
        out += circle(c + 184 * math.cos(a), c + 184 * math.sin(a), 3, "#FFFFFF", 0, 'opacity="0.6"')
    return svg(s, s, out)


def no_gold():
    """Pops over a tower when a build fails for lack of gold: a coin crossed out."""
    out = circle(40, 44, 30, "#000000", 0, 'opacity="0.25"')
    out += circle(40, 40, 30, GOLD, 6)
    out += circle(40, 40, 20, "#F7D774", 0)
    out += path("M18 18 L62 62", "none", 0, f'stroke="{INK}" stroke-width="14" stroke-linecap="round"')
    out += path("M18 18 L62 62", "none", 0, 'stroke="#E83A2E" stroke-width="8" stroke-linecap="round"')
    return svg(80, 80, out)


def rally_flag():
    out = ellipse(22, 72, 18, 6, "#000000", 0, 'opacity="0.3"')
    out += line(18, 8, 18, 72, INK, 7) + line(18, 8, 18, 72, "#8A6A44", 3)
    out += poly([(18, 8), (58, 18), (18, 34)], BLUE, 5)
    out += circle(30, 20, 5, "#F2D16B", 2)
    return svg(64, 80, out)


def bolt(air):
    """A ballista bolt pointing right (0.6 × 0.16 units): steel head, wooden shaft, fletching;
    the air-mode bolt has a barbed cyan head and pale fletching."""
    head = "#7FD3EA" if air else "#C8D0DA"
    fletch = "#E6EEF5" if air else "#C23B2E"
    out = rect(8, 13, 40, 6, WOOD, 3, 2)
    out += poly([(4, 8), (16, 14), (16, 18), (4, 24), (10, 16)], fletch, 3)
    out += poly([(44, 6), (58, 16), (44, 26), (48, 16)], head, 3)
    if air:
        out += poly([(44, 6), (38, 2), (44, 12)], head, 2) + poly([(44, 26), (38, 30), (44, 20)], head, 2)
    return svg(60, 32, out)




def main():
    for kind, draw in TYPES.items():
        for tier in (1, 2, 3):
            write_text(f"art/towers/{kind}_{tier}.svg", svg(W, H, draw(tier)))
        write_text(f"art/towers/ring/build_{kind}.svg", svg(ICON, ICON, build_icon(kind)))
        for tier in (2, 3):
            write_text(f"art/towers/ring/upgrade_{kind}_{tier}.svg", svg(ICON, ICON, upgrade_icon(kind, tier)))
        if kind != "goldmine":
            write_text(f"art/towers/ring/skill_{kind}.svg", svg(ICON, ICON, skill_icon(kind)))
    write_text("art/towers/ring/locked.svg", svg(ICON, ICON, locked_icon()))
    write_text("art/towers/ring/sell.svg", svg(ICON, ICON, sell_icon()))
    write_text("art/towers/ring/move.svg", svg(ICON, ICON, move_icon()))
    write_text("art/towers/ring/cooldown.svg", svg(ICON, ICON, cooldown_overlay()))
    write_text("art/towers/ring/mode_air.svg", svg(ICON, ICON, mode_icon(True)))
    write_text("art/towers/ring/mode_all.svg", svg(ICON, ICON, mode_icon(False)))
    for kind in ("first", "last", "strongest", "closest"):
        write_text(f"art/towers/ring/priority_{kind}.svg", svg(ICON, ICON, priority_icon(kind)))
    write_text("art/towers/ring/ring.svg", ring_back())
    write_text("art/towers/ring/price_tag.svg", price_tag())
    write_text("art/towers/range.svg", range_circle())
    write_text("art/towers/no_gold.svg", no_gold())
    write_text("art/towers/rally_flag.svg", rally_flag())
    write_text("art/towers/bolt.svg", bolt(False))
    write_text("art/towers/bolt_air.svg", bolt(True))


if __name__ == "__main__":
    main()
