"""SVG parts of the winged dragons, drawn by one hand with each kind's own look:

  wyvern        slender and quick, sea-green with a pale belly, a long whip of a tail ending
                in a stinger, swept-back horns
  fire_drake    stocky and armoured, ember red-orange, a heavy horned head, a fin of flame at
                the tail, fire in its throat
  storm_dragon  the flying boss: storm blue with a crest of horns, great wings, lightning
                striping its flanks and yellow lightning in its eyes and roar

Parts share their boxes (SVG units, 0.01 world units before the figure's scale) so one rig
(drake.py) plays them all: body 44x26, neck 24x14, head 34x24, tail 40x12, tail tip 30x18,
inner wing 30x32, outer wing 36x40, legs 18x20. Art faces right, light from the top left.
"""
import os
import re
import sys
from dataclasses import dataclass

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from contentlib.draw import figure_part, outline, shade  # noqa: E402


@dataclass
class Look:
    out: str
    skin: str
    belly: str
    wing: str
    horn: str
    eye: str
    accent: str        # the kind's mark: spines and tail fin, markings, breath
    horns: str         # "swept", "heavy" or "crest"
    tip: str           # "stinger", "flame" or "fin"
    marks: str = ""    # "stripes": lightning down the flanks
    breath: str = ""   # "fire" or "lightning" in the roaring mouth


LOOKS = {
    "wyvern": Look(out="#102420", skin="#3E9C7E", belly="#D9E7B4", wing="#6FC0A6", horn="#E8E2C8",
                   eye="#FFE45C", accent="#2A6E5A", horns="swept", tip="stinger"),
    "fire_drake": Look(out="#2A0E08", skin="#E0502A", belly="#FFD27A", wing="#F2883A", horn="#F4E2B8",
                       eye="#FFF27A", accent="#FFC23A", horns="heavy", tip="flame", breath="fire"),
    "storm_dragon": Look(out="#0C1230", skin="#3A5CB8", belly="#BFD6F2", wing="#5E86D8", horn="#E9EEF8",
                         eye="#FFF06A", accent="#FFE03A", horns="crest", tip="fin", marks="stripes",
                         breath="lightning"),
}


def stretch(fragment, sx, sy):
    """The drawing `fragment` lengthened by `sx` across and `sy` up and down, its outlines
    kept as thick as drawn (so a longer body is drawn longer, not pulled out of shape). Paths
    use absolute M, L, C, Q and Z only; ellipses and rects are moved and resized."""
    if sx == 1 and sy == 1:
        return fragment

    def path(m):
        nums = re.findall(r"-?\d+(?:\.\d+)?|[A-Za-z]", m.group(1))
        out, axis = [], 0
        for tok in nums:
            if tok.isalpha():
                if tok not in "MLCQZ":
                    raise ValueError(f"stretch: path command {tok} is not supported")
                out.append(tok)
                axis = 0
            else:
                out.append(f"{float(tok) * (sx if axis == 0 else sy):.2f}".rstrip("0").rstrip("."))
                axis ^= 1
        return 'd="' + " ".join(out) + '"'

    def attr(m):
        name, value = m.group(1), float(m.group(2))
        k = sx if name in ("cx", "rx", "x", "width") else sy
        return f'{name}="{value * k:.2f}"'
    fragment = re.sub(r'd="([^"]*)"', path, fragment)
    return re.sub(r'(?<![-\w])(cx|cy|rx|ry|x|y|width|height)="(-?[\d.]+)"', attr, fragment)


def pen(look):
    return outline(look.out, 2.4)


