"""Writes the shared unit art: the health bar parts, the ground shadow and the particle
sprites of the death and trait effects (content/art/units/common/, content/art/fx/).
tools/regen runs it."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from contentlib.draw import svg  # noqa: E402
from contentlib.output import write_text  # noqa: E402

OUT = "#1B140E"


PARTS = {
    # The bar is 200 x 30 (the red and yellow fills) inside a 216 x 44 frame, so the fills can
    # shrink toward their left end while the frame stays.
    "units/common/healthbar_back": svg(216, 44,
        f'<rect x="2" y="2" width="212" height="40" rx="12" fill="{OUT}"/>\n'
        f'<rect x="8" y="7" width="200" height="30" rx="6" fill="#4A3A33"/>\n'),
    "units/common/healthbar_yellow": svg(200, 30,
        '<rect x="0" y="0" width="200" height="30" fill="#F2C744"/>\n'),
    "units/common/healthbar_red": svg(200, 30,
        '<rect x="0" y="0" width="200" height="30" fill="#D7322E"/>\n'
        '<rect x="0" y="3" width="200" height="8" fill="#F0706A"/>\n'),
    # A soft dark ellipse under a unit's feet.
    "units/common/shadow": svg(100, 30,
        '<defs><radialGradient id="g"><stop offset="0" stop-color="#000" stop-opacity="0.42"/>'
        '<stop offset="0.7" stop-color="#000" stop-opacity="0.25"/>'
        '<stop offset="1" stop-color="#000" stop-opacity="0"/></radialGradient></defs>\n'
        '<ellipse cx="50" cy="15" rx="50" ry="15" fill="url(#g)"/>\n'),
    # Particles are drawn white and tinted by the particle system's colours.
    "fx/puff": svg(64, 64,
        '<circle cx="32" cy="34" r="26" fill="#FFFFFF" opacity="0.55"/>\n'
        '<circle cx="24" cy="28" r="15" fill="#FFFFFF" opacity="0.8"/>\n'
        '<circle cx="40" cy="30" r="13" fill="#FFFFFF" opacity="0.75"/>\n'
        '<circle cx="32" cy="40" r="14" fill="#FFFFFF" opacity="0.7"/>\n'),
    "fx/feather": svg(24, 64,
        f'<path d="M12 2 C20 12 21 36 14 56 L12 62 L10 56 C3 36 4 12 12 2 Z" fill="#FFFFFF" stroke="{OUT}" '
        'stroke-width="2.5" stroke-linejoin="round"/>\n'
        f'<path d="M12 8 L12 61" stroke="{OUT}" stroke-width="1.6" stroke-linecap="round" opacity="0.6"/>\n'),
    "fx/wisp": svg(48, 48,
        '<path d="M24 4 C34 10 40 20 36 30 C33 38 26 44 18 42 C26 38 28 30 22 26 C14 22 12 12 24 4 Z" '
        'fill="#FFFFFF" opacity="0.85"/>\n'),
    # Death debris, white with a dark rim, tinted by the particle colours: a bone, a rock chunk.
    "fx/bone": svg(48, 20,
        f'<path d="M10 6 C6 1 0.5 4 3 8.5 C0 11.5 4 17.5 9 13 L39 13 C44 17.5 48 11.5 45 8.5 C47.5 4 42 1 38 6 Z" '
        f'fill="#FFFFFF" stroke="{OUT}" stroke-width="2.5" stroke-linejoin="round"/>\n'),
    "fx/rock": svg(40, 36,
        f'<path d="M6 12 L17 3 L32 6 L38 19 L30 33 L12 34 L2 24 Z" fill="#FFFFFF" stroke="{OUT}" stroke-width="3" '
        'stroke-linejoin="round"/>\n'
        '<path d="M17 3 L32 6 L27 15 L13 14 Z" fill="#FFFFFF"/>\n'
        f'<path d="M13 14 L27 15 L30 33 M27 15 L38 19" fill="none" stroke="{OUT}" stroke-width="1.6" opacity="0.45"/>\n'),
    # A five-pointed star with a dark rim: stunned units see stars.
    "fx/star": svg(40, 40,
        f'<path d="M20 3 L24.7 14.3 L37 15.2 L27.6 23.1 L30.5 35.1 L20 28.7 L9.5 35.1 L12.4 23.1 L3 15.2 L15.3 14.3 Z" '
        f'fill="#FFFFFF" stroke="{OUT}" stroke-width="3" stroke-linejoin="round"/>\n'),
    # A diamond scale with a ridge: the scales a wyvern sheds as it falls.
    "fx/scale": svg(32, 40,
        f'<path d="M16 2 L29 18 L16 38 L3 18 Z" fill="#FFFFFF" stroke="{OUT}" stroke-width="2.5" stroke-linejoin="round"/>\n'
        f'<path d="M16 6 L16 34" stroke="{OUT}" stroke-width="1.4" opacity="0.5"/>\n'),
    # A jagged star of cracks in the ground, fading out at its tips: where a heavy blow fell.
    "fx/crack": svg(120, 60,
        f'<path d="M60 30 L30 22 L8 26 M60 30 L36 38 L14 46 M60 30 L56 12 L44 4 M60 30 L84 20 L112 24 '
        f'M60 30 L86 40 L106 52 M60 30 L66 50 L60 58" fill="none" stroke="{OUT}" stroke-width="5" '
        'stroke-linecap="round" stroke-linejoin="round" opacity="0.85"/>\n'
        '<ellipse cx="60" cy="30" rx="20" ry="9" fill="#FFFFFF" opacity="0.35"/>\n'),
    # A healing cross, white with a dark rim so it reads over grass and figures alike.
    "fx/heal_plus": svg(40, 40,
        f'<path d="M15 4 L25 4 L25 15 L36 15 L36 25 L25 25 L25 36 L15 36 L15 25 L4 25 L4 15 L15 15 Z" '
        f'fill="#FFFFFF" stroke="{OUT}" stroke-width="3" stroke-linejoin="round"/>\n'),
}

for name, text in PARTS.items():
    write_text(f"art/{name}.svg", text)
