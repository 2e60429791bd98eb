"""SVG parts of the wolf: lean, grey-brown, yellow-eyed. The parts of the four-legged rig
(quadruped.py). 1 SVG unit = 0.01 world units before the figure's scale; art faces right,
light from the top left."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from contentlib.draw import figure_part, outline  # noqa: E402

OUT = "#21180F"
FUR, FUR_HI, FUR_SH = "#8C7561", "#B09682", "#5F4C3D"
CREAM, CREAM_SH = "#E3D6BF", "#BFAF95"
EYE, NOSE, MOUTH, FANG = "#F5C542", "#1C130C", "#7A1E2C", "#FFFFFF"


o = outline(OUT, 2.4)


def body():
    # 56 x 26: a deep chest at the front (right), a tucked belly and a ruff on the shoulders.
    s = (f'<path d="M6 10 C9 4.5 20 3 30 4 C38 4.5 46 3 50.5 6.5 C54.5 9.5 55 15.5 51.5 19.5 C48 23 42 22 38 20.5 '
         f'C32 19 26 19.5 21 20 C14 20.5 7 19.5 4.5 16 C3 14 4 12 6 10 Z" fill="{FUR}" {o()}/>\n')
    s += f'<path d="M51 12 C52.5 16 50.5 20 46 20.5 C42 21 39 19.8 36 19.5 C43 18.5 48.5 16.5 51 12 Z" fill="{FUR_SH}"/>\n'
    s += f'<path d="M41 19.8 C45 21.5 49 21 51 18.8 C49.5 22.5 44.5 23.5 40.5 21.5 Z" fill="{CREAM}"/>\n'
    s += f'<path d="M10 8.5 C16 5.8 25 5.5 31 6 C24 7.5 16 9 11 11 Z" fill="{FUR_HI}"/>\n'
    # shoulder ruff and a few fur strokes
    s += f'<path d="M40 5 L43 2.3 L44.5 5 L47.5 2.8 L48 6" fill="{FUR}" {o(1.8)}/>\n'
    for x in (18, 24, 30):
        s += f'<path d="M{x} 12 q2 1.5 4 0.5" fill="none" stroke="{FUR_SH}" stroke-width="1.2" stroke-linecap="round"/>\n'
    return figure_part(56, 26, s)


def head(kind="normal"):
    # 32 x 24, the neck at the left, muzzle pointing right.
    s = f'<path d="M9 6.5 L11 0.8 L15.5 6 Z" fill="{FUR}" {o(2)}/>\n'  # far ear
    s += f'<path d="M11.2 5.5 L11.8 2.6 L13.8 5.3 Z" fill="#C79C8C"/>\n'
    s += (f'<path d="M2.5 16 C1.5 10 5 5.5 11 5 C16 4.5 19 6 21 8.5 L29.5 11 C31.3 11.6 31.4 14 29.8 14.6 '
          f'L21 17 C18.5 20.5 13 22.5 8 21.5 C5 21 3 19 2.5 16 Z" fill="{FUR}" {o()}/>\n')
    s += f'<path d="M21 13 L29.8 14.5 L21 17 C18 19 15 20 12 20.3 C16 18.5 19 16 21 13 Z" fill="{CREAM}"/>\n'
    s += f'<path d="M6.5 16.5 C8 19 11 20.5 14 20.2 C11 21.8 6.5 21.2 4.2 18.4 Z" fill="{CREAM_SH}"/>\n'
    s += f'<ellipse cx="10" cy="8.5" rx="3.5" ry="1.7" transform="rotate(-15 10 8.5)" fill="{FUR_HI}"/>\n'
    s += f'<path d="M4.5 6.5 L5 0.6 L10 5.5 Z" fill="{FUR}" {o(2.2)}/>\n'  # near ear
    s += f'<path d="M6 5.2 L6.2 2.5 L8.4 4.9 Z" fill="#C79C8C"/>\n'
    s += f'<ellipse cx="30" cy="12.4" rx="1.6" ry="1.3" fill="{NOSE}"/>\n'
    if kind == "ko":
        s += f'<path d="M14.5 8.8 L17.5 11.8 M17.5 8.8 L14.5 11.8" stroke="{OUT}" stroke-width="1.4" stroke-linecap="round"/>\n'
        s += f'<path d="M22 16.5 Q23.5 20 25.5 17" fill="#D9707A" {o(1)}/>\n'
    elif kind == "bite":
        s += f'<path d="M14 9.5 L19 10.3" stroke="{OUT}" stroke-width="1.5" stroke-linecap="round"/>\n'
        s += f'<ellipse cx="16.3" cy="11.1" rx="1.6" ry="1.1" fill="{EYE}" {o(1)}/>\n'
        s += f'<path d="M20 14.5 L30 14.2 L28 22.5 L20.5 19.5 Z" fill="{MOUTH}" {o(1.4)}/>\n'
        s += f'<path d="M22.5 14.5 L23.3 17 L24.2 14.4 Z M26.5 14.4 L27.2 16.6 L28 14.3 Z M23 19.8 L23.7 17.8 L24.6 20.3 Z" fill="{FANG}"/>\n'
    else:
        s += f'<ellipse cx="16.3" cy="10.6" rx="1.7" ry="1.3" fill="{EYE}" {o(1.1)}/>\n'
        s += f'<circle cx="16.9" cy="10.7" r="0.6" fill="{OUT}"/>\n'
        s += f'<path d="M14 9 L19 9.8" stroke="{OUT}" stroke-width="1.3" stroke-linecap="round"/>\n'
        s += f'<path d="M20.5 16 Q25 16.5 29 14.8" fill="none" stroke="{OUT}" stroke-width="1.2" stroke-linecap="round"/>\n'
        s += f'<path d="M24 15.9 L24.7 18 L25.5 15.8 Z" fill="{FANG}" stroke="{OUT}" stroke-width="0.5"/>\n'
    return figure_part(32, 24, s)


def tail():
    # 28 x 12, the root at the right end, a bushy brush to the left with a pale tip.
    s = f'<path d="M27 5 C21 2 12 1.5 5 3.5 C1.5 4.5 0.8 7 2.5 8.5 C6 11 15 10.5 22 8.5 L27 8 Z" fill="{FUR}" {o(2.2)}/>\n'
    s += f'<path d="M5 3.6 C1.6 4.5 0.8 7 2.5 8.5 C4 9.6 6 10 8 10 C5.5 8 5 5.5 5 3.6 Z" fill="{CREAM}"/>\n'
    s += f'<path d="M12 3.8 C17 3 22 3.5 25 4.8" fill="none" stroke="{FUR_HI}" stroke-width="1.3" stroke-linecap="round"/>\n'
    return figure_part(28, 12, s)


def upper(hind=False):
    # 10 x 18, the joint at the top.
    if hind:
        s = f'<path d="M1.2 4 C1 0.8 9 0.8 8.8 4 L7 15.5 C6.3 17 3.7 17 3 15.5 Z" fill="{FUR}" {o()}/>\n'
        s += f'<path d="M6.3 4 L5.6 15.8 L7 15.4 L8.5 4 Z" fill="{FUR_SH}"/>\n'
    else:
        s = f'<path d="M2 3.5 C2 1.2 8 1.2 8 3.5 L7 15.5 C6.3 17 3.7 17 3 15.5 Z" fill="{FUR}" {o()}/>\n'
        s += f'<path d="M5.8 3.5 L5.5 15.8 L7 15.4 L7.8 3.5 Z" fill="{FUR_SH}"/>\n'
    return figure_part(10, 18, s)


def lower():
    # 12 x 18, the joint at the top (x 5), the paw at the bottom pointing forward.
    s = f'<path d="M3.5 2.5 C3.5 1.2 6.5 1.2 6.5 2.5 L6.3 13 L10.8 14.3 C11.8 14.8 11.5 16.5 10.3 16.5 L3.5 16.5 C2.8 16.5 2.6 15.5 3 14.8 Z" fill="{FUR}" {o(2.2)}/>\n'
    s += f'<path d="M5.5 3 L5.3 13.5 L6.3 13.3 L6.4 3 Z" fill="{FUR_SH}"/>\n'
    s += f'<path d="M7.8 16.4 L8 14.9 M9.5 16.4 L9.7 15.2" stroke="{OUT}" stroke-width="0.8" stroke-linecap="round"/>\n'
    return figure_part(12, 18, s)


PARTS = {"body": body(), "head": head(), "head_bite": head("bite"), "head_ko": head("ko"), "tail": tail(),
         "fore_upper": upper(), "hind_upper": upper(True), "lower": lower()}
