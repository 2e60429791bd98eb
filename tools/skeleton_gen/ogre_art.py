"""SVG parts of the ogre: a pot-bellied brute with ochre skin, a bald knobbly head under a heavy
brow, jutting tusks, a hide kilt on a rope and a studded tree-root club. The stone giant's
lighter cousin: the same heavy build in living flesh.
1 SVG unit = 0.01 world units before the figure's scale; art faces right, light from the top left."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from contentlib.draw import figure_part, outline  # noqa: E402

OUT = "#2A180C"
SKIN, SKIN_HI, SKIN_SH = "#C9A063", "#E2C08A", "#9A7444"
BELLY = "#D9B780"
HIDE, HIDE_HI, HIDE_SH = "#7C5634", "#9C7550", "#553820"
ROPE = "#C9A66B"
TUSK = "#F4ECD6"
EYE = "#F2E25A"
WOOD, WOOD_HI, WOOD_SH = "#7A4E28", "#9A6A3C", "#54341A"
IRON = "#6F6A64"

o = outline(OUT, 3)


def body():
    # A huge round belly pushing forward, the shoulders hunched high.
    s = f'<path d="M7 33 C1.5 24 2.5 11 10 5 C16 0.8 27 1 32 6 C38.5 12 40 23.5 35.5 33 Q21 36.5 7 33 Z" fill="{SKIN}" {o()}/>\n'
    s += f'<path d="M37 14.5 C39.5 22.5 37.5 29.5 34 32 Q27.5 34 21 34 C30.5 29.5 35 22 37 14.5 Z" fill="{SKIN_SH}"/>\n'
    s += f'<ellipse cx="12.5" cy="10" rx="6" ry="3.2" transform="rotate(-35 12.5 10)" fill="{SKIN_HI}"/>\n'
    # the belly and its navel, chest hair strokes
    s += f'<path d="M21 13 C30 12 37.5 18 36 26 C35 30.5 30 32 25 31 C20 29.5 17.5 24 18 19 C18.3 16 19 14 21 13 Z" fill="{BELLY}" {o(1.8)}/>\n'
    s += f'<path d="M29 23 Q30.5 24.5 29.5 26" fill="none" stroke="{SKIN_SH}" stroke-width="1.4" stroke-linecap="round"/>\n'
    s += f'<path d="M22 9.5 L23 11.5 M25 8.8 L25.6 11 M28 9.3 L28.2 11.4" stroke="{SKIN_SH}" stroke-width="1.1" stroke-linecap="round"/>\n'
    # a hide kilt on a rope belt
    s += (f'<path d="M6 28 Q21 31.5 36.5 27.5 L36 31 L34.5 37.5 L31 34 L28 37.8 L24.5 34.3 L21 37.8 L17.5 34.3 '
          f'L14 37.8 L11 34 L8 36.5 Z" fill="{HIDE}" {o(2.2)}/>\n')
    s += f'<path d="M10 31 L12 35 M17 32 L18.5 36 M25 32 L26 36 M31 31.5 L32.5 35" stroke="{HIDE_SH}" stroke-width="1.2" stroke-linecap="round"/>\n'
    s += f'<path d="M12 30 L16 29.8 L14 33 Z M26.5 30.5 L30 30 L28 33 Z" fill="{HIDE_HI}"/>\n'
    s += f'<path d="M6 28 Q21 31.5 36.5 27.5" fill="none" stroke="{OUT}" stroke-width="4" stroke-linecap="round"/>\n'
    s += f'<path d="M6 28 Q21 31.5 36.5 27.5" fill="none" stroke="{ROPE}" stroke-width="2" stroke-linecap="round"/>\n'
    return figure_part(40, 38, s)


def head(ko=False):
    s = ""
    # a small ear low on the side
    s += f'<path d="M9.5 13 C6 11.5 4 14 5.5 16.5 C6.8 18.5 9 18 10 16.5 Z" fill="{SKIN}" {o(2.2)}/>\n'
    s += f'<path d="M8.5 14 C7 13.6 6.3 15 7 16 Z" fill="{SKIN_SH}"/>\n'
    # a bald dome, a heavy brow ridge, a wide underslung jaw
    s += (f'<path d="M8 17 C6.5 9 10.5 3 17.5 3 C23 3 26.5 6 27 10.5 L28.5 12.5 L28.6 15 L27.5 15.6 C28.6 18 28.8 21 '
          f'27.5 23 C25.5 25.5 21 26 16 25.5 C11 25 8.8 21.5 8 17 Z" fill="{SKIN}" {o()}/>\n')
    s += f'<path d="M27.5 15.6 C28.6 18 28.8 21 27.5 23 C25.5 25.5 21 26 17 25.5 C23 24 26.5 20.5 27.5 15.6 Z" fill="{SKIN_SH}"/>\n'
    s += f'<ellipse cx="14.5" cy="7" rx="4.5" ry="2.4" transform="rotate(-25 14.5 7)" fill="{SKIN_HI}"/>\n'
    s += f'<circle cx="12" cy="11" r="0.9" fill="{SKIN_SH}"/><circle cx="15" cy="13" r="0.7" fill="{SKIN_SH}"/>\n'
    # brow ridge
    s += f'<path d="M17 10 Q22.5 8 28.5 11.5" fill="none" stroke="{OUT}" stroke-width="2.8" stroke-linecap="round"/>\n'
    s += f'<path d="M27.8 14 L29.3 16.3 L27.5 16.6 Z" fill="{OUT}"/>\n'  # a wide flat nose
    if ko:
        s += f'<path d="M20.5 11.5 L24 14.5 M24 11.5 L20.5 14.5" stroke="{OUT}" stroke-width="1.6" stroke-linecap="round"/>\n'
        s += f'<path d="M18 21 Q22.5 19.5 27 21" fill="none" stroke="{OUT}" stroke-width="1.5" stroke-linecap="round"/>\n'
        s += f'<path d="M22 21 Q22.5 24.5 25 24 Q25.8 22 25 20.5 Z" fill="#D9707A" {o(1.1)}/>\n'
    else:
        s += f'<ellipse cx="22.5" cy="13" rx="1.9" ry="1.4" fill="{EYE}" {o(1.1)}/>\n'
        s += f'<circle cx="23.2" cy="13.2" r="0.7" fill="{OUT}"/>\n'
        s += f'<path d="M17.5 21.5 Q22.5 22.8 27.6 20.8" fill="none" stroke="{OUT}" stroke-width="1.6" stroke-linecap="round"/>\n'
        # two tusks jutting up from the lower jaw
        s += f'<path d="M20 21.8 L20.6 17.5 L22.4 21.6 Z M25 21.4 L26.2 17.2 L27.2 21 Z" fill="{TUSK}" {o(1.2)}/>\n'
    return figure_part(30, 27, s)


def arm():
    # a thick arm filling the whole part, a leather wrap at the wrist, a big fist
    s = f'<path d="M1.5 6 L1.8 18.5 L2.2 22 L11 22 L11.4 18.5 L11.5 6 Z" fill="{SKIN}" {o()}/>\n'
    s += f'<path d="M8.5 7 L8.8 21.5 L11 21.5 L11.4 7 Z" fill="{SKIN_SH}"/>\n'
    s += f'<path d="M3 9 L4 14" stroke="{SKIN_HI}" stroke-width="1.4" stroke-linecap="round"/>\n'
    s += f'<path d="M1.6 17 L11.5 16.4 L11.4 20.5 L1.8 21 Z" fill="{HIDE}" {o(1.8)}/>\n'
    s += f'<circle cx="6.6" cy="25" r="4.3" fill="{SKIN}" {o(2.6)}/>\n'
    s += f'<path d="M4 24 Q6.6 22.4 9.2 24" fill="none" stroke="{SKIN_SH}" stroke-width="1.2" stroke-linecap="round"/>\n'
    s += f'<circle cx="6.5" cy="5.6" r="5.2" fill="{SKIN}" {o(2.6)}/>\n'
    s += f'<ellipse cx="5" cy="4.2" rx="2.4" ry="1.4" fill="{SKIN_HI}"/>\n'
    return figure_part(13, 30, s)


def thigh():
    s = f'<path d="M1.2 3 C1.2 1.5 10.8 1.5 10.8 3 L10 15.5 C9 17.3 3 17.3 2 15.5 Z" fill="{SKIN}" {o()}/>\n'
    s += f'<path d="M7.8 3.5 L7.6 16 L10 15.3 L10.7 3.5 Z" fill="{SKIN_SH}"/>\n'
    s += f'<path d="M0.8 2.5 L11.2 2.5 L11 8 L9 6.5 L7.5 9 L5.5 6.5 L3.5 9 L1 7 Z" fill="{HIDE}" {o(1.6)}/>\n'
    return figure_part(12, 18, s)


def shin():
    s = f'<path d="M1.5 2.5 C1.5 1.4 9.5 1.4 9.5 2.5 L9 14.5 L2 14.5 Z" fill="{SKIN}" {o()}/>\n'
    s += f'<path d="M7 3 L7.1 14 L9 14 L9.4 3 Z" fill="{SKIN_SH}"/>\n'
    s += f'<path d="M1.6 10 L9.4 11.2" stroke="{HIDE_SH}" stroke-width="1.8" stroke-linecap="round"/>\n'
    return figure_part(11, 16, s)


def foot():
    # a broad bare foot with stubby toes
    s = f'<path d="M1.5 1.6 L10 1.6 L11 3.2 C14 3.2 16.5 4.4 16.5 6.6 L0.8 6.6 Z" fill="{SKIN}" {o(2.4)}/>\n'
    s += f'<path d="M3 2.6 L9 2.6 L9.4 3.8 L3 4.2 Z" fill="{SKIN_HI}"/>\n'
    s += f'<path d="M12.5 4 L12.4 6.4 M14.6 4.6 L14.5 6.4" stroke="{OUT}" stroke-width="1" stroke-linecap="round"/>\n'
    return figure_part(17, 8, s)


def club():
    # 22 x 52, grip at (11, 42): a gnarled club swelling to a knotted head with iron studs.
    s = f'<path d="M9 28 L13 28 L12.6 48.5 L9.4 48.5 Z" fill="{WOOD}" {o(2.6)}/>\n'
    s += f'<path d="M9.2 38 L12.8 37.2 M9.2 41 L12.8 40.2 M9.2 44 L12.8 43.2" stroke="{HIDE_HI}" stroke-width="1.3"/>\n'
    s += (f'<path d="M8 30 C4 24 2.5 14 4 8 C5.5 2.5 10 1 13 1.5 C17.5 2.3 20 6.5 19.5 12 C19 19 16.5 25 14 30 Z" '
          f'fill="{WOOD}" {o(2.8)}/>\n')
    s += f'<path d="M7 9 C7.5 5.5 10 3.5 12.5 3.8 C9.5 6 8.5 10 8.6 15 Z" fill="{WOOD_HI}"/>\n'
    s += f'<path d="M17.5 10 C17.8 16 16 22 13.5 27 L12 27 C14.5 21 16 15 17.5 10 Z" fill="{WOOD_SH}"/>\n'
    s += f'<ellipse cx="12.5" cy="16" rx="1.8" ry="2.4" fill="{WOOD_SH}" {o(1)}/>\n'
    for x, y in ((6, 11), (15.5, 7.5), (9.5, 22), (17, 16)):
        s += f'<circle cx="{x}" cy="{y}" r="1.5" fill="{IRON}" {o(1.1)}/>\n'
    return figure_part(22, 52, s)


PARTS = {"body": body(), "head": head(), "head_ko": head(True), "arm": arm(), "thigh": thigh(),
         "shin": shin(), "foot": foot(), "club": club()}
