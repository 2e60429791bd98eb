"""Art of the house ads: the full-screen card with its close button, the banner strip, and
the creatives, each promoting something of the game itself (endless mode, tower tips, gem
upgrades). Flat vector, bold dark outlines, light from the top left, in the HUD's dark-wood
frame. Drawn in reference pixels of the 1920 x 1080 canvas, y down.
tools/regen runs it.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from contentlib.draw import OUTLINE, OUTLINED as O, num as n, shade, svg  # noqa: E402
from contentlib.output import write_text  # noqa: E402

# --- Frames ------------------------------------------------------------------------------

def card(w=1400, h=780):
    return svg(w, h, f"""\
<rect x="6" y="14" width="{w - 12}" height="{h - 20}" rx="46" fill="#000000" opacity="0.35"/>
<rect x="6" y="6" width="{w - 12}" height="{h - 20}" rx="46" fill="#5C4330" {O} stroke-width="10"/>
<rect x="22" y="18" width="{w - 44}" height="34" rx="17" fill="#7A5A40" opacity="0.8"/>
<rect x="40" y="70" width="{w - 80}" height="{h - 124}" rx="30" fill="#2A1E16" {O} stroke-width="6"/>
<rect x="56" y="84" width="{w - 112}" height="18" rx="9" fill="#3B2A1E"/>
<circle cx="40" cy="40" r="12" fill="#C9A13A" {O} stroke-width="5"/>
<circle cx="{w - 40}" cy="40" r="12" fill="#C9A13A" {O} stroke-width="5"/>
<circle cx="40" cy="{h - 48}" r="12" fill="#C9A13A" {O} stroke-width="5"/>
<circle cx="{w - 40}" cy="{h - 48}" r="12" fill="#C9A13A" {O} stroke-width="5"/>
""")


def close_button():
    return svg(128, 128, f"""\
<circle cx="64" cy="68" r="56" fill="#A2321F" {O} stroke-width="7"/>
<circle cx="64" cy="62" r="54" fill="#E0533A" {O} stroke-width="7"/>
<ellipse cx="48" cy="36" rx="24" ry="12" fill="#FFFFFF" opacity="0.35"/>
<path d="M44 42 L84 82 M84 42 L44 82" stroke="{OUTLINE}" stroke-width="20" stroke-linecap="round"/>
<path d="M44 42 L84 82 M84 42 L44 82" stroke="#FFFFFF" stroke-width="11" stroke-linecap="round"/>
""")


def banner_strip(w=840, h=131):
    return svg(w, h, f"""\
<rect x="4" y="8" width="{w - 8}" height="{h - 10}" rx="26" fill="#000000" opacity="0.3"/>
<rect x="4" y="4" width="{w - 8}" height="{h - 10}" rx="26" fill="#3B2A1E" {O} stroke-width="6"/>
<rect x="16" y="12" width="{w - 32}" height="24" rx="12" fill="#5C4330" opacity="0.8"/>
<rect x="18" y="16" width="128" height="{h - 34}" rx="18" fill="#2A1E16" opacity="0.9"/>
""")


def badge(w=240, h=64, fill="#2F6FD0"):
    return svg(w, h, f"""\
<rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="{(h - 8) / 2}" fill="{fill}" {O} stroke-width="5"/>
<rect x="14" y="9" width="{w - 28}" height="{(h - 8) * 0.3:.1f}" rx="{(h - 8) * 0.15:.1f}" fill="#FFFFFF" opacity="0.25"/>
""")


# --- Pieces the posters share -----------------------------------------------------------

def sky_bands(top, bottom, bands=5):
    """A banded sky from `top` down to `bottom`: flat steps read as a gradient at a glance."""
    out = [f'<rect x="6" y="6" width="588" height="588" rx="40" fill="{top}"/>']
    for i in range(1, bands):
        y = 6 + 400 * i / bands
        out.append(f'<path d="M11 {n(y)} L589 {n(y)} L589 550 Q589 589 550 589 L50 589 Q11 589 11 550 Z" '
                   f'fill="{bottom}" opacity="{n(i / (bands - 1) * 0.85 if i < bands - 1 else 1)}"/>')
    return "\n".join(out)


def poster_frame(body, sky_top, sky_bottom, ground):
    """A 600 x 600 picture with rounded corners: sky, a ground band, then `body`."""
    return svg(600, 600, sky_bands(sky_top, sky_bottom) + f"""\

