"""SVG parts of the siege ram: a covered battering ram on two great wheels, a roof of hides
over a timber frame, an iron ram's head on its log, and the green legs of the orc crew who
push it showing under the skirts. Warm wood and leather; a red war banner on the roof.
1 SVG unit = 0.01 world units; art faces right, light from the top left."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from contentlib.draw import figure_part, outline  # noqa: E402

OUT = "#22160D"
WOOD, WOOD_HI, WOOD_SH = "#8E5C30", "#B07A45", "#623E1E"
HIDE, HIDE_HI, HIDE_SH = "#B8875A", "#D4A677", "#8A6038"
IRON, IRON_HI, IRON_SH = "#6E737A", "#A3A9B0", "#474B51"
BANNER, BANNER_HI = "#C03A24", "#E2603E"
SKIN, SKIN_SH = "#6E8B3D", "#4E6A2A"
BOOT = "#3E2A1C"
BONE = "#EFE6CC"

o = outline(OUT, 3)

# Sizes of the parts in SVG units (world units x 100) and where each hangs on its bone.
HULL = (140, 86)          # the frame and roof; the body bone sits at (70, 62)
HULL_PIVOT = (70, 62)
LOG = (130, 30)           # the log and its iron head; its bone sits at (60, 15)
LOG_PIVOT = (60, 15)
WHEEL = 38                # square; the axle at the centre
LEG = (14, 30)            # a crewman's leg; the hip at (7, 3)
LEG_PIVOT = (7, 3)


def hull():
    w, h = HULL
    s = ""
    # the banner pole and its flag, behind the roof
    s += f'<path d="M44 30 L40 4" stroke="{OUT}" stroke-width="4.2" stroke-linecap="round"/>\n'
    s += f'<path d="M44 30 L40 4" stroke="{WOOD_SH}" stroke-width="2" stroke-linecap="round"/>\n'
    s += f'<path d="M40.5 6 L18 9 L24 14 L19 20 L42 17 Z" fill="{BANNER}" {o(2.2)}/>\n'
    s += f'<path d="M38.5 8 L24 10 L27 13 L39 12 Z" fill="{BANNER_HI}"/>\n'
    s += f'<circle cx="31" cy="13.5" r="2.6" fill="{BONE}" {o(1.2)}/>\n'
    # the roof of stitched hides over the frame, its eave low at both ends
    s += (f'<path d="M6 70 C6 52 14 36 32 28 C50 21 86 20 104 27 C122 34 132 50 134 70 '
          f'L118 66 L104 70 L88 66 L72 70 L56 66 L40 70 L24 66 Z" fill="{HIDE}" {o()}/>\n')
    s += f'<path d="M14 60 C16 46 24 36 38 31 C52 26 70 25 84 26 C64 30 44 34 30 44 C22 50 18 56 14 60 Z" fill="{HIDE_HI}"/>\n'
    s += f'<path d="M126 52 C130 58 132 64 133 69 L118 65 L112 67 C118 62 123 57 126 52 Z" fill="{HIDE_SH}"/>\n'
    for x0, x1 in ((38, 30), (62, 58), (86, 88), (108, 114)):
        s += f'<path d="M{x0} 26 Q{(x0 + x1) / 2} 46 {x1} 66" fill="none" stroke="{HIDE_SH}" stroke-width="1.6" stroke-dasharray="3 2.5"/>\n'
    # iron studs along the ridge
    for x, y in ((30, 34), (48, 27.5), (68, 25.5), (88, 26), (106, 30.5), (120, 39)):
        s += f'<circle cx="{x}" cy="{y}" r="2.2" fill="{IRON}" {o(1.2)}/>\n'
    # a shield hung on the side
    s += f'<circle cx="96" cy="50" r="9" fill="{WOOD}" {o(2.4)}/>\n'
    s += f'<circle cx="96" cy="50" r="3.2" fill="{IRON}" {o(1.4)}/>\n'
    s += f'<path d="M89 46 Q93 42 98 42" fill="none" stroke="{WOOD_HI}" stroke-width="1.6" stroke-linecap="round"/>\n'
    # the base beam of the frame and its posts
    s += f'<rect x="10" y="68" width="120" height="11" rx="2.5" fill="{WOOD}" {o()}/>\n'
    s += f'<path d="M14 70.5 L126 70.5" stroke="{WOOD_HI}" stroke-width="1.8" stroke-linecap="round"/>\n'
    s += f'<path d="M14 76.5 L126 76.5" stroke="{WOOD_SH}" stroke-width="1.8" stroke-linecap="round"/>\n'
    for x in (22, 70, 118):
        s += f'<rect x="{x - 3}" y="66" width="6" height="15" rx="1" fill="{IRON}" {o(1.6)}/>\n'
    return figure_part(w, h, s)


def log():
    w, h = LOG
    s = ""
    # the log, banded in iron
    s += f'<path d="M4 8 L92 8 L92 22 L4 22 C1 22 1 8 4 8 Z" fill="{WOOD}" {o()}/>\n'
    s += f'<ellipse cx="4.5" cy="15" rx="3" ry="6.5" fill="{WOOD_HI}" {o(1.8)}/>\n'
    s += f'<path d="M8 11 L90 11" stroke="{WOOD_HI}" stroke-width="2" stroke-linecap="round"/>\n'
    s += f'<path d="M8 19 L90 19" stroke="{WOOD_SH}" stroke-width="2" stroke-linecap="round"/>\n'
    for x in (26, 58, 86):
        s += f'<rect x="{x - 2.5}" y="6.5" width="5" height="17" rx="1" fill="{IRON}" {o(1.6)}/>\n'
    # the iron ram's head with its curled horns
    s += (f'<path d="M90 6 L108 4 C116 4 122 8 126 13 L128 17 C126 22 120 25 112 25 L90 24 Z" '
          f'fill="{IRON}" {o()}/>\n')
    s += f'<path d="M94 8 L107 6.5 C113 6.5 118 9 121 12 C114 10 104 10 94 12 Z" fill="{IRON_HI}"/>\n'
    s += f'<path d="M96 22 L112 22.5 C118 22.5 123 20 126 17" fill="none" stroke="{IRON_SH}" stroke-width="2" stroke-linecap="round"/>\n'
    s += (f'<path d="M100 8 C96 1.5 103 0.5 108 2 C114 5 114 13 108 15 C104 16.5 101 14 102.5 11 '
          f'C103.5 9 106 9.5 106 11" fill="none" stroke="{OUT}" stroke-width="5.4" stroke-linecap="round"/>\n')
    s += (f'<path d="M100 8 C96 1.5 103 0.5 108 2 C114 5 114 13 108 15 C104 16.5 101 14 102.5 11 '
          f'C103.5 9 106 9.5 106 11" fill="none" stroke="{BONE}" stroke-width="3" stroke-linecap="round"/>\n')
    s += f'<circle cx="117" cy="12.5" r="1.7" fill="#F0463A" {o(1)}/>\n'
    return figure_part(w, h, s)


def wheel():
    r = WHEEL / 2
    s = f'<circle cx="{r}" cy="{r}" r="{r - 2}" fill="{WOOD_SH}" {o()}/>\n'
    s += f'<circle cx="{r}" cy="{r}" r="{r - 6.5}" fill="{WOOD}" {o(2)}/>\n'
    # eight spokes, so a turn of 45 degrees looks the same
    for i in range(8):
        a = math.pi * i / 4
        x, y = r + (r - 7) * math.cos(a), r + (r - 7) * math.sin(a)
        s += f'<path d="M{r} {r} L{x:.2f} {y:.2f}" stroke="{OUT}" stroke-width="3.6" stroke-linecap="round"/>\n'
        s += f'<path d="M{r} {r} L{x:.2f} {y:.2f}" stroke="{WOOD_HI}" stroke-width="1.6" stroke-linecap="round"/>\n'
    for i in range(8):
        a = math.pi * (i + 0.5) / 4
        x, y = r + (r - 3.8) * math.cos(a), r + (r - 3.8) * math.sin(a)
        s += f'<circle cx="{x:.2f}" cy="{y:.2f}" r="1.4" fill="{IRON_HI}"/>\n'
    s += f'<circle cx="{r}" cy="{r}" r="4.5" fill="{IRON}" {o(1.8)}/>\n'
    return figure_part(WHEEL, WHEEL, s)


def leg():
    w, h = LEG
    # a thigh in a leather kilt, a green shin and a heavy boot pointing forward
    s = f'<path d="M2.5 2 L11.5 2 L11 12 L3 12 Z" fill="{BOOT}" {o(2.2)}/>\n'
    s += f'<path d="M3.5 11 L10.5 11 L10 21 L4 21 Z" fill="{SKIN}" {o(2.2)}/>\n'
    s += f'<path d="M8 11.5 L8 20.5 L10 20.5 L10.4 11.5 Z" fill="{SKIN_SH}"/>\n'
    s += f'<path d="M2.5 20 L10.5 20 L13 24 L13 28 L2 28 Z" fill="{BOOT}" {o(2.2)}/>\n'
    return figure_part(w, h, s)


PARTS = {"hull": hull(), "log": log(), "wheel": wheel(), "leg": leg()}
