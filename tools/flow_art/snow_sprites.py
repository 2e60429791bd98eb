"""World sprites of the snow theme (Map5): snow-laden pines, rocks under a snow cap, ice
crystals and wind-blown drifts. Drawn in pixels (100 px = 1 world unit), y down, the ground
point near the bottom (decorations stand on pivot (0.5, 0.12)). tools/regen runs it.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from contentlib.draw import OUTLINED as O, svg  # noqa: E402
from contentlib.output import write_text  # noqa: E402

SNOW, SNOW_SHADE = "#F6FAFD", "#C6D8E6"


def pine_snowy():
    # A dark mountain pine of three tiers, each tier's top weighed down with snow.
    return svg(110, 190, f"""\
<ellipse cx="57" cy="176" rx="36" ry="9" fill="#5A7A96" opacity="0.3"/>
<rect x="47" y="146" width="16" height="30" rx="3" fill="#5A3E2A" {O} stroke-width="5"/>
<path d="M55 6 L84 52 L70 51 L94 92 L76 91 L102 140 L8 140 L34 91 L16 92 L40 51 L26 52 Z" fill="#1E5A44" {O} stroke-width="6"/>
<path d="M55 8 L70 32 C62 36 50 34 41 31 Z" fill="{SNOW}"/>
<path d="M36 60 C48 56 62 58 76 64 L82 74 C66 70 48 70 30 72 Z" fill="{SNOW}"/>
<path d="M28 100 C46 96 66 98 84 104 L92 116 C70 110 44 110 20 114 Z" fill="{SNOW}"/>
<path d="M10 138 C34 130 74 130 100 138 L102 140 L8 140 Z" fill="{SNOW}"/>
<path d="M30 72 C48 70 66 70 82 74 L80 77 C64 74 48 74 32 76 Z M20 114 C44 110 70 110 92 116 L90 119 C68 114 44 114 22 118 Z"
 fill="{SNOW_SHADE}"/>
<path d="M44 84 L52 80 M62 124 L72 120" stroke="#3A7A5E" stroke-width="4" stroke-linecap="round"/>
""")


def rock_snowy():
    # A grey boulder with a snow cap and a drift banked against its foot.
    return svg(100, 76, f"""\
<ellipse cx="50" cy="68" rx="42" ry="7" fill="#5A7A96" opacity="0.3"/>
<path d="M10 64 L16 30 L38 14 L66 16 L88 34 L92 64 Z" fill="#7E8A96" {O} stroke-width="5"/>
<path d="M66 16 L88 34 L92 64 L70 64 L74 40 Z" fill="#5E6A78"/>
<path d="M16 30 L38 14 L66 16 L80 28 C66 32 54 26 44 30 C34 34 24 32 16 30 Z" fill="{SNOW}" {O} stroke-width="3"/>
<path d="M6 66 C14 52 30 54 40 62 C50 56 62 58 70 66 Z" fill="{SNOW}" {O} stroke-width="3"/>
<path d="M30 44 L40 40 M60 48 L66 42" stroke="#5E6A78" stroke-width="3" stroke-linecap="round"/>
""")


def ice_crystal():
    # A cluster of pale ice shards standing out of the snow, lit from the top left.
    return svg(80, 100, f"""\
<ellipse cx="40" cy="92" rx="30" ry="6" fill="#5A7A96" opacity="0.3"/>
<path d="M34 92 L26 30 L38 8 L48 32 L46 92 Z" fill="#9FD4F0" {O} stroke-width="4"/>
<path d="M38 8 L48 32 L46 92 L40 92 L40 30 Z" fill="#6FB4DC"/>
<path d="M18 92 L10 54 L18 40 L28 58 L30 92 Z" fill="#B8E4F8" {O} stroke-width="4"/>
<path d="M48 92 L54 48 L64 36 L70 58 L62 92 Z" fill="#8CC8EA" {O} stroke-width="4"/>
<path d="M30 34 L36 20 M14 56 L18 48" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round"/>
<path d="M8 94 C16 84 30 86 40 90 C52 84 66 86 74 94 Z" fill="{SNOW}" {O} stroke-width="3"/>
""")


def snowdrift():
    # A low wind-blown drift with a shadowed lee side.
    return svg(110, 56, f"""\
<ellipse cx="55" cy="48" rx="48" ry="6" fill="#5A7A96" opacity="0.25"/>
<path d="M6 48 C14 30 30 20 50 20 C70 20 88 28 104 48 Z" fill="{SNOW}" {O} stroke-width="4"/>
<path d="M60 22 C76 24 90 32 104 48 L74 48 C74 38 70 30 60 22 Z" fill="{SNOW_SHADE}"/>
<path d="M24 34 C32 28 42 26 50 27" fill="none" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round"/>
""")


def main():
    for name, fn in (("pine_snowy", pine_snowy), ("rock_snowy", rock_snowy), ("ice_crystal", ice_crystal),
                     ("snowdrift", snowdrift)):
        write_text(f"art/maps/snow/{name}.svg", fn())


if __name__ == "__main__":
    main()
