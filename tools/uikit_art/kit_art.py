"""Art of the UI kit: dialog boards, ribbons, buttons, icons, switches, stars, toast plates,
banners, emotion bubbles and the confetti piece. Flat vector, bold dark outlines, light from
the top left. Drawn in reference pixels of the 1920 x 1080 canvas, y down.
tools/regen runs it; it writes content/art/ui/.
"""
import math, os, sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from contentlib.draw import OUTLINE, OUTLINED as O, num as n, shade, svg  # noqa: E402
from contentlib.output import write_text  # noqa: E402

def star_path(cx, cy, outer, inner, points=5):
    d = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = -math.pi / 2 + i * math.pi / points
        d.append(f"{n(cx + r * math.cos(a))},{n(cy + r * math.sin(a))}")
    return "M" + " L".join(d) + " Z"


# --- Boards, ribbons, plates -------------------------------------------------------------

def dialog_board():
    """A wooden frame around a parchment sheet, nails in the corners."""
    w, h = 1000, 700
    planks = "".join(
        f'<path d="M30 {y} L{w - 30} {y}" stroke="#6B4226" stroke-width="3" opacity="0.55"/>'
        for y in (120, 240, 360, 480, 600))
    nails = "".join(
        f'<circle cx="{x}" cy="{y}" r="11" fill="#C9B48A" {O} stroke-width="4"/>'
        f'<circle cx="{x - 3}" cy="{y - 3}" r="4" fill="#FFF3D0"/>'
        for x, y in ((48, 48), (w - 48, 48), (48, h - 48), (w - 48, h - 48)))
    return svg(w, h, f"""\
<rect x="10" y="22" width="{w - 20}" height="{h - 28}" rx="46" fill="#000000" opacity="0.3"/>
<rect x="10" y="10" width="{w - 20}" height="{h - 24}" rx="46" fill="#9A6434" {O} stroke-width="12"/>
{planks}
<rect x="22" y="20" width="{w - 44}" height="26" rx="13" fill="#C68A4E" opacity="0.8"/>
<rect x="70" y="70" width="{w - 140}" height="{h - 150}" rx="28" fill="#F4E2B8" {O} stroke-width="9"/>
<rect x="86" y="84" width="{w - 172}" height="36" rx="18" fill="#FFF6DC" opacity="0.8"/>
<path d="M90 {h - 110} Q{w / 2} {h - 70} {w - 90} {h - 110}" fill="none" stroke="#D9C08C" stroke-width="8"/>
{nails}
""")


def ribbon(fill="#D8453A"):
    w, h = 760, 170
    dark = shade(fill, 0.62)
    return svg(w, h, f"""\
<path d="M8 58 L120 58 L120 150 L70 122 L8 150 L40 104 Z" fill="{dark}" {O} stroke-width="8"/>
<path d="M{w - 8} 58 L{w - 120} 58 L{w - 120} 150 L{w - 70} 122 L{w - 8} 150 L{w - 40} 104 Z" fill="{dark}" {O} stroke-width="8"/>
<path d="M90 18 Q{w / 2} 0 {w - 90} 18 L{w - 90} 128 Q{w / 2} 110 90 128 Z" fill="{fill}" {O} stroke-width="9"/>
<path d="M110 34 Q{w / 2} 18 {w - 110} 34 L{w - 110} 54 Q{w / 2} 38 110 54 Z" fill="#FFFFFF" opacity="0.25"/>
""")


def toast_plate():
    w, h = 900, 120
    return svg(w, h, f"""\
<rect x="6" y="12" width="{w - 12}" height="{h - 16}" rx="50" fill="#000000" opacity="0.3"/>
<rect x="6" y="6" width="{w - 12}" height="{h - 18}" rx="50" fill="#2F2118" {O} stroke-width="7" opacity="0.92"/>
<rect x="40" y="16" width="{w - 80}" height="20" rx="10" fill="#FFFFFF" opacity="0.12"/>
""")


