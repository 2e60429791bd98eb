"""SVG parts of the warlord: an orc chieftain in blackened plate with a crimson sash, a horned
helm and a great two-bladed axe. Boss accent: crimson and gold.
1 SVG unit = 0.01 world units before the figure's scale; art faces right, light from the top left."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from contentlib.draw import figure_part, outline  # noqa: E402

OUT = "#1C1310"
SKIN, SKIN_HI, SKIN_SH = "#5F7D45", "#7E9E5C", "#43592F"
PLATE, PLATE_HI, PLATE_SH = "#454B57", "#6C7482", "#2C3039"
GOLD, GOLD_HI = "#D9A73A", "#F2D27A"
CRIMSON, CRIMSON_HI, CRIMSON_SH = "#B3202A", "#D9474C", "#7C1219"
HORN, HORN_SH = "#EDE1C2", "#BFAE86"
EYE = "#FF7A1F"
WOOD, WOOD_HI = "#5B3A20", "#7A5230"
STEEL, STEEL_HI = "#9AA3AB", "#D8DEE2"


o = outline(OUT, 2.4)


def body():
    s = f'<path d="M8 33.5 C3 25 3.5 12 11.5 6 C17 2 27.5 2 32 6.5 C38 12 40 23.5 35 33 Q22 35.5 8 33.5 Z" fill="{PLATE}" {o()}/>\n'
    s += f'<path d="M36.5 15 C39 22.5 37.5 29 34 31.5 Q28 33 22 33 C30.5 29 34.5 22.5 36.5 15 Z" fill="{PLATE_SH}"/>\n'
    s += f'<path d="M11 10 C14 6.5 20 5 24 5.5 C19 7.5 15 11 13 16 Z" fill="{PLATE_HI}"/>\n'
    # chest plate edge and rivets
    s += f'<path d="M12 19 Q22 23 34 18.5" fill="none" stroke="{OUT}" stroke-width="1.4"/>\n'
    for x, y in ((14, 20.5), (21, 22.3), (28, 21.5), (33, 19.3)):
        s += f'<circle cx="{x}" cy="{y}" r="0.9" fill="{GOLD}"/>\n'
    # crimson sash across the chest
    s += f'<path d="M10 8.5 L15 5.5 L35 27 L30.5 30.5 Z" fill="{CRIMSON}" {o(1.8)}/>\n'
    s += f'<path d="M12 8 L15 6.3 L24 15.5 Z" fill="{CRIMSON_HI}"/>\n'
    s += f'<path d="M27 25 L33 27.5 L30.5 29.8 Z" fill="{CRIMSON_SH}"/>\n'
    # skull badge on the sash
    s += f'<circle cx="22.5" cy="17.5" r="2.6" fill="{HORN}" {o(1.2)}/>\n'
    s += f'<circle cx="21.6" cy="17.2" r="0.6" fill="{OUT}"/><circle cx="23.4" cy="17.2" r="0.6" fill="{OUT}"/>\n'
    # gold-trimmed belt and a crimson tabard
    s += f'<path d="M6.5 27.5 Q22 30 37 26.5 L36 32.3 Q22 35 7.5 33.3 Z" fill="{PLATE_SH}" {o(2)}/>\n'
    s += f'<path d="M7 28.5 Q22 31 36.5 27.5" fill="none" stroke="{GOLD}" stroke-width="1.3"/>\n'
    s += f'<path d="M18.5 32.5 L31 32 L30 37.5 L24.8 35.8 L19.5 37.5 Z" fill="{CRIMSON}" {o(1.8)}/>\n'
    s += f'<rect x="23.5" y="27.3" width="6" height="5" rx="1" fill="{GOLD}" {o(1.4)}/>\n'
    s += f'<rect x="25" y="28.5" width="3" height="2.6" rx="0.5" fill="{GOLD_HI}"/>\n'
    return figure_part(40, 38, s)


def head(ko=False):
    s = ""
    # horns sweeping up and back from the helm
    s += f'<path d="M13.5 7.5 C7 7.5 2.2 4.5 0.9 0.9 C5 2.3 10.5 2.6 15 4 Z" fill="{HORN}" {o(1.8)}/>\n'
    s += f'<path d="M12.8 6.6 C8.5 6.5 5 5 3.2 2.8 C6.5 3.6 10.5 3.9 13.8 4.8 Z" fill="{HORN_SH}"/>\n'
    s += f'<path d="M24 4.5 C25.5 2.5 27.8 1.2 29.2 0.9 C28.8 2.8 27.6 4.8 26.2 6.2 Z" fill="{HORN}" {o(1.6)}/>\n'
    # jaw and face under the helm
    s += (f'<path d="M8 17.5 C6 11 10 5 17.5 5 C23 5 26 8 27 11 L28.5 13.5 L28.6 18.5 C28.3 22 26 24.8 21 25.3 '
          f'L12.5 24.5 C10 23 8.8 21 8 17.5 Z" fill="{SKIN}" {o()}/>\n')
    s += f'<path d="M28 15 L28.4 18.5 C28 22 26 24.8 21 25.3 L16 25 C22 23 25.5 20 28 15 Z" fill="{SKIN_SH}"/>\n'
    if ko:
        s += f'<path d="M20 13 L24 16.5 M24 13 L20 16.5" stroke="{OUT}" stroke-width="1.6" stroke-linecap="round"/>\n'
        s += f'<path d="M18 21 Q22.5 20 27 21.5" fill="none" stroke="{OUT}" stroke-width="1.5" stroke-linecap="round"/>\n'
    else:
        s += f'<path d="M19.5 13.5 L25.5 13 L24.8 16 L20.2 16.3 Z" fill="{OUT}"/>\n'
        s += f'<ellipse cx="23" cy="14.6" rx="1.8" ry="1.1" fill="{EYE}"/>\n'
        s += f'<path d="M18.5 21.2 Q23 22.5 27.5 20.8" fill="none" stroke="{OUT}" stroke-width="1.5" stroke-linecap="round"/>\n'
        # two tusks
        s += f'<path d="M21.5 21.8 L22.5 17.2 L24 21.5 Z" fill="{HORN}" {o(1.1)}/>\n'
        s += f'<path d="M25.3 21.2 L26.3 17.8 L27.4 20.8 Z" fill="{HORN}" {o(1.1)}/>\n'
    # the helm: a dome with a nose guard and gold rim
    s += (f'<path d="M6.5 14 C5.5 6 11 2 18 2.2 C24 2.4 28 5.5 28.3 11.5 L21 12 L20.5 17 L18.5 17 L18 12.5 L6.5 14 Z" '
          f'fill="{PLATE}" {o(2.4)}/>\n')
    s += f'<path d="M9 9.5 C9.5 6 13 3.5 17.5 3.6 C13.5 5 11 7.5 10.5 10.5 Z" fill="{PLATE_HI}"/>\n'
    s += f'<path d="M6.8 13.6 L18 12.3 M21 11.9 L28 11.4" stroke="{GOLD}" stroke-width="1.3" stroke-linecap="round"/>\n'
    s += f'<circle cx="17.5" cy="4.2" r="1.2" fill="{GOLD}" {o(1)}/>\n'
    return figure_part(30, 27, s)


def arm():
    # a plated arm with a pauldron and a gauntlet
    s = f'<path d="M3 6 L3 18 L2.8 22 L10.5 22 L10.2 18 L10 6 Z" fill="{SKIN}" {o()}/>\n'
    s += f'<path d="M8 7 L8.3 21.5 L10.5 21.5 L10 7 Z" fill="{SKIN_SH}"/>\n'
    s += f'<path d="M2.5 15.5 L10.8 15.5 L11 22 L2.3 22 Z" fill="{PLATE}" {o(2)}/>\n'
    s += f'<path d="M2.5 16.8 L10.8 16.8" stroke="{GOLD}" stroke-width="1"/>\n'
    s += f'<circle cx="6.6" cy="25" r="3.8" fill="{PLATE}" {o(2.4)}/>\n'
    s += f'<path d="M4.6 23.8 Q6.6 22.6 8.6 23.8" fill="none" stroke="{PLATE_HI}" stroke-width="1.1" stroke-linecap="round"/>\n'
    s += f'<path d="M0.8 7.5 C0.5 2.5 4 0.8 6.5 0.8 C9 0.8 12.5 2.5 12.2 7.5 Q6.5 9.5 0.8 7.5 Z" fill="{PLATE}" {o(2.2)}/>\n'
    s += f'<path d="M2.5 5.5 C2.6 3.5 4.5 2.3 6.2 2.3 C4.6 3.2 3.8 4.5 3.7 6 Z" fill="{PLATE_HI}"/>\n'
    s += f'<path d="M1 7.6 Q6.5 9.6 12 7.6" fill="none" stroke="{GOLD}" stroke-width="1.1"/>\n'
    return figure_part(13, 30, s)


def thigh():
    s = f'<path d="M1.8 3 C1.8 1.6 10.2 1.6 10.2 3 L9.6 15.5 C8.6 17.2 3.4 17.2 2.4 15.5 Z" fill="{PLATE_SH}" {o()}/>\n'
    s += f'<path d="M3.5 4 L4 13.5 L5.3 13.5 L5 4 Z" fill="{PLATE}"/>\n'
    s += f'<path d="M1.8 2.4 L10.2 2.4 L10 8 L6 9.5 L2 8 Z" fill="{CRIMSON}" {o(1.6)}/>\n'
    return figure_part(12, 18, s)


def shin():
    s = f'<path d="M1.8 2.5 C1.8 1.4 9.2 1.4 9.2 2.5 L8.5 14.5 L2.5 14.5 Z" fill="{PLATE}" {o()}/>\n'
    s += f'<path d="M6.5 3 L6.6 14 L8.5 14 L9 3 Z" fill="{PLATE_SH}"/>\n'
    s += f'<path d="M3 3 L4 12 L5 12 L4.6 3 Z" fill="{PLATE_HI}"/>\n'
    s += f'<circle cx="5.5" cy="3.2" r="2.2" fill="{PLATE}" {o(1.6)}/>\n'
    s += f'<circle cx="5.5" cy="3.2" r="0.8" fill="{GOLD}"/>\n'
    return figure_part(11, 16, s)


def foot():
    s = f'<path d="M2.3 1.6 L9.8 1.6 L10.8 3.3 C13.8 3.5 15.7 4.7 15.7 6.5 L1.3 6.5 Z" fill="{PLATE}" {o(2.4)}/>\n'
    s += f'<path d="M3.4 2.6 L8.8 2.6 L9.1 3.8 L3.4 4.3 Z" fill="{PLATE_HI}"/>\n'
    s += f'<path d="M1.6 6.4 L15.5 6.4" stroke="{OUT}" stroke-width="1.8"/>\n'
    return figure_part(17, 8, s)


def greataxe():
    # 18 x 44, grip at (9, 35): a long haft with two crescent blades and a spike.
    s = f'<path d="M7.8 5 L10.2 5 L10.2 41 L7.8 41 Z" fill="{WOOD}" {o(2.2)}/>\n'
    s += f'<path d="M8.3 7 L9.1 7 L9.1 39 L8.3 39 Z" fill="{WOOD_HI}"/>\n'
    for y in (30, 33, 36):
        s += f'<path d="M7.8 {y} L10.2 {y - 1.2}" stroke="{CRIMSON}" stroke-width="1.2"/>\n'
    s += f'<circle cx="9" cy="42" r="1.4" fill="{GOLD}" {o(1.2)}/>\n'
    # front blade
    s += f'<path d="M10 7 C13 6.5 16 4.5 16.8 2.6 C18 9 18 17 16.8 22.5 C16 20.6 13 19 10 18.5 Z" fill="{STEEL}" {o(2.2)}/>\n'
    s += f'<path d="M11.4 8.8 C13 8.4 14.4 7.6 15.2 6.8 C15.8 10.5 15.8 14 15.2 17 Z" fill="{STEEL_HI}"/>\n'
    # back blade
    s += f'<path d="M8 7 C5 6.5 2 4.5 1.2 2.6 C0 9 0 17 1.2 22.5 C2 20.6 5 19 8 18.5 Z" fill="{STEEL}" {o(2.2)}/>\n'
    s += f'<path d="M6.6 8.8 C5 8.4 3.6 7.6 2.8 6.8 C2.2 10.5 2.2 13 2.6 15 Z" fill="{STEEL_HI}"/>\n'
    s += f'<path d="M9 0.8 L10.4 5.5 L7.6 5.5 Z" fill="{STEEL}" {o(1.4)}/>\n'
    s += f'<rect x="7" y="10.5" width="4" height="6" rx="0.8" fill="{GOLD}" {o(1.4)}/>\n'
    return figure_part(18, 44, s)


PARTS = {"body": body(), "head": head(), "head_ko": head(True), "arm": arm(), "thigh": thigh(),
         "shin": shin(), "foot": foot(), "greataxe": greataxe()}
