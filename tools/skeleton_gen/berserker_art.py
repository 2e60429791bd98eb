"""SVG parts of the berserker: a big, bare-chested raider with blue war paint, a horned iron
cap and a fur kilt, swinging a broad axe. It runs wild when nobody is around it."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from contentlib.draw import figure_part, outline  # noqa: E402

OUT = "#22150E"
o = outline(OUT, 2.6)
SKIN, SKIN_HI, SKIN_SH = "#C07850", "#D6A78D", "#8E5436"
IRON, IRON_HI, IRON_SH = "#8E969B", "#C6CACD", "#5F666B"
HORN, HORN_SH = "#F2E6C8", "#C4B48E"
PAINT = "#3F6FB5"
FUR, FUR_HI, FUR_SH = "#6B4A2E", "#8C6640", "#4A311C"
LEATHER = "#4E3020"
HAIR = "#D9742B"
WOOD, WOOD_HI = "#6B4424", "#8C5E36"
STEEL, STEEL_HI = "#A7ADB0", "#E0E4E6"
EYE_RED = "#B3262A"


def body():
    s = f'<path d="M8 33 C3.5 24.5 4.5 11 12 6 C17.5 2.5 27.5 2.5 32 7 C38 13 39 24.5 34.5 33 Q21.5 35.5 8 33 Z" fill="{SKIN}" {o()}/>\n'
    s += f'<path d="M36 15.5 C38.5 22.5 37 29 33.5 32 Q27.5 33.5 22 33.5 C30 29.5 34.5 23 36 15.5 Z" fill="{SKIN_SH}"/>\n'
    s += f'<ellipse cx="15" cy="11.5" rx="5.5" ry="3" transform="rotate(-35 15 11.5)" fill="{SKIN_HI}"/>\n'
    # chest and belly muscles
    s += f'<path d="M16 15.5 Q21 18.5 25 15.5 Q29 18.5 33 15" fill="none" stroke="{SKIN_SH}" stroke-width="1.5" stroke-linecap="round"/>\n'
    s += f'<path d="M23.5 19.5 L23.8 26 M19.5 22.5 Q23.5 23.8 28 22.3" fill="none" stroke="{SKIN_SH}" stroke-width="1.2" stroke-linecap="round"/>\n'
    # war paint: three blue slashes
    for dx in (0, 4, 8):
        s += f'<path d="M{14 + dx} 9 L{17.5 + dx} 13.5" stroke="{PAINT}" stroke-width="1.8" stroke-linecap="round"/>\n'
    # a strap over the shoulder
    s += f'<path d="M11 8 L14.5 6 L34 28 L30.5 30 Z" fill="{LEATHER}" {o(1.6)}/>\n'
    s += f'<circle cx="22.5" cy="17.6" r="1.8" fill="{IRON}" {o(1.1)}/>\n'
    # fur kilt under a belt
    s += (f'<path d="M6.5 27.5 Q21.5 31 36 26.5 L36 32 L33 37.5 L29.5 34.5 L26 37.5 L22.5 34.5 L19 37.5 L15.5 34.5 '
          f'L12 37.5 L8.5 34 L6.5 36 Z" fill="{FUR}" {o(2.2)}/>\n')
    s += f'<path d="M10 30 L12 34 M17 31 L18.5 35 M24 31 L25 35 M31 30 L32 34" stroke="{FUR_SH}" stroke-width="1.2" stroke-linecap="round"/>\n'
    s += f'<path d="M9 29 Q13 30.5 18 30.5" fill="none" stroke="{FUR_HI}" stroke-width="1.3" stroke-linecap="round"/>\n'
    s += f'<path d="M6.5 27 Q21.5 30.5 36 26" fill="none" stroke="{OUT}" stroke-width="3.6" stroke-linecap="round"/>\n'
    s += f'<path d="M6.5 27 Q21.5 30.5 36 26" fill="none" stroke="{LEATHER}" stroke-width="2" stroke-linecap="round"/>\n'
    s += f'<rect x="22" y="26.3" width="5" height="4" rx="0.8" fill="{IRON}" {o(1.3)}/>\n'
    return figure_part(40, 38, s)


def head(ko=False):
    s = ""
    # a wild braid of orange hair down the back
    s += f'<path d="M10 13 C5 14 3 19 4.5 24 L7 24.5 C6.5 20 8 17 11 16 Z" fill="{HAIR}" {o(1.8)}/>\n'
    # heavy jaw with a beard
    s += (f'<path d="M8.5 16.5 C7 10.5 11 5.5 17.5 5.5 C23 5.5 26.5 8.5 27 12 L28.6 14 L28.5 18.5 C28 22 25.5 24.8 21 25.2 '
          f'L13 24.8 C10.5 23.2 9.2 20.5 8.5 16.5 Z" fill="{SKIN}" {o()}/>\n')
    s += f'<path d="M28 15 L28.3 18.5 C27.8 22 25.5 24.8 21 25.2 L16.5 25 C22 23 25.5 20 28 15 Z" fill="{SKIN_SH}"/>\n'
    s += f'<path d="M14 20 C15 24 18 26.5 22 26.3 C25.5 26 27.8 23.5 28.2 20.5 C25 22 19 22.5 14 20 Z" fill="{HAIR}" {o(1.6)}/>\n'
    s += f'<path d="M17.5 22.8 L18.3 25 M21.5 23.3 L21.8 25.6 M25 22.5 L25.2 24.6" stroke="#A8541B" stroke-width="0.9" stroke-linecap="round"/>\n'
    if ko:
        s += f'<path d="M19.5 12.5 L23.5 16 M23.5 12.5 L19.5 16" stroke="{OUT}" stroke-width="1.6" stroke-linecap="round"/>\n'
        s += f'<path d="M18.5 20 Q22.5 19 26.5 20.3" fill="none" stroke="{OUT}" stroke-width="1.4" stroke-linecap="round"/>\n'
    else:
        s += f'<ellipse cx="21.8" cy="14" rx="2.6" ry="2.2" fill="#FFFFFF" {o(1.2)}/>\n'
        s += f'<circle cx="22.6" cy="14.3" r="1.1" fill="{EYE_RED}"/>\n'
        s += f'<path d="M18 11 L25.5 12.8" stroke="{OUT}" stroke-width="2" stroke-linecap="round"/>\n'
        s += f'<path d="M18.8 12.5 L20.6 17.5 M24.8 13.2 L25.5 17.3" stroke="{PAINT}" stroke-width="1.3" stroke-linecap="round"/>\n'
        s += f'<path d="M19 19.4 Q23 21.4 27.3 19.2" fill="#5A1A14" {o(1.3)}/>\n'
        s += f'<path d="M20.5 19.9 L21.2 21.3 L21.9 20.2 Z M24.6 20.3 L25.2 21.2 L25.8 19.8 Z" fill="#F4EBCF"/>\n'
    # the horned iron cap
    s += f'<path d="M11 8 C7 7 3.5 4 2.6 0.8 C6.5 2.8 10 3.6 13.5 4.2 Z" fill="{HORN}" {o(1.8)}/>\n'
    s += f'<path d="M10.5 7 C7.5 6.2 5.5 4.5 4.3 2.8 C7 3.8 9.5 4.4 12.2 4.9 Z" fill="{HORN_SH}"/>\n'
    s += f'<path d="M23.5 6 C25 3.5 27.5 1.5 29.2 1 C29 3.5 27.5 6 25.8 7.5 Z" fill="{HORN}" {o(1.6)}/>\n'
    s += f'<path d="M7.5 12.5 C6.5 6 11 2.3 17.5 2.5 C23.5 2.7 27.5 5.5 27.8 11 Q17.5 9.5 7.5 12.5 Z" fill="{IRON}" {o(2.3)}/>\n'
    s += f'<path d="M10 9.5 C10.5 6.5 13.5 4.2 17.5 4.2 C14 5.5 12 7.5 11.5 10 Z" fill="{IRON_HI}"/>\n'
    s += f'<path d="M7.8 12.3 Q17.5 9.3 27.6 10.8" fill="none" stroke="{IRON_SH}" stroke-width="1.3"/>\n'
    for x, y in ((11, 11.3), (17, 10.1), (23, 10.2)):
        s += f'<circle cx="{x}" cy="{y}" r="0.7" fill="{IRON_HI}"/>\n'
    return figure_part(30, 27, s)


def arm():
    s = f'<path d="M3 6 L3 18.5 L2.8 22 L10.2 22 L10 18.5 L10 6 Z" fill="{SKIN}" {o()}/>\n'
    s += f'<path d="M8 7 L8.3 21.5 L10.2 21.5 L10 7 Z" fill="{SKIN_SH}"/>\n'
    s += f'<path d="M2.6 16.5 L10.4 16 L10.5 20.5 L2.5 21 Z" fill="{LEATHER}" {o(1.6)}/>\n'
    s += f'<path d="M3.5 9.5 L6 12.5 M3.5 12 L6 15" stroke="{PAINT}" stroke-width="1.3" stroke-linecap="round"/>\n'
    s += f'<circle cx="6.5" cy="24.8" r="3.8" fill="{SKIN}" {o(2.4)}/>\n'
    s += f'<path d="M4.5 23.8 Q6.5 22.6 8.5 23.8" fill="none" stroke="{SKIN_SH}" stroke-width="1.1" stroke-linecap="round"/>\n'
    s += f'<circle cx="6.5" cy="5.8" r="4.2" fill="{SKIN}" {o(2.4)}/>\n'
    s += f'<ellipse cx="5.2" cy="4.6" rx="1.9" ry="1.1" fill="{SKIN_HI}"/>\n'
    return figure_part(13, 30, s)


def thigh():
    s = f'<path d="M2 3 C2 1.6 10 1.6 10 3 L9.4 15.5 C8.5 17 3.5 17 2.6 15.5 Z" fill="{SKIN}" {o()}/>\n'
    s += f'<path d="M7.2 3.5 L7 15.8 L9.4 15.3 L10 3.5 Z" fill="{SKIN_SH}"/>\n'
    s += f'<path d="M1.8 2.4 L10.2 2.4 L10 8.5 L8.3 7 L6 9 L3.8 7 L2 8.5 Z" fill="{FUR}" {o(1.6)}/>\n'
    return figure_part(12, 18, s)


def shin():
    s = f'<path d="M2.5 2.5 C2.5 1.5 8.5 1.5 8.5 2.5 L7.8 14.5 L3.2 14.5 Z" fill="{SKIN}" {o()}/>\n'
    s += f'<path d="M6.5 3 L6.4 14 L7.8 14 L8.4 3 Z" fill="{SKIN_SH}"/>\n'
    # fur-wrapped boot tops
    s += f'<path d="M2.2 8.5 L8.8 8.5 L8.4 14.8 L2.8 14.8 Z" fill="{FUR}" {o(1.8)}/>\n'
    s += f'<path d="M3.5 10 L7.6 10 M3.6 12.3 L7.6 12.3" stroke="{FUR_SH}" stroke-width="1"/>\n'
    return figure_part(11, 16, s)


def foot():
    s = f'<path d="M2.5 1.6 L9.8 1.6 L10.8 3.3 C13.8 3.4 15.7 4.6 15.7 6.5 L1.5 6.5 Z" fill="{LEATHER}" {o(2.4)}/>\n'
    s += f'<path d="M3.4 2.6 L8.8 2.6 L9.1 3.8 L3.4 4.2 Z" fill="#6E4730"/>\n'
    return figure_part(17, 8, s)


def axe():
    # 20 x 50, grip at (10, 40): a long haft with one broad bearded blade.
    s = f'<path d="M8.8 4 L11.2 4 L11.2 47 L8.8 47 Z" fill="{WOOD}" {o(2.2)}/>\n'
    s += f'<path d="M9.3 6 L10.1 6 L10.1 45 L9.3 45 Z" fill="{WOOD_HI}"/>\n'
    for y in (36, 39, 42):
        s += f'<path d="M8.8 {y} L11.2 {y - 1.2}" stroke="{LEATHER}" stroke-width="1.3"/>\n'
    s += (f'<path d="M11 6.5 C14.5 6 17.5 3.5 18.6 1.5 C20 9 19.8 19 18 26 C17 23 14.5 20 11 18.5 Z" '
          f'fill="{STEEL}" {o(2.3)}/>\n')
    s += f'<path d="M12.5 8.5 C14.5 8 16.3 6.8 17.2 5.8 C18 11 17.8 16.5 16.8 21 C15.6 19 14 18 12.5 17.3 Z" fill="{STEEL_HI}"/>\n'
    s += f'<path d="M18.4 2.5 C19.6 9 19.5 18.5 17.8 25" fill="none" stroke="#FFFFFF" stroke-width="0.9" stroke-linecap="round" opacity="0.8"/>\n'
    s += f'<path d="M9 7 L5 8.5 L5 13 L9 14.5 Z" fill="{IRON_SH}" {o(1.8)}/>\n'
    s += f'<rect x="8" y="6.5" width="4" height="9" rx="1" fill="{IRON}" {o(1.5)}/>\n'
    return figure_part(20, 50, s)


PARTS = {"body": body(), "head": head(), "head_ko": head(True), "arm": arm(), "thigh": thigh(),
         "shin": shin(), "foot": foot(), "axe": axe()}
