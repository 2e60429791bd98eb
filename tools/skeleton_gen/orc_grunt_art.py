"""SVG parts of the orc grunt. 1 SVG unit = 0.01 world units; art faces right, light from the top left."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from contentlib.draw import figure_part, outline  # noqa: E402

OUT = "#2A1A10"       # outline: dark brown-black
SKIN, SKIN_HI, SKIN_SH = "#6E8B3D", "#93B354", "#4E6A2A"
LEATHER, LEATHER_HI, LEATHER_SH = "#7A4E2D", "#9C6B3F", "#55351E"
CLOTH, CLOTH_HI = "#4A3526", "#64503C"
BRONZE = "#C89B3C"
IVORY = "#EFE6CC"
EYE = "#F2C94C"
IRON, IRON_HI, IRON_SH = "#7D8590", "#A9B1BA", "#565C66"
WOOD, WOOD_HI = "#8B5A2B", "#A8733D"
STEEL, STEEL_HI = "#A8B0B5", "#DCE1E4"


o = outline(OUT, 3)

BODY_SHAPE = "M9 33 C4 25 4 13 12 6.5 C17 2.5 27 2.5 31 7 C37 12 39.5 23 34.5 32 Q22 34.5 9 33 Z"

def body(armour=False):
    s = f'<path d="{BODY_SHAPE}" fill="{SKIN}" {o()}/>\n'
    # shadow on the lower right, light on the upper left
    s += f'<path d="M36 16 C38.5 23 37 29 33.5 31 Q27 32.5 22 32.5 C30 28 34 22 36 16 Z" fill="{SKIN_SH}"/>\n'
    s += f'<ellipse cx="14" cy="11" rx="6" ry="3.2" transform="rotate(-35 14 11)" fill="{SKIN_HI}"/>\n'
    if armour:
        s += (f'<path d="M13 9 C19 6 28 6 33 10 C36.5 15 36.5 22 33 27 L13 27 C10 21 10 14 13 9 Z" fill="{IRON}" {o(2)}/>\n'
              f'<path d="M15 11 C19 9 24 9 27 10 C22 12 18 15 16 19 Z" fill="{IRON_HI}"/>\n'
              f'<path d="M23 8 L23 27" stroke="{IRON_SH}" stroke-width="1.5"/>\n'
              f'<circle cx="16" cy="24" r="1" fill="{OUT}"/><circle cx="30" cy="24" r="1" fill="{OUT}"/>\n')
    else:
        # pec line and the harness strap across the chest
        s += f'<path d="M24 13 Q29 16 33 14" fill="none" stroke="{SKIN_SH}" stroke-width="1.5" stroke-linecap="round"/>\n'
        s += f'<path d="M12 7.5 L16 5.5 L34 25 L30 28 Z" fill="{LEATHER}" {o(2)}/>\n'
        s += f'<path d="M14 6.5 L16 5.5 L24 14 Z" fill="{LEATHER_HI}"/>\n'
    # belt, buckle and loincloth
    s += f'<path d="M7.5 27.5 Q22 29.5 36 26.5 L35 32 Q22 34.5 8.5 33 Z" fill="{LEATHER_SH}" {o(2.2)}/>\n'
    s += f'<path d="M19 32.5 L31 32 L29.5 37 L20.5 37 Z" fill="{CLOTH}" {o(2)}/>\n'
    s += f'<rect x="24.5" y="27.5" width="5" height="4.5" rx="0.8" fill="{BRONZE}" {o(1.5)}/>\n'
    return figure_part(40, 38, s)

HEAD_SHAPE = ("M8 18 C5 9 10 2.5 17.5 3 C22 3.2 25 5 26 8.5 L27.8 10.5 L28.5 13.5 "
              "L28.2 18.5 C28 22 26 24.8 21 25.3 L12.5 24.5 C10 23 8.8 21 8 18 Z")

def head(kind="normal", helmet=False):
    s = ""
    if not helmet:
        s += f'<path d="M13 4.5 C11.5 1.8 16 1.2 16.5 4" fill="{CLOTH}" {o(2)}/>\n'  # topknot
    # ear pointing back
    s += f'<path d="M9.5 10.5 L2 6.5 L8.5 16 Z" fill="{SKIN}" {o(2.4)}/>\n'
    s += f'<path d="M8.5 11.5 L4.5 8.8 L8 14 Z" fill="{SKIN_SH}"/>\n'
    s += f'<path d="{HEAD_SHAPE}" fill="{SKIN}" {o()}/>\n'
    s += f'<path d="M27.8 15 L28.2 18.5 C28 22 26 24.8 21 25.3 L16 25 C22 23 25.5 20 27.8 15 Z" fill="{SKIN_SH}"/>\n'
    s += f'<ellipse cx="14.5" cy="7.5" rx="4.2" ry="2.4" transform="rotate(-25 14.5 7.5)" fill="{SKIN_HI}"/>\n'
    if kind == "ko":
        s += f'<path d="M19.5 10.5 L23.5 14 M23.5 10.5 L19.5 14" stroke="{OUT}" stroke-width="1.6" stroke-linecap="round"/>\n'
        s += f'<path d="M17 19.5 Q22 18.5 26.5 20" fill="none" stroke="{OUT}" stroke-width="1.5" stroke-linecap="round"/>\n'
        s += f'<path d="M21.5 19.5 Q22 24 24.5 23.5 Q25.5 21.5 24.8 19.7 Z" fill="#D9707A" {o(1.2)}/>\n'
    else:
        s += f'<ellipse cx="21.5" cy="12" rx="2.3" ry="1.6" fill="{EYE}" {o(1.2)}/>\n'
        s += f'<circle cx="22.3" cy="12.2" r="0.8" fill="{OUT}"/>\n'
        # heavy angry brow
        s += f'<path d="M17 9.5 L26.5 10.8" stroke="{OUT}" stroke-width="2.2" stroke-linecap="round"/>\n'
        s += f'<path d="M18 20.5 Q22.5 21.5 27 20" fill="none" stroke="{OUT}" stroke-width="1.5" stroke-linecap="round"/>\n'
        s += f'<path d="M23.5 21 L24.8 15.8 L26.6 20.6 Z" fill="{IVORY}" {o(1.3)}/>\n'  # tusk
    s += f'<circle cx="27.3" cy="14.5" r="0.6" fill="{OUT}"/>\n'  # nostril
    if helmet:
        s += (f'<path d="M6.5 13 C5.5 5 11 1.8 17.5 2 C23 2.2 26.5 5 27 10 L19 10.5 L18.5 14.5 L16.5 14.5 L16 11 L6.5 13 Z" '
              f'fill="{IRON}" {o(2.4)}/>\n'
              f'<path d="M9 9 C9.5 5.5 13 3.5 17 3.8 C13.5 5 11 7 10.5 10 Z" fill="{IRON_HI}"/>\n'
              f'<path d="M9 4.5 L5 1.5 L10.5 3 Z" fill="{IVORY}" {o(1.5)}/>\n'  # horn
              f'<circle cx="13" cy="9.5" r="0.7" fill="{OUT}"/><circle cx="22" cy="7.5" r="0.7" fill="{OUT}"/>\n')
    return figure_part(30, 27, s)

def arm():
    s = f'<path d="M3 6 L3 18 L2.8 22 L10.5 22 L10.2 18 L10 6 Z" fill="{SKIN}" {o()}/>\n'
    s += f'<path d="M8 7 L8.3 21.5 L10.5 21.5 L10 7 Z" fill="{SKIN_SH}"/>\n'
    s += f'<rect x="2.3" y="17" width="8.6" height="4.2" rx="1" fill="{LEATHER}" {o(2)}/>\n'
    s += f'<circle cx="6.6" cy="25" r="3.8" fill="{SKIN}" {o(2.6)}/>\n'
    s += f'<path d="M4.5 24 Q6.6 22.7 8.7 24" fill="none" stroke="{SKIN_SH}" stroke-width="1.2" stroke-linecap="round"/>\n'
    s += f'<ellipse cx="6.5" cy="5.5" rx="5" ry="3.8" fill="{LEATHER}" {o(2.4)}/>\n'
    s += f'<ellipse cx="5.2" cy="4.4" rx="2.4" ry="1.4" fill="{LEATHER_HI}"/>\n'
    return figure_part(13, 30, s)

def thigh():
    s = f'<path d="M2 3 C2 1.8 10 1.8 10 3 L9.5 15.5 C8.5 17.2 3.5 17.2 2.5 15.5 Z" fill="{CLOTH}" {o()}/>\n'
    s += f'<path d="M3.6 4 L4.2 13 L5.4 13 L5 4 Z" fill="{CLOTH_HI}"/>\n'
    return figure_part(12, 18, s)

def shin():
    s = f'<path d="M2 2.5 C2 1.5 9 1.5 9 2.5 L8.3 14.5 L2.7 14.5 Z" fill="{SKIN}" {o()}/>\n'
    s += f'<path d="M6.5 3 L6.6 14 L8.3 14 L8.8 3 Z" fill="{SKIN_SH}"/>\n'
    s += f'<path d="M2.4 6.5 L8.7 8.5 M2.6 10 L8.5 12" stroke="{LEATHER_SH}" stroke-width="1.6" stroke-linecap="round"/>\n'
    return figure_part(11, 16, s)

def foot():
    s = f'<path d="M2.5 1.8 L9.5 1.8 L10.5 3.5 C13.5 3.8 15.5 4.8 15.5 6.5 L1.5 6.5 Z" fill="{LEATHER}" {o(2.6)}/>\n'
    s += f'<path d="M3.5 2.8 L8.5 2.8 L8.8 4 L3.5 4.5 Z" fill="{LEATHER_HI}"/>\n'
    s += f'<path d="M1.8 6.4 L15.3 6.4" stroke="{OUT}" stroke-width="1.8"/>\n'
    return figure_part(17, 8, s)

def cleaver():
    # 18 x 44, grip at (9, 35): a heavy butcher's cleaver, edge forward.
    s = f'<path d="M7 30 L11 30 L11 40.5 L7 40.5 Z" fill="{WOOD}" {o(2.6)}/>\n'
    s += f'<path d="M7.8 31 L8.8 31 L8.8 39.5 L7.8 39.5 Z" fill="{WOOD_HI}"/>\n'
    s += f'<circle cx="9" cy="41.8" r="1.7" fill="{BRONZE}" {o(1.6)}/>\n'
    s += f'<path d="M5 4 L14.5 2 C16.8 9 16.8 21 15.5 28 L11.5 31 L5 31 Z" fill="{STEEL}" {o()}/>\n'
    s += f'<path d="M6.8 5.6 L12.8 4.4 C14 10 14 17 13.4 23 L6.8 23 Z" fill="{STEEL_HI}"/>\n'
    s += f'<path d="M14.6 5 C16 11 16 20 15 26.5" fill="none" stroke="#FFFFFF" stroke-width="1" stroke-linecap="round"/>\n'
    s += f'<circle cx="8.3" cy="8" r="1.5" fill="{OUT}"/>\n'
    s += f'<rect x="5" y="28.5" width="7" height="3" fill="{BRONZE}" {o(1.6)}/>\n'
    return figure_part(18, 44, s)

def axe():
    # 18 x 44, grip at (9, 35): a long-hafted iron axe, crescent blade forward.
    s = f'<path d="M7.6 8 L10.4 8 L10.4 40 L7.6 40 Z" fill="{WOOD}" {o(2.6)}/>\n'
    s += f'<path d="M8.2 10 L9.1 10 L9.1 38 L8.2 38 Z" fill="{WOOD_HI}"/>\n'
    s += f'<circle cx="9" cy="41.5" r="1.6" fill="{IRON}" {o(1.5)}/>\n'
    s += f'<path d="M10 5.5 C13 5 15.5 3.2 15.8 2 C17 8 17 16 15.8 22.5 C15 20.5 13 19 10 18.5 Z" fill="{IRON}" {o(2.8)}/>\n'
    s += f'<path d="M11.4 7.6 C12.8 7.2 13.8 6.6 14.4 6 C14.8 9.5 14.8 12.5 14.4 15.5 Z" fill="{IRON_HI}"/>\n'
    s += f'<path d="M8 8 L2.5 11.5 L8 15 Z" fill="{IRON_SH}" {o(2.2)}/>\n'
    s += f'<rect x="7" y="6.5" width="4" height="13" rx="0.7" fill="{IRON_SH}" {o(1.8)}/>\n'
    return figure_part(18, 44, s)

PARTS = {
    "body": body(), "body_armour": body(True),
    "head": head(), "head_ko": head("ko"), "head_helmet": head(helmet=True), "head_helmet_ko": head("ko", True),
    "arm": arm(), "thigh": thigh(), "shin": shin(), "foot": foot(),
    "cleaver": cleaver(), "axe": axe(),
}