def text_field():
    w, h = 800, 200
    return svg(w, h, f"""\
<rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="24" fill="#FFFDF4" {O} stroke-width="7"/>
<rect x="20" y="18" width="{w - 40}" height="14" rx="7" fill="#E8DCC0"/>
""")


# --- Buttons -------------------------------------------------------------------------------

def big_button(fill):
    dark = shade(fill, 0.62)
    return svg(560, 160, f"""\
<rect x="8" y="20" width="544" height="132" rx="40" fill="{dark}" {O} stroke-width="8"/>
<rect x="8" y="8" width="544" height="128" rx="40" fill="{fill}" {O} stroke-width="8"/>
<rect x="36" y="20" width="488" height="34" rx="17" fill="#FFFFFF" opacity="0.3"/>
""")


def round_button(fill, glyph):
    dark = shade(fill, 0.62)
    return svg(128, 128, f"""\
<circle cx="64" cy="68" r="56" fill="{dark}" {O} stroke-width="7"/>
<circle cx="64" cy="62" r="54" fill="{fill}" {O} stroke-width="7"/>
<ellipse cx="48" cy="36" rx="24" ry="12" fill="#FFFFFF" opacity="0.35"/>
<g transform="translate(0 -2)">{glyph}</g>
""")


# --- Icons: white glyphs with the dark outline, on a 128 px square ----------------------

W = f'fill="#FFFFFF" {O} stroke-width="6"'


def g_check():
    return f'<path d="M26 66 L52 92 L102 36 L114 50 L52 112 L14 78 Z" {W}/>'


def g_cross():
    return (f'<path d="M30 42 L42 30 L64 52 L86 30 L98 42 L76 64 L98 86 L86 98 L64 76 L42 98 '
            f'L30 86 L52 64 Z" {W}/>')


def g_play():
    return f'<path d="M44 28 L100 64 L44 100 Z" {W}/>'


def g_pause():
    return (f'<rect x="36" y="30" width="20" height="68" rx="6" {W}/>'
            f'<rect x="72" y="30" width="20" height="68" rx="6" {W}/>')


def g_restart():
    return (f'<path d="M64 22 A42 42 0 1 1 24 72 L40 70 A26 26 0 1 0 64 38 L64 54 L36 30 L64 6 Z" {W}/>')


def g_home():
    return (f'<path d="M64 18 L112 60 L98 60 L98 106 L74 106 L74 78 L54 78 L54 106 L30 106 L30 60 '
            f'L16 60 Z" {W}/>')


def g_settings():
    teeth = []
    for i in range(8):
        a = i * math.pi / 4
        ca, sa = math.cos(a), math.sin(a)
        px, py = -sa, ca
        r0, r1, hw = 34, 50, 9
        pts = [(64 + ca * r0 + px * hw, 64 + sa * r0 + py * hw), (64 + ca * r1 + px * hw * 0.8, 64 + sa * r1 + py * hw * 0.8),
               (64 + ca * r1 - px * hw * 0.8, 64 + sa * r1 - py * hw * 0.8), (64 + ca * r0 - px * hw, 64 + sa * r0 - py * hw)]
        teeth.append("M" + " L".join(f"{n(x)},{n(y)}" for x, y in pts) + " Z")
    return (f'<path d="{" ".join(teeth)}" {W}/>'
            f'<circle cx="64" cy="64" r="36" {W}/>'
            f'<circle cx="64" cy="64" r="14" fill="#5A6A78" {O} stroke-width="5"/>')


def g_music():
    return (f'<path d="M50 30 L100 20 L100 84 A14 12 0 1 1 88 72 L88 40 L62 46 L62 94 A14 12 0 1 1 50 82 Z" {W}/>')


