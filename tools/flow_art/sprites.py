"""World sprites of the battle flow: meadow decorations, the building place, the capture
gate and the defeat banner. Drawn in pixels (100 px = 1 world unit), y down.
tools/regen runs it.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from contentlib.draw import OUTLINE, OUTLINED as O, svg  # noqa: E402
from contentlib.output import write_text  # noqa: E402

def tree_round():
    return svg(120, 150, f"""\
<ellipse cx="62" cy="136" rx="40" ry="10" fill="#000000" opacity="0.22"/>
<path d="M52 96 L50 134 L72 134 L68 96 Z" fill="#7A4E2D" {O} stroke-width="6"/>
<path d="M62 100 L63 130 L69 130 L66 100 Z" fill="#5C3A20"/>
<circle cx="40" cy="72" r="30" fill="#3F8A2E" {O} stroke-width="6"/>
<circle cx="82" cy="70" r="30" fill="#3F8A2E" {O} stroke-width="6"/>
<circle cx="60" cy="44" r="36" fill="#4FA138" {O} stroke-width="6"/>
<path d="M22 78 Q40 98 60 88 Q82 100 100 80 Q96 96 60 100 Q28 100 22 78 Z" fill="#316E23"/>
<ellipse cx="48" cy="32" rx="16" ry="10" fill="#7CCB55" opacity="0.9"/>
<ellipse cx="30" cy="64" rx="8" ry="6" fill="#6BBE48" opacity="0.8"/>
<circle cx="78" cy="52" r="4" fill="#D9403A" {O} stroke-width="1.5"/>
<circle cx="44" cy="80" r="4" fill="#D9403A" {O} stroke-width="1.5"/>
""")


def tree_pine():
    return svg(100, 160, f"""\
<ellipse cx="52" cy="148" rx="32" ry="8" fill="#000000" opacity="0.22"/>
<rect x="42" y="118" width="16" height="28" rx="3" fill="#6B4226" {O} stroke-width="5"/>
<path d="M50 8 L86 70 L64 68 L92 112 L8 112 L36 68 L14 70 Z" fill="#2F7A3A" {O} stroke-width="6"/>
<path d="M50 8 L64 34 L56 34 L70 58 L50 56 Z" fill="#4C9E4E"/>
<path d="M8 112 L92 112 L78 100 L22 100 Z" fill="#225C2B"/>
<path d="M36 68 L64 68 L58 76 L42 76 Z" fill="#225C2B"/>
""")


def bush():
    return svg(90, 70, f"""\
<ellipse cx="46" cy="60" rx="36" ry="7" fill="#000000" opacity="0.2"/>
<path d="M10 58 Q4 38 22 32 Q24 12 44 16 Q60 6 70 24 Q88 28 82 58 Z" fill="#4A9A35" {O} stroke-width="5"/>
<path d="M16 56 Q40 46 80 56 Z" fill="#357626"/>
<ellipse cx="38" cy="26" rx="10" ry="6" fill="#76C552"/>
<circle cx="62" cy="36" r="3.5" fill="#FFE066" {O} stroke-width="1.2"/>
<circle cx="28" cy="42" r="3.5" fill="#FFFFFF" {O} stroke-width="1.2"/>
""")


def rock():
    return svg(80, 60, f"""\
<ellipse cx="42" cy="52" rx="32" ry="6" fill="#000000" opacity="0.2"/>
<path d="M8 50 L14 24 L34 10 L58 14 L72 32 L70 50 Z" fill="#8E969B" {O} stroke-width="5"/>
<path d="M14 24 L34 10 L42 22 L24 30 Z" fill="#B9C1C4"/>
<path d="M42 22 L58 14 L72 32 L54 34 Z" fill="#A3ABAF"/>
<path d="M8 50 L24 30 L54 34 L70 50 Z" fill="#737B80"/>
<path d="M44 24 L50 30" fill="none" stroke="#6A7276" stroke-width="2.5" stroke-linecap="round"/>
""")


def building_place():
    # A cleared stone pad, seen from above and a little from the front.
    stones = []
    import math
    for i in range(14):
        a = 2 * math.pi * i / 14
        x, y = 60 + 52 * math.cos(a), 44 + 32 * math.sin(a)
        shade = "#A7A196" if math.sin(a) < 0 else "#8A8478"
        stones.append(f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="10" ry="7" fill="{shade}" {O} stroke-width="3"/>')
    return svg(120, 92, f"""\
<ellipse cx="60" cy="50" rx="58" ry="38" fill="#000000" opacity="0.18"/>
<ellipse cx="60" cy="44" rx="52" ry="32" fill="#C9A56C" {O} stroke-width="5"/>
<ellipse cx="56" cy="40" rx="36" ry="20" fill="#D9BA84"/>
{chr(10).join(stones)}
<path d="M48 44 L72 44 M60 36 L60 52" stroke="#A8824D" stroke-width="4" stroke-linecap="round"/>
""")


def capture_gate():
    # The keep the enemies march on: stone tower, blue banners, an open gate.
    return svg(170, 190, f"""\
