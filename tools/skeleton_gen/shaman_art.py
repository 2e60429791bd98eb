"""SVG parts of the shaman: a lean green orc healer in a hide vest with a bone necklace and a
headdress of three bright feathers, leaning on a bone staff topped with a skull. Its healing
glow is the same pale green."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from contentlib.draw import figure_part, outline  # noqa: E402

OUT = "#1E1A0E"
o = outline(OUT, 2.6)
SKIN, SKIN_HI, SKIN_SH = "#6E8B3D", "#A0B380", "#4E6A2A"
HIDE, HIDE_HI, HIDE_SH = "#9A6B3E", "#B98A58", "#6E4A28"
BONE, BONE_SH = "#F2EBDD", "#C9BFA6"
RED, YELLOW, BLUE = "#E8473C", "#F5C431", "#3F9ADB"
EYE = "#9CF0FF"
WOOD, WOOD_HI = "#5E4126", "#7E5A36"
GLOW = "#B8F58A"
HEAD_EXTRA = 14


def body():
    # A narrower, stooped chest in a hide vest; a loin skirt of hide strips.
    s = f'<path d="M10 33 C6 25 6.5 13 13 7.5 C18 4 26.5 4.5 30.5 8.5 C35.5 14 35.5 25 31.5 33 Q20.5 35.5 10 33 Z" fill="{SKIN}" {o()}/>\n'
    s += f'<path d="M33 16 C34.8 23 33.3 29 30.5 32 Q25.5 33.5 21 33.5 C28 29.5 31.8 23.5 33 16 Z" fill="{SKIN_SH}"/>\n'
    s += f'<path d="M11 12 L16.5 6.5 L20 8 L17 27 L9 28 C8 22 8.5 17 11 12 Z" fill="{HIDE}" {o(2)}/>\n'
    s += f'<path d="M12.5 12.5 L16.5 8.5 L17.8 9.2 L14.5 20 Z" fill="{HIDE_HI}"/>\n'
    s += f'<path d="M25 7.5 L29.5 8.5 C33 13 34 20 33 27 L26.5 27 Z" fill="{HIDE}" {o(2)}/>\n'
    s += f'<path d="M29.5 12 C31.5 16 32 21 31.5 25.5 L28 25.5 Z" fill="{HIDE_SH}"/>\n'
    for x, y in ((12, 15), (11.5, 20), (11.3, 25)):
        s += f'<circle cx="{x}" cy="{y}" r="0.7" fill="{HIDE_SH}"/>\n'
    # bone necklace of teeth
    s += f'<path d="M15 9 Q22 15 29 9" fill="none" stroke="{OUT}" stroke-width="1.2"/>\n'
    for i, (x, y) in enumerate(((16.5, 10.6), (19, 12.4), (22, 13.2), (25, 12.4), (27.5, 10.6))):
        s += f'<path d="M{x - 1} {y} L{x} {y + 3.2 + (i == 2)} L{x + 1} {y} Z" fill="{BONE}" {o(0.9)}/>\n'
    # hide-strip skirt and a belt
    s += (f'<path d="M8.5 27.5 Q21 31 33 27 L33 31 L31.5 37 L28.5 33.5 L26 37.5 L23 33.5 L20 37.5 L17 33.5 '
          f'L14 37.5 L11.5 33.5 L9 36 Z" fill="{HIDE}" {o(2.2)}/>\n')
    s += f'<path d="M12 30 L13.5 34 M18.5 31 L19.5 35 M25 31 L26 35" stroke="{HIDE_SH}" stroke-width="1.1" stroke-linecap="round"/>\n'
    s += f'<path d="M8.5 27.2 Q21 30.7 33 26.7" fill="none" stroke="{OUT}" stroke-width="3.4" stroke-linecap="round"/>\n'
    s += f'<path d="M8.5 27.2 Q21 30.7 33 26.7" fill="none" stroke="{RED}" stroke-width="1.8" stroke-linecap="round"/>\n'
    return figure_part(40, 38, s)


def face(ko):
    """The face in the usual 30 x 27 head box."""
    s = ""
    # a long drooping ear
    s += f'<path d="M11 12.5 L2.5 9.5 L5 14.5 L9.5 18 Z" fill="{SKIN}" {o(2.2)}/>\n'
    s += f'<path d="M9.5 13.3 L5 11.8 L6.3 14.3 L8.8 16.2 Z" fill="#C9917A"/>\n'
    s += (f'<path d="M9 17 C7.5 10.5 11.5 5.5 17.5 5.5 C22.5 5.5 25.5 8 26 11.5 L28.5 14 C29 15 28.4 16.2 27.3 16.2 '
          f'L25.8 16.3 C25.8 20.5 23.5 24 19.5 24.8 L13.5 24.8 C11 23.5 9.6 21 9 17 Z" fill="{SKIN}" {o()}/>\n')
    s += f'<path d="M25.8 16.3 C25.8 20.5 23.5 24 19.5 24.8 L16.5 24.8 C21 22.5 23.8 19.5 24.8 15.8 Z" fill="{SKIN_SH}"/>\n'
    s += f'<ellipse cx="15.5" cy="9.3" rx="3.6" ry="2" transform="rotate(-25 15.5 9.3)" fill="{SKIN_HI}"/>\n'
    # white face paint across the eyes
    s += f'<path d="M14.5 10.5 L26 11 L25.5 14.5 L14.8 14 Z" fill="{BONE}" opacity="0.85"/>\n'
    if ko:
        s += f'<path d="M18.5 10.8 L22 14 M22 10.8 L18.5 14" stroke="{OUT}" stroke-width="1.5" stroke-linecap="round"/>\n'
        s += f'<path d="M16 20 Q19.5 21.5 23 19.8" fill="none" stroke="{OUT}" stroke-width="1.4" stroke-linecap="round"/>\n'
    else:
        s += f'<ellipse cx="20.3" cy="12.4" rx="2.4" ry="2" fill="{EYE}" {o(1.2)}/>\n'
        s += f'<circle cx="21" cy="12.6" r="0.9" fill="{OUT}"/>\n'
        s += f'<path d="M16.5 9.6 L23.5 10.4" stroke="{OUT}" stroke-width="1.7" stroke-linecap="round"/>\n'
        s += f'<path d="M16 19.3 Q20 21.8 24.5 19.2" fill="none" stroke="{OUT}" stroke-width="1.4" stroke-linecap="round"/>\n'
        s += f'<path d="M18.5 20.2 L19.2 18 L20 20.4 Z" fill="{BONE}" {o(0.8)}/>\n'
    return s


def head(ko=False):
    e = HEAD_EXTRA
    # three feathers fanned above a bone headband (drawn behind, above the face)
    s = f'<path d="M9 {e + 7} C5 {e - 2} 3.5 {e - 9} 5.5 1.5 C8.5 {e - 8} 11 {e - 1} 12 {e + 6} Z" fill="{RED}" {o(1.8)}/>\n'
    s += f'<path d="M13.5 {e + 5} C13 {e - 4} 14 {e - 11} 16.5 0.8 C18 {e - 10} 17.5 {e - 3} 16.5 {e + 5} Z" fill="{YELLOW}" {o(1.8)}/>\n'
    s += f'<path d="M19 {e + 5.5} C20.5 {e - 3} 23 {e - 9} 26.5 2 C26 {e - 7} 23.5 {e} 21.5 {e + 6.5} Z" fill="{BLUE}" {o(1.8)}/>\n'
    s += f'<path d="M7.3 {e - 5} L9.5 {e + 3} M15.3 {e - 9} L15.4 {e + 2} M23.6 {e - 6} L21 {e + 3}" stroke="{OUT}" stroke-width="0.8" opacity="0.6"/>\n'
    s += f'<g transform="translate(0 {e})">\n{face(ko)}'
    s += f'<path d="M9 9.5 Q17.5 4.5 26 9" fill="none" stroke="{OUT}" stroke-width="4" stroke-linecap="round"/>\n'
    s += f'<path d="M9 9.5 Q17.5 4.5 26 9" fill="none" stroke="{BONE}" stroke-width="2.2" stroke-linecap="round"/>\n'
    s += '</g>\n'
    return figure_part(30, 27 + e, s)


def arm():
    s = f'<path d="M4.2 6 L4.2 18.5 L4 22 L9.3 22 L9 18.5 L8.8 6 Z" fill="{SKIN}" {o()}/>\n'
    s += f'<path d="M7.3 7 L7.5 21.5 L9.3 21.5 L8.8 7 Z" fill="{SKIN_SH}"/>\n'
    s += f'<path d="M3.8 16.8 L9.4 16.2 L9.5 18 L3.8 18.6 Z M3.8 19.4 L9.5 18.8 L9.6 20.6 L3.8 21.2 Z" fill="{BONE}" {o(1)}/>\n'
    s += f'<circle cx="6.6" cy="24.8" r="3.2" fill="{SKIN}" {o(2.4)}/>\n'
    s += f'<circle cx="6.5" cy="5.8" r="3.5" fill="{HIDE}" {o(2.4)}/>\n'
    s += f'<ellipse cx="5.4" cy="4.8" rx="1.5" ry="1" fill="{HIDE_HI}"/>\n'
    return figure_part(13, 30, s)


def thigh():
    s = f'<path d="M3 3 C3 2 9 2 9 3 L8.5 15.5 C7.8 16.8 4.2 16.8 3.5 15.5 Z" fill="{SKIN}" {o()}/>\n'
    s += f'<path d="M6.8 3.5 L6.6 15.8 L8.5 15.3 L9 3.5 Z" fill="{SKIN_SH}"/>\n'
    s += f'<path d="M2.6 2.5 L9.4 2.5 L9.2 8 L7.5 6.5 L6 9 L4.5 6.5 L2.8 8 Z" fill="{HIDE}" {o(1.5)}/>\n'
    return figure_part(12, 18, s)


def shin():
    s = f'<path d="M3 2.5 C3 1.6 8 1.6 8 2.5 L7.5 14.5 L3.5 14.5 Z" fill="{SKIN}" {o()}/>\n'
    s += f'<path d="M6.2 3 L6.1 14 L7.5 14 L7.9 3 Z" fill="{SKIN_SH}"/>\n'
    s += f'<path d="M3 10.3 L8 10.3 L7.8 12 L3.1 12 Z" fill="{BONE}" {o(1)}/>\n'
    return figure_part(11, 16, s)


def foot():
    s = f'<path d="M3 2 L8.5 2 L10 3.8 C13 3.6 15.8 4.5 15.8 6.5 L2 6.5 Z" fill="{HIDE}" {o(2.4)}/>\n'
    s += f'<path d="M4 2.9 L8 2.9 L8.5 4 L4 4.3 Z" fill="{HIDE_HI}"/>\n'
    s += f'<path d="M9.5 3.5 L9.7 6.2" stroke="{HIDE_SH}" stroke-width="1"/>\n'
    return figure_part(17, 8, s)


def staff():
    # 20 x 58, grip at (10, 44): a crooked staff of bone and wood crowned with a horned skull,
    # a green glow in its eyes and two feathers hanging below it.
    s = f'<path d="M9 14 L11.4 14 L11.2 55 L9.2 55 Z" fill="{WOOD}" {o(2.2)}/>\n'
    s += f'<path d="M9.6 16 L10.3 16 L10.2 53 L9.7 53 Z" fill="{WOOD_HI}"/>\n'
    s += f'<path d="M9 36 L11.3 35 M9 39 L11.3 38 M9 42 L11.3 41" stroke="{RED}" stroke-width="1.2"/>\n'
    # hanging feathers
    s += f'<path d="M9.5 16 C6 18 4.5 23 5.5 27 C7 24 8.5 20 9.5 18 Z" fill="{BLUE}" {o(1.4)}/>\n'
    s += f'<path d="M11 16 C14 18.5 15 22 14.5 25.5 C13 22.5 12 20 11 18 Z" fill="{RED}" {o(1.4)}/>\n'
    # skull with little horns
    s += f'<path d="M5 6 C3 4 2.5 1.5 3.5 0.8 C4.5 2.5 6 3.5 7.5 4 Z" fill="{BONE}" {o(1.4)}/>\n'
    s += f'<path d="M15 6 C17 4 17.5 1.5 16.5 0.8 C15.5 2.5 14 3.5 12.5 4 Z" fill="{BONE}" {o(1.4)}/>\n'
    s += (f'<path d="M4.5 8.5 C4.5 4.5 7 2.8 10.2 2.8 C13.4 2.8 15.9 4.5 15.9 8.5 C15.9 10.5 14.8 11.8 13.8 12.3 '
          f'L13.8 15 L6.6 15 L6.6 12.3 C5.6 11.8 4.5 10.5 4.5 8.5 Z" fill="{BONE}" {o(1.8)}/>\n')
    s += f'<path d="M13.5 5 C14.5 6.5 14.8 8.5 14 10.5" fill="none" stroke="{BONE_SH}" stroke-width="1.2" stroke-linecap="round"/>\n'
    s += f'<circle cx="8" cy="8.6" r="1.7" fill="{OUT}"/><circle cx="12.4" cy="8.6" r="1.7" fill="{OUT}"/>\n'
    s += f'<circle cx="8" cy="8.6" r="0.8" fill="{GLOW}"/><circle cx="12.4" cy="8.6" r="0.8" fill="{GLOW}"/>\n'
    s += f'<path d="M8.5 12.8 L8.5 14.6 M10.2 12.8 L10.2 14.6 M11.9 12.8 L11.9 14.6" stroke="{OUT}" stroke-width="0.8"/>\n'
    return figure_part(20, 58, s)


PARTS = {"body": body(), "head": head(), "head_ko": head(True), "arm": arm(), "thigh": thigh(),
         "shin": shin(), "foot": foot(), "staff": staff()}