def g_sound():
    return (f'<path d="M22 50 L44 50 L70 26 L70 102 L44 78 L22 78 Z" {W}/>'
            f'<path d="M82 46 Q94 64 82 82" fill="none" {O} stroke-width="14"/>'
            f'<path d="M82 46 Q94 64 82 82" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round"/>'
            f'<path d="M94 32 Q116 64 94 96" fill="none" {O} stroke-width="14"/>'
            f'<path d="M94 32 Q116 64 94 96" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round"/>')


def g_ranking():
    return (f'<rect x="16" y="62" width="30" height="44" rx="4" {W}/>'
            f'<rect x="49" y="38" width="30" height="68" rx="4" {W}/>'
            f'<rect x="82" y="76" width="30" height="30" rx="4" {W}/>'
            f'<path d="{star_path(64, 22, 14, 6)}" fill="#FFD84A" {O} stroke-width="4"/>')


def g_star():
    return f'<path d="{star_path(64, 66, 50, 22)}" fill="#FFD84A" {O} stroke-width="6"/>'


def g_skull():
    """Kills: a skull, white on the outline like the other glyphs."""
    return (f'<path d="M64 16 C34 16 18 38 18 60 C18 76 28 86 38 90 L38 108 L90 108 L90 90 '
            f'C100 86 110 76 110 60 C110 38 94 16 64 16 Z" {W}/>'
            f'<ellipse cx="46" cy="62" rx="12" ry="14" fill="{OUTLINE}"/>'
            f'<ellipse cx="82" cy="62" rx="12" ry="14" fill="{OUTLINE}"/>'
            f'<path d="M64 76 L56 90 L72 90 Z" fill="{OUTLINE}"/>'
            f'<path d="M52 108 L52 98 M64 108 L64 98 M76 108 L76 98" {O} stroke-width="5"/>')


def g_book():
    """The book of enemies and towers: an open book, a bookmark down the middle."""
    return (f'<path d="M64 34 C50 24 30 22 14 26 L14 98 C30 94 50 96 64 106 Z" {W}/>'
            f'<path d="M64 34 C78 24 98 22 114 26 L114 98 C98 94 78 96 64 106 Z" {W}/>'
            f'<path d="M26 44 C36 42 46 44 54 48 M26 60 C36 58 46 60 54 64 M26 76 C36 74 46 76 54 80 '
            f'M74 48 C82 44 92 42 102 44 M74 64 C82 60 92 58 102 60" fill="none" stroke="#8A8F96" '
            f'stroke-width="4" stroke-linecap="round"/>'
            f'<path d="M60 34 L68 34 L68 70 L64 64 L60 70 Z" fill="#D8453A" {O} stroke-width="3"/>')


def g_eye():
    """The colour-blind-safe switch: an eye, its iris split into the safe look's blue and orange."""
    return (f'<path d="M10 64 C30 32 98 32 118 64 C98 96 30 96 10 64 Z" {W}/>'
            f'<path d="M64 38 A26 26 0 0 0 64 90 Z" fill="#3F7FD0" {O} stroke-width="5"/>'
            f'<path d="M64 38 A26 26 0 0 1 64 90 Z" fill="#E69F00" {O} stroke-width="5"/>'
            f'<circle cx="64" cy="64" r="10" fill="{OUTLINE}"/>'
            f'<circle cx="58" cy="57" r="4" fill="#FFFFFF"/>')


def mark_short():
    """Beside a ring price the purse cannot pay, in the colour-blind-safe look: a white cross
    on a dark disc, read by shape and brightness, not by hue."""
    return svg(64, 64, f'<circle cx="32" cy="32" r="27" fill="{OUTLINE}" stroke="#FFFFFF" stroke-width="4"/>'
                       f'<path d="M21 21 L43 43 M43 21 L21 43" stroke="#FFFFFF" stroke-width="8" '
                       f'stroke-linecap="round"/>\n')


def icon(glyph):
    return svg(128, 128, glyph + "\n")


# --- Switches, stars -----------------------------------------------------------------------

