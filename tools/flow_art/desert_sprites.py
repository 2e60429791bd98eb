"""World sprites of the desert theme (Map3): saguaro cacti, date palms, wind-worn sandstone and
bleached skulls. Drawn in pixels (100 px = 1 world unit), y down, the ground point near the
bottom (decorations stand on pivot (0.5, 0.12)). tools/regen runs it.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from contentlib.draw import OUTLINE, OUTLINED as O, svg  # noqa: E402
from contentlib.output import write_text  # noqa: E402


def cactus():
    # A saguaro with two raised arms, ribbed, lit from the left.
    return svg(80, 140, f"""\
<ellipse cx="40" cy="128" rx="26" ry="7" fill="#000000" opacity="0.22"/>
<path d="M32 126 L32 24 C32 12 48 12 48 24 L48 126 Z" fill="#5E9A3C" {O} stroke-width="5"/>
<path d="M32 78 L18 78 C10 78 8 72 8 64 L8 40 C8 32 20 32 20 40 L20 64 L32 64 Z" fill="#5E9A3C" {O} stroke-width="5"/>
<path d="M48 64 L62 64 L62 34 C62 26 74 26 74 34 L74 66 C74 76 70 80 60 80 L48 80 Z" fill="#5E9A3C" {O} stroke-width="5"/>
<path d="M36 26 L36 124 M12 42 L12 70 M66 34 L66 70" stroke="#86C05A" stroke-width="4" stroke-linecap="round"/>
<path d="M44 30 L44 124" stroke="#3E7226" stroke-width="3" stroke-linecap="round"/>
<circle cx="40" cy="16" r="4" fill="#F2C84A" {O} stroke-width="1.5"/>
""")


def palm():
    # A date palm leaning a little, fronds drooping over a curved trunk.
    return svg(130, 190, f"""\
<ellipse cx="60" cy="178" rx="34" ry="8" fill="#000000" opacity="0.22"/>
<path d="M54 176 C56 140 62 100 70 56 L80 58 C74 100 68 140 68 176 Z" fill="#A8784A" {O} stroke-width="5"/>
<path d="M58 160 L68 160 M60 136 L70 136 M63 112 L72 112 M66 88 L75 88" stroke="#7A5432" stroke-width="4" stroke-linecap="round"/>
<path d="M75 56 C56 40 30 42 8 62 C30 52 52 54 75 60 Z" fill="#4E8E34" {O} stroke-width="4"/>
<path d="M75 56 C94 38 114 40 126 58 C108 50 92 52 75 60 Z" fill="#4E8E34" {O} stroke-width="4"/>
<path d="M75 56 C62 24 40 12 18 16 C40 24 58 36 73 58 Z" fill="#5EA040" {O} stroke-width="4"/>
<path d="M75 56 C86 26 104 14 122 20 C102 28 90 40 77 58 Z" fill="#5EA040" {O} stroke-width="4"/>
<path d="M75 56 C72 70 62 90 46 98 C60 84 66 72 72 56 Z" fill="#3E7A28" {O} stroke-width="4"/>
<circle cx="70" cy="64" r="5" fill="#8A4A22" {O} stroke-width="1.5"/>
<circle cx="80" cy="66" r="5" fill="#8A4A22" {O} stroke-width="1.5"/>
""")


def sandstone():
    # A wind-carved sandstone rock, banded, its top lit.
    return svg(110, 90, f"""\
<ellipse cx="56" cy="80" rx="46" ry="9" fill="#000000" opacity="0.22"/>
<path d="M8 78 C6 56 18 30 40 24 C56 12 84 16 94 34 C104 48 104 66 100 78 Z" fill="#D09A5E" {O} stroke-width="5"/>
<path d="M16 50 C36 44 70 46 100 52 M12 66 C40 60 72 62 102 68" fill="none" stroke="#B07A44" stroke-width="4" stroke-linecap="round"/>
<path d="M26 34 C40 22 60 20 78 24 C62 28 44 32 30 42 Z" fill="#ECC08A"/>
<path d="M10 78 L100 78 L98 72 C70 76 40 76 12 72 Z" fill="#A0683A"/>
""")


def skull():
    # A bleached ox skull half in the sand, horns out.
    return svg(80, 52, f"""\
<ellipse cx="40" cy="44" rx="30" ry="6" fill="#000000" opacity="0.2"/>
<path d="M22 22 C12 22 4 16 2 6 C10 12 16 14 24 14 Z" fill="#EFE6D2" {O} stroke-width="3"/>
<path d="M58 22 C68 22 76 16 78 6 C70 12 64 14 56 14 Z" fill="#EFE6D2" {O} stroke-width="3"/>
<path d="M22 14 C28 8 52 8 58 14 C62 24 56 34 50 42 L30 42 C24 34 18 24 22 14 Z" fill="#F4EEDC" {O} stroke-width="3.5"/>
<ellipse cx="32" cy="22" rx="5" ry="4" fill="{OUTLINE}"/>
<ellipse cx="48" cy="22" rx="5" ry="4" fill="{OUTLINE}"/>
<path d="M36 34 L38 38 M44 34 L42 38" stroke="{OUTLINE}" stroke-width="2.5" stroke-linecap="round"/>
<path d="M8 44 C24 38 56 38 72 44 Z" fill="#E2C07A"/>
""")


def main():
    for name, fn in (("cactus", cactus), ("palm", palm), ("sandstone", sandstone), ("skull", skull)):
        write_text(f"art/maps/desert/{name}.svg", fn())


if __name__ == "__main__":
    main()
