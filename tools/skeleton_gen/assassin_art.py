"""SVG parts of the assassin: a lean, crouching killer in close-wrapped soot-brown leathers, a
hood and face wrap leaving only a band of skin and cold eyes, a crimson sash whose ends stream
behind, and a long thin blade. Dark and narrow: the smallest silhouette of the elites.
1 SVG unit = 0.01 world units before the figure's scale; art faces right, light from the top left."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from contentlib.draw import figure_part, outline  # noqa: E402

OUT = "#140E0B"
LEATHER, LEATHER_HI, LEATHER_SH = "#40322C", "#62504A", "#271E1A"
WRAP = "#2C2420"
SKIN, SKIN_SH = "#D6A173", "#AC7A4E"
CRIMSON, CRIMSON_HI, CRIMSON_SH = "#A8212D", "#D24048", "#6E121C"
STEEL, STEEL_HI = "#B9C0C6", "#EEF1F3"
BRASS = "#C99A48"

o = outline(OUT, 2.8)


def body():
    # A narrow chest bound in straps, the sash round the waist with its ends flying back.
    s = f'<path d="M11 33 C7.5 25 8 14 13.5 8 C18 4.5 26 4.5 29.5 8.5 C34 14 34.5 24.5 31 33 Q21 35 11 33 Z" fill="{LEATHER}" {o()}/>\n'
    s += f'<path d="M32 15.5 C34 22.5 33 28.5 30.5 32 Q26 33.5 21.5 33.5 C28 29.5 31 23 32 15.5 Z" fill="{LEATHER_SH}"/>\n'
    s += f'<path d="M13 12 C15 8.5 19 6.5 23 6.5 C19 8.5 16.5 11.5 15 16 Z" fill="{LEATHER_HI}"/>\n'
    # crossed straps with a row of throwing knives
    s += f'<path d="M13.5 9 L31 24 M30 9.5 L14 25" stroke="{OUT}" stroke-width="3.2" stroke-linecap="round"/>\n'
    s += f'<path d="M13.5 9 L31 24 M30 9.5 L14 25" stroke="{WRAP}" stroke-width="1.6" stroke-linecap="round"/>\n'
    for x, y in ((17.5, 12.4), (20.5, 15), (26.5, 20.2)):
        s += f'<path d="M{x} {y} L{x + 1.2} {y - 4}" stroke="{STEEL}" stroke-width="1.3" stroke-linecap="round"/>\n'
    # the sash and its streaming ends
    s += f'<path d="M12 28.5 L4 30.5 L1 35 L6 33 L3.5 37.5 L10 33 Z" fill="{CRIMSON}" {o(1.8)}/>\n'
    s += f'<path d="M9.5 27 Q21 30 32.5 26.5 L32 31.5 Q21 34.5 10 32.5 Z" fill="{CRIMSON}" {o(2.2)}/>\n'
    s += f'<path d="M11 28.6 Q21 31 31 28" fill="none" stroke="{CRIMSON_HI}" stroke-width="1.1" stroke-linecap="round"/>\n'
    s += f'<path d="M12 31.5 Q21 33.5 31 30.5" fill="none" stroke="{CRIMSON_SH}" stroke-width="1" stroke-linecap="round"/>\n'
    s += f'<path d="M14 32.5 L15 37 L19 35 L22 37.5 L25 35 L28.5 36.8 L30 32.5" fill="{LEATHER}" {o(1.8)}/>\n'
    return figure_part(40, 38, s)


def head(ko=False):
    s = ""
    # the hood, close and pointed at the back
    s += (f'<path d="M10 23 C5.5 19 4.5 10 8 5.5 C9 4 8 2 6 1 C11 0.5 14 2 16 3.5 C21.5 3.5 26.5 6.5 27.5 12 '
          f'L28.5 16.5 C28.5 20.5 26 24 21.5 24.8 L13 24.8 Z" fill="{LEATHER}" {o()}/>\n')
    s += f'<path d="M9 7 C11 4.5 14.5 3.8 17 4.2 C13.5 5.5 11.5 7.5 10.5 10.5 Z" fill="{LEATHER_HI}"/>\n'
    s += f'<path d="M27.8 13.5 L28.5 16.5 C28.5 20.5 26 24 21.5 24.8 L18 24.8 C23 23 26 19.5 27.8 13.5 Z" fill="{LEATHER_SH}"/>\n'
    # the band of skin round the eyes, the wrap below it
    s += f'<path d="M15.5 9.5 L28 10 L28.5 14.5 L15.8 14.5 Z" fill="{SKIN}" {o(1.6)}/>\n'
    s += f'<path d="M26 14.3 L28.4 14.3 L28.2 11.5 Z" fill="{SKIN_SH}"/>\n'
    s += f'<path d="M16 16.5 Q22 18.5 28 16.8" fill="none" stroke="{WRAP}" stroke-width="1.3" stroke-linecap="round"/>\n'
    if ko:
        s += f'<path d="M20.5 10.8 L23.5 13.5 M23.5 10.8 L20.5 13.5" stroke="{OUT}" stroke-width="1.4" stroke-linecap="round"/>\n'
    else:
        s += f'<path d="M19.5 12.2 Q22 11 24.5 12.2 Q22 13.4 19.5 12.2 Z" fill="#FFFFFF" {o(1)}/>\n'
        s += f'<circle cx="22.6" cy="12.2" r="0.75" fill="{OUT}"/>\n'
        s += f'<path d="M19 10.4 L25 11.3" stroke="{OUT}" stroke-width="1.6" stroke-linecap="round"/>\n'
    return figure_part(30, 27, s)


def arm():
    # a slim wrapped arm, a leather bracer and a gloved hand
    s = f'<path d="M4.3 6 L4.3 18.5 L4.1 22 L9.1 22 L8.8 18.5 L8.6 6 Z" fill="{LEATHER}" {o()}/>\n'
    s += f'<path d="M7.2 7 L7.4 21.5 L9.1 21.5 L8.6 7 Z" fill="{LEATHER_SH}"/>\n'
    s += f'<path d="M4.4 9 L8.6 10.5 M4.4 12 L8.6 13.5" stroke="{WRAP}" stroke-width="1" stroke-linecap="round"/>\n'
    s += f'<path d="M3.7 16 L9.3 15.5 L9.4 20.5 L3.8 21 Z" fill="{WRAP}" {o(1.8)}/>\n'
    s += f'<path d="M4.5 18.3 L8.7 17.9" stroke="{BRASS}" stroke-width="0.9"/>\n'
    s += f'<circle cx="6.6" cy="24.6" r="3" fill="{WRAP}" {o(2.3)}/>\n'
    s += f'<circle cx="6.5" cy="5.8" r="3.3" fill="{LEATHER}" {o(2.3)}/>\n'
    s += f'<ellipse cx="5.5" cy="4.8" rx="1.4" ry="0.9" fill="{LEATHER_HI}"/>\n'
    return figure_part(13, 30, s)


def thigh():
    s = f'<path d="M3 3 C3 2 9 2 9 3 L8.5 15.5 C7.8 16.8 4.2 16.8 3.5 15.5 Z" fill="{LEATHER}" {o()}/>\n'
    s += f'<path d="M6.8 3.5 L6.6 15.8 L8.5 15.3 L9 3.5 Z" fill="{LEATHER_SH}"/>\n'
    s += f'<path d="M3.1 8 L8.9 9.5" stroke="{WRAP}" stroke-width="1.1" stroke-linecap="round"/>\n'
    return figure_part(12, 18, s)


def shin():
    s = f'<path d="M3 2.5 C3 1.6 8 1.6 8 2.5 L7.5 14.5 L3.5 14.5 Z" fill="{WRAP}" {o()}/>\n'
    s += f'<path d="M3.2 5 L7.8 6.5 M3.3 8.5 L7.7 10 M3.4 12 L7.6 13.5" stroke="{LEATHER_HI}" stroke-width="0.9" stroke-linecap="round"/>\n'
    return figure_part(11, 16, s)


def foot():
    # soft, silent boots
    s = f'<path d="M3 2 L8.5 2 L9.8 3.8 C12.8 3.8 15.3 4.6 15.5 6.5 L2.2 6.5 Z" fill="{WRAP}" {o(2.3)}/>\n'
    s += f'<path d="M4 2.9 L8 2.9 L8.4 4 L4 4.3 Z" fill="{LEATHER_HI}"/>\n'
    return figure_part(17, 8, s)


def blade():
    # 18 x 44, grip at (9, 35): a long, thin, slightly curved blade with a small brass guard.
    s = f'<path d="M7.6 31 L10.4 31 L10.4 39.5 L7.6 39.5 Z" fill="{WRAP}" {o(2.2)}/>\n'
    s += f'<path d="M7.6 33.5 L10.4 32.8 M7.6 36 L10.4 35.3 M7.6 38.5 L10.4 37.8" stroke="{CRIMSON}" stroke-width="1"/>\n'
    s += f'<circle cx="9" cy="41" r="1.4" fill="{BRASS}" {o(1.2)}/>\n'
    s += f'<path d="M5.5 29.5 L12.5 29.5 L12.5 31.3 L5.5 31.3 Z" fill="{BRASS}" {o(1.4)}/>\n'
    s += f'<path d="M7.6 29.5 C7.2 20 8.2 9 11.8 1 C12.6 9 11.6 20 10.6 29.5 Z" fill="{STEEL}" {o(2)}/>\n'
    s += f'<path d="M8.6 28.5 C8.4 20 9.2 11 11.2 5 C11.4 12 10.6 21 9.6 28.5 Z" fill="{STEEL_HI}"/>\n'
    return figure_part(18, 44, s)


PARTS = {"body": body(), "head": head(), "head_ko": head(True), "arm": arm(), "thigh": thigh(),
         "shin": shin(), "foot": foot(), "blade": blade()}
