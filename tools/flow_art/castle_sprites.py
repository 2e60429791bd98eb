"""World sprites of the castle theme (Map9): the besieged keep's fields — the defenders' tents,
banners, haystacks, round-topped trees, and the pieces of the outer battlements that stop
bolts and shells (a wall is a row of pieces, tools/flow_art/map_art.py). Drawn in pixels
(100 px = 1 world unit), y down, the ground point near the bottom (pivot (0.5, 0.12)).
tools/regen runs it.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from contentlib.draw import OUTLINED as O, svg  # noqa: E402
from contentlib.output import write_text  # noqa: E402

BLUE, BLUE_LIT, CLOTH, CLOTH_DARK = "#2F5FA8", "#4F86D0", "#EDE4CC", "#C8BC9C"
STONE, LIT, DARK, MORTAR = "#A8A4A0", "#CCC8C2", "#7E7A76", "#625E5A"


def tent():
    return svg(120, 110, f"""\
<ellipse cx="60" cy="100" rx="54" ry="9" fill="#000000" opacity="0.22"/>
<path d="M8 98 L60 14 L112 98 Z" fill="{CLOTH}" {O} stroke-width="6"/>
<path d="M60 14 L112 98 L80 98 Z" fill="{CLOTH_DARK}"/>
<path d="M20 78 L100 78 L104 86 L16 86 Z" fill="{BLUE}"/>
<path d="M50 98 L60 56 L70 98 Z" fill="#5A4430" {O} stroke-width="4"/>
<path d="M60 14 L60 2" stroke="#5A4430" stroke-width="5" stroke-linecap="round"/>
<path d="M60 3 L78 8 L60 13 Z" fill="{BLUE_LIT}" {O} stroke-width="2.5"/>
""")


def banner():
    return svg(70, 170, f"""\
<ellipse cx="34" cy="160" rx="20" ry="6" fill="#000000" opacity="0.22"/>
<path d="M30 160 L30 10" stroke="#2A1A10" stroke-width="11" stroke-linecap="round"/>
<path d="M30 160 L30 10" stroke="#7A5A3A" stroke-width="6" stroke-linecap="round"/>
<path d="M34 18 L64 18 L64 92 L49 80 L34 92 Z" fill="{BLUE}" {O} stroke-width="5"/>
<path d="M38 22 L46 22 L46 84 L38 88 Z" fill="{BLUE_LIT}"/>
<path d="M49 38 L55 48 L49 58 L43 48 Z" fill="#F2C94C" {O} stroke-width="2.5"/>
<circle cx="30" cy="8" r="6" fill="#F2C94C" {O} stroke-width="3"/>
""")


def haystack():
    return svg(90, 70, f"""\
<ellipse cx="46" cy="62" rx="38" ry="7" fill="#000000" opacity="0.2"/>
<path d="M8 60 C6 30 24 12 46 12 C68 12 86 30 84 60 Z" fill="#E2B64A" {O} stroke-width="5"/>
<path d="M16 40 Q46 30 76 40 M12 52 Q46 42 80 52 M24 26 Q46 18 68 26" fill="none" stroke="#B8862E" stroke-width="3"/>
<path d="M20 30 C26 20 36 16 44 16 C36 22 30 28 28 38 Z" fill="#F4D27A"/>
""")


def oak_round():
    return svg(120, 150, f"""\
<ellipse cx="62" cy="136" rx="40" ry="10" fill="#000000" opacity="0.22"/>
<path d="M52 96 L50 134 L72 134 L68 96 Z" fill="#7A4E2D" {O} stroke-width="6"/>
<circle cx="60" cy="62" r="46" fill="#3E8C3A" {O} stroke-width="6"/>
<path d="M18 76 Q40 100 60 92 Q82 104 102 76 Q98 100 60 106 Q24 104 18 76 Z" fill="#2E6E2A"/>
<ellipse cx="46" cy="40" rx="18" ry="11" fill="#66B052" opacity="0.9"/>
""")


def battlement(flip):
    # One 1.2-unit stretch of the outer wall: a crenellated top over dressed blocks.
    merlons = "M4 30 L4 12 L22 12 L22 24 L40 24 L40 12 L58 12 L58 24 L76 24 L76 12 L94 12 L94 24 L116 24 L116 12" \
        if not flip else "M4 24 L4 12 L26 12 L26 24 L44 24 L44 12 L62 12 L62 24 L80 24 L80 12 L98 12 L98 24 L116 24 L116 12"
    return svg(120, 70, f"""\
<g transform="scale(1,0.7)">
<ellipse cx="60" cy="92" rx="60" ry="8" fill="#000000" opacity="0.22"/>
<path d="{merlons} L116 88 L4 88 Z" fill="{STONE}" {O} stroke-width="5"/>
<path d="M6 44 L114 44 M6 66 L114 66 M30 24 L30 44 M62 24 L62 44 M92 24 L92 44 M16 44 L16 66 M46 44 L46 66
M78 44 L78 66 M104 44 L104 66 M30 66 L30 88 M62 66 L62 88 M92 66 L92 88" stroke="{MORTAR}" stroke-width="3"/>
<path d="M6 14 L20 14 L20 86 L6 86 Z" fill="{LIT}" opacity="0.6"/>
<path d="M6 68 L114 68 L114 86 L6 86 Z" fill="{DARK}" opacity="0.5"/>
</g>
""")


def main():
    for name, drawing in (("tent", tent()), ("banner", banner()), ("haystack", haystack()), ("oak_round", oak_round()),
                          ("battlement_a", battlement(False)), ("battlement_b", battlement(True))):
        write_text(f"art/maps/castle/{name}.svg", drawing)


if __name__ == "__main__":
    main()