<path d="M11 400 Q150 360 300 386 Q450 410 589 372 L589 550 Q589 589 550 589 L50 589 Q11 589 11 550 Z" fill="{ground}"/>
<path d="M11 400 Q150 360 300 386 Q450 410 589 372" fill="none" stroke="{shade(ground, 0.75)}" stroke-width="6"/>
{body}
<rect x="6" y="6" width="588" height="588" rx="40" fill="none" {O} stroke-width="10"/>
""")


def tree(x, y, s=1.0):
    return (f'<g transform="translate({n(x)} {n(y)}) scale({n(s)})">'
            f'<rect x="-6" y="-10" width="12" height="30" fill="#7A4A26" {O} stroke-width="4"/>'
            f'<path d="M0 -70 L32 -6 L-32 -6 Z" fill="#2E7D3A" {O} stroke-width="5"/>'
            f'<path d="M0 -70 L-32 -6 L-12 -6 Z" fill="#43A048"/></g>')


def orc(x, y, s=1.0, skin="#6E8B3D", tint=None):
    """A small orc seen from the front: body, head, ears, tusks."""
    body = tint or "#8A5A34"
    return f"""\
<g transform="translate({n(x)} {n(y)}) scale({n(s)})">
<ellipse cx="0" cy="56" rx="30" ry="8" fill="#000000" opacity="0.25"/>
<path d="M-22 54 L-16 8 L16 8 L22 54 Z" fill="{body}" {O} stroke-width="5"/>
<path d="M-30 -18 L-46 -34 L-34 -4 Z M30 -18 L46 -34 L34 -4 Z" fill="{skin}" {O} stroke-width="4"/>
<ellipse cx="0" cy="-14" rx="30" ry="28" fill="{skin}" {O} stroke-width="5"/>
<ellipse cx="-10" cy="-26" rx="11" ry="6" fill="#FFFFFF" opacity="0.3"/>
<circle cx="-10" cy="-16" r="5" fill="#FFFFFF" {O} stroke-width="2.5"/><circle cx="-9" cy="-15" r="2.2" fill="{OUTLINE}"/>
<circle cx="10" cy="-16" r="5" fill="#FFFFFF" {O} stroke-width="2.5"/><circle cx="9" cy="-15" r="2.2" fill="{OUTLINE}"/>
<path d="M-18 -26 L-4 -22 M18 -26 L4 -22" stroke="{OUTLINE}" stroke-width="4" stroke-linecap="round"/>
<path d="M-8 2 L-10 -8 L-13 2 Z M8 2 L10 -8 L13 2 Z" fill="#F6EFE2" {O} stroke-width="2.5"/>
</g>"""


def defender(x, y, s=1.0):
    """A barracks guard: blue tabard, steel helmet with a blue plume, shield and spear."""
    return f"""\
