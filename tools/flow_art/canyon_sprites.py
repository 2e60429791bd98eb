"""World sprites of the canyon theme (Map6): sandstone spires, boulders, dry shrubs and dead
trees. Drawn in pixels (100 px = 1 world unit), y down, the ground point near the bottom
(decorations stand on pivot (0.5, 0.12)). tools/regen runs it.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from contentlib.draw import OUTLINE, OUTLINED as O, svg  # noqa: E402
from contentlib.output import write_text  # noqa: E402


def spire():
    # A tall layered sandstone pillar, the canyon's landmark: lit left face, banded strata.
    return svg(110, 200, f"""\
<ellipse cx="56" cy="186" rx="44" ry="10" fill="#000000" opacity="0.25"/>
<path d="M14 184 L22 120 L30 70 L40 28 L58 14 L74 30 L80 76 L90 124 L98 184 Z" fill="#C0673A" {O} stroke-width="6"/>
<path d="M40 28 L58 14 L60 60 L50 120 L44 184 L14 184 L22 120 L30 70 Z" fill="#DA8A56"/>
<path d="M27 94 Q56 102 86 94 M22 132 Q56 142 92 132 M33 56 Q58 62 78 56" fill="none" stroke="#8E4526" stroke-width="5" stroke-linecap="round"/>
<path d="M24 160 Q56 170 96 160" fill="none" stroke="#8E4526" stroke-width="5" stroke-linecap="round"/>
<path d="M44 30 L56 20 L58 44 Z" fill="#F0B07C"/>
<path d="M16 184 L98 184 L94 170 Q56 178 18 170 Z" fill="#8E4526"/>
""")


def boulder():
    return svg(90, 66, f"""\
<ellipse cx="46" cy="58" rx="36" ry="7" fill="#000000" opacity="0.22"/>
<path d="M8 56 C4 36 16 14 40 12 C64 10 84 26 84 44 C84 52 80 56 76 56 Z" fill="#B4633C" {O} stroke-width="5"/>
<path d="M14 40 C16 24 28 16 42 16 C34 22 30 32 30 42 Z" fill="#D98E5E"/>
<path d="M8 56 L76 56 C70 48 44 46 14 50 Z" fill="#8A4428"/>
<path d="M52 22 L58 34 L54 44" fill="none" stroke="#7A3A22" stroke-width="3" stroke-linecap="round"/>
""")


def dry_bush():
    # A low tangle of dry grey-green twigs with a few ochre leaves.
    return svg(90, 64, f"""\
<ellipse cx="46" cy="56" rx="34" ry="6" fill="#000000" opacity="0.2"/>
<path d="M12 54 Q8 36 22 30 Q26 14 44 18 Q60 8 68 26 Q86 28 80 54 Z" fill="#8E9A5A" {O} stroke-width="5"/>
<path d="M18 52 Q44 42 76 52 Z" fill="#6E7A44"/>
<path d="M30 46 L24 26 M44 46 L44 20 M58 46 L66 24 M36 34 L28 28 M52 30 L60 22" stroke="#5A4630" stroke-width="3" stroke-linecap="round"/>
<circle cx="26" cy="26" r="3.5" fill="#E0A040" {O} stroke-width="1.2"/>
<circle cx="66" cy="24" r="3.5" fill="#E0A040" {O} stroke-width="1.2"/>
""")


def dead_tree():
    # A bare, wind-bent tree: a lone silhouette on the rim.
    return svg(110, 150, f"""\
<ellipse cx="56" cy="138" rx="32" ry="8" fill="#000000" opacity="0.22"/>
<path d="M48 138 C50 110 46 90 40 72 C36 60 26 48 14 40 M42 80 C54 62 66 52 86 46 M52 110 C62 96 74 90 92 88
M40 72 C42 54 46 36 40 16 M62 56 C70 38 72 26 68 14" fill="none" stroke="{OUTLINE}" stroke-width="15" stroke-linecap="round"/>
<path d="M48 138 C50 110 46 90 40 72 C36 60 26 48 14 40 M42 80 C54 62 66 52 86 46 M52 110 C62 96 74 90 92 88
M40 72 C42 54 46 36 40 16 M62 56 C70 38 72 26 68 14" fill="none" stroke="#7A5A40" stroke-width="8" stroke-linecap="round"/>
<path d="M46 134 C48 110 44 92 38 76" fill="none" stroke="#A07A56" stroke-width="3" stroke-linecap="round"/>
""")


def main():
    for name, fn in (("spire", spire), ("boulder", boulder), ("dry_bush", dry_bush), ("dead_tree", dead_tree)):
        write_text(f"art/maps/canyon/{name}.svg", fn())


if __name__ == "__main__":
    main()
