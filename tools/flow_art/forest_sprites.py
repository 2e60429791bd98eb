"""World sprites of the forest map (Map2): firs, oaks, stumps, mushrooms, ferns and mossy
rocks. Drawn in pixels (100 px = 1 world unit), y down, the ground point near the bottom
(decorations stand on pivot (0.5, 0.12)). tools/regen runs it.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from contentlib.draw import OUTLINE, OUTLINED as O, svg  # noqa: E402
from contentlib.output import write_text  # noqa: E402

def fir():
    # A tall dark fir of three tiers, snow-free and dense: the forest's backbone.
    return svg(110, 190, f"""\
<ellipse cx="57" cy="176" rx="36" ry="9" fill="#000000" opacity="0.25"/>
<rect x="47" y="146" width="16" height="30" rx="3" fill="#5A3820" {O} stroke-width="5"/>
<path d="M55 6 L84 52 L70 51 L94 92 L76 91 L102 140 L8 140 L34 91 L16 92 L40 51 L26 52 Z" fill="#1F5E34" {O} stroke-width="6"/>
<path d="M55 6 L67 28 L59 28 L72 52 L55 50 Z" fill="#3A8050"/>
<path d="M40 51 L70 51 L64 60 L46 60 Z M34 91 L76 91 L70 100 L40 100 Z" fill="#174A28"/>
<path d="M8 140 L102 140 L88 128 L22 128 Z" fill="#174A28"/>
<path d="M44 72 L52 68 M62 110 L72 106 M30 120 L40 116" stroke="#3A8050" stroke-width="4" stroke-linecap="round"/>
""")


def oak():
    # A broad oak with a heavy canopy and a few acorn-brown leaves.
    return svg(150, 160, f"""\
<ellipse cx="78" cy="146" rx="50" ry="11" fill="#000000" opacity="0.25"/>
<path d="M64 100 C64 118 60 132 54 144 L96 144 C90 132 86 118 86 100 Z" fill="#6B4427" {O} stroke-width="6"/>
<path d="M78 104 C79 120 82 132 86 140 L92 140 C86 128 84 116 84 104 Z" fill="#4E301A"/>
<path d="M64 126 C56 128 48 134 44 142 M86 126 C94 128 102 134 106 142" fill="none" stroke="{OUTLINE}" stroke-width="5" stroke-linecap="round"/>
<circle cx="40" cy="76" r="32" fill="#2E6E2C" {O} stroke-width="6"/>
<circle cx="110" cy="74" r="32" fill="#2E6E2C" {O} stroke-width="6"/>
<circle cx="56" cy="44" r="34" fill="#3B8235" {O} stroke-width="6"/>
<circle cx="96" cy="42" r="32" fill="#3B8235" {O} stroke-width="6"/>
<circle cx="76" cy="70" r="34" fill="#3B8235"/>
<path d="M14 84 Q40 106 74 96 Q104 108 136 84 Q130 104 76 108 Q22 106 14 84 Z" fill="#245A22"/>
<ellipse cx="52" cy="30" rx="16" ry="9" fill="#5FA84A" opacity="0.9"/>
<ellipse cx="92" cy="28" rx="12" ry="7" fill="#5FA84A" opacity="0.8"/>
<ellipse cx="30" cy="66" rx="8" ry="6" fill="#4F9640" opacity="0.8"/>
<circle cx="112" cy="58" r="4" fill="#C77A2E" {O} stroke-width="1.5"/>
<circle cx="60" cy="86" r="4" fill="#C77A2E" {O} stroke-width="1.5"/>
""")


def stump():
    return svg(80, 60, f"""\