<g transform="translate({n(x)} {n(y)}) scale({n(s)})">
<ellipse cx="0" cy="58" rx="30" ry="8" fill="#000000" opacity="0.25"/>
<path d="M26 -70 L26 54" stroke="{OUTLINE}" stroke-width="9" stroke-linecap="round"/>
<path d="M26 -70 L26 54" stroke="#A8652E" stroke-width="4" stroke-linecap="round"/>
<path d="M26 -92 L34 -70 L18 -70 Z" fill="#D9E2EA" {O} stroke-width="4"/>
<path d="M-20 56 L-16 6 L16 6 L20 56 Z" fill="#2F6FD0" {O} stroke-width="5"/>
<path d="M-4 6 L-4 56" stroke="#24579E" stroke-width="5"/>
<ellipse cx="0" cy="-14" rx="20" ry="20" fill="#F0C8A0" {O} stroke-width="5"/>
<path d="M-24 -12 Q-26 -46 0 -46 Q26 -46 24 -12 L14 -12 L14 -22 L-14 -22 L-14 -12 Z" fill="#B9C4CE" {O} stroke-width="5"/>
<path d="M0 -44 Q14 -62 30 -50" fill="none" stroke="{OUTLINE}" stroke-width="12" stroke-linecap="round"/>
<path d="M0 -44 Q14 -62 30 -50" fill="none" stroke="#3F7FD9" stroke-width="7" stroke-linecap="round"/>
<path d="M-40 0 Q-40 -10 -24 -12 Q-8 -10 -8 0 L-8 26 Q-8 40 -24 48 Q-40 40 -40 26 Z" fill="#2F6FD0" {O} stroke-width="5"/>
<path d="M-24 -6 L-24 40 M-36 12 L-12 12" stroke="#FFD84A" stroke-width="5" stroke-linecap="round"/>
</g>"""


def gem(x, y, s=1.0, colour="#8C5CF0"):
    light, dark = shade(colour, 1.35), shade(colour, 0.72)
    return f"""\
<g transform="translate({n(x)} {n(y)}) scale({n(s)})">
<path d="M-24 -34 L24 -34 L42 -10 L0 40 L-42 -10 Z" fill="{colour}" {O} stroke-width="6"/>
<path d="M-42 -10 L42 -10" stroke="{OUTLINE}" stroke-width="4"/>
<path d="M-24 -34 L-14 -10 L0 -34 L14 -10 L24 -34" fill="none" stroke="{OUTLINE}" stroke-width="3.5"/>
<path d="M-14 -10 L0 40 L14 -10" fill="none" stroke="{OUTLINE}" stroke-width="3.5"/>
<path d="M-24 -34 L-14 -10 L-42 -10 Z" fill="{light}"/>
<path d="M14 -10 L42 -10 L0 40 Z" fill="{dark}"/>
<path d="M-18 -28 L-8 -28 L-14 -16 Z" fill="#FFFFFF" opacity="0.85"/>
</g>"""


def sparkle(x, y, r, colour="#FFF6C8"):
    return (f'<path d="M{n(x)} {n(y - r)} Q{n(x + r * 0.18)} {n(y - r * 0.18)} {n(x + r)} {n(y)} '
            f'Q{n(x + r * 0.18)} {n(y + r * 0.18)} {n(x)} {n(y + r)} Q{n(x - r * 0.18)} {n(y + r * 0.18)} '
            f'{n(x - r)} {n(y)} Q{n(x - r * 0.18)} {n(y - r * 0.18)} {n(x)} {n(y - r)} Z" fill="{colour}"/>')


def infinity(cx, cy, w, stroke, fill):
    h = w * 0.42
    d = (f"M{n(cx)} {n(cy)} C{n(cx + w * 0.2)} {n(cy - h)} {n(cx + w * 0.5)} {n(cy - h)} {n(cx + w * 0.5)} {n(cy)} "
         f"C{n(cx + w * 0.5)} {n(cy + h)} {n(cx + w * 0.2)} {n(cy + h)} {n(cx)} {n(cy)} "
         f"C{n(cx - w * 0.2)} {n(cy - h)} {n(cx - w * 0.5)} {n(cy - h)} {n(cx - w * 0.5)} {n(cy)} "
         f"C{n(cx - w * 0.5)} {n(cy + h)} {n(cx - w * 0.2)} {n(cy + h)} {n(cx)} {n(cy)} Z")
    return (f'<path d="{d}" fill="none" stroke="{OUTLINE}" stroke-width="{n(stroke + 12)}"/>'
            f'<path d="{d}" fill="none" stroke="{fill}" stroke-width="{n(stroke)}"/>'
            f'<path d="{d}" fill="none" stroke="#FFFFFF" stroke-width="{n(stroke * 0.25)}" opacity="0.45"/>')


# --- Posters ------------------------------------------------------------------------------

def endless_mode():
    # A road from the horizon to the keep, and the wave that never ends walking it.
    road = "M330 388 Q300 430 250 470 Q170 530 180 589"
    body = f"""\
