"""SVG parts of the goblin: a wiry lime-skinned raider in rags with a rusty dagger.
1 SVG unit = 0.01 world units before the figure's scale; art faces right, light from the top left."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from contentlib.draw import figure_part, outline  # noqa: E402

OUT = "#231A0E"
SKIN, SKIN_HI, SKIN_SH = "#9DBB3C", "#C4DC66", "#6F8A24"
RAG, RAG_HI, RAG_SH = "#8A5A32", "#AD7A4B", "#5E3B1F"
ROPE = "#C9A66B"
EYE = "#F0463A"
TOOTH = "#F4EBCF"
RUST, STEEL, STEEL_HI = "#8C5A3C", "#A7ADB0", "#DDE2E4"
WOOD = "#6B4424"


o = outline(OUT, 3)


def body():
    # A narrow hunched chest; the rag tunic hangs below a rope belt in a torn hem.
    s = f'<path d="M11 33 C7.5 25 8 14 14 8.5 C18.5 4.5 26 5 29.5 9.5 C34 15 34.5 25 30.5 33 Q20.5 35 11 33 Z" fill="{SKIN}" {o()}/>\n'
    s += f'<path d="M31.5 15 C33.5 22 32.5 28 29.5 32 Q25 33 21 33 C27.5 29 30.5 23 31.5 15 Z" fill="{SKIN_SH}"/>\n'
    s += f'<ellipse cx="16" cy="12" rx="4.5" ry="2.6" transform="rotate(-35 16 12)" fill="{SKIN_HI}"/>\n'
    s += f'<path d="M20 14 Q23 16.5 27 15" fill="none" stroke="{SKIN_SH}" stroke-width="1.4" stroke-linecap="round"/>\n'
    # tunic over one shoulder
    s += (f'<path d="M12.5 12 L17 8 L31 24 L32 30 L34 36.5 L30 34.5 L27.5 37 L24.5 34.5 L21 37 L18 34.5 L14.5 37 '
          f'L13 33.5 L9.5 35.5 C9 30 9.5 22 12.5 12 Z" fill="{RAG}" {o(2.2)}/>\n')
    s += f'<path d="M14 13.5 L16.5 10.5 L22 17 L15.5 22 Z" fill="{RAG_HI}"/>\n'
    s += f'<path d="M26 25 L31 25.5 L32 30 L27 29.5 Z" fill="{RAG_SH}"/>\n'
    s += f'<path d="M17 20 L18.5 22.5 M24 19.5 L22.8 22" stroke="{RAG_SH}" stroke-width="1.2" stroke-linecap="round"/>\n'
    # rope belt with a knot
    s += f'<path d="M10 27.5 Q21 30 32.5 26.5" fill="none" stroke="{OUT}" stroke-width="4" stroke-linecap="round"/>\n'
    s += f'<path d="M10 27.5 Q21 30 32.5 26.5" fill="none" stroke="{ROPE}" stroke-width="2" stroke-linecap="round"/>\n'
    s += f'<circle cx="25" cy="28.3" r="1.9" fill="{ROPE}" {o(1.3)}/>\n'
    return figure_part(40, 38, s)


def head(ko=False):
    s = ""
    # a long ear sweeping back and up
    s += f'<path d="M11 12 L0.8 3.5 L4 12.5 L9.5 17.5 Z" fill="{SKIN}" {o(2.4)}/>\n'
    s += f'<path d="M9.5 12.5 L3.6 7.2 L5.5 12.2 L8.8 15.2 Z" fill="#D98C7A"/>\n'
    s += (f'<path d="M9 17 C7 10 11 4.5 17 4.5 C21.5 4.5 24 7 24.5 10 L29 14.5 C29.8 15.5 29 16.6 27.8 16.5 L25.5 16.3 '
          f'C25.6 20 24 23.5 20 24.5 L13.5 24.5 C11 23.3 9.8 21 9 17 Z" fill="{SKIN}" {o()}/>\n')
    s += f'<path d="M25.5 16.3 C25.6 20 24 23.5 20 24.5 L16.5 24.5 C21 22.5 23.5 19.5 24.4 15.8 Z" fill="{SKIN_SH}"/>\n'
    s += f'<ellipse cx="15" cy="8.3" rx="3.6" ry="2" transform="rotate(-25 15 8.3)" fill="{SKIN_HI}"/>\n'
    # warty hooked nose already in the outline: a wart and a nostril
    s += f'<circle cx="26.8" cy="14.9" r="0.55" fill="{OUT}"/>\n'
    s += f'<circle cx="22.6" cy="9.6" r="0.7" fill="{SKIN_SH}"/>\n'
    if ko:
        s += f'<path d="M17 9.8 L20.6 13 M20.6 9.8 L17 13" stroke="{OUT}" stroke-width="1.5" stroke-linecap="round"/>\n'
        s += f'<path d="M15.5 19.5 Q19 21.5 22.5 19.3" fill="none" stroke="{OUT}" stroke-width="1.4" stroke-linecap="round"/>\n'
        s += f'<path d="M19.5 20.4 Q20.5 23.5 22 21.5 Z" fill="#D9707A" {o(1)}/>\n'
    else:
        s += f'<ellipse cx="19" cy="11.3" rx="2.6" ry="2.1" fill="{EYE}" {o(1.2)}/>\n'
        s += f'<circle cx="19.8" cy="11.4" r="0.9" fill="{OUT}"/>\n'
        s += f'<path d="M15.2 8.3 L22.8 9.6" stroke="{OUT}" stroke-width="1.9" stroke-linecap="round"/>\n'
        # a wide grin with a row of teeth
        s += f'<path d="M14.5 18 Q19.5 22.5 25 18.5 Q20 20 14.5 18 Z" fill="#5A1A14" {o(1.2)}/>\n'
        s += f'<path d="M16.3 18.7 L17 20 L17.8 19 L18.6 20.4 L19.5 19.3 L20.4 20.6 L21.3 19.3 L22.2 20.2 L23 19" fill="none" stroke="{TOOTH}" stroke-width="0.9" stroke-linejoin="round"/>\n'
    return figure_part(30, 27, s)


def arm():
    s = f'<path d="M4 6 L4 18.5 L3.8 22 L9.5 22 L9.2 18.5 L9 6 Z" fill="{SKIN}" {o()}/>\n'
    s += f'<path d="M7.4 7 L7.6 21.5 L9.5 21.5 L9 7 Z" fill="{SKIN_SH}"/>\n'
    s += f'<path d="M3.5 17.5 L9.7 16.5 L9.8 19.5 L3.5 20.5 Z" fill="{RAG_SH}" {o(1.6)}/>\n'
    s += f'<circle cx="6.6" cy="24.8" r="3.3" fill="{SKIN}" {o(2.5)}/>\n'
    s += f'<path d="M4.8 24 Q6.6 22.9 8.4 24" fill="none" stroke="{SKIN_SH}" stroke-width="1.1" stroke-linecap="round"/>\n'
    s += f'<circle cx="6.5" cy="5.8" r="3.6" fill="{SKIN}" {o(2.4)}/>\n'
    s += f'<ellipse cx="5.4" cy="4.8" rx="1.6" ry="1" fill="{SKIN_HI}"/>\n'
    return figure_part(13, 30, s)


def thigh():
    s = f'<path d="M3 3 C3 2 9 2 9 3 L8.5 15.5 C7.8 16.8 4.2 16.8 3.5 15.5 Z" fill="{SKIN}" {o()}/>\n'
    s += f'<path d="M6.8 3.5 L6.6 15.8 L8.5 15.3 L9 3.5 Z" fill="{SKIN_SH}"/>\n'
    s += f'<path d="M2.6 2.5 L9.4 2.5 L9.2 7.5 L7.5 6.2 L6 8 L4.5 6.3 L2.8 7.6 Z" fill="{RAG}" {o(1.6)}/>\n'
    return figure_part(12, 18, s)


def shin():
    s = f'<path d="M3 2.5 C3 1.6 8 1.6 8 2.5 L7.5 14.5 L3.5 14.5 Z" fill="{SKIN}" {o()}/>\n'
    s += f'<path d="M6.2 3 L6.1 14 L7.5 14 L7.9 3 Z" fill="{SKIN_SH}"/>\n'
    s += f'<path d="M3 9.5 L8 10.8" stroke="{RAG_SH}" stroke-width="1.5" stroke-linecap="round"/>\n'
    return figure_part(11, 16, s)


def foot():
    # a bare, long-toed foot
    s = f'<path d="M3 2 L8.5 2 L10 3.8 C13 3.6 15.8 4.5 15.8 6.5 L2 6.5 Z" fill="{SKIN}" {o(2.4)}/>\n'
    s += f'<path d="M4 2.9 L8 2.9 L8.5 4 L4 4.3 Z" fill="{SKIN_HI}"/>\n'
    s += f'<path d="M12.5 4.3 L12.3 6.3 M14.3 4.8 L14.2 6.3" stroke="{OUT}" stroke-width="0.9" stroke-linecap="round"/>\n'
    return figure_part(17, 8, s)


def dagger():
    # 18 x 44, grip at (9, 35): a short notched blade, cloth-wrapped grip.
    s = f'<path d="M7.4 31 L10.6 31 L10.6 39.5 L7.4 39.5 Z" fill="{WOOD}" {o(2.4)}/>\n'
    s += f'<path d="M7.4 33.5 L10.6 32.5 M7.4 36 L10.6 35 M7.4 38.5 L10.6 37.5" stroke="{RAG_HI}" stroke-width="1.1"/>\n'
    s += f'<circle cx="9" cy="41" r="1.5" fill="{RUST}" {o(1.4)}/>\n'
    s += f'<path d="M5 29.5 L13 29.5 L13 31.5 L5 31.5 Z" fill="{RUST}" {o(1.6)}/>\n'
    s += f'<path d="M7 29.5 L7.6 17 L9.5 12 L11.2 17 L10.4 21 L11.5 23 L11 29.5 Z" fill="{STEEL}" {o(2.2)}/>\n'
    s += f'<path d="M8.3 28.5 L8.7 17.5 L9.5 15 L9.7 28.5 Z" fill="{STEEL_HI}"/>\n'
    s += f'<circle cx="10" cy="25.5" r="0.8" fill="{RUST}"/>\n'
    return figure_part(18, 44, s)


PARTS = {"body": body(), "head": head(), "head_ko": head(True), "arm": arm(), "thigh": thigh(),
         "shin": shin(), "foot": foot(), "dagger": dagger()}