<ellipse cx="86" cy="178" rx="78" ry="12" fill="#000000" opacity="0.25"/>
<path d="M22 176 L22 60 L148 60 L148 176 Z" fill="#9BA3A8" {O} stroke-width="8"/>
<path d="M22 60 L22 176 L40 176 L40 60 Z" fill="#B9C1C5"/>
<path d="M130 60 L130 176 L148 176 L148 60 Z" fill="#7C8489"/>
<path d="M14 60 L14 36 L32 36 L32 48 L50 48 L50 36 L68 36 L68 48 L102 48 L102 36 L120 36 L120 48 L138 48 L138 36 L156 36 L156 60 Z" fill="#A9B1B6" {O} stroke-width="7"/>
<path d="M58 176 L58 122 Q85 92 112 122 L112 176 Z" fill="#3A2A1E" {O} stroke-width="7"/>
<path d="M64 176 L64 124 Q85 100 106 124 L106 176" fill="none" stroke="#5C4330" stroke-width="4"/>
<path d="M70 118 L70 176 M85 108 L85 176 M100 118 L100 176" stroke="#24190F" stroke-width="4"/>
<path d="M30 76 L52 76 L52 128 L41 118 L30 128 Z" fill="#2F6FD0" {O} stroke-width="5"/>
<path d="M118 76 L140 76 L140 128 L129 118 L118 128 Z" fill="#2F6FD0" {O} stroke-width="5"/>
<circle cx="41" cy="94" r="6" fill="#FFD84A" {O} stroke-width="2.5"/>
<circle cx="129" cy="94" r="6" fill="#FFD84A" {O} stroke-width="2.5"/>
<path d="M85 6 L85 40" stroke="{OUTLINE}" stroke-width="5"/>
<path d="M87 8 L116 16 L87 26 Z" fill="#E8473C" {O} stroke-width="4"/>
<path d="M30 150 L48 150 M120 142 L140 142 M96 70 L118 70" stroke="#7C8489" stroke-width="4" stroke-linecap="round"/>
""")


def defeat_banner():
    # Hangs from the top of the screen over the lost battle: torn red cloth, a skull over
    # two broken swords.
    return svg(520, 240, f"""\
<path d="M20 14 L500 14" stroke="{OUTLINE}" stroke-width="22" stroke-linecap="round"/>
<path d="M20 14 L500 14" stroke="#7A4E2D" stroke-width="12" stroke-linecap="round"/>
<path d="M50 20 L470 20 L470 180 L420 160 L380 204 L330 170 L260 220 L190 170 L140 204 L100 160 L50 180 Z" fill="#B3262A" {O} stroke-width="10"/>
<path d="M56 26 L464 26 L464 50 L56 50 Z" fill="#8C1C20"/>
<path d="M70 62 L450 62" stroke="#E8C14A" stroke-width="6" stroke-dasharray="18 10"/>
<path d="M170 170 L240 96" stroke="{OUTLINE}" stroke-width="20" stroke-linecap="round"/>
<path d="M170 170 L240 96" stroke="#D8DDE0" stroke-width="10" stroke-linecap="round"/>
<path d="M350 170 L280 96" stroke="{OUTLINE}" stroke-width="20" stroke-linecap="round"/>
<path d="M350 170 L280 96" stroke="#D8DDE0" stroke-width="10" stroke-linecap="round"/>
<path d="M156 150 L190 184 M364 150 L330 184" stroke="{OUTLINE}" stroke-width="16" stroke-linecap="round"/>
<path d="M156 150 L190 184 M364 150 L330 184" stroke="#E8C14A" stroke-width="8" stroke-linecap="round"/>
<path d="M216 110 Q214 70 260 68 Q306 70 304 110 Q304 132 290 138 L290 156 L230 156 L230 138 Q216 132 216 110 Z" fill="#F2EBDD" {O} stroke-width="8"/>
<ellipse cx="242" cy="112" rx="13" ry="15" fill="{OUTLINE}"/>
<ellipse cx="278" cy="112" rx="13" ry="15" fill="{OUTLINE}"/>
<path d="M254 132 L260 122 L266 132 Z" fill="{OUTLINE}"/>
<path d="M242 146 L242 156 M254 146 L254 156 M266 146 L266 156 M278 146 L278 156" stroke="{OUTLINE}" stroke-width="4"/>
<ellipse cx="236" cy="84" rx="10" ry="6" fill="#FFFFFF" opacity="0.8"/>
""")


def spark():
    return svg(32, 32, """\
<circle cx="16" cy="16" r="14" fill="#FFFFFF" opacity="0.35"/>
<circle cx="16" cy="16" r="8" fill="#FFFFFF"/>
""")


def main():
    write_text("art/maps/meadow/tree_round.svg", tree_round())
    write_text("art/maps/meadow/tree_pine.svg", tree_pine())
    write_text("art/maps/meadow/bush.svg", bush())
    write_text("art/maps/meadow/rock.svg", rock())
    write_text("art/maps/building_place.svg", building_place())
    write_text("art/maps/capture_gate.svg", capture_gate())
    write_text("art/battle/defeat_banner.svg", defeat_banner())
    write_text("art/fx/spark.svg", spark())


if __name__ == "__main__":
    main()