def switch_track(on):
    fill = "#6FB33A" if on else "#8A8F96"
    knob_x = 150 if on else 50
    mark = (f'<path d="M40 50 L54 64 L78 36" fill="none" stroke="#FFFFFF" stroke-width="10" stroke-linecap="round" stroke-linejoin="round"/>'
            if on else
            f'<path d="M128 38 L156 62 M156 38 L128 62" stroke="#FFFFFF" stroke-width="10" stroke-linecap="round"/>')
    return svg(200, 100, f"""\
<rect x="6" y="10" width="188" height="84" rx="42" fill="{shade(fill, 0.6)}" {O} stroke-width="7"/>
<rect x="6" y="6" width="188" height="82" rx="41" fill="{fill}" {O} stroke-width="7"/>
{mark}
<circle cx="{knob_x}" cy="48" r="34" fill="#F6EFE2" {O} stroke-width="7"/>
<ellipse cx="{knob_x - 10}" cy="36" rx="12" ry="8" fill="#FFFFFF"/>
""")


def slider_track():
    """The groove a volume slider's fill runs in; the fill is drawn over its inner part."""
    return svg(400, 40, f"""\
<rect x="4" y="6" width="392" height="30" rx="15" fill="#5A3A22" {O} stroke-width="6"/>
<rect x="10" y="10" width="380" height="10" rx="5" fill="#3E2716"/>
""")


def slider_fill():
    return svg(400, 40, f"""\
<rect x="4" y="6" width="392" height="30" rx="15" fill="#F0A728" {O} stroke-width="6"/>
<rect x="16" y="11" width="368" height="8" rx="4" fill="#FFD27A"/>
""")


def slider_knob():
    return svg(100, 100, f"""\
<circle cx="50" cy="54" r="40" fill="{shade("#F6EFE2", 0.7)}" {O} stroke-width="7"/>
<circle cx="50" cy="50" r="40" fill="#F6EFE2" {O} stroke-width="7"/>
<ellipse cx="38" cy="36" rx="13" ry="9" fill="#FFFFFF"/>
""")


def star_big(on):
    fill, hi = ("#FFD84A", "#FFF3A8") if on else ("#B9AE96", "#D8CFBA")
    return svg(128, 128, f"""\
<path d="{star_path(64, 68, 58, 26)}" fill="{shade(fill, 0.7)}" {O} stroke-width="7"/>
<path d="{star_path(64, 64, 56, 25)}" fill="{fill}" {O} stroke-width="7"/>
<path d="M44 46 L56 40 L52 54 Z" fill="{hi}"/>
""")


# --- Banners -------------------------------------------------------------------------------

def victory_banner():
    w, h = 980, 300
    # A burst of light behind the banner, kept inside the picture so no edge cuts it.
    rays = "".join(
        f'<path d="M490 150 L{n(490 + 290 * math.cos(a - 0.07))} {n(150 + 145 * math.sin(a - 0.07))} '
        f'L{n(490 + 290 * math.cos(a + 0.07))} {n(150 + 145 * math.sin(a + 0.07))} Z"/>'
        for a in [i * math.pi / 8 for i in range(16)])
    return svg(w, h, f"""\
<g fill="#FFE27A" opacity="0.5">{rays}</g>
<path d="M20 110 L170 110 L170 250 L110 212 L20 250 L70 180 Z" fill="#A8321F" {O} stroke-width="9"/>
<path d="M{w - 20} 110 L{w - 170} 110 L{w - 170} 250 L{w - 110} 212 L{w - 20} 250 L{w - 70} 180 Z" fill="#A8321F" {O} stroke-width="9"/>
<path d="M130 70 Q490 30 850 70 L850 226 Q490 186 130 226 Z" fill="#E0533A" {O} stroke-width="10"/>
<path d="M150 88 Q490 52 830 88 L830 112 Q490 76 150 112 Z" fill="#FFFFFF" opacity="0.25"/>
<path d="{star_path(490, 40, 46, 20)}" fill="#FFD84A" {O} stroke-width="7"/>
<path d="{star_path(400, 52, 28, 12)}" fill="#FFD84A" {O} stroke-width="5"/>
<path d="{star_path(580, 52, 28, 12)}" fill="#FFD84A" {O} stroke-width="5"/>
""")