<circle cx="470" cy="140" r="62" fill="#FFD27A" opacity="0.9"/>
<path d="M20 396 L60 340 L100 372 L150 318 L210 380 Z" fill="#7A6A9E" opacity="0.8"/>
<path d="M{road[1:]}" fill="none" stroke="#7A5A3A" stroke-width="110"/>
<path d="M{road[1:]}" fill="none" stroke="#D9B47C" stroke-width="92"/>
{tree(80, 470, 1.1)}{tree(520, 470, 1.25)}{tree(560, 420, 0.8)}{tree(40, 560, 0.9)}
{orc(332, 392, 0.35)}{orc(318, 420, 0.45)}{orc(292, 452, 0.55)}{orc(250, 490, 0.7)}{orc(204, 540, 0.9)}
{infinity(300, 150, 330, 34, "#F5C431")}
{sparkle(120, 110, 22)}{sparkle(500, 250, 16)}{sparkle(90, 250, 12)}
"""
    return poster_frame(body, "#5B4B9A", "#F08C5A", "#5FA040")


def tip_ice():
    # The ice tower's spray catches an orc: it turns pale and slow.
    spray = "".join(
        f'<circle cx="{n(250 + i * 34)}" cy="{n(250 + i * 22 + (i % 2) * 14)}" r="{n(16 + i * 4)}" '
        f'fill="#DDF3FA" opacity="{n(0.85 - i * 0.08)}"/>' for i in range(6))
    flakes = "".join(
        f'<g transform="translate({x} {y}) rotate({a})"><path d="M0 -16 L0 16 M-14 -8 L14 8 M-14 8 L14 -8" '
        f'stroke="#FFFFFF" stroke-width="5" stroke-linecap="round"/></g>'
        for x, y, a in [(420, 150, 0), (520, 230, 20), (360, 300, 10), (470, 360, 35), (540, 120, 15)])
    body = f"""\
<path d="M80 560 L90 300 L210 300 L220 560 Z" fill="#B9D7E6" {O} stroke-width="8"/>
<path d="M90 300 L100 560 L130 560 L124 300 Z" fill="#DDF0F8"/>
<path d="M70 300 L70 262 L100 262 L100 280 L135 280 L135 262 L165 262 L165 280 L200 280 L200 262 L230 262 L230 300 Z" fill="#9FC4D8" {O} stroke-width="7"/>
<path d="M150 110 L200 250 L150 286 L100 250 Z" fill="#8FE3F5" {O} stroke-width="8"/>
<path d="M150 110 L100 250 L150 286 Z" fill="#C9F4FC"/>
<path d="M136 150 L146 140 L140 200 Z" fill="#FFFFFF" opacity="0.8"/>
<path d="M110 440 Q150 420 190 440 L190 560 L110 560 Z" fill="#3A5A6E" {O} stroke-width="6"/>
{spray}
{orc(440, 430, 1.6, skin="#A8C8D8", tint="#7A8CA0")}
<path d="M380 372 L396 350 L404 378 Z M476 366 L492 346 L498 374 Z M430 470 L446 452 L452 478 Z" fill="#FFFFFF" {O} stroke-width="3"/>
{flakes}
"""
    return poster_frame(body, "#6FB6E0", "#D6F0FA", "#E8F4F8")


def tip_barracks():
    # Two guards hold the road in front of their barracks; the orcs have to stop.
    road = "M11 486 Q300 430 589 486"
    body = f"""\
