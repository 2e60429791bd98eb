"""SVG parts of the swamp witch: a hunched, pale green hag in a ragged bog-teal robe and a tall
crooked hat with a violet band, leaning on a gnarled staff with a glowing violet orb. Her
summoning flash is the same violet."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from contentlib.draw import figure_part, outline  # noqa: E402

OUT = "#17201A"
o = outline(OUT, 2.6)
SKIN, SKIN_HI, SKIN_SH = "#9DB87A", "#BFD0A8", "#6F8A52"
HAT, HAT_HI, HAT_SH = "#3D5A3A", "#557A50", "#26381F"
BAND = "#B18CFF"
ROBE, ROBE_HI, ROBE_SH = "#2F5148", "#46706A", "#1F3832"
MOSS = "#7A8F3A"
HAIR = "#C9C9B4"
EYE = "#FFE066"
WOOD, WOOD_HI, WOOD_SH = "#5A4630", "#7B6244", "#3E2F1F"
ORB, ORB_HI, ORB_SH = "#B18CFF", "#E4D6FF", "#7A55D0"
HEAD_EXTRA = 22


def body():
    # A hunched back under a ragged robe, moss on the hem, a pouch at the belt.
    s = f'<path d="M9 33.5 C4.5 25 5.5 12 13 6.5 C18.5 3 27 3.5 31 8 C36.5 14 36.5 25.5 32.5 33.5 Q21 36 9 33.5 Z" fill="{ROBE}" {o()}/>\n'
    s += f'<path d="M34 16 C35.8 23 34.3 29.5 31.5 32.5 Q26 34 21 34 C28.8 30 32.8 23.5 34 16 Z" fill="{ROBE_SH}"/>\n'
    s += f'<path d="M11 11 C13.5 7 18 5 22.5 5.3 C18 7.5 15 10.5 13.5 15 Z" fill="{ROBE_HI}"/>\n'
    # a shawl knot and a patch
    s += f'<path d="M16 6.5 Q23 11 30.5 8" fill="none" stroke="{OUT}" stroke-width="1.3"/>\n'
    s += f'<path d="M21.5 9.5 L24 14.5 L21.5 15.5 L20 12 Z" fill="{ROBE_HI}" {o(1.2)}/>\n'
    s += f'<rect x="12" y="18" width="5" height="5" rx="0.6" transform="rotate(-10 14.5 20.5)" fill="#5B4A6E" {o(1.1)}/>\n'
    s += f'<path d="M12.8 19 L16 22 M16 18.7 L13 22.3" stroke="{OUT}" stroke-width="0.6"/>\n'
    # rope belt and pouch
    s += f'<path d="M7.5 27.5 Q21 31 34 26.5" fill="none" stroke="{OUT}" stroke-width="3.4" stroke-linecap="round"/>\n'
    s += f'<path d="M7.5 27.5 Q21 31 34 26.5" fill="none" stroke="#A88B5A" stroke-width="1.8" stroke-linecap="round"/>\n'
    s += f'<path d="M26 28.5 C25.5 33 27 35 29.5 35 C32 35 33 32.5 32 28 Z" fill="#7B5A3A" {o(1.5)}/>\n'
    # ragged hem with moss
    s += (f'<path d="M7.5 29 L34 28 L33.5 33 L31.5 37.5 L28.5 34.5 L25 37.8 L22 34.5 L18.5 37.8 L15.5 34.5 L12 37.5 '
          f'L9.5 34 L7 35.5 Z" fill="{ROBE}" {o(2.2)}/>\n')
    s += f'<path d="M10 34 Q12 32 14 34 M20 34.5 Q22 32.5 24 34.5 M28 34 Q30 32 31.5 33.5" fill="none" stroke="{MOSS}" stroke-width="1.6" stroke-linecap="round"/>\n'
    return figure_part(40, 38, s)


def face(ko):
    s = ""
    # straggly grey hair behind the head
    s += f'<path d="M11 9 C6 10 4 15 5 22 L7.5 21 L8 24.5 L10.5 22 C9.5 18 10 13 12 11 Z" fill="{HAIR}" {o(1.6)}/>\n'
    # a long hooked nose and a pointed chin
    s += (f'<path d="M9.5 16 C8.5 9.5 12.5 5.5 18 5.5 C22.5 5.5 25 8 25.5 11 L29.5 16.5 C30 17.4 29.2 18.3 28.2 17.8 '
          f'L25.6 16.7 C25.8 19.5 25.3 22 23.8 24.2 L21.5 26.2 L19.2 24.2 L14 24 C11.5 22.5 10.2 20 9.5 16 Z" fill="{SKIN}" {o()}/>\n')
    s += f'<path d="M25.6 16.7 C25.8 19.5 25.3 22 23.8 24.2 L21.5 26.2 L20.2 24.8 C23 22.5 24.4 19.8 24.6 16.3 Z" fill="{SKIN_SH}"/>\n'
    s += f'<ellipse cx="16" cy="9.3" rx="3.5" ry="1.9" transform="rotate(-25 16 9.3)" fill="{SKIN_HI}"/>\n'
    s += f'<circle cx="26.5" cy="13.8" r="0.9" fill="{SKIN_SH}" {o(0.6)}/>\n'
    if ko:
        s += f'<path d="M18.5 10.8 L22 14 M22 10.8 L18.5 14" stroke="{OUT}" stroke-width="1.5" stroke-linecap="round"/>\n'
        s += f'<path d="M16.5 20.5 Q19.5 19.5 23 20.8" fill="none" stroke="{OUT}" stroke-width="1.4" stroke-linecap="round"/>\n'
    else:
        s += f'<ellipse cx="20.3" cy="12.4" rx="2.4" ry="2.1" fill="{EYE}" {o(1.2)}/>\n'
        s += f'<ellipse cx="21" cy="12.6" rx="0.6" ry="1.2" fill="{OUT}"/>\n'
        s += f'<path d="M16.8 9.8 L23.6 10.6" stroke="{OUT}" stroke-width="1.6" stroke-linecap="round"/>\n'
        s += f'<path d="M16.5 20 Q20 22.3 24 20" fill="none" stroke="{OUT}" stroke-width="1.4" stroke-linecap="round"/>\n'
        s += f'<path d="M19.5 20.8 L20.1 22.2 L20.8 21 Z" fill="#F4EBCF"/>\n'
    return s


def head(ko=False):
    e = HEAD_EXTRA
    s = f'<g transform="translate(0 {e})">\n{face(ko)}</g>\n'
    # the tall crooked hat: a cone bent back at the tip over a wide brim
    s += (f'<path d="M9 {e + 8} C10 {e - 4} 12 {e - 14} 13.5 {e - 19} C14.5 {e - 21.5} 11 1 6 1.5 C10 2.5 11.5 4 12 6 '
          f'C15 {e - 10} 19 {e - 2} 24.5 {e + 7} Z" fill="{HAT}" {o(2.2)}/>\n')
    s += f'<path d="M11.5 {e + 4} C12.5 {e - 5} 13.5 {e - 12} 14.2 {e - 15} C15 {e - 10} 14.8 {e - 4} 14 {e + 4} Z" fill="{HAT_HI}"/>\n'
    s += f'<path d="M10 {e + 4} Q16.5 {e + 1} 23.5 {e + 5} L24.4 {e + 7.5} Q16.5 {e + 4.5} 9.2 {e + 7.6} Z" fill="{BAND}" {o(1.3)}/>\n'
    s += f'<rect x="14.5" y="{e + 2.6}" width="3.2" height="3.2" rx="0.5" fill="#E9D36A" {o(1)}/>\n'
    s += (f'<path d="M2 {e + 10} C6 {e + 6.5} 13 {e + 6} 18 {e + 6.2} C23 {e + 6.4} 27.5 {e + 7.5} 29.5 {e + 10} '
          f'C25 {e + 9.5} 21 {e + 9.3} 16.5 {e + 9.5} C10.5 {e + 9.8} 5.5 {e + 10.5} 2 {e + 10} Z" fill="{HAT}" {o(2)}/>\n')
    s += f'<path d="M5 {e + 9.6} C9 {e + 8.2} 13 {e + 7.8} 17 {e + 7.8}" fill="none" stroke="{HAT_SH}" stroke-width="1.1" stroke-linecap="round"/>\n'
    return figure_part(30, 27 + e, s)


def arm():
    # a bony arm in a wide ragged sleeve
    s = f'<path d="M4.5 6 L4.5 18.5 L4.3 22 L9 22 L8.8 18.5 L8.6 6 Z" fill="{SKIN}" {o()}/>\n'
    s += f'<path d="M7.2 7 L7.4 21.5 L9 21.5 L8.6 7 Z" fill="{SKIN_SH}"/>\n'
    s += f'<path d="M2 3 L11 3 L12 16 L10 14.5 L8.5 17.5 L6.5 15 L4.5 17.5 L3 14.5 L1.2 16 Z" fill="{ROBE}" {o(2)}/>\n'
    s += f'<path d="M3.5 4.5 L5.5 4.5 L5 13 L3.8 12 Z" fill="{ROBE_HI}"/>\n'
    s += f'<circle cx="6.6" cy="24.8" r="3" fill="{SKIN}" {o(2.3)}/>\n'
    s += f'<path d="M4.5 26.8 L3.8 29 M6.6 27.7 L6.6 29.4 M8.7 26.8 L9.5 28.8" stroke="{OUT}" stroke-width="1.1" stroke-linecap="round"/>\n'
    return figure_part(13, 30, s)


def thigh():
    # the robe's skirt panel over the thigh
    s = f'<path d="M1.5 2.5 C1.5 1.4 10.5 1.4 10.5 2.5 L11 14.5 L9 17 L6.5 14.8 L4 17 L1 14.5 Z" fill="{ROBE}" {o()}/>\n'
    s += f'<path d="M7.8 3.5 L8.3 14 L9.6 13.5 L9.5 3.5 Z" fill="{ROBE_SH}"/>\n'
    s += f'<path d="M3 13.5 Q4.5 12.5 6 14" fill="none" stroke="{MOSS}" stroke-width="1.2" stroke-linecap="round"/>\n'
    return figure_part(12, 18, s)


def shin():
    # striped stockings
    s = f'<path d="M3.2 2.5 C3.2 1.6 7.8 1.6 7.8 2.5 L7.3 14.5 L3.7 14.5 Z" fill="#3B2E45" {o()}/>\n'
    for y in (5, 8.5, 12):
        s += f'<path d="M3.4 {y} L7.6 {y}" stroke="{BAND}" stroke-width="1.2"/>\n'
    return figure_part(11, 16, s)


def foot():
    # a pointed, curled-toe boot
    s = f'<path d="M3 2 L8.5 2 L10 3.8 C13 3.8 14.5 4.2 15.5 2.5 C16.5 4.5 15.8 6.5 13.5 6.5 L2 6.5 Z" fill="#3B2E45" {o(2.2)}/>\n'
    s += f'<path d="M4 2.9 L8 2.9 L8.5 4 L4 4.3 Z" fill="#55456A"/>\n'
    return figure_part(17, 8, s)


def staff():
    # 20 x 62, grip at (10, 48): a gnarled branch with a claw of twigs gripping a violet orb.
    s = (f'<path d="M8.8 16 C8 24 10 30 9 38 C8.3 44 9.5 52 9 60 L11.4 60 C11.8 52 10.6 44 11.3 38 '
         f'C12.3 30 10.3 24 11.2 16 Z" fill="{WOOD}" {o(2.2)}/>\n')
    s += f'<path d="M9.6 18 C9.3 24 10.8 30 10 37" fill="none" stroke="{WOOD_HI}" stroke-width="0.9"/>\n'
    s += f'<path d="M9.3 40 L11.1 41.5 M9.2 44.5 L11.2 45.8" stroke="{WOOD_SH}" stroke-width="1"/>\n'
    s += f'<path d="M11 26 C13.5 25 15 23 15.3 21" fill="none" stroke="{OUT}" stroke-width="2.6" stroke-linecap="round"/>\n'
    s += f'<path d="M11 26 C13.5 25 15 23 15.3 21" fill="none" stroke="{WOOD}" stroke-width="1.2" stroke-linecap="round"/>\n'
    s += f'<ellipse cx="15.6" cy="21.8" rx="1.4" ry="0.9" fill="{MOSS}" {o(0.8)}/>\n'
    # the orb and its claw
    s += f'<circle cx="10" cy="9" r="8" fill="{ORB}" opacity="0.35"/>\n'
    s += f'<circle cx="10" cy="9" r="5.4" fill="{ORB}" {o(1.8)}/>\n'
    s += f'<circle cx="10" cy="9" r="3.4" fill="{ORB_SH}" opacity="0.5"/>\n'
    s += f'<ellipse cx="8.3" cy="7.2" rx="1.8" ry="1.2" fill="{ORB_HI}"/>\n'
    for d in ("M9 16 C5 15.5 3.5 12 4.2 8.5", "M11 16 C15 15.5 16.5 12 15.8 8.5", "M10 16.5 L10 14.2"):
        s += f'<path d="{d}" fill="none" stroke="{OUT}" stroke-width="2.8" stroke-linecap="round"/>\n'
        s += f'<path d="{d}" fill="none" stroke="{WOOD}" stroke-width="1.3" stroke-linecap="round"/>\n'
    return figure_part(20, 62, s)


PARTS = {"body": body(), "head": head(), "head_ko": head(True), "arm": arm(), "thigh": thigh(),
         "shin": shin(), "foot": foot(), "staff": staff()}
