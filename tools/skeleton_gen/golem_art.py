"""SVG parts of the golem: a hulk of stacked red sandstone blocks bound by turquoise runes, moss
in its cracks, a small block of a head with two rune-lit eyes and fists like boulders. The red
stone tells it from the ogre's tan hide and the stone giant's grey granite; the runes are its
own colour.
1 SVG unit = 0.01 world units before the figure's scale; art faces right, light from the top left."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from contentlib.draw import figure_part, outline  # noqa: E402

OUT = "#2A1C0E"
STONE, STONE_HI, STONE_SH = "#B8744A", "#D99B6B", "#8A5131"
CRACK = "#4E2A16"
MOSS, MOSS_HI = "#6F8C3A", "#92AE52"
RUNE, RUNE_HI = "#3ED8C8", "#C8FFF6"

o = outline(OUT, 3.2)


def rune(d, w=1.5):
    """A rune cut into the stone: a dark groove with the glow inside."""
    return (f'<path d="{d}" fill="none" stroke="{OUT}" stroke-width="{w + 1.4}" stroke-linecap="round" stroke-linejoin="round"/>\n'
            f'<path d="{d}" fill="none" stroke="{RUNE}" stroke-width="{w}" stroke-linecap="round" stroke-linejoin="round"/>\n')


def body():
    # A broad chest block on a narrower waist block.
    s = f'<path d="M10 34 L9 27 L12 25 L30 25 L33 27 L32.5 34 Q21 36 10 34 Z" fill="{STONE_SH}" {o()}/>\n'
    s += f'<path d="M3.5 9 L9 3 L33 2.5 L38.5 9 L37.5 22 L33 27 L8.5 27.5 L4.5 22 Z" fill="{STONE}" {o()}/>\n'
    s += f'<path d="M37.5 10 L36.5 21.5 L32.5 26 L24 26.5 L31 22.5 L34 11 Z" fill="{STONE_SH}"/>\n'
    s += f'<path d="M6 9.5 L10 5 L25 4.6 L11 8 L8 14 Z" fill="{STONE_HI}"/>\n'
    # the seams between blocks, a chipped corner, moss in a crack
    s += f'<path d="M4.5 15 L19 15.5 M19 3 L20 15.5 L19.5 27 M27 15.5 L37.8 15" fill="none" stroke="{CRACK}" stroke-width="1.3" stroke-linecap="round"/>\n'
    s += f'<path d="M33 2.6 L38.5 9 L35 8 Z" fill="{STONE_SH}" {o(1.4)}/>\n'
    s += f'<path d="M15 22 Q19 19.5 23 22 Q21 24.5 18 25 Z" fill="{MOSS}" {o(1.2)}/>\n'
    s += f'<path d="M16.5 21.8 Q19 20.7 21 21.8" fill="none" stroke="{MOSS_HI}" stroke-width="0.9" stroke-linecap="round"/>\n'
    # the rune on the chest that holds it together
    s += rune("M10 7.5 L15 11 L10 14.5 L15 18 M12.5 9.3 L12.5 20")
    s += f'<circle cx="12.5" cy="13" r="0.8" fill="{RUNE_HI}"/>\n'
    s += f'<path d="M14 30 L17 28 M24 28.5 L27 31" stroke="{CRACK}" stroke-width="1.2" stroke-linecap="round"/>\n'
    return figure_part(40, 38, s)


def head(ko=False):
    # A small block sunk between the shoulders; a brow stone over two rune eyes.
    s = f'<path d="M10.5 23.5 L9.5 8 L12.5 5 L25.5 5 L28 8 L28.5 21.5 L26 24.5 L12 24.8 Z" fill="{STONE}" {o()}/>\n'
    s += f'<path d="M28 8 L28.5 21.5 L26 24.5 L21 24.6 L25 21 L25.5 8.5 Z" fill="{STONE_SH}"/>\n'
    s += f'<path d="M11.5 9 L13.5 6.5 L21 6.3 L13.5 8.5 L12.5 14 Z" fill="{STONE_HI}"/>\n'
    s += f'<path d="M14 11 L29.5 10 L29.8 13 L14.5 13.8 Z" fill="{STONE_SH}" {o(1.8)}/>\n'
    s += f'<path d="M12 19 L19 18.5 M16 5 L17 9" stroke="{CRACK}" stroke-width="1.1" stroke-linecap="round"/>\n'
    s += f'<path d="M9.6 12 Q11.5 10 13 12.5 Q11.5 14 9.8 14 Z" fill="{MOSS}" {o(1)}/>\n'
    if ko:
        # the light gone out of the eyes
        s += f'<path d="M19 16 L22.5 16 M25 15.8 L27.8 15.8" stroke="{OUT}" stroke-width="1.8" stroke-linecap="round"/>\n'
    else:
        s += f'<rect x="18.5" y="14.8" width="4.2" height="2.6" rx="0.6" fill="{RUNE}" {o(1.1)}/>\n'
        s += f'<rect x="24.5" y="14.6" width="3.6" height="2.6" rx="0.6" fill="{RUNE}" {o(1.1)}/>\n'
        s += f'<path d="M19.5 15.6 L21 15.6 M25.3 15.4 L26.5 15.4" stroke="{RUNE_HI}" stroke-width="0.8" stroke-linecap="round"/>\n'
    s += f'<path d="M20 21.5 L27 21" stroke="{OUT}" stroke-width="1.5" stroke-linecap="round"/>\n'
    return figure_part(30, 27, s)


def arm():
    # a column of two stones with a rune band between, the shoulder a round boulder
    s = f'<path d="M1.5 6 L1.2 14.5 L11.8 14.5 L11.5 6 Z" fill="{STONE}" {o()}/>\n'
    s += f'<path d="M1.6 15.5 L1.8 23.5 L11.2 23.5 L11.4 15.5 Z" fill="{STONE}" {o()}/>\n'
    s += f'<path d="M8.5 7 L8.8 14 L11.5 14 L11.3 7 Z M8.5 16 L8.6 23 L11.1 23 L11.2 16 Z" fill="{STONE_SH}"/>\n'
    s += rune("M2.5 15 L10.5 15", 1.2)
    s += f'<circle cx="6.5" cy="6" r="5.4" fill="{STONE}" {o(2.8)}/>\n'
    s += f'<path d="M3 4.5 C4 2.5 6 1.5 8 1.7" fill="none" stroke="{STONE_HI}" stroke-width="1.5" stroke-linecap="round"/>\n'
    s += f'<path d="M9 8 L10.5 5.5" stroke="{CRACK}" stroke-width="1" stroke-linecap="round"/>\n'
    return figure_part(13, 30, s)


def thigh():
    s = f'<path d="M1 3 L1.5 2 L10.5 2 L11 3 L10.3 15.8 L1.7 15.8 Z" fill="{STONE}" {o()}/>\n'
    s += f'<path d="M8 3 L7.6 15.3 L10.3 15.3 L10.8 3 Z" fill="{STONE_SH}"/>\n'
    s += f'<path d="M2.5 9 L6 8.5" stroke="{CRACK}" stroke-width="1" stroke-linecap="round"/>\n'
    return figure_part(12, 18, s)


def shin():
    s = f'<path d="M1 2.5 L10 2.5 L9.6 14.8 L1.4 14.8 Z" fill="{STONE}" {o()}/>\n'
    s += f'<path d="M7.2 3 L7.2 14.3 L9.6 14.3 L9.9 3 Z" fill="{STONE_SH}"/>\n'
    s += f'<path d="M1.5 8.5 Q4 6.5 6.5 8.5 Q4.5 10 1.6 10 Z" fill="{MOSS}" {o(1)}/>\n'
    return figure_part(11, 16, s)


def foot():
    # a flat slab of a foot
    s = f'<path d="M1 1.8 L11 1.8 L12 3 L15.5 3.5 L16.2 6.6 L0.6 6.6 Z" fill="{STONE_SH}" {o(2.6)}/>\n'
    s += f'<path d="M2 2.8 L10.5 2.8 L10.8 4 L2 4.3 Z" fill="{STONE}"/>\n'
    return figure_part(17, 8, s)


def fist():
    # 20 x 20, grip at its centre: the boulder of a fist that covers the hand.
    s = f'<path d="M3 6 L7.5 2 L14.5 2.5 L18.5 7 L18 14.5 L13.5 18.5 L6 18 L2 13.5 Z" fill="{STONE}" {o()}/>\n'
    s += f'<path d="M18.5 7.5 L18 14.5 L13.5 18.5 L9 18.2 L14.5 14.5 L16 8 Z" fill="{STONE_SH}"/>\n'
    s += f'<path d="M4.5 6.5 L8 3.5 L12.5 3.8 L7.5 6 L5.5 10 Z" fill="{STONE_HI}"/>\n'
    s += f'<path d="M10 8.5 L17.5 8.8 M10.5 12.5 L17.5 12.8 M10 8.5 L9.5 16.5" fill="none" stroke="{CRACK}" stroke-width="1.2" stroke-linecap="round"/>\n'
    return figure_part(20, 20, s)


PARTS = {"body": body(), "head": head(), "head_ko": head(True), "arm": arm(), "thigh": thigh(),
         "shin": shin(), "foot": foot(), "fist": fist()}
