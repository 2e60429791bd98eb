"""SVG parts of the necromancer: a gaunt grey sorcerer in a long hooded robe of dark plum with
bone-white trim, a belt of little skulls, green witch-light in his eyes and atop his staff,
a ram's skull. The green is his mark: the skeletons he raises come up in the same light.
1 SVG unit = 0.01 world units before the figure's scale; art faces right, light from the top left."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from contentlib.draw import figure_part, outline  # noqa: E402

OUT = "#1A1014"
ROBE, ROBE_HI, ROBE_SH = "#553048", "#774A66", "#371D2E"
TRIM = "#E6DCC4"
SKIN, SKIN_SH = "#B9B3A6", "#8C877C"
BONE, BONE_SH = "#EFE6CF", "#C2B696"
GLOW, GLOW_HI = "#6CF08C", "#D2FFD8"
WOOD, WOOD_HI = "#3E2A1E", "#5E4330"
HEAD_EXTRA = 9

o = outline(OUT, 2.8)


def skull(cx, cy, r):
    """A small skull: the belt's charms and the staff's crown."""
    s = f'<path d="M{cx - r} {cy} C{cx - r} {cy - r * 1.3} {cx + r} {cy - r * 1.3} {cx + r} {cy} L{cx + r * 0.6} {cy + r * 0.9} L{cx - r * 0.6} {cy + r * 0.9} Z" fill="{BONE}" {o(1)}/>\n'
    s += f'<circle cx="{cx - r * 0.4:.2f}" cy="{cy - r * 0.1:.2f}" r="{r * 0.3:.2f}" fill="{OUT}"/><circle cx="{cx + r * 0.4:.2f}" cy="{cy - r * 0.1:.2f}" r="{r * 0.3:.2f}" fill="{OUT}"/>\n'
    return s


def body():
    # A narrow chest in a long robe, a bone-white trim down the front, a belt of skulls.
    s = f'<path d="M10 33 C6 25 6.5 13 13 7 C18 3.5 26.5 3.5 30.5 7.5 C35.5 13 36 24 32 33 Q21 35 10 33 Z" fill="{ROBE}" {o()}/>\n'
    s += f'<path d="M33.5 15 C35.5 22 34.5 28.5 31.5 32 Q26.5 33.5 21.5 33.5 C28.5 29.5 32 23 33.5 15 Z" fill="{ROBE_SH}"/>\n'
    s += f'<path d="M12 11 C14.5 7 19 5 23.5 5.3 C19 7.5 16 10.5 14.5 15 Z" fill="{ROBE_HI}"/>\n'
    # the hood's cowl lying on the shoulders and the trim
    s += f'<path d="M12 8 C16 4 25 3.5 31 8 C26 9.5 19 10 12 8 Z" fill="{ROBE_SH}" {o(1.8)}/>\n'
    s += f'<path d="M27.5 8.5 C29.5 15 29.5 23 28 33" fill="none" stroke="{OUT}" stroke-width="3.6" stroke-linecap="round"/>\n'
    s += f'<path d="M27.5 8.5 C29.5 15 29.5 23 28 33" fill="none" stroke="{TRIM}" stroke-width="1.8" stroke-linecap="round"/>\n'
    # a rune of green light on the chest
    s += f'<path d="M20 14 L22 11 L24 14 L22 17 Z M22 17 L22 20" fill="none" stroke="{GLOW}" stroke-width="1.2" stroke-linejoin="round" stroke-linecap="round"/>\n'
    # the long skirt of the robe, a ragged hem
    s += (f'<path d="M8 28 Q21 31 34.5 27 L35 31 L34 37.5 L30.5 35 L27.5 37.8 L24 35.5 L20.5 37.8 L17 35.5 '
          f'L13.5 37.8 L10.5 35 L8 37 Z" fill="{ROBE}" {o(2.2)}/>\n')
    s += f'<path d="M12 31 L13 35 M19 32 L19.8 36 M26 32 L26.5 36" stroke="{ROBE_SH}" stroke-width="1.2" stroke-linecap="round"/>\n'
    s += f'<path d="M8 28 Q21 31 34.5 27" fill="none" stroke="{OUT}" stroke-width="3.4" stroke-linecap="round"/>\n'
    s += f'<path d="M8 28 Q21 31 34.5 27" fill="none" stroke="{WOOD_HI}" stroke-width="1.6" stroke-linecap="round"/>\n'
    for cx, cy in ((15, 31.3), (21, 32.2), (32, 30)):
        s += skull(cx, cy, 1.8)
    return figure_part(40, 38, s)


def head(ko=False):
    e = HEAD_EXTRA
    s = ""
    # the deep hood, peaked at the back
    s += (f'<path d="M7 {e + 24} C3 {e + 16} 3 {e + 6} 6 {e - 1} C6.5 {e - 5} 4.5 {e - 8} 2 1 C9 1.5 14 {e - 6} 16 {e + 1.5} '
          f'C21 {e + 1.5} 26 {e + 4.5} 28 {e + 10} L29 {e + 16} L25 {e + 16} L23.5 {e + 25} Z" fill="{ROBE}" {o()}/>\n')
    s += f'<path d="M6.5 {e + 1} C8 {e - 2} 11 {e - 1} 14 {e + 2} C10.5 {e + 2.5} 8.5 {e + 5} 7.5 {e + 9} Z" fill="{ROBE_HI}"/>\n'
    # the gaunt face in the hood's shadow
    s += (f'<path d="M13 {e + 11} C14 {e + 7.5} 18 {e + 6} 22 {e + 7} C25 {e + 8} 26.5 {e + 11} 26.5 {e + 14} L27.5 {e + 16.5} '
          f'L25.5 {e + 17} C25.5 {e + 20.5} 24 {e + 23} 21 {e + 24} L16 {e + 24} C14 {e + 21} 12.8 {e + 15} 13 {e + 11} Z" fill="{OUT}"/>\n')
    s += (f'<path d="M16.5 {e + 17} L25.5 {e + 17} C25.5 {e + 20.5} 24 {e + 23} 21 {e + 24} L17.5 {e + 24} C16.5 {e + 22} 16.2 {e + 19.5} 16.5 {e + 17} Z" '
          f'fill="{SKIN}" {o(1.6)}/>\n')
    s += f'<path d="M18 {e + 20.5} Q21.5 {e + 21.5} 25 {e + 20}" fill="none" stroke="{SKIN_SH}" stroke-width="1.2" stroke-linecap="round"/>\n'
    s += f'<path d="M24 {e + 23} L23 {e + 26.5} L21.5 {e + 24} Z" fill="#9A9488" {o(1)}/>\n'  # a wisp of beard
    if ko:
        s += f'<path d="M19 {e + 11.5} L22 {e + 14} M22 {e + 11.5} L19 {e + 14}" stroke="{SKIN_SH}" stroke-width="1.3" stroke-linecap="round"/>\n'
    else:
        for x in (19.5, 23.8):
            s += f'<ellipse cx="{x}" cy="{e + 12.8}" rx="1.5" ry="1.1" fill="{GLOW}"/>\n'
            s += f'<circle cx="{x + 0.3}" cy="{e + 12.6}" r="0.5" fill="{GLOW_HI}"/>\n'
    # the hood's bone-white hem round the face
    s += (f'<path d="M16 {e + 1.5} C21 {e + 1.5} 26 {e + 4.5} 28 {e + 10} L29 {e + 16}" fill="none" stroke="{OUT}" '
          f'stroke-width="3.6" stroke-linecap="round"/>\n')
    s += (f'<path d="M16 {e + 1.5} C21 {e + 1.5} 26 {e + 4.5} 28 {e + 10} L29 {e + 16}" fill="none" stroke="{TRIM}" '
          f'stroke-width="1.8" stroke-linecap="round"/>\n')
    return figure_part(30, 27 + e, s)


def arm():
    # a wide hanging sleeve and a bony grey hand
    s = f'<path d="M3.5 6 L2.8 17 L1.5 22.5 L11.5 22.5 L10 17 L9.5 6 Z" fill="{ROBE}" {o()}/>\n'
    s += f'<path d="M7.5 7 L8.2 17 L9.8 22 L11.2 22 L9.8 17 L9.3 7 Z" fill="{ROBE_SH}"/>\n'
    s += f'<path d="M1.6 21.8 L11.4 21.8" stroke="{TRIM}" stroke-width="1.4"/>\n'
    s += f'<path d="M4.5 23 L8.8 23 L9 26.5 L7.8 28 L6.6 26.6 L5.4 28 L4.3 26.5 Z" fill="{SKIN}" {o(1.8)}/>\n'
    s += f'<circle cx="6.5" cy="5.8" r="3.6" fill="{ROBE}" {o(2.4)}/>\n'
    s += f'<ellipse cx="5.4" cy="4.8" rx="1.6" ry="1" fill="{ROBE_HI}"/>\n'
    return figure_part(13, 30, s)


def thigh():
    # the robe over the legs
    s = f'<path d="M1.5 3 C1.5 2 10.5 2 10.5 3 L10.5 15.5 C9.5 17.2 2.5 17.2 1.5 15.5 Z" fill="{ROBE}" {o()}/>\n'
    s += f'<path d="M7.8 3.5 L8 16 L10.5 15.3 L10.5 3.5 Z" fill="{ROBE_SH}"/>\n'
    return figure_part(12, 18, s)


def shin():
    s = f'<path d="M1.5 2.5 C1.5 1.5 9.5 1.5 9.5 2.5 L9.8 11 L8.5 13 L7 11.5 L5.5 13.5 L4 11.5 L2.5 13 L1.2 11 Z" fill="{ROBE}" {o()}/>\n'
    s += f'<path d="M3.5 12.2 L3.8 14.8 L7.2 14.8 L7.4 12.2 Z" fill="{SKIN_SH}" {o(1.6)}/>\n'
    return figure_part(11, 16, s)


def foot():
    # soft pointed shoes
    s = f'<path d="M2.5 2 L8.5 2 L10 3.8 C13 3.8 15.5 4.6 16 6.5 L1.8 6.5 Z" fill="{WOOD}" {o(2.3)}/>\n'
    s += f'<path d="M3.5 2.9 L8 2.9 L8.4 4 L3.5 4.3 Z" fill="{WOOD_HI}"/>\n'
    return figure_part(17, 8, s)


def staff():
    # 22 x 60, grip at (11, 46): a black staff crowned with a ram's skull, green fire in its eyes
    # and a green flame rising from it.
    s = f'<path d="M9.8 16 L12.2 16 L12 57 L10 57 Z" fill="{WOOD}" {o(2.2)}/>\n'
    s += f'<path d="M10.4 18 L11 18 L10.9 55 L10.5 55 Z" fill="{WOOD_HI}"/>\n'
    s += f'<path d="M9.8 36 L12.2 35 M9.8 39 L12.2 38" stroke="{TRIM}" stroke-width="1.2"/>\n'
    # the flame above the skull
    s += (f'<path d="M11 1 C13 4 16.5 5.5 15.5 9.5 C15 11.5 13 12.5 11 12.5 C9 12.5 7 11.5 6.5 9.5 C6 7 8 6 8.5 3.5 '
          f'C9.5 5 10 5.5 10.5 6 C10.5 4 10.5 2.5 11 1 Z" fill="{GLOW}" {o(1.4)}/>\n')
    s += f'<path d="M11 6.5 C12 8 13.5 8.8 13 10.5 C12.5 11.5 9.5 11.5 9.2 10 C9 9 10.5 8.5 11 6.5 Z" fill="{GLOW_HI}"/>\n'
    # the ram's skull, its horns curling down at the sides
    s += f'<path d="M5.5 12 C1 11 0.5 17 4 18 C5.5 18.4 6.5 17 6 15.5 C5 16 4 15.5 4.2 14.5 C4.5 13.5 5.5 13.5 6.5 14 Z" fill="{BONE_SH}" {o(1.3)}/>\n'
    s += f'<path d="M16.5 12 C21 11 21.5 17 18 18 C16.5 18.4 15.5 17 16 15.5 C17 16 18 15.5 17.8 14.5 C17.5 13.5 16.5 13.5 15.5 14 Z" fill="{BONE_SH}" {o(1.3)}/>\n'
    s += (f'<path d="M6 14 C6 10.5 8.5 9.5 11 9.5 C13.5 9.5 16 10.5 16 14 C16 16 15 17 14 17.5 L13.5 20.5 L8.5 20.5 L8 17.5 '
          f'C7 17 6 16 6 14 Z" fill="{BONE}" {o(1.6)}/>\n')
    s += f'<circle cx="9" cy="14.2" r="1.5" fill="{OUT}"/><circle cx="13" cy="14.2" r="1.5" fill="{OUT}"/>\n'
    s += f'<circle cx="9" cy="14.2" r="0.7" fill="{GLOW}"/><circle cx="13" cy="14.2" r="0.7" fill="{GLOW}"/>\n'
    s += f'<path d="M9.8 18.5 L9.8 20 M11 18.5 L11 20 M12.2 18.5 L12.2 20" stroke="{OUT}" stroke-width="0.7"/>\n'
    return figure_part(22, 60, s)


PARTS = {"body": body(), "head": head(), "head_ko": head(True), "arm": arm(), "thigh": thigh(),
         "shin": shin(), "foot": foot(), "staff": staff()}
