"""World sprites of the volcano theme (Map7): obsidian spikes, glowing lava rocks, charred
trees and smoking vents. Drawn in pixels (100 px = 1 world unit), y down, the ground point
near the bottom (pivot (0.5, 0.12)). tools/regen runs it.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from contentlib.draw import OUTLINE, OUTLINED as O, svg  # noqa: E402
from contentlib.output import write_text  # noqa: E402

LAVA, LAVA_LIT, ROCK, ROCK_LIT, ROCK_DARK = "#FF6A1A", "#FFC24A", "#4A3A3A", "#6E5A56", "#2E2424"


def obsidian():
    # A cluster of black glassy spikes with a cold sheen.
    return svg(100, 150, f"""\
<ellipse cx="50" cy="138" rx="40" ry="9" fill="#000000" opacity="0.3"/>
<path d="M14 136 L24 60 L38 136 Z" fill="{ROCK_DARK}" {O} stroke-width="5"/>
<path d="M32 136 L50 10 L70 136 Z" fill="#241C2A" {O} stroke-width="6"/>
<path d="M62 136 L78 50 L90 136 Z" fill="{ROCK_DARK}" {O} stroke-width="5"/>
<path d="M50 16 L56 120 L48 120 Z" fill="#6A5A8A" opacity="0.7"/>
<path d="M24 66 L28 120 L24 120 Z M78 56 L82 120 L78 120 Z" fill="#5A4A6E" opacity="0.6"/>
""")


def lava_rock():
    # A cracked boulder with lava glowing in its seams.
    return svg(90, 66, f"""\
<ellipse cx="46" cy="58" rx="36" ry="7" fill="#000000" opacity="0.3"/>
<path d="M8 56 C4 36 16 14 40 12 C64 10 84 26 84 44 C84 52 80 56 76 56 Z" fill="{ROCK}" {O} stroke-width="5"/>
<path d="M14 40 C16 24 28 16 42 16 C34 22 30 32 30 42 Z" fill="{ROCK_LIT}"/>
<path d="M24 52 L36 38 L48 44 L60 26 M48 44 L58 54 M36 38 L32 24" fill="none" stroke="{LAVA}" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>
<path d="M24 52 L36 38 L48 44 L60 26" fill="none" stroke="{LAVA_LIT}" stroke-width="2" stroke-linecap="round"/>
""")


def charred_tree():
    return svg(110, 150, f"""\
<ellipse cx="56" cy="138" rx="30" ry="8" fill="#000000" opacity="0.3"/>
<path d="M50 138 C52 110 48 90 44 72 C40 58 30 48 18 42 M46 82 C56 64 68 56 86 50 M54 112 C64 100 76 94 90 94
M44 72 C46 54 50 36 46 18" fill="none" stroke="{OUTLINE}" stroke-width="14" stroke-linecap="round"/>
<path d="M50 138 C52 110 48 90 44 72 C40 58 30 48 18 42 M46 82 C56 64 68 56 86 50 M54 112 C64 100 76 94 90 94
M44 72 C46 54 50 36 46 18" fill="none" stroke="#3A2A26" stroke-width="8" stroke-linecap="round"/>
<circle cx="18" cy="42" r="3" fill="{LAVA}"/><circle cx="86" cy="50" r="3" fill="{LAVA}"/>
<path d="M50 130 C51 112 48 96 46 84" fill="none" stroke="{LAVA}" stroke-width="2" stroke-linecap="round" opacity="0.8"/>
""")


def vent():
    # A low cone of ash with a glowing mouth and a column of smoke.
    return svg(90, 110, f"""\
<ellipse cx="46" cy="102" rx="38" ry="7" fill="#000000" opacity="0.3"/>
<path d="M30 56 C20 44 34 36 30 24 C40 30 46 18 44 6 C56 18 50 30 60 34 C58 44 66 50 58 58 Z" fill="#8A8080" opacity="0.55"/>
<path d="M8 100 L30 64 L60 64 L84 100 Z" fill="{ROCK}" {O} stroke-width="5"/>
<path d="M8 100 L30 64 L40 64 L24 100 Z" fill="{ROCK_LIT}"/>
<ellipse cx="45" cy="64" rx="16" ry="5" fill="{LAVA}" {O} stroke-width="3"/>
<ellipse cx="45" cy="64" rx="8" ry="2.4" fill="{LAVA_LIT}"/>
""")


def main():
    for name, fn in (("obsidian", obsidian), ("lava_rock", lava_rock), ("charred_tree", charred_tree), ("vent", vent)):
        write_text(f"art/maps/volcano/{name}.svg", fn())


if __name__ == "__main__":
    main()
