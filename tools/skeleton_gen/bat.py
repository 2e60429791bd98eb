"""Writes content/skeletons/bat.json and its art: a small purple bat, wings in two parts."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from skeleton_gen import *  # noqa: E402
from contentlib.draw import figure_part, outline  # noqa: E402

ROOT = content_dir()
ART = "art/units/bat/"
OUT = "#1E1430"
FUR, FUR_HI, FUR_SH, BELLY = "#5B3F8C", "#7E62B0", "#3F2A66", "#9A82C4"
MEMBRANE, MEMBRANE_HI, WING_BONE = "#8062B0", "#9E84CC", "#34235A"
EAR_IN, EYE, FANG = "#E08DB8", "#FFD84A", "#FFFFFF"

o = outline(OUT, 2.4)

def body():
    s = f'<path d="M10 1.8 C15.5 1.8 18.3 6.5 18 11.5 C17.8 15.5 15.5 18.8 13 19.5 L11.5 18.2 L10 19.8 L8.5 18.2 L7 19.5 C4.5 18.8 2.2 15.5 2 11.5 C1.7 6.5 4.5 1.8 10 1.8 Z" fill="{FUR}" {o()}/>\n'
    s += f'<path d="M16.5 9 C17.5 13 16 17 13 18.5 L11.5 17.4 C14.5 15.5 16 12.5 16.5 9 Z" fill="{FUR_SH}"/>\n'
    s += f'<ellipse cx="7" cy="6.5" rx="3.2" ry="2" transform="rotate(-30 7 6.5)" fill="{FUR_HI}"/>\n'
    s += f'<path d="M10.5 8 C14 8.5 15 12 13.8 15 L12 14 L10.8 15.5 L9.6 14 C9 12 9.2 9.5 10.5 8 Z" fill="{BELLY}"/>\n'
    s += f'<path d="M7.5 19 L7 21.2 M12.5 19 L13 21.2" stroke="{OUT}" stroke-width="1.6" stroke-linecap="round"/>\n'
    return figure_part(20, 22, s)

def head(kind="normal"):
    s = f'<path d="M5.5 10 L3.6 1.8 L10 6.5 Z" fill="{FUR}" {o(2)}/>\n'
    s += f'<path d="M5.8 8.5 L4.9 4.3 L8.2 6.6 Z" fill="{EAR_IN}"/>\n'
    s += f'<path d="M9.5 7 L13.5 1.5 L15 8.5 Z" fill="{FUR}" {o(2)}/>\n'
    s += f'<path d="M11 7 L13.2 3.8 L13.9 7.8 Z" fill="{EAR_IN}"/>\n'
    s += f'<path d="M11 5.5 C15.5 5.5 17 8.5 17.5 10.5 C19.5 11 20.3 12.8 19.5 14.5 C18.5 16.8 16 18.5 12 18.5 C7 18.5 4.3 15.5 4.3 12 C4.3 8 7 5.5 11 5.5 Z" fill="{FUR}" {o()}/>\n'
    s += f'<path d="M18.8 13.5 C18 16.5 15.5 17.8 12 17.8 C15 16.5 17 15 18.8 13.5 Z" fill="{FUR_SH}"/>\n'
    s += f'<ellipse cx="8.5" cy="9" rx="2.6" ry="1.5" transform="rotate(-30 8.5 9)" fill="{FUR_HI}"/>\n'
    s += f'<circle cx="19" cy="12.3" r="0.6" fill="{OUT}"/>\n'
    if kind == "ko":
        s += f'<path d="M12.2 9.2 L15.2 12.2 M15.2 9.2 L12.2 12.2" stroke="{OUT}" stroke-width="1.4" stroke-linecap="round"/>\n'
        s += f'<path d="M14.5 15.8 Q16 19.5 17.5 16.5 Z" fill="{EAR_IN}" {o(1)}/>\n'
    elif kind == "bite":
        s += f'<ellipse cx="13.8" cy="10.3" rx="2" ry="1.5" fill="{EYE}" {o(1.1)}/>\n'
        s += f'<circle cx="14.4" cy="10.4" r="0.7" fill="{OUT}"/>\n'
        s += f'<path d="M11.5 8.3 L16 9.2" stroke="{OUT}" stroke-width="1.4" stroke-linecap="round"/>\n'
        s += f'<path d="M12 14.5 L20 13.8 L18 19 L13 18.8 Z" fill="#7A1E3A" {o(1.4)}/>\n'
        s += f'<path d="M14 14.4 L15 16.5 L16 14.3 Z M17.3 14.1 L18.1 16 L18.9 14 Z" fill="{FANG}"/>\n'
    else:
        s += f'<ellipse cx="13.8" cy="10.5" rx="2" ry="1.5" fill="{EYE}" {o(1.1)}/>\n'
        s += f'<circle cx="14.4" cy="10.6" r="0.7" fill="{OUT}"/>\n'
        s += f'<path d="M13 15.3 Q16 16.2 18.5 15" fill="none" stroke="{OUT}" stroke-width="1.2" stroke-linecap="round"/>\n'
        s += f'<path d="M14.5 15.6 L15.2 17.6 L16 15.8 Z M16.8 15.6 L17.4 17.3 L18 15.4 Z" fill="{FANG}" stroke="{OUT}" stroke-width="0.6"/>\n'
    return figure_part(22, 22, s)

def wing_inner():
    s = f'<path d="M15 3 C10 4.5 5 7.5 2.2 11.5 Q5.5 13 4.3 16.5 Q7.8 17 8.3 21 L15 22 Z" fill="{MEMBRANE}" {o()}/>\n'
    s += f'<path d="M14 5.5 C10 7 7 9 5 11.5 Q7 12.5 7.5 14 L14 14 Z" fill="{MEMBRANE_HI}"/>\n'
    s += f'<path d="M15 21.5 L15 3" stroke="{OUT}" stroke-width="4" stroke-linecap="round"/>\n'
    s += f'<path d="M15 21.5 L15 3" stroke="{WING_BONE}" stroke-width="1.8" stroke-linecap="round"/>\n'
    return figure_part(20, 24, s)

def wing_outer():
    s = f'<path d="M17 24 L19.5 2.2 Q14.5 5.5 9 3.2 Q8.5 8.8 2.3 13 Q8 16.5 10.5 22.5 Z" fill="{MEMBRANE}" {o()}/>\n'
    s += f'<path d="M17 21 L18.3 5 Q14.5 7.5 10.8 6 Q10.5 10 6.5 13.2 Q10 15 12 18.5 Z" fill="{MEMBRANE_HI}"/>\n'
    for tip in ((19.5, 2.2), (9, 3.2), (2.3, 13)):
        s += f'<path d="M17 23.5 L{tip[0]} {tip[1]}" stroke="{WING_BONE}" stroke-width="1.5" stroke-linecap="round"/>\n'
    s += f'<path d="M17 23 L20.5 20.5" stroke="{OUT}" stroke-width="2" stroke-linecap="round"/>\n'  # thumb claw
    return figure_part(22, 26, s)

PARTS = {"body": body(), "head": head(), "head_bite": head("bite"), "head_ko": head("ko"),
         "wing_inner": wing_inner(), "wing_outer": wing_outer()}

SETUP = {"wing_back": 25, "wing_back_tip": 10, "wing_front": 20, "wing_front_tip": 10, "body": 0, "head": 0}
WRIST = 0.19

def bones():
    return [{"name": "root"},
            {"name": "body", "parent": "root", "length": 0.1},
            {"name": "head", "parent": "body", "position": [0.065, 0.045], "length": 0.12},
            {"name": "wing_back", "parent": "body", "position": [-0.015, 0.065], "rotation": SETUP["wing_back"], "length": WRIST},
            {"name": "wing_back_tip", "parent": "wing_back", "position": [0, WRIST], "rotation": SETUP["wing_back_tip"], "length": 0.22},
            {"name": "wing_front", "parent": "body", "position": [0.01, 0.055], "rotation": SETUP["wing_front"], "length": WRIST},
            {"name": "wing_front_tip", "parent": "wing_front", "position": [0, WRIST], "rotation": SETUP["wing_front_tip"], "length": 0.22}]

BACK = "#A69CC0"
def slots():
    inner = {"pivot": [0.75, fmt(2 / 24)], "size": [0.2, 0.24]}
    outer = {"pivot": [fmt(17 / 22), fmt(2 / 26)], "size": [0.22, 0.26]}
    def s(name, bone, image, geo, color=None):
        d = {"name": name, "bone": bone, "attachment": ART + image}
        if color: d["color"] = color
        d.update(geo)
        return d
    return [s("wing_back_tip", "wing_back_tip", "wing_outer", outer, BACK),
            s("wing_back", "wing_back", "wing_inner", inner, BACK),
            s("body", "body", "body", {"size": [0.2, 0.22]}),
            s("head", "head", "head", {"pivot": [fmt(8 / 22), fmt(5 / 22)], "size": [0.22, 0.22]}),
            s("wing_front_tip", "wing_front_tip", "wing_outer", outer),
            s("wing_front", "wing_front", "wing_inner", inner)]

def rel(bone, pts):
    return [key(t, wrap(v - SETUP[bone]), c) for t, v, c in pts]

def flap(duration, amp, lift):
    """Wings beat down fast and recover more slowly; the body rises on the downstroke."""
    d = duration
    down = 0.4 * d
    return {
        "body": {"translate": [key(0, [0, -lift], "easeInOut"), key(down * 1.2, [0, lift], "easeInOut"), key(d, [0, -lift])],
                 "rotate": rel("body", [(0, -4, "easeInOut"), (down * 1.2, 4, "easeInOut"), (d, -4, None)])},
        "head": {"rotate": rel("head", [(0, 5, "easeInOut"), (down * 1.2, -4, "easeInOut"), (d, 5, None)])},
        **wing_beat(d, amp, rel, sweep=158),
    }

def attack():
    # Rear back with wings high (0-0.12), lunge and bite (the bite lands at 0.22 s), drift back.
    return {"duration": 0.5, "bones": {
        "body": {"translate": [key(0, [0, -0.015], "easeOut"), key(0.12, [-0.05, 0.02], "easeIn"), key(0.22, [0.09, -0.02], "easeOut"),
                               key(0.32, [0.07, -0.01], "easeInOut"), key(0.5, [0, -0.015])],
                 "rotate": rel("body", [(0, -4, "easeOut"), (0.12, 12, "easeIn"), (0.22, -14, "easeOut"), (0.32, -10, "easeInOut"), (0.5, -4, None)])},
        "head": {"rotate": rel("head", [(0, 5, "easeOut"), (0.12, 14, "easeIn"), (0.22, -12, "easeOut"), (0.32, -8, "easeInOut"), (0.5, 5, None)])},
        "wing_front": {"rotate": rel("wing_front", [(0, -10, "easeOut"), (0.12, -25, "easeIn"), (0.22, 125, "easeOut"), (0.32, 110, "easeInOut"), (0.5, -10, None)])},
        "wing_front_tip": {"rotate": rel("wing_front_tip", [(0, 20, None), (0.12, 30, None), (0.22, -20, None), (0.32, 10, None), (0.5, 20, None)])},
        "wing_back": {"rotate": rel("wing_back", [(0, -2, "easeOut"), (0.12, -15, "easeIn"), (0.22, 115, "easeOut"), (0.32, 100, "easeInOut"), (0.5, -2, None)])},
        "wing_back_tip": {"rotate": rel("wing_back_tip", [(0, 16, None), (0.12, 25, None), (0.22, -15, None), (0.32, 8, None), (0.5, 16, None)])},
    }, "slots": {"head": {"attachment": [key(0, ART + "head"), key(0.1, ART + "head_bite"), key(0.34, ART + "head")]}}}

def die():
    # Jolts, folds its wings and tumbles out of the air; fades from 0.8 s.
    b = {
        "root": {"translate": [key(0, [0, 0], "easeOut"), key(0.1, [-0.02, 0.04], "easeIn"), key(1.2, [-0.06, -0.55])],
                 "rotate": [key(0, 0, "easeOut"), key(0.1, 15, "easeIn"), key(0.6, 100), key(1.2, 190)]},
        "head": {"rotate": rel("head", [(0, 0, None), (0.1, 20, None), (0.3, -10, None)])},
        "wing_front": {"rotate": rel("wing_front", [(0, 20, "easeOut"), (0.15, -35, None), (0.5, -25, None)])},
        "wing_front_tip": {"rotate": rel("wing_front_tip", [(0, 10, "easeOut"), (0.15, 140, None), (0.5, 150, None)])},
        "wing_back": {"rotate": rel("wing_back", [(0, 25, "easeOut"), (0.15, -20, None), (0.5, -15, None)])},
        "wing_back_tip": {"rotate": rel("wing_back_tip", [(0, 10, "easeOut"), (0.15, 130, None), (0.5, 140, None)])},
    }
    slots_out = {"head": {"attachment": [key(0, ART + "head_ko")]}}
    for s in slots():
        slots_out.setdefault(s["name"], {})["alpha"] = [key(0.8, 1), key(1.4, 0)]
    return {"duration": 1.4, "bones": b, "slots": slots_out}

doc = {
    "name": "bat",
    "defaultMix": 0.08,
    "bones": bones(),
    "slots": slots(),
    "animations": {
        "idle": {"duration": 0.5, "bones": flap(0.5, 0.85, 0.012)},
        "move": {"duration": 0.36, "bones": flap(0.36, 1.0, 0.018)},
        "attack": attack(),
        "die": die(),
    },
}
write_skeleton("bat", doc)
write_svgs(ROOT + "/" + ART, PARTS)