def body(look, sx=1.0, sy=1.0):
    o = pen(look)
    hi, sh = shade(look.skin, 1.3), shade(look.skin, 0.7)
    s = ""
    # spines along the back, in the kind's accent
    for x in (10, 17, 24, 31):
        s += f'<path d="M{x - 3.5} 6 L{x} 0.8 L{x + 3} 6 Z" fill="{look.accent}" {o(1.6)}/>\n'
    s += (f'<path d="M2 14 C3 7 11 4 22 4 C32 4 40 7 42.5 12.5 C43.5 16 40 21 33 22.5 '
          f'C24 24.5 12 24 6 21 C3.5 19.5 2 17 2 14 Z" fill="{look.skin}" {o()}/>\n')
    s += f'<path d="M8 8.5 C13 6 21 5.4 28 6 C20 7.5 13 9 9 12 Z" fill="{hi}"/>\n'
    # the belly plates underneath
    s += f'<path d="M7 19 C14 22.5 26 23.5 35 20.5 C33 23 26 24.4 19 24 C13 23.6 9 22 7 19 Z" fill="{look.belly}" {o(1.4)}/>\n'
    for x in (13, 19, 25, 31):
        s += f'<path d="M{x} 20.5 L{x - 0.5} 23.6" stroke="{shade(look.belly, 0.7)}" stroke-width="1"/>\n'
    s += f'<path d="M40 13 C41 17 38 20 33 21.2 L30 21 C35 19 38.5 16.5 40 13 Z" fill="{sh}"/>\n'
    if look.marks == "stripes":
        for x in (14, 24, 33):
            s += (f'<path d="M{x} 7 L{x - 3} 12 L{x + 0.5} 12.5 L{x - 2.5} 18" fill="none" stroke="{look.out}" '
                  f'stroke-width="3" stroke-linecap="round" stroke-linejoin="round"/>\n')
            s += (f'<path d="M{x} 7 L{x - 3} 12 L{x + 0.5} 12.5 L{x - 2.5} 18" fill="none" stroke="{look.accent}" '
                  f'stroke-width="1.5" stroke-linecap="round" stroke-linejoin="round"/>\n')
    return figure_part(44 * sx, 26 * sy, stretch(s, sx, sy))


def neck(look, sx=1.0):
    o = pen(look)
    s = f'<path d="M1 2 C8 2.5 16 3 23 4.5 L23 11 C16 12 8 12.5 1 12.5 Z" fill="{look.skin}" {o()}/>\n'
    s += f'<path d="M3 9.5 C9 10 16 10 22 9.4 L22 11 C16 11.8 9 12 3 11.8 Z" fill="{look.belly}"/>\n'
    s += f'<path d="M4 4.5 C10 4.8 15 5.2 20 6" fill="none" stroke="{shade(look.skin, 1.3)}" stroke-width="1.4" stroke-linecap="round"/>\n'
    for x in (6, 13, 20):
        s += f'<path d="M{x - 2.5} 3 L{x} 0.4 L{x + 2} 3.4 Z" fill="{look.accent}" {o(1.2)}/>\n'
    return figure_part(24 * sx, 14, stretch(s, sx, 1))


def horns(look, o):
    if look.horns == "swept":
        return (f'<path d="M12 7 C8 4.5 4 4.5 0.8 5.8 C4 2 9 1.2 14 4.5 Z" fill="{look.horn}" {o(1.6)}/>\n'
                f'<path d="M15 5.5 C12 2 9 1 6 1 C10 -0.2 14 0.8 17 4 Z" fill="{look.horn}" {o(1.6)}/>\n')
    if look.horns == "heavy":
        # two thick horns sweeping back past the skull, ridged
        return (f'<path d="M13 7.5 C8 7 3.5 5 0.8 1.2 C5.5 2.2 10.5 2.6 15.5 4.5 Z" fill="{look.horn}" {o(1.8)}/>\n'
                f'<path d="M5 3.6 L6 5.6 M8.5 3.4 L9.2 5.8" stroke="{shade(look.horn, 0.7)}" stroke-width="1" stroke-linecap="round"/>\n'
                f'<path d="M17 5.5 C15 3.5 12 2.2 8.5 1.5 C12.5 0.6 16.5 1.2 19.5 3.8 Z" fill="{look.horn}" {o(1.6)}/>\n')
    # a crest: three horns fanning back, the tallest first
    return (f'<path d="M9 9 L0.8 2.5 L12 6.5 Z" fill="{look.horn}" {o(1.5)}/>\n'
            f'<path d="M12 7 L6 0.8 L15 5.5 Z" fill="{look.horn}" {o(1.5)}/>\n'
            f'<path d="M15.5 6 L13.5 1 L18 5.2 Z" fill="{look.horn}" {o(1.5)}/>\n')


