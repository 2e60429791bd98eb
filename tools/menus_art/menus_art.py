#!/usr/bin/env python3
"""Draws the menu pictures: ranking flags, the player's badge, list rows, page dots,
arrows, the lock, the level bar frame and the card frame (content/art/ui/rank, ui/menu).
tools/regen runs it."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from contentlib.draw import svg  # noqa: E402
from contentlib.output import write_text  # noqa: E402

INK = "#2A1A10"


def write(path, w, h, body):
    write_text(f"art/ui/{path}.svg", svg(w, h, body))


def flag(name, inner):
    # 96 x 64 with rounded corners and the bold outline of the kit.
    body = '<clipPath id="c"><rect x="4" y="4" width="88" height="56" rx="10"/></clipPath>\n'
    body += f'<g clip-path="url(#c)">{inner}</g>\n'
    body += f'<rect x="4" y="4" width="88" height="56" rx="10" fill="none" stroke="{INK}" stroke-width="6"/>\n'
    body += '<rect x="12" y="10" width="40" height="8" rx="4" fill="#FFFFFF" opacity="0.3"/>\n'
    write("rank/flag_" + name, 96, 64, body)


def stripes(colors, vertical):
    n = len(colors)
    out = ""
    for i, c in enumerate(colors):
        if vertical:
            out += f'<rect x="{4 + 88 * i / n:.2f}" y="0" width="{88 / n + 0.5:.2f}" height="64" fill="{c}"/>'
        else:
            out += f'<rect x="0" y="{4 + 56 * i / n:.2f}" width="96" height="{56 / n + 0.5:.2f}" fill="{c}"/>'
    return out


def star(cx, cy, r, fill):
    import math
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.42
        pts.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
    return f'<polygon points="{" ".join(pts)}" fill="{fill}"/>'


flag("fr", stripes(["#1F4FB5", "#FFFFFF", "#E0343A"], True))
flag("it", stripes(["#1D9A4A", "#FFFFFF", "#D8323A"], True))
flag("ie", stripes(["#1D9A5A", "#FFFFFF", "#F28A2E"], True))
flag("de", stripes(["#222222", "#D8282E", "#F5C518"], False))
flag("ru", stripes(["#FFFFFF", "#2A5CC8", "#D8323A"], False))
flag("nl", stripes(["#C8283A", "#FFFFFF", "#2450A0"], False))
flag("id", stripes(["#D8282E", "#FFFFFF"], False))
flag("pl", stripes(["#FFFFFF", "#D8283E"], False))
flag("jp", '<rect width="96" height="64" fill="#FFFFFF"/><circle cx="48" cy="32" r="15" fill="#D32B35"/>')
flag("vn", '<rect width="96" height="64" fill="#D8282E"/>' + star(48, 33, 17, "#FFD93A"))

# The player's own badge: a gold shield with a star.
write("rank/you", 96, 96,
      f'<path d="M48 8 L84 20 L80 58 Q72 80 48 90 Q24 80 16 58 L12 20 Z" fill="#F2B632" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>\n'
      '<path d="M48 16 L76 26 L73 56 Q66 73 48 82 Z" fill="#FFFFFF" opacity="0.22"/>\n'
      + star(48, 48, 22, "#FFF4C4") + "\n")

# A list row: a light plate the row colours tint.
write("rank/row", 1200, 96,
      f'<rect x="4" y="8" width="1192" height="84" rx="24" fill="#000000" opacity="0.18"/>\n'
      f'<rect x="4" y="4" width="1192" height="84" rx="24" fill="#FFFFFF" stroke="{INK}" stroke-width="5"/>\n')
# The list's well, darker than the board.
write("rank/list_well", 1300, 640,
      f'<rect x="6" y="6" width="1288" height="628" rx="30" fill="#5A3A1E" stroke="{INK}" stroke-width="6"/>\n'
      '<rect x="16" y="16" width="1268" height="24" rx="12" fill="#000000" opacity="0.2"/>\n')

# Page dots of the level choice.
write("menu/page_on", 64, 64,
      f'<circle cx="32" cy="32" r="24" fill="#FFD23A" stroke="{INK}" stroke-width="6"/>'
      '<circle cx="25" cy="24" r="7" fill="#FFFFFF" opacity="0.5"/>\n')
write("menu/page_off", 64, 64,
      f'<circle cx="32" cy="32" r="20" fill="#7A6A5A" stroke="{INK}" stroke-width="6"/>\n')

# Page arrows: round buttons with a chevron.
for side, pts in (("right", "48,34 84,64 48,94"), ("left", "80,34 44,64 80,94")):
    write("menu/arrow_" + side, 128, 128,
          f'<circle cx="64" cy="68" r="56" fill="#A0661E" stroke="{INK}" stroke-width="7"/>\n'
          f'<circle cx="64" cy="62" r="54" fill="#F0A23A" stroke="{INK}" stroke-width="7"/>\n'
          '<ellipse cx="48" cy="36" rx="24" ry="12" fill="#FFFFFF" opacity="0.35"/>\n'
          f'<polyline points="{pts}" fill="none" stroke="{INK}" stroke-width="22" stroke-linecap="round" stroke-linejoin="round"/>\n'
          f'<polyline points="{pts}" fill="none" stroke="#FFFFFF" stroke-width="10" stroke-linecap="round" stroke-linejoin="round"/>\n')

# A padlock for locked cards.
write("menu/lock", 96, 112,
      f'<path d="M26 52 V36 Q26 14 48 14 Q70 14 70 36 V52" fill="none" stroke="{INK}" stroke-width="18"/>\n'
      '<path d="M26 52 V36 Q26 14 48 14 Q70 14 70 36 V52" fill="none" stroke="#B8BEC8" stroke-width="8"/>\n'
      f'<rect x="12" y="48" width="72" height="56" rx="12" fill="#F2B632" stroke="{INK}" stroke-width="6"/>\n'
      f'<circle cx="48" cy="70" r="8" fill="{INK}"/><rect x="44" y="72" width="8" height="18" rx="3" fill="{INK}"/>\n')

# The card frame around a map picture, with room for the name on top.
write("menu/card_frame", 520, 420,
      f'<rect x="8" y="20" width="504" height="392" rx="36" fill="#000000" opacity="0.3"/>\n'
      f'<rect x="8" y="8" width="504" height="396" rx="36" fill="#9A6434" stroke="{INK}" stroke-width="8"/>\n'
      '<rect x="24" y="20" width="472" height="20" rx="10" fill="#FFFFFF" opacity="0.2"/>\n')
# A dark veil over a locked card's picture.
write("menu/card_veil", 480, 300, '<rect x="0" y="0" width="480" height="300" rx="26" fill="#10141C" opacity="0.55"/>\n')

# The level bar's plate (the slider's back and fill are the kit's bar art).
write("menu/level_plate", 640, 150,
      f'<rect x="8" y="18" width="624" height="126" rx="40" fill="#000000" opacity="0.3"/>\n'
      f'<rect x="8" y="8" width="624" height="126" rx="40" fill="#3E5C8A" stroke="{INK}" stroke-width="7"/>\n'
      '<rect x="28" y="18" width="584" height="22" rx="11" fill="#FFFFFF" opacity="0.25"/>\n')
