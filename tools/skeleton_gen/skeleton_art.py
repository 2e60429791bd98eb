"""SVG parts of the skeleton: old yellowed bones held together by a rag and a belt, ember
eyes in the sockets, a notched and rusty sword. Thin limbs and a see-through ribcage give it
a silhouette no fleshed kind has.
1 SVG unit = 0.01 world units before the figure's scale; art faces right, light from the top left."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from contentlib.draw import figure_part, outline  # noqa: E402

OUT = "#2B1D10"
BONE, BONE_HI, BONE_SH = "#E8DDC0", "#FBF4E2", "#BCA985"
HOLLOW = "#4A3522"
EMBER, EMBER_HI = "#F08A24", "#FFD27A"
RAG, RAG_HI, RAG_SH = "#7D5A38", "#9D7850", "#55391F"
RUST, RUST_SH = "#9C5B30", "#6E3B1C"
IRON, IRON_HI = "#8D8A82", "#B9B5AA"
WOOD = "#5A3A20"

o = outline(OUT, 2.4)


def bone(x1, y1, x2, y2, w, knob):
    """A long bone from (x1, y1) to (x2, y2): a shaft `w` wide between two knobs."""
    s = f'<path d="M{x1} {y1} L{x2} {y2}" stroke="{OUT}" stroke-width="{w + 2.4}" stroke-linecap="round"/>\n'
    for x, y in ((x1, y1), (x2, y2)):
        s += f'<circle cx="{x}" cy="{y}" r="{knob + 1.2}" fill="{OUT}"/>\n'
    s += f'<path d="M{x1} {y1} L{x2} {y2}" stroke="{BONE}" stroke-width="{w}" stroke-linecap="round"/>\n'
    for x, y in ((x1, y1), (x2, y2)):
        s += f'<circle cx="{x}" cy="{y}" r="{knob}" fill="{BONE}"/>\n'
    s += f'<path d="M{x1 + w * 0.55} {y1 + knob * 0.6} L{x2 + w * 0.55} {y2 - knob * 0.6}" stroke="{BONE_SH}" stroke-width="{w * 0.35}" stroke-linecap="round"/>\n'
    return s


def body():
    s = ""
    # the spine from the hip up to the neck, behind the ribs
    s += f'<path d="M19.5 33 C17.5 26 17 16 19.5 5" fill="none" stroke="{OUT}" stroke-width="5.4" stroke-linecap="round"/>\n'
    s += f'<path d="M19.5 33 C17.5 26 17 16 19.5 5" fill="none" stroke="{BONE_SH}" stroke-width="3" stroke-linecap="round" stroke-dasharray="2.2 1"/>\n'
    # the ribcage: dark inside, four ribs curving forward from the spine, the breastbone in front
    s += f'<path d="M12 8 C17 4 26 4 30.5 8.5 C33.5 12 33 19 29.5 23 L13 23 C10.5 18 10 12 12 8 Z" fill="{HOLLOW}" {o()}/>\n'
    for i, y in enumerate((8.5, 12.2, 15.9, 19.6)):
        w = 12 - i * 0.8
        s += (f'<path d="M17.5 {y} C{21 + w * 0.4:.1f} {y - 2.6} {28 + w * 0.2:.1f} {y - 1.6} {30.5 - i * 0.5:.1f} {y + 1.8}" fill="none" '
              f'stroke="{OUT}" stroke-width="4.2" stroke-linecap="round"/>\n')
        s += (f'<path d="M17.5 {y} C{21 + w * 0.4:.1f} {y - 2.6} {28 + w * 0.2:.1f} {y - 1.6} {30.5 - i * 0.5:.1f} {y + 1.8}" fill="none" '
              f'stroke="{BONE}" stroke-width="2" stroke-linecap="round"/>\n')
    s += f'<path d="M27.5 7.5 L28.5 20" stroke="{OUT}" stroke-width="4" stroke-linecap="round"/>\n'
    s += f'<path d="M27.5 7.5 L28.5 20" stroke="{BONE_HI}" stroke-width="1.8" stroke-linecap="round"/>\n'
    # the collarbone, and the pelvis at the hip
    s += f'<path d="M13 6.5 Q21 3 29.5 6" fill="none" stroke="{OUT}" stroke-width="4" stroke-linecap="round"/>\n'
    s += f'<path d="M13 6.5 Q21 3 29.5 6" fill="none" stroke="{BONE}" stroke-width="2" stroke-linecap="round"/>\n'
    s += f'<path d="M11.5 28 C14 25.5 25 25 29 27.5 L27 33 Q20 35.5 13.5 33.5 Z" fill="{BONE}" {o(2.2)}/>\n'
    s += f'<ellipse cx="20" cy="30.2" rx="3" ry="1.8" fill="{HOLLOW}"/>\n'
    s += f'<path d="M25 27.5 L27.5 32" stroke="{BONE_SH}" stroke-width="1.4" stroke-linecap="round"/>\n'
    # a rag belt and a torn loincloth hanging from it
    s += f'<path d="M9.5 27 Q20 29.5 31.5 26.5" fill="none" stroke="{OUT}" stroke-width="4.2" stroke-linecap="round"/>\n'
    s += f'<path d="M9.5 27 Q20 29.5 31.5 26.5" fill="none" stroke="{RAG}" stroke-width="2.2" stroke-linecap="round"/>\n'
    s += f'<path d="M21 28.5 L30 27.2 L31 33 L28.5 31.5 L27.5 37 L25 33.5 L22.5 36.5 Z" fill="{RAG}" {o(1.8)}/>\n'
    s += f'<path d="M23 29.5 L26 29 L25 32.5 Z" fill="{RAG_HI}"/>\n'
    return figure_part(40, 38, s)


def head(ko=False):
    s = ""
    # the cranium, round at the back, and the cheekbone and jaw below the eye
    s += (f'<path d="M9 17 C6.5 10 10 3.5 17 3.5 C23 3.5 26.5 7.5 26.8 12 L27.5 15.5 C27.8 17 26.8 17.6 25.8 17.6 '
          f'L24.5 17.8 L24 19.5 L15 20 C12 20 10 19 9 17 Z" fill="{BONE}" {o()}/>\n')
    s += f'<ellipse cx="14.5" cy="7.5" rx="4" ry="2.2" transform="rotate(-25 14.5 7.5)" fill="{BONE_HI}"/>\n'
    s += f'<path d="M10.5 15.5 C12 18 15 19 18 18.8" fill="none" stroke="{BONE_SH}" stroke-width="1.4" stroke-linecap="round"/>\n'
    # a crack across the crown
    s += f'<path d="M15 4 L16.5 7 L15.2 8.6 L16.6 10.5" fill="none" stroke="{OUT}" stroke-width="1" stroke-linecap="round"/>\n'
    jaw_y = 2.2 if ko else 0
    # the jaw, hanging open when it falls
    s += (f'<path d="M14 {19.5 + jaw_y} L24.5 {18.8 + jaw_y} C25.5 {20.5 + jaw_y} 24.8 {23 + jaw_y} 22.5 {23.6 + jaw_y} '
          f'L15.5 {24 + jaw_y} C14 {23 + jaw_y} 13.6 {21 + jaw_y} 14 {19.5 + jaw_y} Z" fill="{BONE}" {o(2.2)}/>\n')
    s += f'<path d="M16.5 {19.4 + jaw_y} L24 {19 + jaw_y}" stroke="{OUT}" stroke-width="0.9"/>\n'
    for x in (17.5, 19.5, 21.5, 23.3):
        s += f'<path d="M{x} {18.2} L{x} {19.8}" stroke="{OUT}" stroke-width="0.8"/>\n'
        s += f'<path d="M{x} {19.6 + jaw_y} L{x} {21 + jaw_y}" stroke="{OUT}" stroke-width="0.8"/>\n'
    # the nose hole and the eye socket
    s += f'<path d="M25.2 13.6 L26.4 15.8 L24.6 15.8 Z" fill="{OUT}"/>\n'
    s += f'<ellipse cx="20.5" cy="11.4" rx="3.3" ry="3" fill="{HOLLOW}" {o(1.3)}/>\n'
    if ko:
        s += f'<path d="M19 10 L22 12.8 M22 10 L19 12.8" stroke="{BONE_SH}" stroke-width="1.2" stroke-linecap="round"/>\n'
    else:
        s += f'<circle cx="21.2" cy="11.6" r="1.5" fill="{EMBER}"/>\n'
        s += f'<circle cx="21.5" cy="11.2" r="0.6" fill="{EMBER_HI}"/>\n'
    return figure_part(30, 27, s)


def arm():
    s = bone(6.5, 6, 6.6, 21.5, 2.4, 2.3)
    # a bony hand
    s += f'<path d="M4.5 22.5 L8.8 22.5 L9.2 26.8 L7.6 27.5 L6.5 25.8 L5.2 27.4 L4 26.4 Z" fill="{BONE}" {o(1.8)}/>\n'
    # a rag tied round the shoulder
    s += f'<path d="M3 5 L10 4.5 L10.3 8.5 L8 10.5 L6.6 8.8 L4.8 10.8 L3 8.5 Z" fill="{RAG}" {o(1.6)}/>\n'
    s += f'<path d="M4 5.8 L7.5 5.5 L6.5 7.3 Z" fill="{RAG_HI}"/>\n'
    return figure_part(13, 30, s)


def thigh():
    s = bone(6, 3.5, 6, 14.8, 2.6, 2.4)
    return figure_part(12, 18, s)


def shin():
    s = bone(5.5, 3, 5.4, 13.5, 2.3, 2.1)
    s += f'<path d="M3.4 8 L7.6 9.5" stroke="{RAG_SH}" stroke-width="1.5" stroke-linecap="round"/>\n'
    return figure_part(11, 16, s)


def foot():
    # a heel and three toe bones
    s = f'<path d="M3 2 L8 2 L9 4 L14.8 4.4 C15.8 4.6 15.8 6.5 14.8 6.5 L2.2 6.5 Z" fill="{BONE}" {o(2.2)}/>\n'
    s += f'<path d="M10.5 4.4 L10.6 6.3 M12.8 4.5 L12.9 6.3" stroke="{OUT}" stroke-width="0.9" stroke-linecap="round"/>\n'
    s += f'<path d="M3.8 3 L7.5 3" stroke="{BONE_HI}" stroke-width="1" stroke-linecap="round"/>\n'
    return figure_part(17, 8, s)


def sword():
    # 18 x 44, grip at (9, 35): a short rusty sword with a notched edge and a bent crossguard.
    s = f'<path d="M7.6 31 L10.4 31 L10.4 39.5 L7.6 39.5 Z" fill="{WOOD}" {o(2.2)}/>\n'
    s += f'<path d="M7.6 33.5 L10.4 33 M7.6 36 L10.4 35.5" stroke="{RAG_HI}" stroke-width="1"/>\n'
    s += f'<circle cx="9" cy="41" r="1.5" fill="{IRON}" {o(1.3)}/>\n'
    s += f'<path d="M4 30.5 L8 29 L14 29.5 L14 31.5 L8 31.3 L4.5 32.5 Z" fill="{IRON}" {o(1.5)}/>\n'
    s += (f'<path d="M7.2 29.3 L7.2 8 L9 3 L10.8 8 L10.8 14 L9.8 15.5 L10.8 17 L10.8 22.5 L9.9 24 L10.8 25.5 '
          f'L10.8 29.3 Z" fill="{IRON}" {o(2)}/>\n')
    s += f'<path d="M8.2 28.5 L8.2 9 L9 6.5 L9.4 28.5 Z" fill="{IRON_HI}"/>\n'
    s += f'<path d="M7.5 12 L9.5 14.5 L8 18 Z M7.4 21 L9 23 L7.6 26 Z" fill="{RUST}"/>\n'
    s += f'<circle cx="9.8" cy="10" r="0.9" fill="{RUST_SH}"/>\n'
    return figure_part(18, 44, s)


PARTS = {"body": body(), "head": head(), "head_ko": head(True), "arm": arm(), "thigh": thigh(),
         "shin": shin(), "foot": foot(), "sword": sword()}