<path d="M{road[1:]}" fill="none" stroke="#7A5A3A" stroke-width="124"/>
<path d="M{road[1:]}" fill="none" stroke="#D9B47C" stroke-width="106"/>
<path d="M40 380 L40 200 L230 200 L230 380 Z" fill="#B9A88C" {O} stroke-width="8"/>
<path d="M40 200 L40 380 L70 380 L70 200 Z" fill="#D4C4A8"/>
<path d="M26 200 L135 120 L244 200 Z" fill="#2F6FD0" {O} stroke-width="8"/>
<path d="M26 200 L135 120 L135 200 Z" fill="#4F8FE8"/>
<path d="M105 380 L105 300 Q135 270 165 300 L165 380 Z" fill="#3A2A1E" {O} stroke-width="6"/>
<path d="M135 120 L135 70" stroke="{OUTLINE}" stroke-width="6"/>
<path d="M137 72 L176 84 L137 98 Z" fill="#3F7FD9" {O} stroke-width="4"/>
{orc(470, 452, 1.05)}{orc(560, 470, 0.9)}
{defender(300, 452, 1.15)}{defender(380, 486, 1.15)}
<path d="M420 380 L436 360 M426 396 L446 392" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round"/>
"""
    return poster_frame(body, "#7CC4F0", "#D8F0FF", "#5FA040")


def upgrades():
    # Gems turn into a stronger tower: the gem, the rising arrows, the tower's level stars.
    def arrow(x, y, s):
        return (f'<g transform="translate({x} {y}) scale({s})"><path d="M0 -60 L40 -10 L16 -10 L16 50 '
                f'L-16 50 L-16 -10 L-40 -10 Z" fill="#6FB33A" {O} stroke-width="7"/>'
                f'<path d="M-8 -10 L-8 44" stroke="#A8E06A" stroke-width="7" stroke-linecap="round"/></g>')

    def star(cx, cy, r):
        pts = []
        for i in range(10):
            rr = r if i % 2 == 0 else r * 0.45
            a = -math.pi / 2 + i * math.pi / 5
            pts.append(f"{n(cx + rr * math.cos(a))},{n(cy + rr * math.sin(a))}")
        return f'<path d="M{" L".join(pts)} Z" fill="#F5C431" {O} stroke-width="6"/>'

    body = f"""\
<path d="M330 560 L346 330 L486 330 L502 560 Z" fill="#9BA3A8" {O} stroke-width="8"/>
<path d="M346 330 L352 560 L382 560 L378 330 Z" fill="#B9C1C5"/>
<path d="M320 330 L320 290 L354 290 L354 310 L398 310 L398 290 L434 290 L434 310 L478 310 L478 290 L512 290 L512 330 Z" fill="#A9B1B6" {O} stroke-width="7"/>
<path d="M390 560 L390 480 Q416 450 442 480 L442 560 Z" fill="#3A2A1E" {O} stroke-width="6"/>
{star(360, 230, 34)}{star(416, 200, 40)}{star(472, 230, 34)}
{gem(150, 360, 2.3)}
{gem(70, 500, 0.9, "#3FB7E0")}{gem(230, 520, 0.8, "#E0533A")}
{arrow(250, 200, 0.9)}
{sparkle(120, 230, 26)}{sparkle(230, 400, 16)}{sparkle(540, 150, 18)}
"""
    return poster_frame(body, "#4B3A8A", "#B07AE0", "#5FA040")


# --- Banner icons -------------------------------------------------------------------------

def banner_icon(body, bg):
    return svg(110, 110, f"""\
<rect x="5" y="5" width="100" height="100" rx="22" fill="{bg}" {O} stroke-width="6"/>
<rect x="14" y="11" width="82" height="20" rx="10" fill="#FFFFFF" opacity="0.25"/>
{body}
""")


def banner_endless():
    return banner_icon(infinity(55, 58, 76, 10, "#F5C431"), "#5B4B9A")


def banner_gems():
    return banner_icon(gem(55, 58, 0.95) + sparkle(84, 26, 10), "#2A6F8A")


if __name__ == "__main__":
    art = {
        "art/ads/card.svg": card(),
        "art/ads/close_button.svg": close_button(),
        "art/ads/banner_strip.svg": banner_strip(),
        "art/ads/badge.svg": badge(),
        "art/ads/endless_mode.svg": endless_mode(),
        "art/ads/tip_ice.svg": tip_ice(),
        "art/ads/tip_barracks.svg": tip_barracks(),
        "art/ads/upgrades.svg": upgrades(),
        "art/ads/banner_endless.svg": banner_endless(),
        "art/ads/banner_gems.svg": banner_gems(),
    }
    for path, text in art.items():
        write_text(path, text)
