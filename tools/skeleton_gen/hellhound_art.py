"""SVG parts of the hellhound: a big soot-black hound with ember cracks in its hide, a mane of
flame along its back, short horns, burning eyes and a flame at the tip of its tail: the demon
lord's colours (soot, ember red, flame) on a beast. The parts of the four-legged rig
(quadruped.py). 1 SVG unit = 0.01 world units before the figure's scale; art faces right,
light from the top left."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from contentlib.draw import figure_part, outline  # noqa: E402

OUT = "#160C08"
FUR, FUR_HI, FUR_SH = "#4A2E26", "#6E4536", "#2E1B16"
EMBER, EMBER_HI = "#E0481E", "#FF9A3C"
FLAME, FLAME_HI = "#F58A1F", "#FFD45A"
HORN = "#D8C8A8"
EYE, MOUTH, FANG = "#FFD23A", "#7A1410", "#F6EEDC"

o = outline(OUT, 2.4)


def flame(points, colour=FLAME, inner=FLAME_HI):
    """A tongue of flame through `points` (a closed outline), with a hot core."""
    d = "M" + " L".join(f"{x} {y}" for x, y in points) + " Z"
    return f'<path d="{d}" fill="{colour}" {o(1.6)}/>\n'


def body():
    # 56 x 26: a deep chest at the front (right), a lean belly; a mane of flame along the spine,
    # streaming back as it runs.
    s = '<g transform="translate(0 1.5)">\n'
    s += (f'<path d="M6 10.5 C9 5 20 4 30 4.5 C38 4.5 46 3 50.5 6.5 C55 10 55.5 16 52 20 C48.5 23.5 42 22.5 38 21 '
          f'C32 19.5 26 20 21 20.5 C14 21 7 20 4.5 16.5 C3 14 4 12 6 10.5 Z" fill="{FUR}" {o()}/>\n')
    s += f'<path d="M51.5 12 C53 16 51 20.5 46 21 C42 21.5 39 20.3 36 20 C43 19 49 17 51.5 12 Z" fill="{FUR_SH}"/>\n'
    s += f'<path d="M10 9 C16 6.3 25 6 31 6.5 C24 8 16 9.5 11 11.5 Z" fill="{FUR_HI}"/>\n'
    # ember cracks glowing through the hide
    s += f'<path d="M18 11 C21 12 22 14 25 14.5 C28 15 29 17 31 18 M34 10 C36 11.5 36 13.5 39 14.5" fill="none" stroke="{EMBER}" stroke-width="1.7" stroke-linecap="round"/>\n'
    s += f'<path d="M22 13.5 C23 14.2 24 14.4 25 14.5 M36.5 12.5 L38 14" fill="none" stroke="{EMBER_HI}" stroke-width="0.8" stroke-linecap="round"/>\n'
    # the glowing underside of the chest
    s += f'<path d="M41 20.3 C45 22 49 21.5 51.5 19.3 C50 23 44.5 24 40.5 22 Z" fill="{EMBER}"/>\n'
    s += '</g>\n'
    s += flame([(47, 7.5), (43, 4.5), (44, 0.4), (39.5, 3.8), (37.5, 0.2), (34, 4.2), (31, 0.8), (28.5, 5),
                (24, 1.8), (22.5, 6), (17, 3.8), (16, 7.8), (26, 7.8), (36, 8.2)])
    s += f'<path d="M44 7 L41.5 5 L42 2.5 L39.5 5.3 L38 3 L35.5 6.2 L32 4 L30 7.2 Z" fill="{FLAME_HI}"/>\n'
    return figure_part(56, 26, s)


def head(kind="normal"):
    # 32 x 24, the neck at the left, a heavy muzzle pointing right, horns swept back.
    s = f'<path d="M9.5 6 C8 2.5 5 1 2 1.5 C4.5 3 6 5 6.5 7.5 Z" fill="{HORN}" {o(1.6)}/>\n'
    s += f'<path d="M14 5.5 C13.5 2 11.5 0 8.5 0.3 C10.5 2 11.5 4 11.5 6.5 Z" fill="{HORN}" {o(1.6)}/>\n'
    s += (f'<path d="M2.5 16 C1.5 10 5 5.5 11 5 C16 4.5 19 6 21.5 8.5 L29.5 10.5 C31.5 11.2 31.6 14.3 29.8 15 '
          f'L21.5 17.5 C19 21 13 22.8 8 21.8 C5 21.2 3 19 2.5 16 Z" fill="{FUR}" {o()}/>\n')
    s += f'<path d="M21 13.5 L29.8 15 L21.5 17.5 C18.5 19.5 15 20.5 12 20.7 C16 18.8 19 16.3 21 13.5 Z" fill="{FUR_SH}"/>\n'
    s += f'<ellipse cx="10" cy="8.5" rx="3.5" ry="1.7" transform="rotate(-15 10 8.5)" fill="{FUR_HI}"/>\n'
    s += f'<ellipse cx="30" cy="12.2" rx="1.6" ry="1.3" fill="{OUT}"/>\n'
    # a small flame for a forelock
    s += flame([(12, 5.5), (13.5, 1.8), (15, 4), (17.5, 0.8), (18, 6.5)])
    if kind == "ko":
        s += f'<path d="M14.5 9 L17.5 12 M17.5 9 L14.5 12" stroke="{EMBER_HI}" stroke-width="1.4" stroke-linecap="round"/>\n'
        s += f'<path d="M22 16.8 Q23.5 20.2 25.5 17.4" fill="{MOUTH}" {o(1)}/>\n'
    elif kind == "bite":
        s += f'<path d="M14 9.2 L19.5 10.6" stroke="{OUT}" stroke-width="1.6" stroke-linecap="round"/>\n'
        s += f'<ellipse cx="16.5" cy="11.3" rx="1.8" ry="1.2" fill="{EYE}" {o(1)}/>\n'
        s += f'<path d="M20 14.8 L30.5 14.4 L28.5 23 L20.5 19.8 Z" fill="{MOUTH}" {o(1.4)}/>\n'
        s += f'<path d="M21.5 17 L28.5 17.5 L27.5 21 Z" fill="{EMBER}"/>\n'
        s += f'<path d="M22.5 14.7 L23.3 17.3 L24.2 14.6 Z M26.5 14.6 L27.2 16.9 L28 14.5 Z M23 20.1 L23.7 18 L24.6 20.6 Z" fill="{FANG}"/>\n'
    else:
        s += f'<ellipse cx="16.5" cy="10.8" rx="2" ry="1.5" fill="{EYE}" {o(1.1)}/>\n'
        s += f'<circle cx="17.2" cy="10.9" r="0.6" fill="{EMBER}"/>\n'
        s += f'<path d="M13.8 8.8 L19.5 10" stroke="{OUT}" stroke-width="1.5" stroke-linecap="round"/>\n'
        s += f'<path d="M20.5 16.2 Q25 16.8 29.2 15.2" fill="none" stroke="{EMBER}" stroke-width="1.3" stroke-linecap="round"/>\n'
        s += f'<path d="M24 16.2 L24.7 18.6 L25.5 16.1 Z M27 15.8 L27.6 17.8 L28.3 15.6 Z" fill="{FANG}" stroke="{OUT}" stroke-width="0.5"/>\n'
    return figure_part(32, 24, s)


def tail():
    # 28 x 12, the root at the right end, a whip of a tail burning at its tip.
    s = flame([(11, 3), (5, 0.3), (6.5, 3.5), (0.3, 4.5), (5, 7), (0.5, 11.5), (7, 9.5), (11, 9)])
    s += f'<path d="M9.5 4.5 L4.5 5.2 L7.5 6.6 L4.5 9 L9.5 8 Z" fill="{FLAME_HI}"/>\n'
    s += f'<path d="M27 5 C21 3.5 14 3.8 9 5 C7.5 5.4 7.5 7.6 9 8 C14 9 21 9 27 8 Z" fill="{FUR}" {o(2.2)}/>\n'
    s += f'<path d="M12 5.2 C17 4.4 22 4.6 25 5.3" fill="none" stroke="{FUR_HI}" stroke-width="1.2" stroke-linecap="round"/>\n'
    return figure_part(28, 12, s)


def upper(hind=False):
    # 10 x 18, the joint at the top: heavier haunches than a wolf's, an ember seam.
    if hind:
        s = f'<path d="M0.8 4.5 C0.5 0.5 9.5 0.5 9.2 4.5 L7.2 15.5 C6.5 17 3.5 17 2.8 15.5 Z" fill="{FUR}" {o()}/>\n'
        s += f'<path d="M6.5 4 L5.7 15.8 L7.2 15.4 L8.8 4 Z" fill="{FUR_SH}"/>\n'
    else:
        s = f'<path d="M1.5 3.5 C1.5 0.8 8.5 0.8 8.5 3.5 L7.2 15.5 C6.5 17 3.5 17 2.8 15.5 Z" fill="{FUR}" {o()}/>\n'
        s += f'<path d="M6 3.5 L5.6 15.8 L7.2 15.4 L8.2 3.5 Z" fill="{FUR_SH}"/>\n'
    s += f'<path d="M4 5 L5 9 L4.2 12" fill="none" stroke="{EMBER}" stroke-width="1.1" stroke-linecap="round"/>\n'
    return figure_part(10, 18, s)


def lower():
    # 12 x 18, the joint at the top (x 5), a clawed paw at the bottom pointing forward.
    s = f'<path d="M3.3 2.5 C3.3 1.2 6.7 1.2 6.7 2.5 L6.5 13 L10.8 14.3 C11.8 14.8 11.5 16.5 10.3 16.5 L3.5 16.5 C2.8 16.5 2.6 15.5 3 14.8 Z" fill="{FUR}" {o(2.2)}/>\n'
    s += f'<path d="M5.6 3 L5.4 13.5 L6.5 13.3 L6.6 3 Z" fill="{FUR_SH}"/>\n'
    s += f'<path d="M9 16.4 L10.2 17.8 M10.8 16.2 L12 17.4" stroke="{HORN}" stroke-width="1" stroke-linecap="round"/>\n'
    return figure_part(12, 18, s)


PARTS = {"body": body(), "head": head(), "head_bite": head("bite"), "head_ko": head("ko"), "tail": tail(),
         "fore_upper": upper(), "hind_upper": upper(True), "lower": lower()}
