"""SVG parts of the dread king: the final boss, an undead king in blackened plate under a
long plum cape, a skull's face in a crowned helm, swinging a great skull-headed mace.
Boss accent: the violet grave-light of his eyes, his mace and his crown's jewels, and the gold
of the crown; the light goes out when he falls.
1 SVG unit = 0.01 world units before the figure's scale; art faces right, light from the top left."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from contentlib.draw import figure_part, outline  # noqa: E402

OUT = "#140E14"
PLATE, PLATE_HI, PLATE_SH = "#3E3A48", "#67627A", "#25222C"
CAPE, CAPE_HI, CAPE_SH = "#6E2A4C", "#934068", "#4A1A32"
BONE, BONE_SH = "#E6DCC4", "#B8AA8C"
GOLD, GOLD_HI, GOLD_SH = "#E2B341", "#F7DC8A", "#A87E22"
GLOW, GLOW_HI = "#C27BFF", "#F0DCFF"
DARK = "#3A3040"

o = outline(OUT, 2.4)

# Head art is 30 x 37: 10 units of crown above the usual 30 x 27 head.
H = 10


def body():
    # A breastplate over a broad chest, a gorget of gold, a skull on the belt.
    s = (f'<path d="M8.5 33.5 C3.5 25 3.5 12.5 11 6.5 C16.5 2.2 27 2.2 31.5 6.5 C37.5 12 39.5 23 35 33 '
         f'Q22 35.5 8.5 33.5 Z" fill="{PLATE}" {o()}/>\n')
    s += f'<path d="M36.5 15.5 C38.5 23 37 29 33.5 31.5 Q27.5 33 22 33 C30 29 34.5 22.5 36.5 15.5 Z" fill="{PLATE_SH}"/>\n'
    s += f'<path d="M11 10 C14 6.5 20 5 24 5.5 C19 7.5 15 11 13 16 Z" fill="{PLATE_HI}"/>\n'
    s += f'<path d="M23 9 L23.5 27" stroke="{PLATE_SH}" stroke-width="1.6"/>\n'
    # the gorget
    s += f'<path d="M17 6 Q25 9.5 33 6.5 L32 10 Q25 13 18 9.8 Z" fill="{GOLD}" {o(1.6)}/>\n'
    s += f'<path d="M19 7.6 Q25 10 31 8" fill="none" stroke="{GOLD_HI}" stroke-width="0.9"/>\n'
    # the grave-light in the chest, through a rent in the plate
    s += f'<path d="M26 15 L29.5 17.5 L28 21 L30.5 23.5" fill="none" stroke="{OUT}" stroke-width="2.8" stroke-linecap="round" stroke-linejoin="round"/>\n'
    s += f'<path d="M26 15 L29.5 17.5 L28 21 L30.5 23.5" fill="none" stroke="{GLOW}" stroke-width="1.3" stroke-linecap="round" stroke-linejoin="round"/>\n'
    # belt and a skull buckle
    s += f'<path d="M6.5 27.5 Q22 30 37 26.5 L36 32.3 Q22 35 7.5 33.3 Z" fill="{PLATE_SH}" {o(2)}/>\n'
    s += f'<path d="M7 28.5 Q22 31 36.5 27.5" fill="none" stroke="{GOLD}" stroke-width="1.2"/>\n'
    s += f'<circle cx="26.5" cy="30" r="2.8" fill="{BONE}" {o(1.3)}/>\n'
    s += f'<circle cx="25.6" cy="29.7" r="0.7" fill="{OUT}"/><circle cx="27.4" cy="29.7" r="0.7" fill="{OUT}"/>\n'
    return figure_part(40, 38, s)


def head(ko=False):
    y = H
    s = ""
    # the skull face under the helm's rim
    s += (f'<path d="M9 {y + 16} C7.5 {y + 9} 11 {y + 4.5} 17.5 {y + 4.5} C23.5 {y + 4.5} 27.5 {y + 8} 28 {y + 13} '
          f'L28.3 {y + 18} C27.8 {y + 21.5} 25.5 {y + 23.5} 22.5 {y + 24} L21.5 {y + 26} L14.5 {y + 25.8} '
          f'L13.8 {y + 23.5} C11 {y + 22.5} 9.5 {y + 20} 9 {y + 16} Z" fill="{BONE}" {o()}/>\n')
    s += f'<path d="M27.8 {y + 14} L28.3 {y + 18} C27.8 {y + 21.5} 25.5 {y + 23.5} 22.5 {y + 24} L18 {y + 24} C23 {y + 22} 26 {y + 18.5} 27.8 {y + 14} Z" fill="{BONE_SH}"/>\n'
    if ko:
        s += f'<ellipse cx="22.5" cy="{y + 14.5}" rx="2.6" ry="2.4" fill="{DARK}" {o(1)}/>\n'
        s += f'<path d="M16 {y + 9} L18.5 {y + 13} L17 {y + 16}" fill="none" stroke="{OUT}" stroke-width="1.2" stroke-linejoin="round"/>\n'
    else:
        s += f'<ellipse cx="22.5" cy="{y + 14.5}" rx="2.7" ry="2.5" fill="{OUT}"/>\n'
        s += f'<circle cx="23" cy="{y + 14.6}" r="1.5" fill="{GLOW}"/>\n'
        s += f'<circle cx="23.4" cy="{y + 14.2}" r="0.55" fill="{GLOW_HI}"/>\n'
    s += f'<path d="M25.6 {y + 18} L27 {y + 19.5} L25.4 {y + 19.8} Z" fill="{OUT}"/>\n'
    # teeth
    s += f'<path d="M15.5 {y + 23.2} L21.8 {y + 23.2} M17 {y + 22} L17 {y + 25.5} M19 {y + 22.2} L19 {y + 25.7} M21 {y + 22.2} L21 {y + 25.6}" stroke="{OUT}" stroke-width="1" stroke-linecap="round"/>\n'
    # the helm: a dome with a cheek guard, and the crown upon it
    s += (f'<path d="M7 {y + 15} C5.5 {y + 6} 11 {y + 1.5} 18 {y + 1.8} C24.5 {y + 2} 28.5 {y + 5.5} 28.6 {y + 10.5} '
          f'L20 {y + 11} L19.5 {y + 9} L14 {y + 10} L13.5 {y + 19.5} L9.5 {y + 21} C8 {y + 19} 7.3 {y + 17} 7 {y + 15} Z" '
          f'fill="{PLATE}" {o(2.3)}/>\n')
    s += f'<path d="M9.5 {y + 9} C10 {y + 5.5} 13.5 {y + 3} 18 {y + 3.2} C14 {y + 4.5} 11.5 {y + 7} 11 {y + 10} Z" fill="{PLATE_HI}"/>\n'
    # the crown: five points, a jewel in each of the front ones
    crown = (f'M6.5 {y + 4.5} L6 {y - 6} L10 {y - 1.5} L13 {y - 9} L16.5 {y - 2} L19.5 {y - 9.5} '
             f'L22.5 {y - 2} L26 {y - 8.5} L27 {y - 1} L30 {y - 5.5} L29.5 {y + 5} Q18 {y + 1.2} 6.5 {y + 4.5} Z')
    s += f'<path d="{crown}" fill="{GOLD}" {o(2)}/>\n'
    s += f'<path d="M7.5 {y + 2.6} Q18 {y - 0.6} 28.8 {y + 3}" fill="none" stroke="{GOLD_SH}" stroke-width="1.4"/>\n'
    s += f'<path d="M8 {y - 3} L9.8 {y - 0.2} M13 {y - 6.5} L14 {y - 2.2}" stroke="{GOLD_HI}" stroke-width="1" stroke-linecap="round"/>\n'
    jewel = DARK if ko else GLOW
    for x, j in ((13.5, 1.2), (19.5, 0.9), (25.5, 1.4)):
        s += f'<circle cx="{x}" cy="{y + j}" r="1.5" fill="{jewel}" {o(1)}/>\n'
    return figure_part(30, 27 + H, s)


def arm():
    s = f'<path d="M3 6 L3 18 L2.8 22 L10.5 22 L10.2 18 L10 6 Z" fill="{PLATE_SH}" {o()}/>\n'
    s += f'<path d="M3.5 7 L4 20 L5.2 20 L5 7 Z" fill="{PLATE}"/>\n'
    s += f'<path d="M2.5 15.5 L10.8 15.5 L11 22 L2.3 22 Z" fill="{PLATE}" {o(2)}/>\n'
    s += f'<path d="M2.5 16.8 L10.8 16.8" stroke="{GOLD}" stroke-width="1"/>\n'
    s += f'<circle cx="6.6" cy="25" r="3.8" fill="{PLATE}" {o(2.3)}/>\n'
    s += f'<path d="M4.6 23.8 Q6.6 22.6 8.6 23.8" fill="none" stroke="{PLATE_HI}" stroke-width="1.1" stroke-linecap="round"/>\n'
    # a spiked pauldron
    s += f'<path d="M0.8 7.5 C0.5 2.5 4 0.8 6.5 0.8 C9 0.8 12.5 2.5 12.2 7.5 Q6.5 9.5 0.8 7.5 Z" fill="{PLATE}" {o(2.2)}/>\n'
    s += f'<path d="M2.6 3.4 L1.2 0.4 L4.6 2 Z" fill="{BONE}" {o(1)}/>\n'
    s += f'<path d="M1 7.6 Q6.5 9.6 12 7.6" fill="none" stroke="{GOLD}" stroke-width="1.1"/>\n'
    return figure_part(13, 30, s)


def thigh():
    s = f'<path d="M1.8 3 C1.8 1.6 10.2 1.6 10.2 3 L9.6 15.5 C8.6 17.2 3.4 17.2 2.4 15.5 Z" fill="{PLATE_SH}" {o()}/>\n'
    s += f'<path d="M3.5 4 L4 13.5 L5.3 13.5 L5 4 Z" fill="{PLATE}"/>\n'
    return figure_part(12, 18, s)


def shin():
    s = f'<path d="M1.8 2.5 C1.8 1.4 9.2 1.4 9.2 2.5 L8.5 14.5 L2.5 14.5 Z" fill="{PLATE}" {o()}/>\n'
    s += f'<path d="M6.5 3 L6.6 14 L8.5 14 L9 3 Z" fill="{PLATE_SH}"/>\n'
    s += f'<path d="M3 3 L4 12 L5 12 L4.6 3 Z" fill="{PLATE_HI}"/>\n'
    s += f'<circle cx="5.5" cy="3.2" r="2.2" fill="{PLATE}" {o(1.6)}/>\n'
    s += f'<circle cx="5.5" cy="3.2" r="0.8" fill="{GOLD}"/>\n'
    return figure_part(11, 16, s)


def foot():
    s = f'<path d="M2.3 1.6 L9.8 1.6 L10.8 3.3 C13.8 3.5 15.7 4.7 15.7 6.5 L1.3 6.5 Z" fill="{PLATE}" {o(2.3)}/>\n'
    s += f'<path d="M3.4 2.6 L8.8 2.6 L9.1 3.8 L3.4 4.3 Z" fill="{PLATE_HI}"/>\n'
    s += f'<path d="M12.8 3.8 L15.2 2.6 L14.6 5 Z" fill="{PLATE_SH}" {o(1)}/>\n'
    return figure_part(17, 8, s)


def mace():
    # 20 x 54, grip at (10, 45): a long iron haft and a crowned skull for a head.
    s = f'<path d="M8.6 18 L11.4 18 L11.4 50 L8.6 50 Z" fill="{PLATE}" {o(2.2)}/>\n'
    s += f'<path d="M9.1 20 L9.9 20 L9.9 48 L9.1 48 Z" fill="{PLATE_HI}"/>\n'
    for yy in (40, 43, 46):
        s += f'<path d="M8.6 {yy} L11.4 {yy - 1}" stroke="{CAPE_HI}" stroke-width="1.2"/>\n'
    s += f'<circle cx="10" cy="51.5" r="1.7" fill="{GOLD}" {o(1.2)}/>\n'
    s += f'<path d="M5.5 18 L14.5 18 L13.5 21 L6.5 21 Z" fill="{GOLD}" {o(1.6)}/>\n'
    # the skull, ringed by grave-light
    s += f'<circle cx="10" cy="10.5" r="8.6" fill="{GLOW}" opacity="0.35"/>\n'
    s += (f'<path d="M3.8 11 C3.5 5.5 6.5 3 10 3 C13.5 3 16.5 5.5 16.2 11 C16 13.5 14.8 15 13.5 15.6 '
          f'L13.5 18 L6.5 18 L6.5 15.6 C5.2 15 4 13.5 3.8 11 Z" fill="{BONE}" {o(2)}/>\n')
    s += f'<ellipse cx="7.8" cy="10.5" rx="1.8" ry="2" fill="{OUT}"/><ellipse cx="12.2" cy="10.5" rx="1.8" ry="2" fill="{OUT}"/>\n'
    s += f'<circle cx="7.8" cy="10.7" r="0.9" fill="{GLOW}"/><circle cx="12.2" cy="10.7" r="0.9" fill="{GLOW}"/>\n'
    s += f'<path d="M8 16.5 L8 18 M10 16.5 L10 18 M12 16.5 L12 18" stroke="{OUT}" stroke-width="0.9"/>\n'
    s += f'<path d="M4.5 5 L4 0.8 L6.8 3.2 L10 0.5 L13.2 3.2 L16 0.8 L15.5 5 Q10 3.4 4.5 5 Z" fill="{GOLD}" {o(1.3)}/>\n'
    return figure_part(20, 54, s)


def cape():
    # 36 x 56, hung from (26, 4) at the shoulders: falls to the heels, its hem torn.
    s = (f'<path d="M20 2.5 C25 1.5 31 2 33 4.5 C32 18 33 36 35 52 L30 49.5 L27 54.5 L22.5 50 L18 55 '
         f'L13.5 50 L8.5 54 L5 48.5 L1 51 C4 36 9 20 20 2.5 Z" fill="{CAPE}" {o()}/>\n')
    s += f'<path d="M29 6 C28.5 20 29.5 36 31 50 L27 49 C26 36 25.5 20 26 6 Z" fill="{CAPE_SH}"/>\n'
    s += f'<path d="M19 6 C14 16 10 28 7 42 C11.5 30 15.5 18 22 6.5 Z" fill="{CAPE_HI}"/>\n'
    s += f'<path d="M2 49.5 C6 47.5 9 50 13 48.5 C17 47 21 49 25 48 C29 47 32 49.5 34.5 50.5" fill="none" stroke="{GOLD}" stroke-width="1.2"/>\n'
    return figure_part(36, 56, s)


def tassets():
    # 34 x 20, hung from the hip at (17, 2): plates over the thighs, a plum cloth between.
    s = f'<path d="M9 1.5 L25 1.5 L27 17 L21.5 19 L17 15 L12.5 19 L7 17 Z" fill="{CAPE}" {o(2)}/>\n'
    s += f'<path d="M19 2 L24.5 2 L26 16.5 L22 17.5 Z" fill="{CAPE_SH}"/>\n'
    s += f'<path d="M2 2 L11.5 2 L12 12.5 L6 14.5 L1 11.5 Z" fill="{PLATE}" {o(2)}/>\n'
    s += f'<path d="M3 3.5 L9 3.5 L9 6 L3 6.5 Z" fill="{PLATE_HI}"/>\n'
    s += f'<path d="M22.5 2 L32 2 L33 11.5 L28 14.5 L22 12.5 Z" fill="{PLATE}" {o(2)}/>\n'
    s += f'<path d="M2 9 L12 9.5 M22.2 9.5 L33 9" stroke="{GOLD}" stroke-width="1"/>\n'
    return figure_part(34, 20, s)


PARTS = {"body": body(), "head": head(), "head_ko": head(True), "arm": arm(), "thigh": thigh(),
         "shin": shin(), "foot": foot(), "mace": mace(), "cape": cape(), "tassets": tassets()}