def defeat_banner():
    w, h = 980, 300
    return svg(w, h, f"""\
<path d="M20 110 L170 110 L170 250 L110 212 L20 250 L70 180 Z" fill="#3A3442" {O} stroke-width="9"/>
<path d="M{w - 20} 110 L{w - 170} 110 L{w - 170} 250 L{w - 110} 212 L{w - 20} 250 L{w - 70} 180 Z" fill="#3A3442" {O} stroke-width="9"/>
<path d="M130 70 L850 70 L836 110 L850 150 L836 190 L850 226 L130 226 L144 190 L130 150 L144 110 Z" fill="#5B5467" {O} stroke-width="10"/>
<path d="M160 88 L820 88 L814 104 L166 104 Z" fill="#FFFFFF" opacity="0.18"/>
<g transform="translate(490 46)">
<path d="M-44 0 Q-44 -44 0 -44 Q44 -44 44 0 Q44 24 28 30 L28 48 L-28 48 L-28 30 Q-44 24 -44 0 Z" fill="#F2EBDD" {O} stroke-width="7"/>
<ellipse cx="-17" cy="-2" rx="11" ry="13" fill="{OUTLINE}"/>
<ellipse cx="17" cy="-2" rx="11" ry="13" fill="{OUTLINE}"/>
<path d="M-6 20 L0 10 L6 20 Z" fill="{OUTLINE}"/>
<path d="M-14 36 L-14 48 M0 36 L0 48 M14 36 L14 48" stroke="{OUTLINE}" stroke-width="5"/>
</g>
""")


# --- Bubbles and faces -----------------------------------------------------------------

def bubble():
    """White, so the bubble's colour tints it."""
    return svg(160, 160, f"""\
<path d="M80 12 Q148 12 148 72 Q148 126 88 128 L70 154 L64 128 Q12 122 12 72 Q12 12 80 12 Z" fill="#FFFFFF" {O} stroke-width="9"/>
<ellipse cx="54" cy="40" rx="20" ry="10" fill="#FFFFFF" opacity="0.6"/>
""")


def face(kind, variant):
    skin = {"angry": "#FF7A4A", "sad": "#7FB2F0", "happy": "#FFD84A"}[kind]
    eyes_y = 58
    parts = [f'<circle cx="64" cy="64" r="50" fill="{skin}" {O} stroke-width="7"/>',
             f'<ellipse cx="46" cy="36" rx="16" ry="9" fill="#FFFFFF" opacity="0.45"/>']
    if kind == "angry":
        parts += [f'<path d="M30 38 L56 50" {O} stroke-width="8"/>', f'<path d="M98 38 L72 50" {O} stroke-width="8"/>',
                  f'<circle cx="46" cy="{eyes_y + 4}" r="7" fill="{OUTLINE}"/>', f'<circle cx="82" cy="{eyes_y + 4}" r="7" fill="{OUTLINE}"/>']
        parts.append(f'<path d="M40 96 Q64 78 88 96" fill="none" {O} stroke-width="8"/>' if variant == 1 else
                     f'<path d="M42 88 L86 88 L86 100 L42 100 Z" fill="#FFFFFF" {O} stroke-width="6"/>'
                     f'<path d="M56 88 L56 100 M70 88 L70 100" stroke="{OUTLINE}" stroke-width="4"/>')
    elif kind == "sad":
        parts += [f'<path d="M32 46 L54 38" {O} stroke-width="7"/>', f'<path d="M96 46 L74 38" {O} stroke-width="7"/>',
                  f'<circle cx="46" cy="{eyes_y + 2}" r="7" fill="{OUTLINE}"/>', f'<circle cx="82" cy="{eyes_y + 2}" r="7" fill="{OUTLINE}"/>',
                  f'<path d="M42 98 Q64 80 86 98" fill="none" {O} stroke-width="8"/>']
        if variant == 2:
            parts.append(f'<path d="M84 68 Q92 82 84 90 Q76 82 84 68 Z" fill="#BFE6FF" {O} stroke-width="4"/>')
    else:
        if variant == 1:
            parts += [f'<circle cx="46" cy="{eyes_y}" r="7" fill="{OUTLINE}"/>', f'<circle cx="82" cy="{eyes_y}" r="7" fill="{OUTLINE}"/>']
        else:
            parts += [f'<path d="M36 60 Q46 48 56 60" fill="none" {O} stroke-width="7"/>',
                      f'<path d="M72 60 Q82 48 92 60" fill="none" {O} stroke-width="7"/>']
        parts += [f'<path d="M38 78 Q64 110 90 78 Z" fill="#B0303A" {O} stroke-width="7"/>',
                  f'<ellipse cx="34" cy="78" rx="9" ry="6" fill="#FF8A7A" opacity="0.8"/>',
                  f'<ellipse cx="94" cy="78" rx="9" ry="6" fill="#FF8A7A" opacity="0.8"/>']
    return svg(128, 128, "\n".join(parts) + "\n")


