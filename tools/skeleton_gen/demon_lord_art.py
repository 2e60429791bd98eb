"""SVG parts of the demon lord: a towering maroon-skinned demon with ram-curled horns, bat
wings and a barbed tail, in blackened pauldrons, swinging a cleaver wreathed in green fire.
Boss accent: that green hellfire (eyes, blade, the cracks in its hide).
1 SVG unit = 0.01 world units before the figure's scale; art faces right, light from the top left."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from contentlib.draw import figure_part, outline  # noqa: E402

OUT = "#1A0E0C"
SKIN, SKIN_HI, SKIN_SH = "#A0322A", "#C9584A", "#6E1E1A"
HORN, HORN_HI, HORN_SH = "#3A2E2A", "#6A5A52", "#201816"
IRON, IRON_HI = "#33302F", "#5A5554"
FEL, FEL_HI, FEL_DK = "#8CF03A", "#E2FFB0", "#3F9A1C"
WING, WING_HI, WING_SH = "#7A2A2A", "#9E4238", "#4E1818"
BONE = "#E9DEC4"
LOIN, LOIN_HI = "#3E2B26", "#5C433A"

o = outline(OUT, 2.5)

# Head art is 30 x 39: 12 units of horn above the usual 30 x 27 head (the neck is where it always is).
H = 12


def body():
    s = (f'<path d="M9 34 C3.5 26 3 13 10.5 6.5 C16 2 27 2 31.5 6.5 C37.5 12 39.5 23 35 33 '
         f'Q22 35.5 9 34 Z" fill="{SKIN}" {o()}/>\n')
    s += f'<path d="M36.5 16 C38.5 23 37 29.5 33.5 32 Q27.5 33.5 22 33.5 C30 29 34.5 22.5 36.5 16 Z" fill="{SKIN_SH}"/>\n'
    s += f'<ellipse cx="15" cy="11" rx="6" ry="3.2" transform="rotate(-35 15 11)" fill="{SKIN_HI}"/>\n'
    # chest and belly plates of the hide, with hellfire showing in the cracks
    s += f'<path d="M24 12 Q29.5 15.5 34 13 M22 20 Q27 22.5 33 20.5" fill="none" stroke="{SKIN_SH}" stroke-width="1.6" stroke-linecap="round"/>\n'
    s += f'<path d="M17 15 L20 19 L18.5 23 L21.5 27" fill="none" stroke="{OUT}" stroke-width="2.6" stroke-linecap="round" stroke-linejoin="round"/>\n'
    s += f'<path d="M17 15 L20 19 L18.5 23 L21.5 27" fill="none" stroke="{FEL}" stroke-width="1.2" stroke-linecap="round" stroke-linejoin="round"/>\n'
    # a spiked iron pauldron over the back shoulder
    s += f'<path d="M4.5 12 C5 5 11 2 17 3.2 C20 4 21 6 20 8.5 C15 8 9.5 10 4.5 12 Z" fill="{IRON}" {o(2.2)}/>\n'
    s += f'<path d="M7 5.5 L4 0.8 L10.5 3.6 Z M13 3.2 L12.8 0.4 L16.5 3.4 Z" fill="{BONE}" {o(1.4)}/>\n'
    s += f'<path d="M7.5 8 C9.5 5.5 13 4.5 16 4.6 C13 5.8 10.5 7 9 9 Z" fill="{IRON_HI}"/>\n'
    # belt with a skull, and a tattered loincloth
    s += f'<path d="M7.5 27.5 Q22 30 36 26.5 L35 32 Q22 34.8 8.5 33.3 Z" fill="{IRON}" {o(2.1)}/>\n'
    s += f'<path d="M18 32.5 L31 32 L30.5 37.5 L27.5 35.6 L24.5 37.5 L21.5 35.6 L19 37.5 Z" fill="{LOIN}" {o(1.8)}/>\n'
    s += f'<circle cx="26.5" cy="29.8" r="2.7" fill="{BONE}" {o(1.3)}/>\n'
    s += f'<circle cx="25.6" cy="29.5" r="0.65" fill="{OUT}"/><circle cx="27.4" cy="29.5" r="0.65" fill="{OUT}"/>\n'
    return figure_part(40, 38, s)


def head(ko=False):
    s = ""
    y = H  # the usual head sits this much lower in the taller art
    # the horn on the far side, curling back
    s += (f'<path d="M13 {y + 5} C9 {y - 1} 5 {y - 5} 1.2 {y - 4} C3.5 {y - 8} 9.5 {y - 8.5} 13.5 {y - 4.5} '
          f'C15.5 {y - 2.5} 16.5 {y} 16.5 {y + 3} Z" fill="{HORN_SH}" {o(1.8)}/>\n')
    # the face: a long jaw, a heavy brow
    s += (f'<path d="M8 {y + 17} C6 {y + 10} 9.5 {y + 4} 17 {y + 4} C22.5 {y + 4} 25.5 {y + 7} 26.5 {y + 10} '
          f'L29 {y + 13.5} L28.6 {y + 18.5} C28.2 {y + 22} 26 {y + 24.8} 21 {y + 25.3} L12.5 {y + 24.5} '
          f'C10 {y + 23} 8.8 {y + 21} 8 {y + 17} Z" fill="{SKIN}" {o()}/>\n')
    s += (f'<path d="M28.4 {y + 15} L28.6 {y + 18.5} C28.2 {y + 22} 26 {y + 24.8} 21 {y + 25.3} L16 {y + 25} '
          f'C22 {y + 23} 26 {y + 20} 28.4 {y + 15} Z" fill="{SKIN_SH}"/>\n')
    s += f'<ellipse cx="14.5" cy="{y + 8}" rx="4" ry="2.2" transform="rotate(-25 14.5 {y + 8})" fill="{SKIN_HI}"/>\n'
    # pointed ear
    s += f'<path d="M10.5 {y + 11} L3 {y + 8} L9 {y + 16} Z" fill="{SKIN}" {o(2)}/>\n'
    if ko:
        s += f'<path d="M19.5 {y + 11} L24 {y + 14.5} M24 {y + 11} L19.5 {y + 14.5}" stroke="{OUT}" stroke-width="1.7" stroke-linecap="round"/>\n'
        s += f'<path d="M17 {y + 20.5} Q22 {y + 19.5} 27 {y + 21}" fill="none" stroke="{OUT}" stroke-width="1.5" stroke-linecap="round"/>\n'
    else:
        s += f'<path d="M18.5 {y + 10.5} L27.5 {y + 12} L26.5 {y + 15.2} L19.5 {y + 14.5} Z" fill="{OUT}"/>\n'
        s += f'<ellipse cx="23.5" cy="{y + 13.3}" rx="2.5" ry="1.3" fill="{FEL}"/>\n'
        s += f'<circle cx="24.3" cy="{y + 13.2}" r="0.6" fill="{FEL_HI}"/>\n'
        # a snarl of fangs
        s += f'<path d="M17 {y + 20} Q22.5 {y + 23.5} 28 {y + 19.5} Q22.5 {y + 21} 17 {y + 20} Z" fill="#3A0A08" {o(1.2)}/>\n'
        s += f'<path d="M19.5 {y + 20.6} L20.4 {y + 22.6} L21.3 {y + 20.9} M24.5 {y + 20.8} L25.3 {y + 22.5} L26 {y + 20.4}" fill="{BONE}" stroke="{BONE}" stroke-width="0.8" stroke-linejoin="round"/>\n'
    # the near horn: a great ram's curl over the brow
    s += (f'<path d="M15 {y + 6} C14 {y - 2} 17.5 {y - 9} 23.5 {y - 10.5} C28.5 {y - 11.5} 29.6 {y - 6} 27 {y - 3.5} '
          f'C25.5 {y - 2.2} 23 {y - 3} 22.5 {y - 5} C21 {y - 2} 20.5 {y + 2} 20.5 {y + 5.5} Z" fill="{HORN}" {o(2)}/>\n')
    s += f'<path d="M17 {y + 1} C17.5 {y - 4} 20 {y - 8} 24 {y - 9}" fill="none" stroke="{HORN_HI}" stroke-width="1.4" stroke-linecap="round"/>\n'
    return figure_part(30, 27 + H, s)


def arm():
    s = f'<path d="M2.5 6 L2.5 18 L2.3 22 L10.5 22 L10.3 18 L10.3 6 Z" fill="{SKIN}" {o()}/>\n'
    s += f'<path d="M8 7 L8.3 21.5 L10.5 21.5 L10.1 7 Z" fill="{SKIN_SH}"/>\n'
    # an iron bracer with a fel rune
    s += f'<path d="M2 14.5 L11 14 L11.2 21.5 L1.8 21.8 Z" fill="{IRON}" {o(1.8)}/>\n'
    s += f'<path d="M5 16 L6.5 19.8 L8 16" fill="none" stroke="{FEL}" stroke-width="1.1" stroke-linecap="round"/>\n'
    # a clawed fist
    s += f'<circle cx="6.5" cy="25" r="3.8" fill="{SKIN}" {o(2.3)}/>\n'
    s += f'<path d="M4 27.5 L3.2 29.6 M6.5 28.6 L6.3 29.8 M9 27.5 L9.8 29.5" stroke="{BONE}" stroke-width="1.3" stroke-linecap="round"/>\n'
    s += f'<circle cx="6.5" cy="5.8" r="4" fill="{SKIN}" {o(2.3)}/>\n'
    s += f'<ellipse cx="5.2" cy="4.6" rx="1.8" ry="1.1" fill="{SKIN_HI}"/>\n'
    return figure_part(13, 30, s)


def thigh():
    s = f'<path d="M1.8 3 C1.8 1.5 10.2 1.5 10.2 3 L9.5 15.5 C8.5 17.2 3.5 17.2 2.5 15.5 Z" fill="{SKIN}" {o()}/>\n'
    s += f'<path d="M7.5 3.5 L7.3 15.8 L9.5 15.3 L10 3.5 Z" fill="{SKIN_SH}"/>\n'
    s += f'<path d="M1.8 2.4 L10.2 2.4 L9.8 8.5 L8 7 L6 9.5 L4 7 L2.2 8.5 Z" fill="{LOIN}" {o(1.6)}/>\n'
    return figure_part(12, 18, s)


def shin():
    # digitigrade shins of a beast, a spur at the back
    s = f'<path d="M2 2.5 C2 1.3 9 1.3 9 2.5 L8 14.5 L3.5 14.5 Z" fill="{SKIN}" {o()}/>\n'
    s += f'<path d="M6.5 3 L6.3 14 L8 14 L8.8 3 Z" fill="{SKIN_SH}"/>\n'
    s += f'<path d="M2.3 6 L0.4 8.2 L2.4 9.3 Z" fill="{BONE}" {o(1.2)}/>\n'
    return figure_part(11, 16, s)


def foot():
    # a cloven hoof
    s = f'<path d="M2.5 1.5 L9.5 1.5 L11 3.5 C13.8 3.7 15.8 4.8 15.8 6.6 L1.5 6.6 Z" fill="{HORN}" {o(2.3)}/>\n'
    s += f'<path d="M3.5 2.5 L9 2.5 L9.4 3.8 L3.5 4.2 Z" fill="{HORN_HI}"/>\n'
    s += f'<path d="M10.5 3.8 L10.3 6.5" stroke="{OUT}" stroke-width="1.3" stroke-linecap="round"/>\n'
    return figure_part(17, 8, s)


def cleaver():
    # 20 x 50, grip at (10, 41): a broad hooked cleaver wreathed in green flame.
    s = f'<path d="M8.5 36 L11.5 36 L11.5 47 L8.5 47 Z" fill="{HORN}" {o(2.2)}/>\n'
    s += f'<path d="M8.5 39 L11.5 38 M8.5 42 L11.5 41 M8.5 45 L11.5 44" stroke="{HORN_HI}" stroke-width="1"/>\n'
    s += f'<path d="M5 34 L15 34 L15 36.5 L5 36.5 Z" fill="{IRON}" {o(1.8)}/>\n'
    # flame licking up the back of the blade
    s += (f'<path d="M7 33 C3 27 4.5 20 2.5 14 C5.5 16 6 12 5 7 C8 9.5 9 6 8.5 2 C11 6 12 11 11 16 Z" '
          f'fill="{FEL}" {o(1.6)}/>\n')
    s += f'<path d="M7.5 30 C5.5 26 6.5 21 5 17 C7 18.5 7.8 15 7.4 11.5 C9 14.5 9.6 18 9 22 Z" fill="{FEL_HI}"/>\n'
    # the blade, its edge to the front
    s += (f'<path d="M8 34 L8.5 9 C11 5.5 15 4 18.6 5 C17.5 10 19.5 13 18 16 C19 21 17 25 18.5 29 '
          f'L12 34 Z" fill="{IRON}" {o(2.2)}/>\n')
    s += f'<path d="M17.6 6.5 C16.8 11 18.6 13.5 17 16.5 C18 21 16.2 24.5 17.4 28.5" fill="none" stroke="{IRON_HI}" stroke-width="1.4" stroke-linecap="round"/>\n'
    s += f'<path d="M11 12 L12 28 M14 10.5 L14.8 27" stroke="{FEL_DK}" stroke-width="1.1" stroke-linecap="round"/>\n'
    return figure_part(20, 50, s)


def wing():
    # 36 x 40, the shoulder joint at (30, 36): a bat wing half open, three long fingers.
    s = (f'<path d="M30 36 L33.5 4 C26 6 17 10 9 18 L1.5 23 C6 24 8.5 26 9 29.5 C13 28 16.5 30 17.5 33.5 '
         f'C21 32 24.5 33.5 26 37 Z" fill="{WING}" {o()}/>\n')
    s += f'<path d="M30 33 L32 8 C25.5 10 19 14 13 19.5 L10.5 24.5 C14 25 16 27 17 30 C20.5 29.5 24 30.5 26 33 Z" fill="{WING_HI}" opacity="0.55"/>\n'
    for tip in ((1.5, 23), (9, 29.5), (17.5, 33.5)):
        s += f'<path d="M31 34 L{tip[0] + 2} {tip[1] - 1.5}" stroke="{WING_SH}" stroke-width="1.6" stroke-linecap="round"/>\n'
    s += f'<path d="M30.5 36 L33.5 4" stroke="{OUT}" stroke-width="3.6" stroke-linecap="round"/>\n'
    s += f'<path d="M30.5 36 L33.5 4" stroke="{WING_SH}" stroke-width="1.8" stroke-linecap="round"/>\n'
    s += f'<path d="M33.5 4 L35.5 0.6 L31.6 3.2 Z" fill="{BONE}" {o(1.2)}/>\n'
    return figure_part(36, 40, s)


def tail():
    # 40 x 14, the root at (38, 7): a whip of a tail ending in a barbed tip.
    s = (f'<path d="M38.5 5 C30 4 22 10 13 9 C9 8.6 7 7.5 5.5 6.5 L6.5 9.8 C9 11.6 12 12.6 15 12.4 '
         f'C24 12 31 8 38.5 9.2 Z" fill="{SKIN}" {o(2.2)}/>\n')
    s += f'<path d="M37 8.4 C30 8 24 11 16 11.6 C23 10 30 7.4 37 7.2 Z" fill="{SKIN_SH}"/>\n'
    s += f'<path d="M7 5 L0.8 3 L3.2 8 L0.8 13 L7.5 11 Z" fill="{HORN}" {o(1.8)}/>\n'
    return figure_part(40, 14, s)


PARTS = {"body": body(), "head": head(), "head_ko": head(True), "arm": arm(), "thigh": thigh(),
         "shin": shin(), "foot": foot(), "cleaver": cleaver(), "wing": wing(), "tail": tail()}