def head(look, kind="normal"):
    o = pen(look)
    hi, sh = shade(look.skin, 1.3), shade(look.skin, 0.7)
    s = horns(look, o)
    jaw_open = kind == "roar"
    if jaw_open:
        # the lower jaw dropped open; the breath comes out between the jaws
        s += f'<path d="M8 15 C14 16 22 18 31 22.5 C24 23.5 15 22.5 9 20 Z" fill="{look.skin}" {o(2)}/>\n'
        s += f'<path d="M14 17.5 C19 19 24 20.5 28 22" fill="none" stroke="{look.belly}" stroke-width="1.2"/>\n'
        if look.breath == "fire":
            s += f'<path d="M20 14.5 C26 12 31 12.5 33.5 14 C31 16 32.5 18 33.5 20 C29 20.5 24 19 20 17 Z" fill="#FFC23A" {o(1.4)}/>\n'
            s += f'<path d="M22 15.5 C26 14.5 29 14.8 30.5 15.8 C29 17 29.5 18 30 19 C27 19 24.5 18 22 16.8 Z" fill="#FFF2B0"/>\n'
        elif look.breath == "lightning":
            s += f'<path d="M21 15.5 L27 13.5 L25.5 16.5 L33 15.5 L26 19.5 L27.5 17.2 L21 18 Z" fill="{look.accent}" {o(1.3)}/>\n'
        else:
            s += f'<path d="M19 15 C23 15.5 27 17 30 19 C26 19.6 22 18.6 19 17.2 Z" fill="#5A1420"/>\n'
    # the skull and upper snout
    upper = ("M3 12 C3 6.5 8 3.5 14 3.8 C19 4 22 6.5 25 8.5 C28.5 10 32 11.5 33 13.5 "
             "C33.2 15 32 15.8 30 15.6 C24 15.2 18 15.4 13 16 C8 16.5 3.5 15.5 3 12 Z") if jaw_open else (
            "M3 12 C3 6.5 8 3.5 14 3.8 C19 4 22 6.5 25 8.5 C28.5 10 32 11.5 33 14 "
            "C33.2 16.5 31 18.2 27 18.5 C21 19 14 19.5 9 19 C5 18.5 3 15.5 3 12 Z")
    s += f'<path d="{upper}" fill="{look.skin}" {o()}/>\n'
    s += f'<path d="M6 8.5 C9 5.5 14 5 18 6 C14 6.5 10 8 8 10.5 Z" fill="{hi}"/>\n'
    if not jaw_open:
        s += f'<path d="M12 16.5 C18 17 25 16.8 31 15.6" fill="none" stroke="{look.out}" stroke-width="1.3" stroke-linecap="round"/>\n'
        s += f'<path d="M9 18.6 C15 19.3 22 19 27.5 18.4 C22 20 15 20.4 9 19.6 Z" fill="{sh}"/>\n'
        s += f'<path d="M25.5 16.2 L26.3 18.2 L27.2 16" fill="#FFFFFF" stroke="{look.out}" stroke-width="0.6" stroke-linejoin="round"/>\n'
    s += f'<circle cx="31" cy="12.5" r="0.9" fill="{look.out}"/>\n'
    # the eye under a ridge
    if kind == "ko":
        s += f'<path d="M15 7.8 L19 11.2 M19 7.8 L15 11.2" stroke="{look.out}" stroke-width="1.5" stroke-linecap="round"/>\n'
    else:
        s += f'<ellipse cx="17" cy="9.6" rx="2.6" ry="1.8" fill="{look.eye}" {o(1.1)}/>\n'
        s += f'<ellipse cx="17.6" cy="9.6" rx="0.6" ry="1.4" fill="{look.out}"/>\n'
        s += f'<path d="M13.5 7 L21 7.8" stroke="{look.out}" stroke-width="1.6" stroke-linecap="round"/>\n'
    return figure_part(34, 24, s)


