"""SVG parts of the barracks' defenders, one set per barracks tier, all in the barracks' blue:

    militia   tier 1: a padded gambeson, a blue cloth cap and sash, a short falchion
    footman   tier 2: mail under a blue tabard, an iron kettle helmet, an arming sword and a
                      round blue shield
    knight    tier 3: steel plate under a blue tabard with a gold lion, a great helm with a blue
                      plume, a longsword and a kite shield

1 SVG unit = 0.01 world units before the figure's scale; art faces right, light from the top
left. Same viewBoxes as the biped rig (body 40x38, head 30x(27 + headgear), arm 13x30, thigh
12x18, shin 11x16, foot 17x8, weapon 18xH with the grip 9 units above its bottom), plus the
shield held on the far arm.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from contentlib.draw import figure_part, outline  # noqa: E402

OUT = "#1A1D2B"
o = outline(OUT, 2.6)
SKIN, SKIN_HI, SKIN_SH = "#E9B48C", "#F7D3B2", "#C38763"
BLUE, BLUE_HI, BLUE_SH = "#3A6FC4", "#6E9BE2", "#244A8C"
GOLD, GOLD_HI = "#E8C043", "#F8E08A"
CLOTH, CLOTH_HI, CLOTH_SH = "#C8AE82", "#E0CDA6", "#9A8258"      # militia gambeson
LEATHER, LEATHER_HI = "#7A4E2C", "#9C6B40"
MAIL, MAIL_HI, MAIL_SH = "#8C97A3", "#B9C3CC", "#606A76"
STEEL, STEEL_HI, STEEL_SH = "#B4BFC9", "#E8EEF2", "#76828E"
WOOD, WOOD_HI = "#6B4424", "#8C5E34"
HAIR = "#6A4222"
EYE = "#20243A"

HEADGEAR = {"militia": 0, "footman": 3, "knight": 9}
WEAPON_BOX = {"militia": (18, 44, 9), "footman": (18, 48, 9), "knight": (18, 56, 9)}
SHIELD_BOX = {"footman": (26, 26), "knight": (24, 32)}


# --- body -------------------------------------------------------------------------------------

def body(kind):
    s = ""
    if kind == "militia":
        # a quilted gambeson, a blue sash over the shoulder, a leather belt
        s += f'<path d="M9 33.5 C5 25 5.5 13 12.5 7 C17.5 3 26 3 30.5 7.5 C35.5 13 36.5 24.5 32.5 33.5 Q21 35.5 9 33.5 Z" fill="{CLOTH}" {o(3)}/>\n'
        s += f'<path d="M33.5 15 C35.5 22.5 34.5 29 31 32 Q26 33.5 21 33.5 C28 29.5 32 23 33.5 15 Z" fill="{CLOTH_SH}"/>\n'
        s += f'<ellipse cx="16" cy="11" rx="5" ry="2.6" transform="rotate(-35 16 11)" fill="{CLOTH_HI}"/>\n'
        for y in (14, 19.5, 25):
            s += f'<path d="M9.5 {y} Q21 {y + 2.5} 33.5 {y - 1}" fill="none" stroke="{CLOTH_SH}" stroke-width="1.2"/>\n'
        s += f'<path d="M12.5 7.5 L17 5 L34 27 L29.5 30 Z" fill="{BLUE}" {o(2)}/>\n'
        s += f'<path d="M14 7.5 L16.5 6.2 L24 15.5 Z" fill="{BLUE_HI}"/>\n'
    elif kind == "footman":
        # mail shirt, a blue tabard to the thighs with a gold stripe
        s += f'<path d="M8.5 33.5 C4.5 25 5 12.5 12 6.5 C17.5 2.5 26.5 2.5 31 7 C36.5 12.5 37.5 24.5 33 33.5 Q21 35.5 8.5 33.5 Z" fill="{MAIL}" {o(3)}/>\n'
        for y in range(9, 33, 4):
            s += f'<path d="M7 {y} Q21 {y + 2} 35 {y - 1}" fill="none" stroke="{MAIL_SH}" stroke-width="0.9" stroke-dasharray="1.6 1.2"/>\n'
        s += f'<path d="M13 7 L29 7 C32 14 32.5 26 31.5 36.5 L12 36.5 C10.5 26 10.5 14 13 7 Z" fill="{BLUE}" {o(2.2)}/>\n'
        s += f'<path d="M28 8 C30.5 15 31 26 30.5 36 L26 36 C27.5 26 27.5 16 25.5 8 Z" fill="{BLUE_SH}"/>\n'
        s += f'<path d="M14.5 8.5 L18 8.5 C16.5 14 16 20 16.5 26 L13 26 C12.8 19 13.2 13 14.5 8.5 Z" fill="{BLUE_HI}"/>\n'
        s += f'<path d="M21 7.5 L21 36" stroke="{GOLD}" stroke-width="2"/>\n'
    else:
        # a steel breastplate with a blue tabard and the gold lion of the keep
        s += f'<path d="M8 33.5 C3.5 25 4 12 11.5 6 C17 2 27 2 31.5 6.5 C37.5 12 38.5 24.5 33.5 33.5 Q21 35.5 8 33.5 Z" fill="{STEEL}" {o(3)}/>\n'
        s += f'<path d="M35 15 C37.5 22.5 36 29.5 32.5 32 Q27 33.5 21 33.5 C29.5 29.5 33.5 23 35 15 Z" fill="{STEEL_SH}"/>\n'
        s += f'<path d="M11 10.5 C13.5 6.5 19.5 4.5 24 5 C18.5 7 14.5 11 12.5 16.5 Z" fill="{STEEL_HI}"/>\n'
        s += f'<path d="M12.5 12 L29.5 12 C32 19 32.5 28 31.5 37 L11.5 37 C10.5 28 10.5 19 12.5 12 Z" fill="{BLUE}" {o(2.2)}/>\n'
        s += f'<path d="M28.5 13 C30.5 20 31 28 30.5 36.5 L26 36.5 C27.5 28 27.5 20 25.5 13 Z" fill="{BLUE_SH}"/>\n'
        s += f'<path d="M12.6 12.2 L29.4 12.2" stroke="{GOLD}" stroke-width="1.4"/>\n'
        # the lion, a small rampant shape
        s += (f'<path d="M18 27 L18.5 22.5 L17 20 L19 17.5 L21.5 17 L23.5 18.5 L22.5 20.5 L24.5 22 L24 25 L25.5 27 '
              f'L23 27 L21.5 25 L20 27 Z" fill="{GOLD}" {o(1.1)}/>\n')
        s += f'<circle cx="22.4" cy="18.6" r="0.5" fill="{OUT}"/>\n'
    # belt with a buckle (the gambeson's is leather, the others' too)
    s += f'<path d="M7.5 28 Q21 30.5 34.5 27" fill="none" stroke="{OUT}" stroke-width="4.2" stroke-linecap="round"/>\n'
    s += f'<path d="M7.5 28 Q21 30.5 34.5 27" fill="none" stroke="{LEATHER}" stroke-width="2.2" stroke-linecap="round"/>\n'
    s += f'<rect x="22.5" y="27" width="4" height="3.6" rx="0.6" fill="{GOLD}" {o(1.1)}/>\n'
    return figure_part(40, 38, s)


# --- head -------------------------------------------------------------------------------------

def face(dy, ko):
    """The face under every helmet: square jaw, short beard on the footman and the militia."""
    s = (f'<path d="M9 {17 + dy} C7.5 {10 + dy} 11 {5 + dy} 17 {5 + dy} C22.5 {5 + dy} 25.5 {8 + dy} 26 {12 + dy} '
         f'L27.8 {15.5 + dy} C28.3 {16.6 + dy} 27.6 {17.4 + dy} 26.5 {17.3 + dy} L26 {19.5 + dy} '
         f'C25.5 {22.5 + dy} 23.5 {24.5 + dy} 20 {24.8 + dy} L14 {24.8 + dy} C11.5 {23.5 + dy} 9.8 {21 + dy} 9 {17 + dy} Z" '
         f'fill="{SKIN}" {o(2.6)}/>\n')
    s += (f'<path d="M26 {17.5 + dy} L26 {19.5 + dy} C25.5 {22.5 + dy} 23.5 {24.5 + dy} 20 {24.8 + dy} L17 {24.8 + dy} '
          f'C21.5 {22.8 + dy} 24.5 {20.5 + dy} 25.4 {16.8 + dy} Z" fill="{SKIN_SH}"/>\n')
    s += f'<circle cx="12.5" cy="{15.5 + dy}" r="2" fill="{SKIN}" {o(1.6)}/>\n'  # ear
    if ko:
        s += f'<path d="M18.6 {10.6 + dy} L21.8 {13.6 + dy} M21.8 {10.6 + dy} L18.6 {13.6 + dy}" stroke="{OUT}" stroke-width="1.5" stroke-linecap="round"/>\n'
        s += f'<ellipse cx="21.5" cy="{20.5 + dy}" rx="2" ry="1.4" fill="#5A1A14" {o(1)}/>\n'
    else:
        s += f'<ellipse cx="20.5" cy="{12.3 + dy}" rx="1.3" ry="1.7" fill="{EYE}"/>\n'
        s += f'<circle cx="21" cy="{11.7 + dy}" r="0.45" fill="#FFFFFF"/>\n'
        s += f'<path d="M17.8 {9.6 + dy} L23 {9.9 + dy}" stroke="{OUT}" stroke-width="1.6" stroke-linecap="round"/>\n'
        s += f'<path d="M19.5 {20.4 + dy} Q22.5 {21.4 + dy} 25 {19.8 + dy}" fill="none" stroke="{OUT}" stroke-width="1.3" stroke-linecap="round"/>\n'
    return s


def head(kind, ko=False):
    e = HEADGEAR[kind]
    s = ""
    if kind == "militia":
        s += f'<path d="M8.5 {14} C8 {9} 9.5 {7} 11 {6}" fill="none" stroke="{HAIR}" stroke-width="3" stroke-linecap="round"/>\n'
        s += face(0, ko)
        s += f'<path d="M10.5 19 Q17 25.8 25.5 20.5 L25.8 22.5 Q22 26 15.5 25.2 Z" fill="{HAIR}" {o(1.4)}/>\n'
        # a blue cloth cap with a turned-up brim
        s += f'<path d="M7.5 11 C7 4.5 12 1.2 17.5 1.4 C23 1.6 26.8 4.5 26.8 9.5 Q17 8 7.5 11 Z" fill="{BLUE}" {o(2.4)}/>\n'
        s += f'<path d="M10 6.5 C11.5 3.8 14.5 2.6 17.5 2.7 C14.5 3.8 12.5 5.5 11.6 7.8 Z" fill="{BLUE_HI}"/>\n'
        s += f'<path d="M6.8 11.5 Q17 8.2 27.5 10" fill="none" stroke="{OUT}" stroke-width="3.6" stroke-linecap="round"/>\n'
        s += f'<path d="M6.8 11.5 Q17 8.2 27.5 10" fill="none" stroke="{BLUE_SH}" stroke-width="1.6" stroke-linecap="round"/>\n'
    elif kind == "footman":
        s += face(e, ko)
        s += f'<path d="M10.5 {19 + e} Q17 {25.8 + e} 25.5 {20.5 + e} L25.8 {22.5 + e} Q22 {26 + e} 15.5 {25.2 + e} Z" fill="{HAIR}" {o(1.4)}/>\n'
        # the kettle helmet: a dome and a wide brim
        s += f'<path d="M8 {11 + e} C7.5 {4 + e} 12 {0.8 + e} 17.5 {0.8 + e} C23 {0.8 + e} 27.5 {4 + e} 27 {11 + e} Z" fill="{STEEL}" {o(2.4)}/>\n'
        s += f'<path d="M10.8 {7.5 + e} C11.8 {4.2 + e} 14.5 {2.4 + e} 17.5 {2.4 + e} C15 {3.6 + e} 13.2 {5.6 + e} 12.6 {8.5 + e} Z" fill="{STEEL_HI}"/>\n'
        s += f'<path d="M3.2 {12.5 + e} Q17.5 {7 + e} 31.2 {11.5 + e} L30 {14 + e} Q17.5 {10 + e} 4.2 {15 + e} Z" fill="{STEEL}" {o(2.2)}/>\n'
        s += f'<path d="M5 {13.2 + e} Q17.5 {8.9 + e} 29.6 {12.2 + e}" fill="none" stroke="{STEEL_SH}" stroke-width="1.1"/>\n'
        s += f'<path d="M17.5 {0.6} L17.5 {3 + e}" stroke="{OUT}" stroke-width="2.2" stroke-linecap="round"/>\n'
    else:
        # the great helm covers the face: a flat-topped steel pot with an eye slit and breaths
        s += f'<path d="M16 {4.5 + e} C14 {-1 + e} 6.5 {0.4} 3 {3}" fill="none" stroke="{OUT}" stroke-width="7.5" stroke-linecap="round"/>\n'
        s += f'<path d="M16 {4.5 + e} C14 {-1 + e} 6.5 {0.4} 3 {3}" fill="none" stroke="{BLUE}" stroke-width="4.5" stroke-linecap="round"/>\n'
        s += f'<path d="M14.5 {2.5 + e} C12 {0.2 + e} 8 {1.5} 5.5 {3.6}" fill="none" stroke="{BLUE_HI}" stroke-width="1.4" stroke-linecap="round"/>\n'
        s += (f'<path d="M8.5 {24.5 + e} L7.5 {6 + e} Q17.5 {1.5 + e} 27.5 {5.5 + e} L28.5 {17 + e} L27 {24.5 + e} Z" '
              f'fill="{STEEL}" {o(2.6)}/>\n')
        s += f'<path d="M25.5 {6.5 + e} L26.5 {17 + e} L25.2 {23.5 + e} L22 {23.5 + e} L23 {16 + e} L22.5 {6 + e} Z" fill="{STEEL_SH}"/>\n'
        s += f'<path d="M9.8 {7.2 + e} Q14 {4.8 + e} 18.5 {4.6 + e} L18 {8 + e} Q13.5 {8.3 + e} 10.2 {10 + e} Z" fill="{STEEL_HI}"/>\n'
        if ko:
            s += f'<path d="M17 {11 + e} L29 {12.5 + e}" stroke="{OUT}" stroke-width="2.6" stroke-linecap="round"/>\n'
        else:
            s += f'<path d="M16.5 {12 + e} L28.4 {11.4 + e}" stroke="{OUT}" stroke-width="2.6" stroke-linecap="round"/>\n'
        for y in (16, 18.5, 21):
            s += f'<circle cx="25" cy="{y + e}" r="0.7" fill="{OUT}"/>\n'
        s += f'<path d="M7.8 {9.5 + e} Q17.5 {5 + e} 27.8 {9 + e}" fill="none" stroke="{GOLD}" stroke-width="1.3"/>\n'
    return figure_part(30, 27 + e, s)


# --- limbs ------------------------------------------------------------------------------------

def arm(kind):
    sleeve = {"militia": (CLOTH, CLOTH_SH), "footman": (MAIL, MAIL_SH), "knight": (STEEL, STEEL_SH)}[kind]
    s = f'<path d="M3.5 5 L3.3 18.5 L3.2 22 L9.8 22 L9.6 18.5 L9.5 5 Z" fill="{sleeve[0]}" {o(2.6)}/>\n'
    s += f'<path d="M7.6 6 L7.8 21.5 L9.8 21.5 L9.5 6 Z" fill="{sleeve[1]}"/>\n'
    if kind == "knight":
        s += f'<path d="M2.8 14.5 L10.2 14.5 L10.4 22.5 L2.6 22.5 Z" fill="{STEEL}" {o(2)}/>\n'
        s += f'<circle cx="6.6" cy="25" r="3.7" fill="{STEEL}" {o(2.4)}/>\n'
        s += f'<path d="M0.8 7.5 C0.5 2.5 4 0.8 6.5 0.8 C9 0.8 12.5 2.5 12.2 7.5 Q6.5 9.5 0.8 7.5 Z" fill="{STEEL}" {o(2.2)}/>\n'
        s += f'<path d="M2.5 5.5 C2.6 3.5 4.5 2.3 6.2 2.3 C4.6 3.2 3.8 4.5 3.7 6 Z" fill="{STEEL_HI}"/>\n'
        s += f'<path d="M1 7.6 Q6.5 9.6 12 7.6" fill="none" stroke="{GOLD}" stroke-width="1.1"/>\n'
    else:
        cuff = LEATHER if kind == "militia" else BLUE
        s += f'<path d="M3 17 L9.9 16.2 L10 19.8 L3 20.5 Z" fill="{cuff}" {o(1.5)}/>\n'
        s += f'<circle cx="6.6" cy="24.8" r="3.3" fill="{SKIN}" {o(2.4)}/>\n'
        s += f'<path d="M4.8 24 Q6.6 22.9 8.4 24" fill="none" stroke="{SKIN_SH}" stroke-width="1.1" stroke-linecap="round"/>\n'
        s += f'<circle cx="6.5" cy="5.8" r="3.8" fill="{sleeve[0]}" {o(2.4)}/>\n'
        s += f'<ellipse cx="5.4" cy="4.8" rx="1.6" ry="1" fill="#FFFFFF" opacity="0.35"/>\n'
    return figure_part(13, 30, s)


def thigh(kind):
    leg = {"militia": (BLUE_SH, BLUE), "footman": (MAIL, MAIL_SH), "knight": (STEEL, STEEL_SH)}[kind]
    s = f'<path d="M2.2 3 C2.2 1.8 9.8 1.8 9.8 3 L9.2 15.5 C8.4 16.9 3.6 16.9 2.8 15.5 Z" fill="{leg[0]}" {o(2.6)}/>\n'
    s += f'<path d="M7 3.5 L6.8 15.8 L8.8 15.3 L9.4 3.5 Z" fill="{leg[1]}"/>\n'
    if kind != "militia":
        s += f'<path d="M2 2.4 L10 2.4 L9.8 8.5 L6 10 L2.2 8.5 Z" fill="{BLUE}" {o(1.6)}/>\n'
    return figure_part(12, 18, s)


def shin(kind):
    if kind == "militia":
        s = f'<path d="M3 2.5 C3 1.6 8 1.6 8 2.5 L7.6 14.5 L3.4 14.5 Z" fill="{LEATHER}" {o(2.6)}/>\n'
        s += f'<path d="M3.2 6 L7.8 7.2 M3.3 10 L7.7 11.2" stroke="{LEATHER_HI}" stroke-width="1.2"/>\n'
    else:
        s = f'<path d="M2.2 2.5 C2.2 1.4 8.8 1.4 8.8 2.5 L8.2 14.5 L2.8 14.5 Z" fill="{STEEL}" {o(2.6)}/>\n'
        s += f'<path d="M6.4 3 L6.5 14 L8.2 14 L8.6 3 Z" fill="{STEEL_SH}"/>\n'
        s += f'<circle cx="5.5" cy="3.2" r="2.1" fill="{STEEL}" {o(1.5)}/>\n'
    return figure_part(11, 16, s)


def foot(kind):
    fill, hi = (LEATHER, LEATHER_HI) if kind != "knight" else (STEEL, STEEL_HI)
    s = f'<path d="M2.3 1.6 L9.8 1.6 L10.8 3.3 C13.8 3.5 15.7 4.7 15.7 6.5 L1.3 6.5 Z" fill="{fill}" {o(2.4)}/>\n'
    s += f'<path d="M3.4 2.6 L8.8 2.6 L9.1 3.8 L3.4 4.3 Z" fill="{hi}"/>\n'
    return figure_part(17, 8, s)


# --- arms -------------------------------------------------------------------------------------

def weapon(kind):
    w, h, grip = WEAPON_BOX[kind]
    gy = h - grip          # the grip's y in SVG units (y down)
    s = ""
    if kind == "militia":
        # a short falchion: a wide blade curving to its point, a leather grip, a bar guard
        s += f'<path d="M7.6 {gy - 4} L10.4 {gy - 4} L10.4 {gy + 5} L7.6 {gy + 5} Z" fill="{LEATHER}" {o(2.2)}/>\n'
        s += f'<circle cx="9" cy="{gy + 6.5}" r="1.5" fill="{STEEL}" {o(1.3)}/>\n'
        s += f'<path d="M4 {gy - 6} L14 {gy - 6} L14 {gy - 4} L4 {gy - 4} Z" fill="{STEEL_SH}" {o(1.6)}/>\n'
        s += (f'<path d="M7 {gy - 6} L6.8 {gy - 22} C7 {gy - 26} 9 {gy - 29} 12.5 {gy - 31} C13 {gy - 24} 12.2 {gy - 14} 11.3 {gy - 6} Z" '
              f'fill="{STEEL}" {o(2.2)}/>\n')
        s += f'<path d="M8.4 {gy - 7} L8.4 {gy - 22} C8.6 {gy - 24.5} 9.6 {gy - 26.5} 11.2 {gy - 28} C10.2 {gy - 22} 9.8 {gy - 14} 9.7 {gy - 7} Z" fill="{STEEL_HI}"/>\n'
    else:
        blade = 30 if kind == "footman" else 38
        s += f'<path d="M7.7 {gy - 4} L10.3 {gy - 4} L10.3 {gy + 5} L7.7 {gy + 5} Z" fill="{BLUE_SH if kind == "knight" else LEATHER}" {o(2.2)}/>\n'
        s += f'<circle cx="9" cy="{gy + 6.8}" r="1.7" fill="{GOLD}" {o(1.3)}/>\n'
        s += f'<path d="M2.5 {gy - 6.5} L15.5 {gy - 6.5} L15.5 {gy - 4} L2.5 {gy - 4} Z" fill="{GOLD if kind == "knight" else STEEL_SH}" {o(1.6)}/>\n'
        s += (f'<path d="M7.1 {gy - 6.5} L7.1 {gy - blade} L9 {gy - blade - 4} L10.9 {gy - blade} L10.9 {gy - 6.5} Z" '
              f'fill="{STEEL}" {o(2.2)}/>\n')
        s += f'<path d="M8.4 {gy - 7.5} L8.4 {gy - blade} L9 {gy - blade - 2} L9.6 {gy - blade} L9.6 {gy - 7.5} Z" fill="{STEEL_HI}"/>\n'
    return figure_part(w, h, s)


def shield(kind):
    w, h = SHIELD_BOX[kind]
    if kind == "footman":
        s = f'<circle cx="13" cy="13" r="11.2" fill="{BLUE}" {o(2.8)}/>\n'
        s += f'<path d="M13 2.4 A10.6 10.6 0 0 1 23.6 13 L13 13 Z" fill="{BLUE_SH}"/>\n'
        s += f'<path d="M5.5 9 C6.5 6 9 4 12 3.6 C9.5 5.5 8 7.5 7.5 10.5 Z" fill="{BLUE_HI}"/>\n'
        s += f'<circle cx="13" cy="13" r="11.2" fill="none" stroke="{STEEL}" stroke-width="1.6"/>\n'
        s += f'<circle cx="13" cy="13" r="3.6" fill="{STEEL}" {o(1.6)}/>\n'
        s += f'<circle cx="12" cy="12" r="1.2" fill="{STEEL_HI}"/>\n'
    else:
        s = f'<path d="M2.5 3 Q12 0.8 21.5 3 L21 13 C20.5 21 16.5 26.5 12 30.5 C7.5 26.5 3.5 21 3 13 Z" fill="{BLUE}" {o(2.8)}/>\n'
        s += f'<path d="M12 2 Q17 2 21 3 L20.6 13 C20 20.5 16.5 26 12 30 Z" fill="{BLUE_SH}"/>\n'
        s += f'<path d="M12 1.8 L12 30" stroke="{GOLD}" stroke-width="2"/>\n'
        s += f'<path d="M3 9.5 L21 9.5" stroke="{GOLD}" stroke-width="2"/>\n'
        s += f'<path d="M5 5 Q8 4 10.5 3.8 L10 8 L5.2 8.2 Z" fill="{BLUE_HI}"/>\n'
    return figure_part(w, h, s)


def parts(kind):
    out = {"body": body(kind), "head": head(kind), "head_ko": head(kind, True), "arm": arm(kind),
           "thigh": thigh(kind), "shin": shin(kind), "foot": foot(kind), "sword": weapon(kind)}
    if kind in SHIELD_BOX:
        out["shield"] = shield(kind)
    return out
