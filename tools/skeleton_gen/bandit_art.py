"""SVG parts of the bandit: a lanky highwayman in a brown hood and leather jerkin, a red
bandana over his face and a red sash, with a curved sabre held forward.
1 SVG unit = 0.01 world units before the figure's scale; art faces right, light from the top left."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from contentlib.draw import figure_part, outline  # noqa: E402

OUT = "#241509"
SKIN, SKIN_HI, SKIN_SH = "#D9A06E", "#EEC295", "#B07A4C"
HOOD, HOOD_HI, HOOD_SH = "#6B4226", "#8C5C38", "#4A2C18"
LEATHER, LEATHER_HI, LEATHER_SH = "#8E5B33", "#AF7A4C", "#643D20"
RED, RED_HI, RED_SH = "#B8282B", "#DB4D46", "#7E161B"
CLOTH, CLOTH_HI = "#4B3A2E", "#65513F"
BOOT, BOOT_HI = "#3E2716", "#5A3B22"
SHIRT, SHIRT_SH = "#E9DCC0", "#C4B08E"
BRASS = "#D1A341"
STEEL, STEEL_HI = "#B4BBBF", "#E6EAEC"

o = outline(OUT, 3)


def body():
    # A leather jerkin laced down the front, a red sash from the shoulder, a belt with a pouch.
    s = f'<path d="M10 33 C6 25 6.5 13 13 7 C18 3.5 26.5 3.5 30.5 7.5 C35.5 13 36 24 32 33 Q21 35 10 33 Z" fill="{LEATHER}" {o()}/>\n'
    s += f'<path d="M33.5 15 C35.5 22 34.5 28.5 31.5 32 Q26.5 33.5 21.5 33.5 C28.5 29.5 32 23 33.5 15 Z" fill="{LEATHER_SH}"/>\n'
    s += f'<ellipse cx="15" cy="11.5" rx="5" ry="2.8" transform="rotate(-35 15 11.5)" fill="{LEATHER_HI}"/>\n'
    # the shirt's collar and the lacing
    s += f'<path d="M19 5 L24 12 L28.5 5.2 Z" fill="{SHIRT}" {o(1.6)}/>\n'
    s += f'<path d="M22.5 13 L25.5 15 M25.5 13 L22.5 15 M22.5 17 L25.5 19 M25.5 17 L22.5 19" stroke="{OUT}" stroke-width="1" stroke-linecap="round"/>\n'
    # sash over the shoulder
    s += f'<path d="M12 8.5 L16.5 5.8 L34 26.5 L30 29.5 Z" fill="{RED}" {o(2)}/>\n'
    s += f'<path d="M13.6 8.2 L16.3 6.6 L24 15.5 Z" fill="{RED_HI}"/>\n'
    s += f'<path d="M27 24.5 L32.5 27 L30.2 29 Z" fill="{RED_SH}"/>\n'
    # belt, buckle, pouch and the jerkin's skirt
    s += f'<path d="M8 27.5 Q21 30 35 26.5 L34.5 31.5 Q21 34.5 8.5 32.5 Z" fill="{BOOT}" {o(2.2)}/>\n'
    s += f'<rect x="18" y="27.8" width="5" height="4.6" rx="0.8" fill="{BRASS}" {o(1.4)}/>\n'
    s += f'<path d="M27 30 L33 29.5 L33 35 Q30 36.5 27.5 35 Z" fill="{LEATHER_SH}" {o(1.8)}/>\n'
    s += f'<path d="M10 32.5 L11.5 37 L16 34.5 L19 37.5 L22.5 34.5 L25.5 37 L27 33.5" fill="{LEATHER}" {o(2)}/>\n'
    return figure_part(40, 38, s)


def head(ko=False):
    s = ""
    # the hood, hanging back in a point
    s += (f'<path d="M9 22 C4 17 3 9 7 5 C10 1.5 17 1 21.5 3 C25.5 4.8 27.5 8 27.8 11.5 L26 12 '
          f'C24 7.5 20 6 16 7 C12.5 8 11 12 12 17 L13 23.5 Z" fill="{HOOD}" {o()}/>\n')
    s += f'<path d="M8.5 6.5 C11 3.5 16 2.6 20 3.8 C15 4.5 11.5 6.5 10 9.5 Z" fill="{HOOD_HI}"/>\n'
    # the face in the hood's opening
    s += (f'<path d="M12 17 C11 12 12.5 8 16 7 C20 6 24 7.5 26 12 L27.8 14.6 C28.4 15.6 27.8 16.6 26.7 16.6 '
          f'L26 16.8 C26 20.5 24 23.8 20 24.5 L14 24.5 C12.8 22 12.3 19.5 12 17 Z" fill="{SKIN}" {o(2.4)}/>\n')
    s += f'<ellipse cx="18.5" cy="9.8" rx="3" ry="1.6" transform="rotate(-20 18.5 9.8)" fill="{SKIN_HI}"/>\n'
    # the bandana over the nose and mouth, its knot trailing behind
    s += (f'<path d="M12.6 15.5 Q19.5 13.5 28.3 15 L27.5 19 C26 22.5 23.5 24.5 20 25 L14.2 24.8 C13 22 12.6 19 12.6 15.5 Z" '
          f'fill="{RED}" {o(2.2)}/>\n')
    s += f'<path d="M14 16.6 Q19.5 15 26.5 16.2" fill="none" stroke="{RED_HI}" stroke-width="1.2" stroke-linecap="round"/>\n'
    s += f'<path d="M19 22 Q22.5 21 25.5 19" fill="none" stroke="{RED_SH}" stroke-width="1.1" stroke-linecap="round"/>\n'
    s += f'<path d="M12.8 16 L6.5 17.5 L8 20.5 Z M12.8 17 L7.5 22.5 L10.5 23 Z" fill="{RED}" {o(1.5)}/>\n'
    if ko:
        s += f'<path d="M19.2 10 L22.4 13 M22.4 10 L19.2 13" stroke="{OUT}" stroke-width="1.5" stroke-linecap="round"/>\n'
    else:
        s += f'<ellipse cx="20.8" cy="11.6" rx="2" ry="1.5" fill="#FFFFFF" {o(1.1)}/>\n'
        s += f'<circle cx="21.5" cy="11.8" r="0.85" fill="{OUT}"/>\n'
        s += f'<path d="M17.8 9.2 L24 10.3" stroke="{OUT}" stroke-width="1.8" stroke-linecap="round"/>\n'
    return figure_part(30, 27, s)


def arm():
    # the shirt's sleeve, pale against the jerkin
    s = f'<path d="M3.8 6 L3.8 18.5 L3.6 22 L9.6 22 L9.3 18.5 L9.1 6 Z" fill="{SHIRT}" {o()}/>\n'
    s += f'<path d="M7.3 7 L7.6 21.5 L9.6 21.5 L9.1 7 Z" fill="{SHIRT_SH}"/>\n'
    # a bracer and the bare hand
    s += f'<path d="M3.3 16 L9.9 15.4 L10 20 L3.4 20.6 Z" fill="{BOOT}" {o(1.8)}/>\n'
    s += f'<path d="M4.6 17.4 L8.8 17 M4.6 19 L8.8 18.6" stroke="{BOOT_HI}" stroke-width="0.9"/>\n'
    s += f'<circle cx="6.6" cy="24.8" r="3.2" fill="{SKIN}" {o(2.4)}/>\n'
    s += f'<path d="M4.9 24 Q6.6 22.9 8.3 24" fill="none" stroke="{SKIN_SH}" stroke-width="1.1" stroke-linecap="round"/>\n'
    s += f'<circle cx="6.5" cy="5.8" r="3.8" fill="{LEATHER}" {o(2.4)}/>\n'
    s += f'<ellipse cx="5.3" cy="4.7" rx="1.7" ry="1.1" fill="{LEATHER_HI}"/>\n'
    return figure_part(13, 30, s)


def thigh():
    s = f'<path d="M2.6 3 C2.6 2 9.4 2 9.4 3 L8.8 15.5 C8 16.9 4 16.9 3.2 15.5 Z" fill="{CLOTH}" {o()}/>\n'
    s += f'<path d="M3.8 4 L4.3 13 L5.3 13 L5 4 Z" fill="{CLOTH_HI}"/>\n'
    return figure_part(12, 18, s)


def shin():
    # a tall boot with a turned-down cuff
    s = f'<path d="M2.6 2.5 C2.6 1.5 8.4 1.5 8.4 2.5 L7.9 14.5 L3.1 14.5 Z" fill="{BOOT}" {o()}/>\n'
    s += f'<path d="M3.8 3.5 L4.2 13 L5.2 13 L4.9 3.5 Z" fill="{BOOT_HI}"/>\n'
    s += f'<path d="M2 1.5 L9 1.5 L8.8 5.5 L2.2 5.5 Z" fill="{LEATHER}" {o(1.8)}/>\n'
    return figure_part(11, 16, s)


def foot():
    s = f'<path d="M2.5 1.8 L9 1.8 L10.2 3.5 C13 3.6 15.5 4.6 15.5 6.5 L1.5 6.5 Z" fill="{BOOT}" {o(2.4)}/>\n'
    s += f'<path d="M3.5 2.8 L8.3 2.8 L8.6 4 L3.5 4.4 Z" fill="{BOOT_HI}"/>\n'
    s += f'<path d="M1.8 6.4 L15.3 6.4" stroke="{OUT}" stroke-width="1.8"/>\n'
    return figure_part(17, 8, s)


def sabre():
    # 18 x 44, grip at (9, 35): a curved sabre with a brass knuckle guard.
    s = f'<path d="M7.4 31 L10.6 31 L10.6 39.5 L7.4 39.5 Z" fill="{BOOT}" {o(2.4)}/>\n'
    s += f'<path d="M7.4 33.5 L10.6 32.8 M7.4 36 L10.6 35.3 M7.4 38.5 L10.6 37.8" stroke="{BOOT_HI}" stroke-width="1"/>\n'
    s += f'<path d="M6.5 31 C3.5 33 3.5 38 6.8 40.5 L7.6 39 C5.3 37.5 5.3 34 7.6 32.3 Z" fill="{BRASS}" {o(1.4)}/>\n'
    s += f'<path d="M4.5 29.3 L13.5 29.3 L13.5 31.5 L4.5 31.5 Z" fill="{BRASS}" {o(1.6)}/>\n'
    s += f'<path d="M7 29.5 C6 21 7 11 11.5 2.5 C13.5 9 12.8 19 11.2 29.5 Z" fill="{STEEL}" {o(2.2)}/>\n'
    s += f'<path d="M8.3 28.5 C7.6 21 8.4 13 11 6.5 C11.4 13 10.5 21 9.8 28.5 Z" fill="{STEEL_HI}"/>\n'
    return figure_part(18, 44, s)


PARTS = {"body": body(), "head": head(), "head_ko": head(True), "arm": arm(), "thigh": thigh(),
         "shin": shin(), "foot": foot(), "sabre": sabre()}
