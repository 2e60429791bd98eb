"""World sprites of the ruins theme (Map8): standing and fallen columns, rubble, ivy-grown
stones, cypresses, and the pieces of the old walls that stop bolts and shells (a wall is a
row or a stack of wall pieces, tools/flow_art/map_art.py). Drawn in pixels (100 px = 1 world
unit), y down, the ground point near the bottom (pivot (0.5, 0.12)). tools/regen runs it.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from contentlib.draw import OUTLINED as O, svg  # noqa: E402
from contentlib.output import write_text  # noqa: E402

STONE, LIT, DARK, MORTAR, IVY, IVY_LIT = "#B9B2A0", "#D8D2C0", "#8A8472", "#6E685A", "#4E8A3A", "#74B052"


def column():
    return svg(70, 180, f"""\
<ellipse cx="36" cy="168" rx="30" ry="8" fill="#000000" opacity="0.25"/>
<rect x="8" y="148" width="56" height="18" rx="3" fill="{STONE}" {O} stroke-width="5"/>
<rect x="16" y="30" width="40" height="120" fill="{STONE}" {O} stroke-width="5"/>
<path d="M26 32 L26 148 M36 32 L36 148 M46 32 L46 148" stroke="{DARK}" stroke-width="3"/>
<rect x="18" y="32" width="7" height="116" fill="{LIT}"/>
<path d="M6 30 L66 30 L60 16 L12 16 Z" fill="{STONE}" {O} stroke-width="5"/>
<path d="M18 116 C26 108 22 96 30 90 C36 100 28 112 34 124" fill="none" stroke="{IVY}" stroke-width="5" stroke-linecap="round"/>
<circle cx="24" cy="104" r="4" fill="{IVY_LIT}"/><circle cx="32" cy="92" r="4" fill="{IVY_LIT}"/>
""")


def column_broken():
    return svg(80, 110, f"""\
<ellipse cx="40" cy="98" rx="32" ry="8" fill="#000000" opacity="0.25"/>
<rect x="10" y="78" width="58" height="18" rx="3" fill="{STONE}" {O} stroke-width="5"/>
<path d="M18 80 L18 30 L30 22 L38 34 L48 20 L58 30 L58 80 Z" fill="{STONE}" {O} stroke-width="5"/>
<path d="M28 78 L28 30 M38 78 L38 36 M48 78 L48 28" stroke="{DARK}" stroke-width="3"/>
<path d="M20 80 L20 32 L26 28 L26 80 Z" fill="{LIT}"/>
<path d="M60 88 C68 80 64 70 72 66" fill="none" stroke="{IVY}" stroke-width="5" stroke-linecap="round"/>
""")


def rubble():
    return svg(90, 60, f"""\
<ellipse cx="46" cy="52" rx="38" ry="7" fill="#000000" opacity="0.22"/>
<path d="M6 50 L12 34 L30 30 L36 50 Z" fill="{STONE}" {O} stroke-width="4"/>
<path d="M30 50 L36 22 L58 18 L64 50 Z" fill="{DARK}" {O} stroke-width="4"/>
<path d="M38 24 L56 20 L58 30 L40 32 Z" fill="{LIT}"/>
<path d="M58 50 L64 36 L82 38 L84 50 Z" fill="{STONE}" {O} stroke-width="4"/>
<path d="M12 36 L28 32 L30 38 L14 40 Z" fill="{LIT}"/>
""")


def ivy_stone():
    return svg(80, 64, f"""\
<ellipse cx="42" cy="56" rx="32" ry="6" fill="#000000" opacity="0.22"/>
<path d="M8 54 L10 20 L70 18 L72 54 Z" fill="{STONE}" {O} stroke-width="5"/>
<path d="M10 36 L72 36 M40 20 L40 36 M24 36 L24 54 M56 36 L56 54" stroke="{MORTAR}" stroke-width="3"/>
<path d="M6 22 C20 10 40 30 52 14 C60 24 70 16 76 26 C66 34 56 28 48 38 C36 30 22 40 6 30 Z" fill="{IVY}" {O} stroke-width="3"/>
<circle cx="22" cy="22" r="4" fill="{IVY_LIT}"/><circle cx="54" cy="20" r="4" fill="{IVY_LIT}"/>
""")


def cypress():
    return svg(70, 190, f"""\
<ellipse cx="36" cy="178" rx="24" ry="7" fill="#000000" opacity="0.25"/>
<rect x="30" y="156" width="12" height="22" fill="#5A3A22" {O} stroke-width="4"/>
<path d="M36 6 C56 40 62 110 54 158 L18 158 C10 110 16 40 36 6 Z" fill="#2E6A34" {O} stroke-width="5"/>
<path d="M36 12 C28 50 24 110 26 156 L20 156 C14 110 20 50 36 12 Z" fill="#4A8A48"/>
""")


def wall_piece(flip):
    # One 1.2-unit stretch of old wall, 0.5 deep: weathered blocks, a ragged top, some ivy.
    top = "M4 30 L20 24 L34 28 L52 20 L70 26 L88 22 L104 28 L116 24" if not flip else \
          "M4 24 L22 28 L38 20 L56 26 L72 22 L90 28 L104 22 L116 28"
    # Drawn 100 px high and squashed to 70: a low wall that leaves the road beside it in view.
    return svg(120, 70, f"""\
<g transform="scale(1,0.7)">
<ellipse cx="60" cy="90" rx="60" ry="8" fill="#000000" opacity="0.22"/>
<path d="{top} L116 88 L4 88 Z" fill="{STONE}" {O} stroke-width="5"/>
<path d="M6 48 L114 48 M6 68 L114 68 M30 30 L30 48 M62 26 L62 48 M92 26 L92 48 M16 48 L16 68 M46 48 L46 68
M78 48 L78 68 M104 48 L104 68 M30 68 L30 88 M62 68 L62 88 M92 68 L92 88" stroke="{MORTAR}" stroke-width="3"/>
<path d="M6 70 L114 70 L114 86 L6 86 Z" fill="{DARK}" opacity="0.5"/>
<path d="{'M70 26 C76 40 70 52 78 64' if not flip else 'M22 28 C28 42 20 52 30 66'}" fill="none" stroke="{IVY}" stroke-width="6" stroke-linecap="round"/>
<circle cx="{74 if not flip else 26}" cy="44" r="5" fill="{IVY_LIT}"/>
</g>
""")


def main():
    for name, drawing in (("column", column()), ("column_broken", column_broken()), ("rubble", rubble()),
                          ("ivy_stone", ivy_stone()), ("cypress", cypress()),
                          ("wall_a", wall_piece(False)), ("wall_b", wall_piece(True))):
        write_text(f"art/maps/ruins/{name}.svg", drawing)


if __name__ == "__main__":
    main()
