"""SVG parts of the smoke imp: a pot-bellied, soot-grey little devil with bat ears and stubby
horns, swinging a smoking censer on a short stick. Its cloud is the same lilac smoke."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from contentlib.draw import figure_part, outline  # noqa: E402

OUT = "#1E1726"
o = outline(OUT, 2.6)
SKIN, SKIN_HI, SKIN_SH = "#8E7FA8", "#B5ABC6", "#665A80"
HORN, HORN_HI = "#5A4A6A", "#7C6A8E"
CLOTH, CLOTH_HI = "#3A3344", "#544A62"
EYE = "#FFE066"
TOOTH = "#F4EBDD"
BRASS, BRASS_HI, BRASS_SH = "#C9983A", "#EBC46A", "#8C6522"
WOOD = "#5B3A20"
SMOKE, SMOKE_SH = "#D8D0E6", "#A99DC0"


def body():
    # A round belly on short hips, a sooty loincloth with a rope belt.
    s = f'<path d="M9.5 33 C5 26 5.5 13 13 8 C18.5 4.5 26 5 30.5 9.5 C36.5 15.5 36 27 31.5 33 Q20.5 35.5 9.5 33 Z" fill="{SKIN}" {o()}/>\n'
    s += f'<path d="M33 16 C35 23 33.5 29 30.5 32 Q25.5 33.5 21 33.5 C28.5 29.5 32 23.5 33 16 Z" fill="{SKIN_SH}"/>\n'
    s += f'<ellipse cx="15.5" cy="13" rx="5" ry="2.8" transform="rotate(-35 15.5 13)" fill="{SKIN_HI}"/>\n'
    # belly curve and navel
    s += f'<path d="M17 23.5 Q24 27.5 31 22.5" fill="none" stroke="{SKIN_SH}" stroke-width="1.5" stroke-linecap="round"/>\n'
    s += f'<circle cx="25.5" cy="22" r="0.8" fill="{SKIN_SH}"/>\n'
    # loincloth
    s += (f'<path d="M8.5 27.5 Q21 31 33 27 L33.5 31.5 L31 36.5 L27 34 L23.5 37 L20 34 L16 37 L13 33.8 L9.5 35.5 Z" '
          f'fill="{CLOTH}" {o(2.2)}/>\n')
    s += f'<path d="M11 29.5 Q17 31 22 31 L21 33 L15 32.5 Z" fill="{CLOTH_HI}"/>\n'
    s += f'<path d="M8.5 27.5 Q21 31 33 27" fill="none" stroke="{BRASS}" stroke-width="1.6" stroke-linecap="round"/>\n'
    # soot smudges
    s += f'<ellipse cx="13" cy="20" rx="1.6" ry="1" fill="{SKIN_SH}" opacity="0.7"/>\n'
    s += f'<ellipse cx="28" cy="14.5" rx="1.3" ry="0.8" fill="{SKIN_SH}" opacity="0.7"/>\n'
    return figure_part(40, 38, s)


def head(ko=False):
    s = ""
    # a wide bat ear sweeping back, a stubby horn in front of it
    s += f'<path d="M11.5 12 L0.8 5 L3 10 L1.2 13.5 L5.2 14.8 L9.5 18 Z" fill="{SKIN}" {o(2.2)}/>\n'
    s += f'<path d="M9.8 12.6 L3.6 8.4 L4.8 11 L3.8 13 L6.5 14 L9 16 Z" fill="{HORN_HI}"/>\n'
    s += f'<path d="M13.5 7 C12.5 3.5 13.5 1.3 15.5 0.8 C15.3 3 16 5 17.5 6.2 Z" fill="{HORN}" {o(1.8)}/>\n'
    s += f'<path d="M20 6 C20.5 3 22.5 1.5 24.5 1.5 C23.5 3.2 23.2 5 23.5 6.8 Z" fill="{HORN}" {o(1.8)}/>\n'
    # round head with a snub snout
    s += (f'<path d="M9.5 16 C8.5 9.5 13 5 18.5 5 C23 5 26 7.5 26.5 11 L28.8 13.2 C29.5 14.2 28.8 15.6 27.5 15.6 '
          f'L26.3 15.7 C26.3 20 24 24 19.5 24.8 L14.5 24.8 C11.5 23.5 10 20.5 9.5 16 Z" fill="{SKIN}" {o()}/>\n')
    s += f'<path d="M26.3 15.7 C26.3 20 24 24 19.5 24.8 L16.5 24.8 C21.5 22.5 24.5 19.5 25.3 15 Z" fill="{SKIN_SH}"/>\n'
    s += f'<ellipse cx="16" cy="8.8" rx="3.8" ry="2" transform="rotate(-25 16 8.8)" fill="{SKIN_HI}"/>\n'
    s += f'<circle cx="27.6" cy="14.3" r="0.6" fill="{OUT}"/>\n'
    if ko:
        s += f'<path d="M18 10 L21.6 13.2 M21.6 10 L18 13.2" stroke="{OUT}" stroke-width="1.5" stroke-linecap="round"/>\n'
        s += f'<path d="M16 19.5 Q20 21 24 19" fill="none" stroke="{OUT}" stroke-width="1.4" stroke-linecap="round"/>\n'
        s += f'<path d="M20.5 20.3 Q21.5 23 23 21" fill="#D9707A" {o(1)}/>\n'
    else:
        s += f'<ellipse cx="20" cy="11.6" rx="2.8" ry="2.4" fill="{EYE}" {o(1.2)}/>\n'
        s += f'<ellipse cx="20.9" cy="11.8" rx="0.7" ry="1.3" fill="{OUT}"/>\n'
        s += f'<path d="M16.5 8.6 L23.5 10.2" stroke="{OUT}" stroke-width="1.8" stroke-linecap="round"/>\n'
        # a sly grin with two fangs
        s += f'<path d="M15.5 18 Q20.5 22.5 25.5 18.2 Q20.5 19.8 15.5 18 Z" fill="#4A1830" {o(1.2)}/>\n'
        s += f'<path d="M18 18.9 L18.7 20.8 L19.4 19.2 Z M22.5 19.2 L23.1 20.7 L23.8 18.9 Z" fill="{TOOTH}"/>\n'
    return figure_part(30, 27, s)


def arm():
    s = f'<path d="M4 6 L4 18.5 L3.8 22 L9.5 22 L9.2 18.5 L9 6 Z" fill="{SKIN}" {o()}/>\n'
    s += f'<path d="M7.4 7 L7.6 21.5 L9.5 21.5 L9 7 Z" fill="{SKIN_SH}"/>\n'
    s += f'<path d="M3.6 17.5 L9.6 16.8 L9.8 19.5 L3.5 20.3 Z" fill="{BRASS}" {o(1.5)}/>\n'
    s += f'<circle cx="6.6" cy="24.8" r="3.3" fill="{SKIN}" {o(2.4)}/>\n'
    s += f'<path d="M4.5 26.5 L3.6 28.8 M6.6 27.5 L6.6 29.3 M8.6 26.5 L9.6 28.6" stroke="{OUT}" stroke-width="1.2" stroke-linecap="round"/>\n'
    s += f'<circle cx="6.5" cy="5.8" r="3.6" fill="{SKIN}" {o(2.4)}/>\n'
    s += f'<ellipse cx="5.4" cy="4.8" rx="1.6" ry="1" fill="{SKIN_HI}"/>\n'
    return figure_part(13, 30, s)


def thigh():
    s = f'<path d="M2.6 3 C2.6 1.8 9.4 1.8 9.4 3 L8.8 15.5 C8 16.9 4 16.9 3.2 15.5 Z" fill="{SKIN}" {o()}/>\n'
    s += f'<path d="M7 3.5 L6.8 15.8 L8.8 15.3 L9.4 3.5 Z" fill="{SKIN_SH}"/>\n'
    return figure_part(12, 18, s)


def shin():
    s = f'<path d="M3 2.5 C3 1.6 8 1.6 8 2.5 L7.4 14.5 L3.6 14.5 Z" fill="{SKIN}" {o()}/>\n'
    s += f'<path d="M6.2 3 L6.1 14 L7.4 14 L7.9 3 Z" fill="{SKIN_SH}"/>\n'
    return figure_part(11, 16, s)


def foot():
    # a clawed, goat-like hoof
    s = f'<path d="M3 2 L8.5 2 L10 3.6 C12.8 3.6 15.6 4.6 15.8 6.5 L2 6.5 Z" fill="{HORN}" {o(2.4)}/>\n'
    s += f'<path d="M4 2.9 L8 2.9 L8.5 4 L4 4.3 Z" fill="{HORN_HI}"/>\n'
    s += f'<path d="M11.5 4.2 L11.2 6.3" stroke="{OUT}" stroke-width="1" stroke-linecap="round"/>\n'
    return figure_part(17, 8, s)


def censer():
    # 18 x 44, grip at (9, 35): a short stick, a chain and a round brass pot breathing smoke.
    s = f'<path d="M7.8 24 L10.2 24 L10.2 41 L7.8 41 Z" fill="{WOOD}" {o(2.2)}/>\n'
    s += f'<path d="M9 24 L9 17.5" stroke="{OUT}" stroke-width="2.6" stroke-linecap="round"/>\n'
    s += f'<path d="M9 24 L9 17.5" stroke="{BRASS_HI}" stroke-width="1.1" stroke-dasharray="1.4 1" stroke-linecap="round"/>\n'
    s += f'<path d="M3.5 11.5 C3.5 16 6 18 9 18 C12 18 14.5 16 14.5 11.5 Z" fill="{BRASS}" {o(2.2)}/>\n'
    s += f'<path d="M5.5 12.5 C5.8 15 7 16.3 8.5 16.5 C7.6 15.3 7.2 14 7.2 12.5 Z" fill="{BRASS_HI}"/>\n'
    s += f'<path d="M12.4 12.6 C12.2 15 11.2 16.3 10 16.7" fill="none" stroke="{BRASS_SH}" stroke-width="1.2"/>\n'
    s += f'<path d="M2.8 11.3 L15.2 11.3" stroke="{OUT}" stroke-width="2.4" stroke-linecap="round"/>\n'
    for x in (6, 9, 12):
        s += f'<circle cx="{x}" cy="14.3" r="0.8" fill="#5E2A10"/>\n'
    # the smoke above the pot
    s += (f'<path d="M5 10 C2 9.5 1.5 6 4.2 5 C4 2 8 0.8 9.8 2.8 C11.5 0.8 15.8 2 15 5.2 C17.5 6.5 16.5 10 13.5 10 Z" '
          f'fill="{SMOKE}" {o(1.8)}/>\n')
    s += f'<path d="M6 8.5 C5 7 6 5.5 7.5 5.8" fill="none" stroke="{SMOKE_SH}" stroke-width="1.1" stroke-linecap="round"/>\n'
    return figure_part(18, 44, s)


PARTS = {"body": body(), "head": head(), "head_ko": head(True), "arm": arm(), "thigh": thigh(),
         "shin": shin(), "foot": foot(), "censer": censer()}