<ellipse cx="42" cy="52" rx="30" ry="6" fill="#000000" opacity="0.22"/>
<path d="M14 22 L14 48 C14 52 66 52 66 48 L66 22 Z" fill="#7A4E2D" {O} stroke-width="5"/>
<path d="M54 24 L56 48 L62 47 L62 24 Z" fill="#5C3A20"/>
<path d="M14 44 L6 52 M66 44 L74 52 M30 50 L26 56" stroke="{OUTLINE}" stroke-width="5" stroke-linecap="round"/>
<ellipse cx="40" cy="22" rx="26" ry="9" fill="#D9B27A" {O} stroke-width="5"/>
<ellipse cx="40" cy="22" rx="16" ry="5" fill="none" stroke="#A8804A" stroke-width="2"/>
<ellipse cx="40" cy="22" rx="7" ry="2.4" fill="none" stroke="#A8804A" stroke-width="2"/>
<path d="M20 36 Q26 30 32 36" fill="#6E9E3A" {O} stroke-width="2"/>
""")


def mushrooms():
    return svg(70, 56, f"""\
<ellipse cx="36" cy="49" rx="26" ry="5" fill="#000000" opacity="0.2"/>
<path d="M22 30 L21 48 L31 48 L29 30 Z" fill="#F2E6C8" {O} stroke-width="4"/>
<path d="M6 30 C6 12 44 10 46 30 Z" fill="#D9403A" {O} stroke-width="4.5"/>
<circle cx="18" cy="21" r="3.5" fill="#FFFFFF"/><circle cx="32" cy="18" r="3" fill="#FFFFFF"/><circle cx="38" cy="26" r="2.4" fill="#FFFFFF"/>
<path d="M48 38 L47.5 48 L54 48 L53 38 Z" fill="#F2E6C8" {O} stroke-width="3.5"/>
<path d="M40 38 C40 28 62 27 63 38 Z" fill="#E8973A" {O} stroke-width="4"/>
<circle cx="50" cy="32" r="2" fill="#FFE6B0"/>
""")


def fern():
    return svg(90, 60, f"""\
<ellipse cx="46" cy="53" rx="32" ry="5" fill="#000000" opacity="0.18"/>
<path d="M44 54 C30 40 16 32 4 30 C18 26 32 32 44 46 Z" fill="#3E8A3A" {O} stroke-width="4"/>
<path d="M46 54 C60 40 74 32 86 30 C72 26 58 32 46 46 Z" fill="#3E8A3A" {O} stroke-width="4"/>
<path d="M45 54 C42 38 40 20 44 6 C50 20 50 38 46 54 Z" fill="#4C9E45" {O} stroke-width="4"/>
<path d="M44 46 L40 38 M44 38 L40 28 M45 30 L42 20 M46 46 L50 38 M46 38 L50 28" stroke="#2C6A2A" stroke-width="2" stroke-linecap="round"/>
<path d="M30 40 L26 34 M20 34 L16 30 M60 40 L64 34 M70 34 L74 30" stroke="#2C6A2A" stroke-width="2" stroke-linecap="round"/>
""")


def rock_mossy():
    return svg(80, 60, f"""\
<ellipse cx="42" cy="52" rx="32" ry="6" fill="#000000" opacity="0.22"/>
<path d="M8 50 L14 24 L34 10 L58 14 L72 32 L70 50 Z" fill="#7E878B" {O} stroke-width="5"/>
<path d="M14 24 L34 10 L42 22 L24 30 Z" fill="#A6AEB1"/>
<path d="M8 50 L24 30 L54 34 L70 50 Z" fill="#666E72"/>
<path d="M16 22 C22 12 40 6 56 13 C50 18 40 16 30 22 C24 25 18 26 16 22 Z" fill="#5F9A3A" {O} stroke-width="2.5"/>
<path d="M60 30 C66 30 70 34 71 40 C66 38 62 36 60 30 Z" fill="#5F9A3A"/>
""")


def main():
    for name, fn in (("fir", fir), ("oak", oak), ("stump", stump), ("mushrooms", mushrooms),
                     ("fern", fern), ("rock_mossy", rock_mossy)):
        write_text(f"art/maps/forest/{name}.svg", fn())


if __name__ == "__main__":
    main()
