"""Interface art of the menu, the loading screen and the battle HUD: icons, pills, bars,
buttons and backgrounds. Drawn in reference pixels of the 1920 x 1080 canvas, y down.
tools/regen runs it.
"""
import math, os, sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from contentlib.draw import OUTLINE, OUTLINED as O, num as n, svg  # noqa: E402
from contentlib.output import write_text  # noqa: E402

def star(cx, cy, outer, inner, points=5):
    d = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = -math.pi / 2 + i * math.pi / points
        d.append(f"{n(cx + r * math.cos(a))},{n(cy + r * math.sin(a))}")
    return "M" + " L".join(d) + " Z"


def coin():
    return svg(96, 96, f"""\
<circle cx="48" cy="50" r="40" fill="#C98A12" {O} stroke-width="6"/>
<circle cx="48" cy="46" r="38" fill="#F5C431" {O} stroke-width="6"/>
<circle cx="48" cy="46" r="26" fill="none" stroke="#D99A1C" stroke-width="5"/>
<path d="{star(48, 47, 17, 7.5)}" fill="#E0A21E" stroke="#B87A0E" stroke-width="3" stroke-linejoin="round"/>
<ellipse cx="34" cy="28" rx="10" ry="6" fill="#FFF1A8" opacity="0.9"/>
""")


def heart():
    return svg(96, 96, f"""\
<path d="M48 86 Q10 58 10 34 Q10 12 30 12 Q44 12 48 26 Q52 12 66 12 Q86 12 86 34 Q86 58 48 86 Z" fill="#E23A3A" {O} stroke-width="6"/>
<path d="M48 78 Q70 60 78 40 Q78 60 48 80 Z" fill="#B02328"/>
<ellipse cx="30" cy="30" rx="9" ry="7" fill="#FFB3B3"/>
""")


def gem():
    return svg(96, 96, f"""\
<path d="M24 14 L72 14 L90 38 L48 88 L6 38 Z" fill="#8C5CF0" {O} stroke-width="6"/>
<path d="M6 38 L90 38" stroke="{OUTLINE}" stroke-width="4"/>
<path d="M24 14 L34 38 L48 14 L62 38 L72 14" fill="none" stroke="{OUTLINE}" stroke-width="3.5"/>
<path d="M34 38 L48 88 L62 38" fill="none" stroke="{OUTLINE}" stroke-width="3.5"/>
<path d="M24 14 L34 38 L6 38 Z" fill="#B18CFF"/>
<path d="M34 38 L48 88 L6 38 Z" fill="#A47BFA"/>
<path d="M62 38 L90 38 L48 88 Z" fill="#6A3CC8"/>
<path d="M30 20 L40 20 L34 32 Z" fill="#FFFFFF" opacity="0.85"/>
""")


def round_button(name, colour, glyph):
    dark = {"#3F9ADB": "#24679E", "#E0533A": "#A2321F", "#6FB33A": "#447A1E", "#F0A728": "#B06E10"}[colour]
    return svg(128, 128, f"""\
<circle cx="64" cy="68" r="56" fill="{dark}" {O} stroke-width="7"/>
<circle cx="64" cy="62" r="54" fill="{colour}" {O} stroke-width="7"/>
<ellipse cx="48" cy="36" rx="24" ry="12" fill="#FFFFFF" opacity="0.35"/>
{glyph}
""")


def pause_button():
    glyph = (f'<rect x="42" y="36" width="16" height="52" rx="5" fill="#FFFFFF" {O} stroke-width="5"/>'
             f'<rect x="70" y="36" width="16" height="52" rx="5" fill="#FFFFFF" {O} stroke-width="5"/>')
    return round_button("pause", "#3F9ADB", glyph)


def speed_button():
    # The label on top says x1 or x2; the chevrons behind it say "faster".
    glyph = (f'<path d="M30 40 L56 62 L30 84 M62 40 L88 62 L62 84" fill="none" stroke="#FFFFFF" '
             f'stroke-width="10" opacity="0.35" stroke-linecap="round" stroke-linejoin="round"/>')
    return round_button("speed", "#F0A728", glyph)