def tail(look, sx=1.0):
    o = pen(look)
    s = f'<path d="M39 2.5 C28 3 15 4.5 1 5.5 L1 7.5 C15 8.5 28 9.8 39 10 Z" fill="{look.skin}" {o()}/>\n'
    s += f'<path d="M37 8.2 C28 8.2 17 7.8 4 7.2 C17 8.6 28 9.6 37 9.4 Z" fill="{look.belly}"/>\n'
    for x in (10, 20, 30):
        s += f'<path d="M{x - 2.5} {5.2 - x * 0.04:.1f} L{x} {1.5 - x * 0.03:.1f} L{x + 2} {4.4 - x * 0.05:.1f} Z" fill="{look.accent}" {o(1.2)}/>\n'
    return figure_part(40 * sx, 12, stretch(s, sx, 1))


def tail_tip(look):
    o = pen(look)
    s = f'<path d="M29 7 C20 7.4 12 8 5 8.6 L5 9.6 C12 10.2 20 10.8 29 11 Z" fill="{look.skin}" {o(2)}/>\n'
    if look.tip == "stinger":
        s += f'<path d="M7 6 C3 6.5 1.5 8 0.8 9.2 C1.5 10.4 3 11.6 7 12 C6 10 6 8 7 6 Z" fill="{look.horn}" {o(1.6)}/>\n'
        s += f'<path d="M8 7 L4.5 4 M8 11 L5 14" stroke="{look.out}" stroke-width="2.6" stroke-linecap="round"/>\n'
        s += f'<path d="M8 7 L4.5 4 M8 11 L5 14" stroke="{look.horn}" stroke-width="1.2" stroke-linecap="round"/>\n'
    elif look.tip == "flame":
        s += (f'<path d="M10 8 C7 4 7.5 1.5 9 0.8 C9.5 3 11 3.5 12 3 C11.5 1.5 13 1 14 2 C13 4 14 6 16 7.5 '
              f'C11 9 6 12 1.5 12.5 C4 11 6.5 10 10 8 Z" fill="#FF8A2A" {o(1.6)}/>\n')
        s += f'<path d="M11 7.5 C9.8 5.5 10 4 11 3.5 C11.5 5 12.5 5.5 13.5 5.5 C12.5 6.5 13 7.5 14 8 C11 8.8 8 10 5 11 C7 9.8 9 9 11 7.5 Z" fill="#FFE07A"/>\n'
    else:
        s += f'<path d="M10 8.4 C6 3.5 3 1.5 0.8 1 C2 5 2 13 0.8 17 C3 16.5 6 14.5 10 10 Z" fill="{look.wing}" {o(1.8)}/>\n'
        s += f'<path d="M8.5 9 L2.5 3 M8.5 9.6 L2.2 15" stroke="{look.out}" stroke-width="1" stroke-linecap="round"/>\n'
    return figure_part(30, 18, s)


def wing_inner(look):
    # The arm from the shoulder (24.5, 29.5) to the wrist (27, 3), the membrane behind it
    # with scalloped edges between its struts.
    o = pen(look)
    s = (f'<path d="M24.5 30 L27 3 Q18 9 3 11 Q9 15 6 19 Q12 20 11 24 Q17 24.5 16.5 29 Z" '
         f'fill="{look.wing}" {o()}/>\n')
    s += f'<path d="M24 26.5 L25.8 7 Q18 12 9 13.5 Q12.5 16 11 18.5 L22 19 Z" fill="{shade(look.wing, 1.3)}"/>\n'
    s += f'<path d="M24.5 29 L27 3" stroke="{look.out}" stroke-width="3.8" stroke-linecap="round"/>\n'
    s += f'<path d="M24.5 29 L27 3" stroke="{look.skin}" stroke-width="2" stroke-linecap="round"/>\n'
    return figure_part(30, 32, s)


