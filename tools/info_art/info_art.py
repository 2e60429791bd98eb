"""Art of the battle's unit info panel and the touch trail: the panel, its five figure icons
(hit points, melee and ranged damage, squad size, cooldown) and the glow a swipe leaves.
Drawn in reference pixels of the 1920 x 1080 canvas, y down, in the HUD's dark-wood style.
tools/regen runs it.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from contentlib.draw import OUTLINE, OUTLINED as O, svg  # noqa: E402
from contentlib.output import write_text  # noqa: E402

def panel(w=520, h=176):
    # A wooden board: a darker lower half for the figures, a light rim on top.
    return svg(w, h, f"""\
<rect x="4" y="8" width="{w - 8}" height="{h - 12}" rx="30" fill="#000000" opacity="0.3"/>
<rect x="4" y="4" width="{w - 8}" height="{h - 12}" rx="30" fill="#3B2A1E" {O} stroke-width="6"/>
<rect x="16" y="12" width="{w - 32}" height="26" rx="13" fill="#5C4330" opacity="0.8"/>
<rect x="22" y="78" width="{w - 44}" height="{h - 100}" rx="20" fill="#2A1E16" opacity="0.85"/>
<path d="M40 70 L{w - 40} 70" stroke="#6E5038" stroke-width="3" stroke-linecap="round"/>
""")


def icon(body):
    return svg(96, 96, body)


def hitpoints():
    return icon(f"""\
<path d="M48 86 Q10 58 10 34 Q10 12 30 12 Q44 12 48 26 Q52 12 66 12 Q86 12 86 34 Q86 58 48 86 Z" fill="#E23A3A" {O} stroke-width="6"/>
<path d="M48 78 Q70 60 78 40 Q78 60 48 80 Z" fill="#B02328"/>
<path d="M40 44 L56 44 M48 36 L48 52" stroke="#FFFFFF" stroke-width="7" stroke-linecap="round"/>
<ellipse cx="28" cy="28" rx="8" ry="6" fill="#FFB3B3"/>
""")


def sword(rotate):
    # One sword pointing up, drawn about the icon's centre and turned by `rotate` degrees.
    return f"""\
<g transform="rotate({rotate} 48 48)">
<path d="M44 10 L52 10 L54 62 L42 62 Z" fill="#D9E2EA" {O} stroke-width="5"/>
<path d="M48 12 L48 60" stroke="#A9B6C2" stroke-width="3"/>
<rect x="30" y="60" width="36" height="9" rx="4" fill="#C9A13A" {O} stroke-width="5"/>
<rect x="43" y="68" width="10" height="16" rx="3" fill="#7A4A26" {O} stroke-width="5"/>
<circle cx="48" cy="88" r="5" fill="#C9A13A" {O} stroke-width="4"/>
</g>
"""


def melee():
    return icon(sword(-38) + sword(38))


def ranged():
    # A drawn bow with its arrow, pointing up and right.
    return icon(f"""\
<g transform="rotate(45 48 48)">
<path d="M24 20 Q48 2 72 20" fill="none" stroke="{OUTLINE}" stroke-width="13" stroke-linecap="round"/>
<path d="M24 20 Q48 2 72 20" fill="none" stroke="#A8652E" stroke-width="7" stroke-linecap="round"/>
<path d="M24 20 L48 52 L72 20" fill="none" stroke="#F3E9D2" stroke-width="3"/>
<path d="M48 88 L48 16" stroke="{OUTLINE}" stroke-width="9" stroke-linecap="round"/>
<path d="M48 88 L48 16" stroke="#C98A4A" stroke-width="4" stroke-linecap="round"/>
<path d="M48 4 L58 20 L38 20 Z" fill="#D9E2EA" {O} stroke-width="5"/>
<path d="M48 76 L38 90 L38 80 Z M48 76 L58 90 L58 80 Z" fill="#E0533A" {O} stroke-width="3"/>
</g>
""")


def defenders():
    # Two helmets of the barracks' blue-plumed guard, one behind the other.
    def helmet(x, y, s):
        return f"""\
<g transform="translate({x} {y}) scale({s})">
<path d="M0 -34 Q14 -48 26 -36" fill="none" stroke="{OUTLINE}" stroke-width="12" stroke-linecap="round"/>
<path d="M0 -34 Q14 -48 26 -36" fill="none" stroke="#3F7FD9" stroke-width="7" stroke-linecap="round"/>
<path d="M-26 6 Q-28 -32 0 -32 Q28 -32 26 6 L16 6 L16 -6 L-16 -6 L-16 6 Z" fill="#B9C4CE" {O} stroke-width="5"/>
<path d="M-4 -30 L-4 -4 L4 -4 L4 -30" fill="#8E9BA8"/>
<path d="M-20 -14 Q-16 -26 -4 -28" fill="none" stroke="#FFFFFF" stroke-width="4" opacity="0.6" stroke-linecap="round"/>
</g>
"""
    return icon(helmet(62, 58, 0.78) + helmet(38, 72, 0.9))


def cooldown():
    return icon(f"""\
<rect x="20" y="8" width="56" height="12" rx="5" fill="#C9A13A" {O} stroke-width="5"/>
<rect x="20" y="76" width="56" height="12" rx="5" fill="#C9A13A" {O} stroke-width="5"/>
<path d="M28 20 L68 20 Q68 40 52 48 Q68 56 68 76 L28 76 Q28 56 44 48 Q28 40 28 20 Z" fill="#DDF3FA" {O} stroke-width="5"/>
<path d="M34 28 L62 28 Q60 38 48 44 Q36 38 34 28 Z" fill="#F2C14E"/>
<path d="M48 48 L48 60" stroke="#F2C14E" stroke-width="3"/>
<path d="M32 74 Q40 60 48 60 Q56 60 64 74 Z" fill="#F2C14E"/>
<path d="M34 24 L36 40" stroke="#FFFFFF" stroke-width="3" opacity="0.7" stroke-linecap="round"/>
""")


def touch_glow():
    # A soft warm dot: the particles of the swipe trail tint and fade it.
    return svg(32, 32, """\
<circle cx="16" cy="16" r="15" fill="#FFFFFF" opacity="0.25"/>
<circle cx="16" cy="16" r="10" fill="#FFFFFF" opacity="0.55"/>
<circle cx="16" cy="16" r="5" fill="#FFFFFF"/>
""")


if __name__ == "__main__":
    art = {
        "art/info/panel.svg": panel(),
        "art/info/icon_hitpoints.svg": hitpoints(),
        "art/info/icon_melee.svg": melee(),
        "art/info/icon_ranged.svg": ranged(),
        "art/info/icon_defenders.svg": defenders(),
        "art/info/icon_cooldown.svg": cooldown(),
        "art/fx/touch_glow.svg": touch_glow(),
    }
    for path, text in art.items():
        write_text(path, text)
