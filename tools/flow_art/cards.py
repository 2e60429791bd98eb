"""Card pictures of the level choice: one small scene per map theme (art/maps/cards/), and
the "Coming soon" card. tools/regen runs it.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from contentlib.draw import OUTLINE, OUTLINED as O, shade, svg  # noqa: E402
from contentlib.output import write_text  # noqa: E402

W, H = 480, 300

THEMES = {
    # scene: (sky, ground, road, feature)
    "map1": ("#8FD3F0", "#6CB04E", "#D2AE72", "meadow"),
    "map2": ("#A6D8C8", "#3F7F3A", "#B89460", "forest"),
    "map3": ("#F4D9A0", "#E3B86A", "#F1D59A", "desert"),
    "map4": ("#A9B89A", "#5F7F4A", "#8C7A52", "swamp"),
    "map5": ("#CFE6F5", "#F2F6FA", "#B9C6D2", "snow"),
    "map6": ("#F2C49A", "#C8784A", "#E8B078", "canyon"),
    "map7": ("#4A2A2A", "#3A2A2A", "#6A4A3A", "volcano"),
    "map8": ("#B8C4B0", "#7F9A6A", "#C8BCA0", "ruins"),
    "map9": ("#9EC0E8", "#6A9A52", "#CDB58A", "castle"),
}


def tree(x, y, k=1.0, colour="#3F8A2E"):
    return (f'<g transform="translate({x} {y}) scale({k})">'
            f'<rect x="-5" y="-2" width="10" height="20" fill="#6B4226" {O} stroke-width="4"/>'
            f'<circle cx="0" cy="-16" r="20" fill="{colour}" {O} stroke-width="5"/></g>')


def pine(x, y, k=1.0, colour="#2F7A3A", snow=False):
    cap = f'<path d="M0 -46 L10 -28 L-10 -28 Z" fill="#FFFFFF"/>' if snow else ""
    return (f'<g transform="translate({x} {y}) scale({k})">'
            f'<path d="M0 -46 L22 0 L-22 0 Z" fill="{colour}" {O} stroke-width="5"/>{cap}'
            f'<rect x="-4" y="0" width="8" height="10" fill="#6B4226" {O} stroke-width="3"/></g>')


def feature(kind):
    if kind == "meadow":
        return tree(80, 170, 1.2) + tree(400, 150) + tree(420, 230, 1.3) + \
            "".join(f'<circle cx="{x}" cy="{y}" r="5" fill="#FFE066" {O} stroke-width="2"/>'
                    for x, y in ((150, 240), (330, 200), (110, 270), (360, 260)))
    if kind == "forest":
        return "".join(pine(x, y, k) for x, y, k in
                       ((60, 190, 1.3), (110, 160, 1.0), (380, 170, 1.2), (430, 210, 1.4), (320, 140, 0.9),
                        (60, 280, 1.5), (420, 290, 1.4)))
    if kind == "desert":
        cactus = lambda x, y: (f'<g transform="translate({x} {y})"><path d="M-8 0 L-8 -50 Q0 -60 8 -50 L8 0 Z" '
                               f'fill="#5E9A3A" {O} stroke-width="5"/><path d="M8 -28 L20 -28 L20 -44" fill="none" '
                               f'stroke="#5E9A3A" stroke-width="10" stroke-linecap="round"/></g>')
        return cactus(90, 230) + cactus(400, 200) + \
            f'<path d="M300 120 L360 60 L420 120 Z" fill="#D9A55A" {O} stroke-width="5"/>'
    if kind == "swamp":
        return f'<ellipse cx="120" cy="220" rx="80" ry="26" fill="#4E7A6A" {O} stroke-width="5"/>' + \
            f'<ellipse cx="380" cy="250" rx="70" ry="22" fill="#4E7A6A" {O} stroke-width="5"/>' + \
            tree(420, 170, 1.1, "#5A6E3A") + tree(60, 160, 1.0, "#5A6E3A") + \
            "".join(f'<path d="M{x} {y} l-10 -30 l10 6 l10 -6 Z" fill="#3A2A4A" {O} stroke-width="3"/>'
                    for x, y in ((260, 80), (300, 60)))
    if kind == "snow":
        return "".join(pine(x, y, k, "#2F6A4A", True) for x, y, k in
                       ((70, 200, 1.2), (120, 170, 0.9), (390, 180, 1.1), (430, 240, 1.4))) + \
            f'<path d="M180 120 L250 40 L320 120 Z" fill="#FFFFFF" {O} stroke-width="5"/>'
    if kind == "canyon":
        return f'<path d="M0 110 L120 100 L140 300 L0 300 Z" fill="#A85A34" {O} stroke-width="5"/>' + \
            f'<path d="M480 100 L350 110 L330 300 L480 300 Z" fill="#A85A34" {O} stroke-width="5"/>' + \
            f'<path d="M20 160 L110 150 M370 170 L460 160" stroke="#8A4626" stroke-width="5"/>'
    if kind == "volcano":
        return f'<path d="M150 140 L220 60 L260 60 L330 140 Z" fill="#5A3A32" {O} stroke-width="5"/>' + \
            f'<path d="M222 62 L258 62 L270 90 L240 80 L210 92 Z" fill="#FF6A1A"/>' + \
            f'<path d="M60 260 Q100 240 140 270" fill="none" stroke="#FF6A1A" stroke-width="10" stroke-linecap="round"/>' + \
            f'<path d="M340 250 Q390 230 440 260" fill="none" stroke="#FF8A2A" stroke-width="10" stroke-linecap="round"/>'
    if kind == "ruins":
        col = lambda x, h: f'<rect x="{x}" y="{220 - h}" width="26" height="{h}" fill="#C8C0B0" {O} stroke-width="5"/>'
        return col(60, 90) + col(110, 60) + col(380, 100) + col(420, 50) + \
            f'<path d="M50 130 L140 130" stroke="{OUTLINE}" stroke-width="12" stroke-linecap="round"/>' + \
            f'<path d="M50 130 L140 130" stroke="#C8C0B0" stroke-width="6" stroke-linecap="round"/>'
    if kind == "castle":
        return f"""<g transform="translate(300 40) scale(0.7)">