def wing_outer(look):
    # Three long fingers fanning from the wrist (29.5, 37.5) past the thumb claw at the top;
    # the membrane between them is scalloped, each edge curving in towards the wrist.
    o = pen(look)
    tips = [(33, 2.5), (16, 4), (5, 10), (1, 21)]
    edges = [(26, 11), (13, 12.5), (8, 18.5), (14, 28)]
    d = f"M29.5 37.5 L{tips[0][0]} {tips[0][1]}"
    for (cx, cy), (x, y) in zip(edges[:3], tips[1:]):
        d += f" Q{cx} {cy} {x} {y}"
    d += f" Q{edges[3][0]} {edges[3][1]} 22 33.5 Z"
    s = f'<path d="{d}" fill="{look.wing}" {o()}/>\n'
    s += f'<path d="M28.8 33 L31.5 8 Q24 14 17 9.5 Q19 17 24 22 Z" fill="{shade(look.wing, 1.3)}"/>\n'
    for x, y in tips[1:]:
        s += f'<path d="M29.5 37 L{x + 0.6} {y + 0.6}" stroke="{look.out}" stroke-width="2.8" stroke-linecap="round"/>\n'
        s += f'<path d="M29.5 37 L{x + 0.6} {y + 0.6}" stroke="{look.skin}" stroke-width="1.3" stroke-linecap="round"/>\n'
    s += f'<path d="M29.5 37.5 L33 2.5" stroke="{look.out}" stroke-width="3.4" stroke-linecap="round"/>\n'
    s += f'<path d="M29.5 37.5 L33 2.5" stroke="{look.skin}" stroke-width="1.7" stroke-linecap="round"/>\n'
    s += f'<path d="M33 2.5 L35.2 0.6 L31.4 1.6 Z" fill="{look.horn}" {o(1)}/>\n'
    return figure_part(36, 40, s)


def legs(look):
    o = pen(look)
    s = f'<path d="M3 2 C7 0.8 12 0.8 15 2.5 L13 10 L6 10 Z" fill="{look.skin}" {o(2)}/>\n'
    s += f'<path d="M7 9.5 L6 14.5 M12 9.5 L13 14.5" stroke="{look.out}" stroke-width="3.6" stroke-linecap="round"/>\n'
    s += f'<path d="M7 9.5 L6 14.5 M12 9.5 L13 14.5" stroke="{look.skin}" stroke-width="2" stroke-linecap="round"/>\n'
    for x in (6, 13):
        s += (f'<path d="M{x} 14 L{x - 3} 18.5 M{x} 14 L{x} 19 M{x} 14 L{x + 3} 18" stroke="{look.out}" '
              f'stroke-width="2.4" stroke-linecap="round"/>\n')
        s += (f'<path d="M{x} 14 L{x - 3} 18.5 M{x} 14 L{x} 19 M{x} 14 L{x + 3} 18" stroke="{look.horn}" '
              f'stroke-width="1.1" stroke-linecap="round"/>\n')
    return figure_part(18, 20, s)


def parts(kind, body_shape=(1.0, 1.0), neck_length=1.0, tail_length=1.0):
    return parts_of(LOOKS[kind], body_shape, neck_length, tail_length)


def parts_of(look, body_shape=(1.0, 1.0), neck_length=1.0, tail_length=1.0):
    """Every part in `look`'s colours and features; the body, neck and tail drawn in the
    kind's proportions (shares of the boxes above)."""
    return {"body": body(look, *body_shape), "neck": neck(look, neck_length), "head": head(look),
            "head_roar": head(look, "roar"), "head_ko": head(look, "ko"), "tail": tail(look, tail_length),
            "tail_tip": tail_tip(look),
            "wing_inner": wing_inner(look), "wing_outer": wing_outer(look), "legs": legs(look)}