def confetti_piece():
    """White, so each particle system tints it its own colour."""
    return svg(40, 24, f'<rect x="3" y="3" width="34" height="18" rx="3" fill="#FFFFFF" {O} stroke-width="3"/>\n')


def main():
    write_text("art/ui/dialog_board.svg", dialog_board())
    write_text("art/ui/dialog_ribbon.svg", ribbon())
    write_text("art/ui/dialog_ribbon_blue.svg", ribbon("#3F7FD0"))
    write_text("art/ui/toast_plate.svg", toast_plate())
    write_text("art/ui/text_field.svg", text_field())
    for name, fill in (("red", "#E0533A"), ("blue", "#3F9ADB"), ("grey", "#8A8F96"), ("purple", "#9A5CE0")):
        write_text(f"art/ui/button_{name}.svg", big_button(fill))
    write_text("art/ui/button_close.svg", round_button("#E0533A", g_cross()))
    for name, glyph in (("close", g_cross), ("play", g_play), ("pause", g_pause), ("restart", g_restart),
                        ("home", g_home), ("settings", g_settings), ("music", g_music), ("sound", g_sound),
                        ("check", g_check), ("ranking", g_ranking), ("star", g_star), ("skull", g_skull),
                        ("colour", g_eye)):
        write_text(f"art/ui/icon_{name}.svg", icon(glyph()))
    write_text("art/ui/mark_short.svg", mark_short())
    write_text("art/ui/settings_button.svg", round_button("#3F9ADB", g_settings()))
    write_text("art/ui/book_button.svg", round_button("#B0703A", g_book()))
    for name, fill in (("blue", "#3F9ADB"), ("purple", "#9A5CE0"), ("green", "#6FB33A"), ("orange", "#F0A728")):
        write_text(f"art/ui/round_{name}.svg", round_button(fill, ""))
    write_text("art/ui/switch_off.svg", switch_track(False))
    write_text("art/ui/switch_on.svg", switch_track(True))
    write_text("art/ui/slider_track.svg", slider_track())
    write_text("art/ui/slider_fill.svg", slider_fill())
    write_text("art/ui/slider_knob.svg", slider_knob())
    write_text("art/ui/star_on.svg", star_big(True))
    write_text("art/ui/star_off.svg", star_big(False))
    write_text("art/ui/victory_banner.svg", victory_banner())
    write_text("art/ui/defeat_banner.svg", defeat_banner())
    write_text("art/ui/bubble.svg", bubble())
    for kind in ("angry", "sad", "happy"):
        for variant in (1, 2):
            write_text(f"art/ui/face_{kind}_{variant}.svg", face(kind, variant))
    write_text("art/ui/confetti.svg", confetti_piece())


if __name__ == "__main__":
    main()