<path d="M22 176 L22 60 L148 60 L148 176 Z" fill="#9BA3A8" {O} stroke-width="8"/>
<path d="M14 60 L14 36 L32 36 L32 48 L50 48 L50 36 L68 36 L68 48 L102 48 L102 36 L120 36 L120 48 L138 48 L138 36 L156 36 L156 60 Z" fill="#A9B1B6" {O} stroke-width="7"/>
<path d="M58 176 L58 122 Q85 92 112 122 L112 176 Z" fill="#3A2A1E" {O} stroke-width="7"/>
<path d="M30 76 L52 76 L52 128 L41 118 L30 128 Z" fill="#2F6FD0" {O} stroke-width="5"/>
<path d="M118 76 L140 76 L140 128 L129 118 L118 128 Z" fill="#2F6FD0" {O} stroke-width="5"/>
</g>""" + tree(70, 200, 1.1)
    raise KeyError(kind)


def card(sky, ground, road, kind):
    return svg(W, H, f"""\
<rect x="0" y="0" width="{W}" height="{H}" rx="26" fill="{sky}"/>
<path d="M0 120 Q120 90 240 115 Q360 140 480 105 L480 274 Q480 300 454 300 L26 300 Q0 300 0 274 Z" fill="{ground}"/>
<path d="M-10 170 Q120 150 200 200 Q280 250 380 190 Q440 160 490 170" fill="none" stroke="{OUTLINE}" stroke-width="40" stroke-linecap="round"/>
<path d="M-10 170 Q120 150 200 200 Q280 250 380 190 Q440 160 490 170" fill="none" stroke="{road}" stroke-width="30" stroke-linecap="round"/>
{feature(kind)}
<rect x="5" y="5" width="{W - 10}" height="{H - 10}" rx="24" fill="none" stroke="{OUTLINE}" stroke-width="10"/>
<rect x="14" y="14" width="{W - 28}" height="{H - 28}" rx="18" fill="none" stroke="{shade(sky, 1.4)}" stroke-width="4" opacity="0.7"/>
""")


def coming_soon():
    return svg(W, H, f"""\
<rect x="0" y="0" width="{W}" height="{H}" rx="26" fill="#5A5E66"/>
<path d="M0 120 Q120 90 240 115 Q360 140 480 105 L480 274 Q480 300 454 300 L26 300 Q0 300 0 274 Z" fill="#474A52"/>
<rect x="196" y="122" width="88" height="76" rx="12" fill="#C9A23A" {O} stroke-width="7"/>
<path d="M210 124 L210 100 Q210 66 240 66 Q270 66 270 100 L270 124" fill="none" stroke="{OUTLINE}" stroke-width="16"/>
<path d="M210 124 L210 100 Q210 66 240 66 Q270 66 270 100 L270 124" fill="none" stroke="#B9C1C5" stroke-width="8"/>
<circle cx="240" cy="152" r="9" fill="{OUTLINE}"/><rect x="236" y="154" width="8" height="22" rx="3" fill="{OUTLINE}"/>
<rect x="5" y="5" width="{W - 10}" height="{H - 10}" rx="24" fill="none" stroke="{OUTLINE}" stroke-width="10"/>
""")


def main():
    for scene, (sky, ground, road, kind) in THEMES.items():
        write_text(f"art/maps/cards/{scene}.svg", card(sky, ground, road, kind))
    write_text("art/maps/cards/coming_soon.svg", coming_soon())


if __name__ == "__main__":
    main()