def call_wave_button():
    glyph = f"""\
<path d="M38 62 Q36 30 64 30 Q92 30 90 62 Q90 76 80 80 L80 92 L48 92 L48 80 Q38 76 38 62 Z" fill="#F6EFE2" {O} stroke-width="5"/>
<ellipse cx="53" cy="62" rx="8" ry="9" fill="{OUTLINE}"/>
<ellipse cx="75" cy="62" rx="8" ry="9" fill="{OUTLINE}"/>
<path d="M60 78 L64 71 L68 78 Z" fill="{OUTLINE}"/>
<path d="M56 86 L56 92 M64 86 L64 92 M72 86 L72 92" stroke="{OUTLINE}" stroke-width="3"/>
"""
    return round_button("call", "#E0533A", glyph)


def pill(w, h, fill="#3B2A1E", rim="#5C4330"):
    r = h / 2
    return svg(w, h, f"""\
<rect x="4" y="6" width="{w - 8}" height="{h - 10}" rx="{r - 5}" fill="#000000" opacity="0.3"/>
<rect x="4" y="4" width="{w - 8}" height="{h - 10}" rx="{r - 5}" fill="{fill}" {O} stroke-width="6"/>
<rect x="14" y="10" width="{w - 28}" height="{(h - 10) * 0.32:.1f}" rx="{(h - 10) * 0.16:.1f}" fill="{rim}" opacity="0.8"/>
""")


def bar_back():
    return svg(520, 44, f"""\
<rect x="4" y="4" width="512" height="36" rx="16" fill="#2A1E16" {O} stroke-width="6"/>
""")


def bar_fill():
    return svg(500, 28, """\
<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1">
<stop offset="0" stop-color="#FFE27A"/><stop offset="1" stop-color="#F08C1C"/></linearGradient></defs>
<rect x="0" y="0" width="500" height="28" rx="12" fill="url(#g)"/>
<rect x="8" y="4" width="484" height="7" rx="3.5" fill="#FFFFFF" opacity="0.45"/>
""")


def wave_flash():
    rays = "".join(
        f'<path d="M260 60 L{n(260 + 300 * math.cos(a - 0.07))} {n(60 + 300 * math.sin(a - 0.07))} '
        f'L{n(260 + 300 * math.cos(a + 0.07))} {n(60 + 300 * math.sin(a + 0.07))} Z"/>'
        for a in [i * math.pi / 8 for i in range(16)])
    return svg(520, 120, f"""\
<g fill="#FFE27A" opacity="0.55">{rays}</g>
<ellipse cx="260" cy="60" rx="240" ry="46" fill="#FFF3B0" opacity="0.6"/>
""")


def big_button(fill="#6FB33A", dark="#447A1E"):
    return svg(560, 160, f"""\
<rect x="8" y="20" width="544" height="132" rx="40" fill="{dark}" {O} stroke-width="8"/>
<rect x="8" y="8" width="544" height="128" rx="40" fill="{fill}" {O} stroke-width="8"/>
<rect x="36" y="20" width="488" height="34" rx="17" fill="#FFFFFF" opacity="0.3"/>
""")


