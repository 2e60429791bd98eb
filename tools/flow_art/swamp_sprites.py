"""World sprites of the swamp theme (Map4): drooping swamp willows, bulrush clumps, rotten logs
and toadstool rings. Drawn in pixels (100 px = 1 world unit), y down, the ground point near the
bottom (decorations stand on pivot (0.5, 0.12)). tools/regen runs it.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from contentlib.draw import OUTLINE, OUTLINED as O, svg  # noqa: E402
from contentlib.output import write_text  # noqa: E402


def willow():
    # A crooked swamp willow, its moss hanging in strands.
    return svg(140, 180, f"""\
<ellipse cx="70" cy="168" rx="40" ry="9" fill="#000000" opacity="0.25"/>
<path d="M60 168 C62 140 54 120 58 96 L78 96 C80 120 76 140 82 168 Z" fill="#5A4632" {O} stroke-width="5"/>
<path d="M58 150 C44 156 36 164 30 168 M80 152 C94 158 102 164 110 168" fill="none" stroke="#5A4632" stroke-width="7" stroke-linecap="round"/>
<path d="M14 96 C6 60 40 22 70 22 C104 22 134 56 126 96 C110 86 30 86 14 96 Z" fill="#4E6E3A" {O} stroke-width="5"/>
<path d="M30 60 C46 40 70 34 92 40 C74 42 54 48 40 62 Z" fill="#6E8E4E"/>
<path d="M22 92 L20 132 M40 88 L38 140 M60 86 L60 124 M82 86 L84 136 M104 88 L106 128 M118 92 L120 120"
 fill="none" stroke="#6A8A44" stroke-width="5" stroke-linecap="round"/>
<path d="M22 92 L20 132 M40 88 L38 140 M82 86 L84 136 M118 92 L120 120" fill="none" stroke="{OUTLINE}" stroke-width="1.5" opacity="0.5"/>
""")


def bulrush():
    # A clump of bulrushes with their brown heads, standing in a dark puddle.
    return svg(80, 110, f"""\
<ellipse cx="40" cy="100" rx="32" ry="8" fill="#2E4A36" opacity="0.7"/>
<path d="M20 100 C22 70 18 50 14 30 M32 100 C32 70 34 44 32 16 M46 100 C46 72 50 50 54 26 M58 100 C56 80 62 62 68 48"
 fill="none" stroke="{OUTLINE}" stroke-width="7" stroke-linecap="round"/>
<path d="M20 100 C22 70 18 50 14 30 M32 100 C32 70 34 44 32 16 M46 100 C46 72 50 50 54 26 M58 100 C56 80 62 62 68 48"
 fill="none" stroke="#6E9A40" stroke-width="4" stroke-linecap="round"/>
<rect x="10" y="26" width="9" height="22" rx="4.5" fill="#7A4A26" {O} stroke-width="2.5"/>
<rect x="28" y="14" width="9" height="24" rx="4.5" fill="#7A4A26" {O} stroke-width="2.5"/>
<rect x="50" y="24" width="9" height="22" rx="4.5" fill="#7A4A26" {O} stroke-width="2.5"/>
""")


def log():
    # A rotten log, mossy on top, a fungus shelf on its side.
    return svg(120, 64, f"""\
<ellipse cx="60" cy="56" rx="52" ry="8" fill="#000000" opacity="0.22"/>
<path d="M14 24 L100 20 C112 20 114 52 100 52 L16 54 C2 54 2 24 14 24 Z" fill="#6A5038" {O} stroke-width="5"/>
<ellipse cx="102" cy="36" rx="10" ry="16" fill="#8E7252" {O} stroke-width="4"/>
<ellipse cx="102" cy="36" rx="5" ry="9" fill="#6A5038"/>
<path d="M16 26 C40 18 70 16 98 20 C80 26 46 28 18 32 Z" fill="#5E8A3A"/>
<path d="M40 40 C44 34 56 34 60 40 Z" fill="#D8B060" {O} stroke-width="2"/>
<path d="M24 44 L90 42" stroke="#4E3A28" stroke-width="3" stroke-linecap="round"/>
""")


def toadstools():
    # Three spotted toadstools on a mossy hump.
    return svg(80, 64, f"""\
<ellipse cx="40" cy="56" rx="32" ry="7" fill="#3E5A34"/>
<path d="M22 56 L22 36 M42 56 L42 28 M60 56 L60 40" stroke="#EEE6CC" stroke-width="7" stroke-linecap="round"/>
<path d="M22 56 L22 36 M42 56 L42 28 M60 56 L60 40" stroke="{OUTLINE}" stroke-width="1.5" opacity="0.4"/>
<path d="M10 38 C10 24 34 24 34 38 Z" fill="#B04A8A" {O} stroke-width="3"/>
<path d="M28 30 C28 12 56 12 56 30 Z" fill="#B04A8A" {O} stroke-width="3"/>
<path d="M50 42 C50 30 70 30 70 42 Z" fill="#B04A8A" {O} stroke-width="3"/>
<circle cx="18" cy="32" r="2.5" fill="#F4E8F0"/><circle cx="38" cy="22" r="3" fill="#F4E8F0"/>
<circle cx="48" cy="20" r="2.5" fill="#F4E8F0"/><circle cx="60" cy="36" r="2.5" fill="#F4E8F0"/>
""")


def main():
    for name, fn in (("willow", willow), ("bulrush", bulrush), ("log", log), ("toadstools", toadstools)):
        write_text(f"art/maps/swamp/{name}.svg", fn())


if __name__ == "__main__":
    main()
