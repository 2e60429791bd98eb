"""SVG parts of the dark knight: blackened plate from head to foot with bronze trim, an oxblood
tabard, a barrel helm whose visor slit glows ember red under a short oxblood plume, and a
long sword. No skin shows anywhere: the armour is the kind's whole look, as it is its whole
strength.
1 SVG unit = 0.01 world units before the figure's scale; art faces right, light from the top left."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from contentlib.draw import figure_part, outline  # noqa: E402

OUT = "#16110E"
PLATE, PLATE_HI, PLATE_SH = "#45404A", "#77717E", "#2A262E"
BRONZE, BRONZE_HI = "#B98B3E", "#E2B868"
BLOOD, BLOOD_HI, BLOOD_SH = "#7A2220", "#A23A32", "#521412"
GLOW, GLOW_HI = "#FF4A24", "#FFB070"
LEATHER = "#3A2818"
STEEL, STEEL_HI = "#A9AFB6", "#E1E5E9"
HEAD_EXTRA = 8

o = outline(OUT, 3)


def body():
    # A rounded breastplate, bronze-edged, over an oxblood tabard.
    s = f'<path d="M9 33 C4.5 25 5 12.5 12 6.5 C17 2.5 27 2.5 31.5 7 C37 12.5 38.5 23.5 34 32.5 Q21.5 35 9 33 Z" fill="{PLATE}" {o()}/>\n'
    s += f'<path d="M35.5 15 C37.5 22.5 36 28.5 32.5 31.5 Q27 33 22 33 C30 29 34 22.5 35.5 15 Z" fill="{PLATE_SH}"/>\n'
    s += f'<path d="M12 10.5 C15 7 21 5.5 25 6 C20 8 16 11.5 14 16.5 Z" fill="{PLATE_HI}"/>\n'
    # the plate's ridge and bronze edging at the neck and down the front
    s += f'<path d="M24 6 C27 12 27.5 19 26 26" fill="none" stroke="{PLATE_SH}" stroke-width="1.6" stroke-linecap="round"/>\n'
    s += f'<path d="M13.5 6.5 Q22 2.5 30.5 6.2" fill="none" stroke="{OUT}" stroke-width="3.6" stroke-linecap="round"/>\n'
    s += f'<path d="M13.5 6.5 Q22 2.5 30.5 6.2" fill="none" stroke="{BRONZE}" stroke-width="1.8" stroke-linecap="round"/>\n'
    for x, y in ((14.5, 14), (13.5, 20), (32, 14), (33, 20.5)):
        s += f'<circle cx="{x}" cy="{y}" r="0.9" fill="{BRONZE}"/>\n'
    # the tabard hanging from the belt, a bronze sigil on it
    s += f'<path d="M17 26 L31 25.5 L30.5 37.5 L24 35.5 L17.5 37.5 Z" fill="{BLOOD}" {o(2)}/>\n'
    s += f'<path d="M18.5 27 L21 27 L20 35 L18.5 35.8 Z" fill="{BLOOD_HI}"/>\n'
    s += f'<path d="M28 27 L30 27 L29.6 36.5 L27.5 35.5 Z" fill="{BLOOD_SH}"/>\n'
    s += f'<path d="M24 28.5 L26 31 L24 33.5 L22 31 Z" fill="{BRONZE}" {o(1)}/>\n'
    # the belt over it
    s += f'<path d="M8 27 Q21.5 29.5 35.5 26 L35 30 Q21.5 33 8.5 31 Z" fill="{LEATHER}" {o(2)}/>\n'
    s += f'<rect x="21" y="27.6" width="5" height="4" rx="0.8" fill="{BRONZE}" {o(1.3)}/>\n'
    return figure_part(40, 38, s)


def head(ko=False):
    e = HEAD_EXTRA
    s = ""
    # a short plume sweeping back from the crown
    s += (f'<path d="M15 {e + 4} C12 {e - 2} 7 {e - 6} 1.5 {e - 5.5} C5 {e - 3.5} 6 {e - 1.5} 4 {e + 1} '
          f'C7 {e} 9 {e + 2} 10 {e + 5} Z" fill="{BLOOD}" {o(2)}/>\n')
    s += f'<path d="M13 {e + 2} C10 {e - 2} 7 {e - 4} 4 {e - 4.5} C7.5 {e - 3} 10 {e - 1} 11.5 {e + 2.5} Z" fill="{BLOOD_HI}"/>\n'
    s += f'<g transform="translate(0 {e})">\n'
    # the barrel helm: a flat top, straight sides, a bronze band and a breathing grille
    s += (f'<path d="M8 23.5 L7.5 9 C7.5 4.8 11 2.5 17.5 2.5 C24 2.5 27.5 4.8 27.5 9 L28 22 '
          f'C28 24 26.5 25 24.5 25 L11 25 C9 25 8 24.5 8 23.5 Z" fill="{PLATE}" {o()}/>\n')
    s += f'<path d="M24.5 4.5 C26.5 5.5 27.5 7 27.5 9 L28 22 C28 24 26.5 25 24.5 25 L21 25 C24.5 22 25.5 12 24.5 4.5 Z" fill="{PLATE_SH}"/>\n'
    s += f'<path d="M10 8 C10.5 5.5 13 4.2 17 4 C13.5 5.5 12 7.5 11.8 11 Z" fill="{PLATE_HI}"/>\n'
    s += f'<path d="M7.6 16 L27.9 15.5" stroke="{OUT}" stroke-width="3.6" stroke-linecap="round"/>\n'
    s += f'<path d="M7.6 16 L27.9 15.5" stroke="{BRONZE}" stroke-width="1.8" stroke-linecap="round"/>\n'
    for x in (21.5, 23.5, 25.5):
        s += f'<circle cx="{x}" cy="19.5" r="0.7" fill="{OUT}"/>\n'
    s += f'<circle cx="12" cy="20" r="1.1" fill="{BRONZE}" {o(0.8)}/>\n'
    # the visor slit, glowing while it lives, dark and dented when it falls
    s += f'<path d="M16.5 10.5 L28 10 L28 12.6 L16.5 13 Z" fill="{OUT}"/>\n'
    if ko:
        s += f'<path d="M19 4 L21 6.5 L19.5 8" fill="none" stroke="{PLATE_SH}" stroke-width="1.2" stroke-linecap="round"/>\n'
    else:
        s += f'<path d="M18.5 11.1 L27.5 10.8 L27.5 12 L18.5 12.3 Z" fill="{GLOW}"/>\n'
        s += f'<path d="M22 11.2 L25.5 11.1" stroke="{GLOW_HI}" stroke-width="0.7" stroke-linecap="round"/>\n'
    s += '</g>\n'
    return figure_part(30, 27 + e, s)


def arm():
    # a plate vambrace, a gauntlet and a round bronze-rimmed pauldron
    s = f'<path d="M3.2 6 L3.2 18.5 L3 22 L10.2 22 L9.9 18.5 L9.7 6 Z" fill="{PLATE}" {o()}/>\n'
    s += f'<path d="M7.6 7 L7.9 21.5 L10.2 21.5 L9.7 7 Z" fill="{PLATE_SH}"/>\n'
    s += f'<path d="M3.2 14 L9.9 13.5" stroke="{OUT}" stroke-width="1.2"/>\n'
    s += f'<path d="M4.3 8 L4.5 13" stroke="{PLATE_HI}" stroke-width="1.2" stroke-linecap="round"/>\n'
    s += f'<path d="M3 21 L10.3 21 L10.8 27.5 L2.5 27.5 Z" fill="{PLATE}" {o(2.2)}/>\n'
    s += f'<path d="M3.6 22.5 L9.8 22.5" stroke="{PLATE_HI}" stroke-width="1"/>\n'
    s += f'<path d="M1 7.5 C0.5 3 3.5 0.8 6.5 0.8 C9.5 0.8 12.5 3 12 7.5 Z" fill="{PLATE}" {o(2.4)}/>\n'
    s += f'<path d="M1 7.5 L12 7.5" stroke="{BRONZE}" stroke-width="1.4"/>\n'
    s += f'<path d="M3 4.8 C3.6 3 5 2.2 6.5 2.2" fill="none" stroke="{PLATE_HI}" stroke-width="1.2" stroke-linecap="round"/>\n'
    return figure_part(13, 30, s)


def thigh():
    s = f'<path d="M2 3 C2 1.8 10 1.8 10 3 L9.5 15.5 C8.5 17.2 3.5 17.2 2.5 15.5 Z" fill="{PLATE}" {o()}/>\n'
    s += f'<path d="M7.5 3.5 L7.4 15.8 L9.5 15.3 L10 3.5 Z" fill="{PLATE_SH}"/>\n'
    s += f'<path d="M3.5 4.5 L3.8 12" stroke="{PLATE_HI}" stroke-width="1.2" stroke-linecap="round"/>\n'
    s += f'<circle cx="6" cy="15.3" r="2.4" fill="{PLATE}" {o(1.6)}/>\n'
    return figure_part(12, 18, s)


def shin():
    s = f'<path d="M2 2.5 C2 1.5 9 1.5 9 2.5 L8.4 14.5 L2.6 14.5 Z" fill="{PLATE}" {o()}/>\n'
    s += f'<path d="M6.5 3 L6.6 14 L8.4 14 L8.8 3 Z" fill="{PLATE_SH}"/>\n'
    s += f'<path d="M3.3 3.5 L3.6 12" stroke="{PLATE_HI}" stroke-width="1.1" stroke-linecap="round"/>\n'
    s += f'<path d="M2.1 8.5 L8.9 8.5" stroke="{BRONZE}" stroke-width="1.2"/>\n'
    return figure_part(11, 16, s)


def foot():
    # a pointed steel sabaton
    s = f'<path d="M2.5 1.8 L9.5 1.8 L10.5 3.4 C13.5 3.4 16 4.6 16.2 6.5 L1.5 6.5 Z" fill="{PLATE}" {o(2.4)}/>\n'
    s += f'<path d="M3.5 2.8 L8.5 2.8 L8.8 4 L3.5 4.4 Z" fill="{PLATE_HI}"/>\n'
    s += f'<path d="M10.5 3.5 L10.8 6.3 M13 4.2 L13.2 6.3" stroke="{OUT}" stroke-width="0.9"/>\n'
    return figure_part(17, 8, s)


def longsword():
    # 18 x 52, grip at (9, 42): a long straight blade, a bronze crossguard and pommel.
    s = f'<path d="M7.4 36.5 L10.6 36.5 L10.6 47 L7.4 47 Z" fill="{LEATHER}" {o(2.4)}/>\n'
    s += f'<path d="M7.4 39 L10.6 38.3 M7.4 41.5 L10.6 40.8 M7.4 44 L10.6 43.3" stroke="{BLOOD_HI}" stroke-width="1"/>\n'
    s += f'<circle cx="9" cy="48.8" r="2" fill="{BRONZE}" {o(1.5)}/>\n'
    s += f'<path d="M2 34 L16 34 L16.5 36.8 L1.5 36.8 Z" fill="{BRONZE}" {o(1.6)}/>\n'
    s += f'<path d="M3 34.8 L15 34.8" stroke="{BRONZE_HI}" stroke-width="0.8"/>\n'
    s += f'<path d="M6.8 34 L6.8 6 L9 1.5 L11.2 6 L11.2 34 Z" fill="{STEEL}" {o(2.2)}/>\n'
    s += f'<path d="M7.8 33 L7.8 6.5 L9 3.8 L9.2 33 Z" fill="{STEEL_HI}"/>\n'
    s += f'<path d="M9 8 L9 32" stroke="{PLATE_SH}" stroke-width="0.8" opacity="0.6"/>\n'
    return figure_part(18, 52, s)


PARTS = {"body": body(), "head": head(), "head_ko": head(True), "arm": arm(), "thigh": thigh(),
         "shin": shin(), "foot": foot(), "longsword": longsword()}