def menu_background():
    """A meadow valley: far hills, the keep on its hill, a road winding to the gate."""
    def tree(x, y, k):
        return (f'<g transform="translate({x} {y}) scale({k})">'
                f'<rect x="-6" y="-4" width="12" height="26" fill="#6B4226" {O} stroke-width="5"/>'
                f'<circle cx="0" cy="-22" r="26" fill="#3F8A2E" {O} stroke-width="6"/>'
                f'<ellipse cx="-8" cy="-32" rx="10" ry="6" fill="#6BBE48"/></g>')
    clouds = "".join(
        f'<g><ellipse cx="{x}" cy="{y}" rx="{r * 1.8:.0f}" ry="{r:.0f}" fill="#FFFFFF" opacity="0.92"/>'
        f'<ellipse cx="{x + r}" cy="{y - r * 0.5:.0f}" rx="{r:.0f}" ry="{r * 0.8:.0f}" fill="#FFFFFF"/></g>'
        for x, y, r in [(300, 170, 50), (820, 110, 40), (1500, 200, 62), (1790, 100, 34)])
    keep = f"""\
<g transform="translate(1180 318) scale(1.25)">
<path d="M22 176 L22 60 L148 60 L148 176 Z" fill="#9BA3A8" {O} stroke-width="7"/>
<path d="M22 60 L22 176 L40 176 L40 60 Z" fill="#B9C1C5"/>
<path d="M14 60 L14 36 L32 36 L32 48 L50 48 L50 36 L68 36 L68 48 L102 48 L102 36 L120 36 L120 48 L138 48 L138 36 L156 36 L156 60 Z" fill="#A9B1B6" {O} stroke-width="7"/>
<path d="M58 176 L58 122 Q85 92 112 122 L112 176 Z" fill="#3A2A1E" {O} stroke-width="7"/>
<path d="M30 76 L52 76 L52 128 L41 118 L30 128 Z" fill="#2F6FD0" {O} stroke-width="5"/>
<path d="M118 76 L140 76 L140 128 L129 118 L118 128 Z" fill="#2F6FD0" {O} stroke-width="5"/>
<path d="M85 6 L85 40" stroke="{OUTLINE}" stroke-width="5"/>
<path d="M87 8 L116 16 L87 26 Z" fill="#E8473C" {O} stroke-width="4"/>
</g>"""
    # The road narrows towards the gate: a filled band between two curves.
    road = (f'<path d="M620 1080 C700 900 1060 860 1020 760 C990 690 1200 640 1270 540 '
            f'L1290 540 C1240 660 1060 700 1090 770 C1140 880 860 940 900 1080 Z" '
            f'fill="#D2AE72" {O} stroke-width="7"/>'
            f'<path d="M760 1080 C820 930 1060 880 1050 770 C1040 700 1200 650 1280 545" '
            f'fill="none" stroke="#E2C48C" stroke-width="12" stroke-dasharray="40 30" stroke-linecap="round"/>')
    return svg(1920, 1080, f"""\
<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
<stop offset="0" stop-color="#5DB7E8"/><stop offset="1" stop-color="#CDEFF7"/></linearGradient></defs>
<rect width="1920" height="1080" fill="url(#sky)"/>
{clouds}
<path d="M0 620 Q300 470 640 560 Q900 630 1120 520 Q1400 380 1700 500 Q1840 550 1920 520 L1920 1080 L0 1080 Z" fill="#8DC86A" {O} stroke-width="6"/>
{keep}
<path d="M0 760 Q380 640 760 720 Q1100 790 1400 690 Q1680 600 1920 680 L1920 1080 L0 1080 Z" fill="#6CB04E" {O} stroke-width="6"/>
{road}
<path d="M0 930 Q300 860 520 940 Q600 980 640 1080 L0 1080 Z" fill="#559A3E" {O} stroke-width="6"/>
<path d="M1320 1080 Q1500 900 1920 900 L1920 1080 Z" fill="#559A3E" {O} stroke-width="6"/>
{tree(180, 820, 1.6)}{tree(330, 860, 1.3)}{tree(1560, 760, 1.2)}{tree(1700, 800, 1.5)}
{tree(1820, 860, 1.9)}{tree(90, 990, 2.2)}{tree(640, 610, 0.9)}{tree(1500, 600, 0.8)}
<rect width="1920" height="1080" fill="#102030" opacity="0.08"/>
""")


def main():
    write_text("art/ui/coin.svg", coin())
    write_text("art/ui/heart.svg", heart())
    write_text("art/ui/gem.svg", gem())
    write_text("art/ui/pause_button.svg", pause_button())
    write_text("art/ui/speed_button.svg", speed_button())
    write_text("art/ui/call_wave_button.svg", call_wave_button())
    write_text("art/ui/pill.svg", pill(300, 96))
    write_text("art/ui/wave_panel.svg", pill(640, 150, "#3B2A1E", "#5C4330"))
    write_text("art/ui/bar_back.svg", bar_back())
    write_text("art/ui/bar_fill.svg", bar_fill())
    write_text("art/ui/wave_flash.svg", wave_flash())
    write_text("art/ui/button_green.svg", big_button())
    write_text("art/ui/button_orange.svg", big_button("#F0A728", "#B06E10"))
    write_text("art/ui/menu_background.svg", menu_background())


if __name__ == "__main__":
    main()
