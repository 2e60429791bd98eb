"""Writes content/skeletons/harpy.json and its art: a fierce bird-woman with teal wings and
gold talons, the baseline flyer. Same flight rig as the bat: two-part wings, the body's
centre at the origin; plus talons that trail behind in flight and strike in the attack.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from skeleton_gen import *  # noqa: E402
from contentlib.draw import figure_part, outline  # noqa: E402

ROOT = content_dir()
ART = "art/units/harpy/"
OUT = "#141B2B"
FEATHER, FEATHER_HI, FEATHER_SH = "#3C8DBC", "#74BCE3", "#245E85"
SKIN, SKIN_SH = "#E9CFC8", "#C9A79F"
HAIR, HAIR_HI = "#2B3A78", "#4A5DAE"
EYE = "#FFD23F"
TALON, TALON_SH = "#E8A93A", "#B87A1C"
BACK = "#9EA8BE"


o = outline(OUT, 2.4)


def body():
    # 24 x 30: a feathered torso tapering to tail feathers at the bottom left.
    s = f'<path d="M13 2 C18.5 2.5 21.5 7 21 13 C20.5 18.5 17.5 22.5 13.5 24 L9 29 L9.5 24 L5.5 28 L6.5 22.5 C3.5 19.5 2.5 14.5 3.5 10 C4.8 5 8.5 1.6 13 2 Z" fill="{FEATHER}" {o()}/>\n'
    s += f'<path d="M19.5 10 C20.5 15.5 18 20.5 13.5 22.5 L12 21.5 C16 19 18.5 15 19.5 10 Z" fill="{FEATHER_SH}"/>\n'
    s += f'<path d="M12.5 6 C16.5 6.5 18 10 17.3 14 C16 17 13 18.5 10.5 18 C9.5 14 10 9 12.5 6 Z" fill="{SKIN}"/>\n'
    s += f'<ellipse cx="8" cy="7.5" rx="3" ry="1.8" transform="rotate(-40 8 7.5)" fill="{FEATHER_HI}"/>\n'
    for y in (15, 19):
        s += f'<path d="M5.5 {y} q2.5 1.8 5 0.3" fill="none" stroke="{FEATHER_SH}" stroke-width="1.2" stroke-linecap="round"/>\n'
    return figure_part(24, 30, s)


def head(kind="normal"):
    # 26 x 26: a pale face in a wild mane of dark-blue hair swept back by the wind.
    s = f'<path d="M14 3 C8 2 2.5 5 1.2 10 L5 9.5 L0.8 15 L5.5 14 L2.5 20 L8 17 L8.5 22 C11 21 13 18 13.5 15 Z" fill="{HAIR}" {o(2.2)}/>\n'
    s += f'<path d="M12 4 C8.5 4 5 6 3.5 9 L6.5 8.5 C8 6.5 10 5 12 4 Z" fill="{HAIR_HI}"/>\n'
    s += f'<path d="M12 6 C17.5 5 22.5 8.5 23 13.5 C23.4 17.5 21 21.5 16.5 22.5 C12.5 23.3 9.5 20.5 9.5 16 C9.5 11 10 7.5 12 6 Z" fill="{SKIN}" {o()}/>\n'
    s += f'<path d="M22.5 15 C22 19 19.5 21.8 16.5 22.2 C19 20 20.8 17.5 21.5 14.5 Z" fill="{SKIN_SH}"/>\n'
    s += f'<path d="M11.5 5.5 C15 3 21 3.5 23.5 7.5 C20 6.8 15.5 7.5 12.5 9.5 Z" fill="{HAIR}" {o(2)}/>\n'
    if kind == "ko":
        s += f'<path d="M16.5 11.8 L19.5 14.8 M19.5 11.8 L16.5 14.8" stroke="{OUT}" stroke-width="1.4" stroke-linecap="round"/>\n'
        s += f'<path d="M16.5 18.5 Q19 20 21.5 18.3" fill="none" stroke="{OUT}" stroke-width="1.2" stroke-linecap="round"/>\n'
    elif kind == "shriek":
        s += f'<path d="M15.5 11 L20.8 12.2" stroke="{OUT}" stroke-width="1.5" stroke-linecap="round"/>\n'
        s += f'<ellipse cx="18.5" cy="13.5" rx="1.8" ry="1.3" fill="{EYE}" {o(1)}/>\n'
        s += f'<ellipse cx="19.3" cy="18.8" rx="2.2" ry="2.4" fill="#6B1630" {o(1.3)}/>\n'
    else:
        s += f'<path d="M15.5 11.2 L20.8 12" stroke="{OUT}" stroke-width="1.5" stroke-linecap="round"/>\n'
        s += f'<ellipse cx="18.5" cy="13.4" rx="1.9" ry="1.4" fill="{EYE}" {o(1.1)}/>\n'
        s += f'<circle cx="19.1" cy="13.5" r="0.6" fill="{OUT}"/>\n'
        s += f'<path d="M17 18.6 Q19.5 19.5 21.8 18.2" fill="none" stroke="{OUT}" stroke-width="1.2" stroke-linecap="round"/>\n'
    return figure_part(26, 26, s)


def wing_inner():
    # 22 x 26, the shoulder at the bottom right: layered coverts.
    s = f'<path d="M17 24 L19.5 3 C14 3.5 8 6 3.5 10 Q6 11.5 5 14 Q8.5 14.5 8.5 17.5 Q12 17.5 12.5 21 Z" fill="{FEATHER}" {o()}/>\n'
    s += f'<path d="M17 21 L18.4 5.5 C14.5 6.3 10 8.5 7 11 Q9 12 8.5 13.8 L16 14 Z" fill="{FEATHER_HI}"/>\n'
    s += f'<path d="M17.5 23 L19.5 3" stroke="{OUT}" stroke-width="3.4" stroke-linecap="round"/>\n'
    s += f'<path d="M17.5 23 L19.5 3" stroke="{FEATHER_SH}" stroke-width="1.6" stroke-linecap="round"/>\n'
    return figure_part(22, 26, s)


def wing_outer():
    # 24 x 30, the wrist at the bottom right: long flight feathers fanning out.
    s = (f'<path d="M19 28 L22.5 2 L18.5 6 L17 1.5 L13 7 L11 2.5 L8 9.5 L5 6 L3.5 13.5 L1 12 '
         f'L2 17.5 Q9 20 12.5 25.5 Z" fill="{FEATHER}" {o()}/>\n')
    s += f'<path d="M18.5 24 L21 5.5 L17.5 9 L16 5 L13.5 10 L11.5 6.5 L9.5 12.5 L7 10.5 L6.5 15.5 Q11 17.5 14 21.5 Z" fill="{FEATHER_HI}"/>\n'
    for tip in ((17, 1.5), (11, 2.5), (5, 6), (1, 12)):
        s += f'<path d="M19 27.5 L{tip[0]} {tip[1]}" stroke="{FEATHER_SH}" stroke-width="1.1" stroke-linecap="round"/>\n'
    return figure_part(24, 30, s)


def legs():
    # 16 x 20, the hip at the top: feathered thighs and two gold talons.
    s = f'<path d="M4 1.5 C7 0.5 11 0.5 12.5 2 L11.5 8 L6 8.5 Z" fill="{FEATHER_SH}" {o(2)}/>\n'
    s += f'<path d="M6.5 8 L6 13 M10.5 8 L11 13" stroke="{OUT}" stroke-width="3.2" stroke-linecap="round"/>\n'
    s += f'<path d="M6.5 8 L6 13 M10.5 8 L11 13" stroke="{TALON}" stroke-width="1.8" stroke-linecap="round"/>\n'
    for x in (6, 11):
        s += (f'<path d="M{x} 12.5 L{x - 3.5} 17.5 M{x} 12.5 L{x} 18.5 M{x} 12.5 L{x + 3.5} 17" stroke="{OUT}" '
              f'stroke-width="2.8" stroke-linecap="round"/>\n')
        s += (f'<path d="M{x} 12.5 L{x - 3.5} 17.5 M{x} 12.5 L{x} 18.5 M{x} 12.5 L{x + 3.5} 17" stroke="{TALON}" '
              f'stroke-width="1.4" stroke-linecap="round"/>\n')
    return figure_part(16, 20, s)


PARTS = {"body": body(), "head": head(), "head_shriek": head("shriek"), "head_ko": head("ko"),
         "wing_inner": wing_inner(), "wing_outer": wing_outer(), "legs": legs()}

SETUP = {"wing_back": 25, "wing_back_tip": 10, "wing_front": 20, "wing_front_tip": 10, "body": 0, "head": 0, "legs": 40}
WRIST = 0.24


def bones():
    return [{"name": "root"},
            {"name": "body", "parent": "root", "length": 0.14},
            {"name": "legs", "parent": "body", "position": [-0.02, -0.09], "rotation": SETUP["legs"], "length": 0.18},
            {"name": "head", "parent": "body", "position": [0.035, 0.1], "length": 0.16},
            {"name": "wing_back", "parent": "body", "position": [-0.03, 0.08], "rotation": SETUP["wing_back"], "length": WRIST},
            {"name": "wing_back_tip", "parent": "wing_back", "position": [0, WRIST], "rotation": SETUP["wing_back_tip"], "length": 0.28},
            {"name": "wing_front", "parent": "body", "position": [0.0, 0.07], "rotation": SETUP["wing_front"], "length": WRIST},
            {"name": "wing_front_tip", "parent": "wing_front", "position": [0, WRIST], "rotation": SETUP["wing_front_tip"], "length": 0.28}]


def slots():
    inner = {"pivot": [fmt(17.5 / 22), fmt(2.5 / 26)], "size": [0.22, 0.26]}
    outer = {"pivot": [fmt(19 / 24), fmt(2 / 30)], "size": [0.24, 0.3]}
    def s(name, bone, image, geo, color=None):
        d = {"name": name, "bone": bone, "attachment": ART + image}
        if color: d["color"] = color
        d.update(geo)
        return d
    return [s("wing_back_tip", "wing_back_tip", "wing_outer", outer, BACK),
            s("wing_back", "wing_back", "wing_inner", inner, BACK),
            s("legs", "legs", "legs", {"pivot": [0.5, fmt(19 / 20)], "size": [0.16, 0.2]}),
            s("body", "body", "body", {"pivot": [0.5, 0.5], "size": [0.24, 0.3]}),
            s("head", "head", "head", {"pivot": [fmt(12 / 26), fmt(4 / 26)], "size": [0.26, 0.26]}),
            s("wing_front_tip", "wing_front_tip", "wing_outer", outer),
            s("wing_front", "wing_front", "wing_inner", inner)]


def rel(bone, pts):
    return [key(t, wrap(v - SETUP[bone]), c) for t, v, c in pts]


def flap(duration, amp, lift):
    d = duration
    down = 0.4 * d
    return {
        "body": {"translate": [key(0, [0, -lift], "easeInOut"), key(down * 1.2, [0, lift], "easeInOut"), key(d, [0, -lift])],
                 "rotate": rel("body", [(0, -6, "easeInOut"), (down * 1.2, 2, "easeInOut"), (d, -6, None)])},
        "head": {"rotate": rel("head", [(0, 6, "easeInOut"), (down * 1.2, -3, "easeInOut"), (d, 6, None)])},
        "legs": {"rotate": rel("legs", [(0, 55, "easeInOut"), (down * 1.2, 45, "easeInOut"), (d, 55, None)])},
        **wing_beat(d, amp, rel),
    }


def attack():
    # Rear up with wings high (0-0.15), rake forward with the talons (lands at 0.28 s), recover.
    T = [0, 0.15, 0.28, 0.4, 0.6]
    C = ["easeOut", "easeIn", "easeOut", "easeInOut", None]
    def tl(bone, vals):
        return {"rotate": rel(bone, [(t, v, c) for t, v, c in zip(T, vals, C)])}
    return {"duration": 0.6, "bones": {
        "body": {"translate": [key(t, v, c) for t, v, c in zip(T, [[0, -0.015], [-0.05, 0.05], [0.08, -0.03], [0.06, -0.02], [0, -0.015]], C)],
                 "rotate": rel("body", [(t, v, c) for t, v, c in zip(T, [-6, 18, -10, -8, -6], C)])},
        "head": tl("head", [6, 12, -8, -5, 6]),
        "legs": tl("legs", [55, 80, -20, 0, 55]),
        "wing_front": tl("wing_front", [-10, -30, 130, 110, -10]),
        "wing_front_tip": tl("wing_front_tip", [20, 35, -20, 10, 20]),
        "wing_back": tl("wing_back", [-2, -20, 120, 100, -2]),
        "wing_back_tip": tl("wing_back_tip", [16, 28, -15, 8, 16]),
    }, "slots": {"head": {"attachment": [key(0, ART + "head"), key(0.12, ART + "head_shriek"), key(0.42, ART + "head")]}}}


def die():
    # Struck, wings fold, spirals down 0.6 units and fades from 0.9 s.
    b = {
        "root": {"translate": [key(0, [0, 0], "easeOut"), key(0.12, [-0.03, 0.05], "easeIn"), key(1.3, [-0.08, -0.6])],
                 "rotate": [key(0, 0, "easeOut"), key(0.12, 18, "easeIn"), key(0.7, 110), key(1.3, 200)]},
        "head": {"rotate": rel("head", [(0, 0, None), (0.12, 25, None), (0.35, -15, None)])},
        "legs": {"rotate": rel("legs", [(0, 40, None), (0.2, 10, None), (0.6, 20, None)])},
        "wing_front": {"rotate": rel("wing_front", [(0, 20, "easeOut"), (0.18, -40, None), (0.6, -30, None)])},
        "wing_front_tip": {"rotate": rel("wing_front_tip", [(0, 10, "easeOut"), (0.18, 140, None), (0.6, 150, None)])},
        "wing_back": {"rotate": rel("wing_back", [(0, 25, "easeOut"), (0.18, -25, None), (0.6, -18, None)])},
        "wing_back_tip": {"rotate": rel("wing_back_tip", [(0, 10, "easeOut"), (0.18, 130, None), (0.6, 140, None)])},
    }
    slots_out = {"head": {"attachment": [key(0, ART + "head_ko")]}}
    for s in slots():
        slots_out.setdefault(s["name"], {})["alpha"] = [key(0.9, 1), key(1.5, 0)]
    return {"duration": 1.5, "bones": b, "slots": slots_out}


doc = {
    "name": "harpy",
    "defaultMix": 0.1,
    "bones": bones(),
    "slots": slots(),
    "animations": {
        "idle": {"duration": 0.6, "bones": flap(0.6, 0.85, 0.015)},
        "move": {"duration": 0.5, "bones": flap(0.5, 1.0, 0.022)},
        "attack": attack(),
        "die": die(),
    },
}
write_skeleton("harpy", doc)
write_svgs(ROOT + "/" + ART, PARTS)
