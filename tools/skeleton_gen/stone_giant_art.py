"""SVG parts of the stone giant: a hunched hill of warm sandstone with moss on its shoulders,
a small head sunk between them and a standing stone for a club. Boss accent: the teal glow of
the runes cut into it (its eyes, its chest, its club), which go dark when it falls.
1 SVG unit = 0.01 world units before the figure's scale; art faces right, light from the top left."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from contentlib.draw import figure_part, outline  # noqa: E402

OUT = "#1E1712"
STONE, STONE_HI, STONE_SH, STONE_DK = "#A48F70", "#C7B493", "#776650", "#5A4C3B"
MOSS, MOSS_HI = "#6F8C36", "#93B24C"
RUNE, RUNE_HI = "#3FE0CF", "#C8FFF7"
DEAD = "#3C4A48"
ROPE, ROPE_SH = "#B48A52", "#7E5E34"

o = outline(OUT, 2.6)


def rune_ring(cx, cy, r, lit=True):
    c = RUNE if lit else DEAD
    s = f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="none" stroke="{OUT}" stroke-width="{r * 0.75:.2f}"/>\n'
    s += f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="none" stroke="{c}" stroke-width="{r * 0.38:.2f}"/>\n'
    s += (f'<path d="M{cx} {cy - r * 0.55:.2f} L{cx + r * 0.45:.2f} {cy + r * 0.35:.2f} L{cx - r * 0.45:.2f} '
          f'{cy + r * 0.35:.2f} Z" fill="{c}" stroke="{OUT}" stroke-width="0.8" stroke-linejoin="round"/>\n')
    return s


def body():
    # A boulder of a chest, its great shoulder hump at the back; cracks, moss, a rune.
    s = (f'<path d="M6 34 C1.5 26 0.8 15 5 8.5 C8.5 3 16 1 23 2.2 C29.5 3.3 35.5 7.5 37.8 14 '
         f'C40 20.5 39 28 35.5 34.5 Q21 37.5 6 34 Z" fill="{STONE}" {o()}/>\n')
    s += f'<path d="M37.5 15 C39.5 22 38 29 34.5 33.5 Q27 35.5 20 35.3 C29 31 35 24 37.5 15 Z" fill="{STONE_SH}"/>\n'
    s += f'<path d="M6.5 10 C9.5 5 15.5 3 21 3.6 C15 6 10.5 9.5 8.5 15 Z" fill="{STONE_HI}"/>\n'
    # moss over the back shoulder
    s += (f'<path d="M3.2 14 C4 7 10 2.6 17 2.6 C21.5 2.6 24 4 24.5 5.2 C21 5.5 19.5 7.5 17 7 '
          f'C14.5 9.5 12 8.5 10.5 11 C8.5 13.5 6 12.5 3.2 14 Z" fill="{MOSS}" {o(1.8)}/>\n')
    s += f'<path d="M7 8.5 C9.5 5.5 13 4 16.5 4 C13.5 5.5 11 7 9.5 9.5 Z" fill="{MOSS_HI}"/>\n'
    # cracks and plates
    s += (f'<path d="M9 20 L13 23 L12 28 M30 8 L27.5 12.5 L31 15 M18 30 L22 27.5 L26.5 30.5" fill="none" '
          f'stroke="{STONE_DK}" stroke-width="1.5" stroke-linecap="round" stroke-linejoin="round"/>\n')
    s += rune_ring(27.5, 20, 4.2)
    # a belt of rope where the hip joins
    s += f'<path d="M4.5 29 Q21 33 37 28.5" fill="none" stroke="{OUT}" stroke-width="4.4" stroke-linecap="round"/>\n'
    s += f'<path d="M4.5 29 Q21 33 37 28.5" fill="none" stroke="{ROPE}" stroke-width="2.4" stroke-linecap="round"/>\n'
    s += f'<path d="M10 30.5 L11.5 29.2 M17 31.6 L18.5 30.4 M24 31.8 L25.5 30.6 M31 30.6 L32.5 29.4" stroke="{ROPE_SH}" stroke-width="1"/>\n'
    return figure_part(40, 38, s)


def head(ko=False):
    # A small blocky head with a heavy brow ledge, sunk low (the neck is the usual point).
    s = (f'<path d="M8 20 C6.5 14 7.5 8.5 12 6 C16 3.8 22.5 4 25.5 7 L28.8 10.5 L27.5 13 L29 17.5 '
         f'C29 21.5 26.5 24.8 21.5 25.4 L13 25 C10.5 24 8.8 22.5 8 20 Z" fill="{STONE}" {o()}/>\n')
    s += f'<path d="M28.8 15 L29 17.5 C29 21.5 26.5 24.8 21.5 25.4 L16.5 25.2 C22.5 23 26.5 19.5 28.8 15 Z" fill="{STONE_SH}"/>\n'
    s += f'<path d="M10.5 10.5 C12 7.5 15.5 6 19 6.2 C15.5 7.8 13 9.5 12 12.5 Z" fill="{STONE_HI}"/>\n'
    # the brow ledge
    s += f'<path d="M14.5 12 L29.5 10.2 L29 13.5 L15 14.5 Z" fill="{STONE_DK}" {o(1.8)}/>\n'
    # moss tuft on the crown
    s += f'<path d="M11 7.5 C12 3.5 17 1.8 21 3.3 C19 4.8 17.5 5.2 15.5 5 C14 6.5 12.5 6.5 11 7.5 Z" fill="{MOSS}" {o(1.5)}/>\n'
    if ko:
        s += f'<path d="M20.5 15.5 L26 16.2" stroke="{OUT}" stroke-width="1.8" stroke-linecap="round"/>\n'
        s += f'<path d="M17 7 L19.5 11 L18 13.5 L21 18" fill="none" stroke="{OUT}" stroke-width="1.3" stroke-linejoin="round"/>\n'
    else:
        s += f'<path d="M20 15 L27.2 14.4 L26.4 17.6 L20.6 17.8 Z" fill="{OUT}"/>\n'
        s += f'<ellipse cx="23.8" cy="16.1" rx="2.4" ry="1.2" fill="{RUNE}"/>\n'
        s += f'<circle cx="24.4" cy="15.9" r="0.6" fill="{RUNE_HI}"/>\n'
    # a slab of a jaw
    s += f'<path d="M17.5 21 L28.4 20 L27 24 L18.5 24.6 Z" fill="{STONE_SH}" {o(1.6)}/>\n'
    return figure_part(30, 27, s)


def arm():
    # A thick arm of stacked stones ending in a boulder fist.
    s = f'<path d="M1.2 6 L1.5 19 L2.2 23 L11 23 L11.8 19 L11.8 6 Z" fill="{STONE}" {o()}/>\n'
    s += f'<path d="M8.8 7 L9 22.5 L11 22.5 L11.5 7 Z" fill="{STONE_SH}"/>\n'
    s += f'<path d="M1.6 14.5 L11.6 13.6" stroke="{STONE_DK}" stroke-width="1.4" stroke-linecap="round"/>\n'
    s += f'<circle cx="6.5" cy="25.2" r="4.4" fill="{STONE}" {o()}/>\n'
    s += f'<path d="M3.8 24 Q6.5 22.2 9.2 24 M4.3 26.8 L8.8 26.8" fill="none" stroke="{STONE_DK}" stroke-width="1.1" stroke-linecap="round"/>\n'
    s += f'<path d="M0.4 8 C0 3 3.5 0.6 6.5 0.6 C9.5 0.6 13 3 12.6 8 Q6.5 10.2 0.4 8 Z" fill="{STONE}" {o()}/>\n'
    s += f'<path d="M1.8 6 C2 3.4 4 2 6 2 C5 3.2 4 5 4 7 Z" fill="{STONE_HI}"/>\n'
    s += f'<path d="M2 5.5 C3.5 2 9 1.4 11 4.5 C8 3.8 5 4.5 2 5.5 Z" fill="{MOSS}" {o(1.2)}/>\n'
    return figure_part(13, 30, s)


def thigh():
    s = f'<path d="M1 3 C1 1.2 11 1.2 11 3 L10.2 15.5 C9 17.4 3 17.4 1.8 15.5 Z" fill="{STONE}" {o()}/>\n'
    s += f'<path d="M7.8 3.5 L7.6 16 L10.2 15.3 L10.8 3.5 Z" fill="{STONE_SH}"/>\n'
    s += f'<path d="M2.5 5 L4 13 L5.2 13 L4.5 5 Z" fill="{STONE_HI}"/>\n'
    s += f'<path d="M1.2 10.5 L10.6 9.4" stroke="{STONE_DK}" stroke-width="1.2" stroke-linecap="round"/>\n'
    return figure_part(12, 18, s)


def shin():
    s = f'<path d="M1 2.5 C1 1.2 10 1.2 10 2.5 L9.4 14.8 L1.6 14.8 Z" fill="{STONE}" {o()}/>\n'
    s += f'<path d="M7 3 L7.2 14.4 L9.4 14.4 L9.8 3 Z" fill="{STONE_SH}"/>\n'
    s += f'<circle cx="5.5" cy="3.2" r="2.6" fill="{STONE_HI}" {o(1.6)}/>\n'
    return figure_part(11, 16, s)


def foot():
    # a flat slab of a foot with blunt toes
    s = f'<path d="M1.5 1.5 L10 1.5 L11 3 C14 3 16.2 4.3 16.2 6.6 L0.8 6.6 Z" fill="{STONE}" {o()}/>\n'
    s += f'<path d="M3 2.5 L9.2 2.5 L9.5 3.8 L3 4.2 Z" fill="{STONE_HI}"/>\n'
    s += f'<path d="M12.5 4 L12.4 6.5 M14.5 4.6 L14.4 6.5" stroke="{OUT}" stroke-width="1" stroke-linecap="round"/>\n'
    return figure_part(17, 8, s)


def menhir():
    # 18 x 44, grip at (9, 36): a standing stone with a rune, on a rope-bound handle.
    s = f'<path d="M7 31 L11 31 L11.4 42.5 L6.6 42.5 Z" fill="{STONE_SH}" {o(2.2)}/>\n'
    s += (f'<path d="M2.5 30 C1 22 1.5 11 3.8 5 C5.2 1.8 11 1 13.8 3 C16.6 10.5 17 21 15.6 30 '
          f'Q9 33.2 2.5 30 Z" fill="{STONE}" {o()}/>\n')
    s += f'<path d="M13.8 4.5 C15.9 11 16.3 21 15 29.3 Q12 31 9.2 31.2 C13 23 14.2 12 13.8 4.5 Z" fill="{STONE_SH}"/>\n'
    s += f'<path d="M3.9 8.5 C4.4 5 6.8 3 9.4 3 C7.4 5.5 6.2 9.5 6 15 Z" fill="{STONE_HI}"/>\n'
    s += rune_ring(9, 16.5, 3.3)
    s += f'<path d="M5 23.5 L7.4 26 L6.6 28.5" fill="none" stroke="{STONE_DK}" stroke-width="1.3" stroke-linecap="round"/>\n'
    for y in (34.5, 37.5, 40.5):
        s += f'<path d="M6.4 {y} L11.6 {y - 1.4}" stroke="{OUT}" stroke-width="2.4" stroke-linecap="round"/>\n'
        s += f'<path d="M6.4 {y} L11.6 {y - 1.4}" stroke="{ROPE}" stroke-width="1.2" stroke-linecap="round"/>\n'
    return figure_part(18, 44, s)


PARTS = {"body": body(), "head": head(), "head_ko": head(True), "arm": arm(), "thigh": thigh(),
         "shin": shin(), "foot": foot(), "menhir": menhir()}
