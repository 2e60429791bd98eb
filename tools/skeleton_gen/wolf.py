"""Writes content/skeletons/wolf.json and its art: a lean, very fast grey-brown wolf.

A quadruped: a body bone carries the head, the tail and four two-part legs. The run is a
rotary gallop (near fore, far fore, near hind, far hind a little apart), the attack a lunge
and bite, the death a collapse onto its side.
"""
import math
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from skeleton_gen import *  # noqa: E402
from contentlib.draw import figure_part, outline  # noqa: E402

ROOT = content_dir()
ART = "art/units/wolf/"
OUT = "#21180F"
FUR, FUR_HI, FUR_SH = "#8C7561", "#B09682", "#5F4C3D"
CREAM, CREAM_SH = "#E3D6BF", "#BFAF95"
EYE, NOSE, MOUTH, FANG = "#F5C542", "#1C130C", "#7A1E2C", "#FFFFFF"
BACK = "#A89C90"


o = outline(OUT, 2.4)


def body():
    # 56 x 26: a deep chest at the front (right), a tucked belly and a ruff on the shoulders.
    s = (f'<path d="M6 10 C9 4.5 20 3 30 4 C38 4.5 46 3 50.5 6.5 C54.5 9.5 55 15.5 51.5 19.5 C48 23 42 22 38 20.5 '
         f'C32 19 26 19.5 21 20 C14 20.5 7 19.5 4.5 16 C3 14 4 12 6 10 Z" fill="{FUR}" {o()}/>\n')
    s += f'<path d="M51 12 C52.5 16 50.5 20 46 20.5 C42 21 39 19.8 36 19.5 C43 18.5 48.5 16.5 51 12 Z" fill="{FUR_SH}"/>\n'
    s += f'<path d="M41 19.8 C45 21.5 49 21 51 18.8 C49.5 22.5 44.5 23.5 40.5 21.5 Z" fill="{CREAM}"/>\n'
    s += f'<path d="M10 8.5 C16 5.8 25 5.5 31 6 C24 7.5 16 9 11 11 Z" fill="{FUR_HI}"/>\n'
    # shoulder ruff and a few fur strokes
    s += f'<path d="M40 5 L43 2.3 L44.5 5 L47.5 2.8 L48 6" fill="{FUR}" {o(1.8)}/>\n'
    for x in (18, 24, 30):
        s += f'<path d="M{x} 12 q2 1.5 4 0.5" fill="none" stroke="{FUR_SH}" stroke-width="1.2" stroke-linecap="round"/>\n'
    return figure_part(56, 26, s)


def head(kind="normal"):
    # 32 x 24, the neck at the left, muzzle pointing right.
    s = f'<path d="M9 6.5 L11 0.8 L15.5 6 Z" fill="{FUR}" {o(2)}/>\n'  # far ear
    s += f'<path d="M11.2 5.5 L11.8 2.6 L13.8 5.3 Z" fill="#C79C8C"/>\n'
    s += (f'<path d="M2.5 16 C1.5 10 5 5.5 11 5 C16 4.5 19 6 21 8.5 L29.5 11 C31.3 11.6 31.4 14 29.8 14.6 '
          f'L21 17 C18.5 20.5 13 22.5 8 21.5 C5 21 3 19 2.5 16 Z" fill="{FUR}" {o()}/>\n')
    s += f'<path d="M21 13 L29.8 14.5 L21 17 C18 19 15 20 12 20.3 C16 18.5 19 16 21 13 Z" fill="{CREAM}"/>\n'
    s += f'<path d="M6.5 16.5 C8 19 11 20.5 14 20.2 C11 21.8 6.5 21.2 4.2 18.4 Z" fill="{CREAM_SH}"/>\n'
    s += f'<ellipse cx="10" cy="8.5" rx="3.5" ry="1.7" transform="rotate(-15 10 8.5)" fill="{FUR_HI}"/>\n'
    s += f'<path d="M4.5 6.5 L5 0.6 L10 5.5 Z" fill="{FUR}" {o(2.2)}/>\n'  # near ear
    s += f'<path d="M6 5.2 L6.2 2.5 L8.4 4.9 Z" fill="#C79C8C"/>\n'
    s += f'<ellipse cx="30" cy="12.4" rx="1.6" ry="1.3" fill="{NOSE}"/>\n'
    if kind == "ko":
        s += f'<path d="M14.5 8.8 L17.5 11.8 M17.5 8.8 L14.5 11.8" stroke="{OUT}" stroke-width="1.4" stroke-linecap="round"/>\n'
        s += f'<path d="M22 16.5 Q23.5 20 25.5 17" fill="#D9707A" {o(1)}/>\n'
    elif kind == "bite":
        s += f'<path d="M14 9.5 L19 10.3" stroke="{OUT}" stroke-width="1.5" stroke-linecap="round"/>\n'
        s += f'<ellipse cx="16.3" cy="11.1" rx="1.6" ry="1.1" fill="{EYE}" {o(1)}/>\n'
        s += f'<path d="M20 14.5 L30 14.2 L28 22.5 L20.5 19.5 Z" fill="{MOUTH}" {o(1.4)}/>\n'
        s += f'<path d="M22.5 14.5 L23.3 17 L24.2 14.4 Z M26.5 14.4 L27.2 16.6 L28 14.3 Z M23 19.8 L23.7 17.8 L24.6 20.3 Z" fill="{FANG}"/>\n'
    else:
        s += f'<ellipse cx="16.3" cy="10.6" rx="1.7" ry="1.3" fill="{EYE}" {o(1.1)}/>\n'
        s += f'<circle cx="16.9" cy="10.7" r="0.6" fill="{OUT}"/>\n'
        s += f'<path d="M14 9 L19 9.8" stroke="{OUT}" stroke-width="1.3" stroke-linecap="round"/>\n'
        s += f'<path d="M20.5 16 Q25 16.5 29 14.8" fill="none" stroke="{OUT}" stroke-width="1.2" stroke-linecap="round"/>\n'
        s += f'<path d="M24 15.9 L24.7 18 L25.5 15.8 Z" fill="{FANG}" stroke="{OUT}" stroke-width="0.5"/>\n'
    return figure_part(32, 24, s)


def tail():
    # 28 x 12, the root at the right end, a bushy brush to the left with a pale tip.
    s = f'<path d="M27 5 C21 2 12 1.5 5 3.5 C1.5 4.5 0.8 7 2.5 8.5 C6 11 15 10.5 22 8.5 L27 8 Z" fill="{FUR}" {o(2.2)}/>\n'
    s += f'<path d="M5 3.6 C1.6 4.5 0.8 7 2.5 8.5 C4 9.6 6 10 8 10 C5.5 8 5 5.5 5 3.6 Z" fill="{CREAM}"/>\n'
    s += f'<path d="M12 3.8 C17 3 22 3.5 25 4.8" fill="none" stroke="{FUR_HI}" stroke-width="1.3" stroke-linecap="round"/>\n'
    return figure_part(28, 12, s)


def upper(hind=False):
    # 10 x 18, the joint at the top.
    if hind:
        s = f'<path d="M1.2 4 C1 0.8 9 0.8 8.8 4 L7 15.5 C6.3 17 3.7 17 3 15.5 Z" fill="{FUR}" {o()}/>\n'
        s += f'<path d="M6.3 4 L5.6 15.8 L7 15.4 L8.5 4 Z" fill="{FUR_SH}"/>\n'
    else:
        s = f'<path d="M2 3.5 C2 1.2 8 1.2 8 3.5 L7 15.5 C6.3 17 3.7 17 3 15.5 Z" fill="{FUR}" {o()}/>\n'
        s += f'<path d="M5.8 3.5 L5.5 15.8 L7 15.4 L7.8 3.5 Z" fill="{FUR_SH}"/>\n'
    return figure_part(10, 18, s)


def lower():
    # 12 x 18, the joint at the top (x 5), the paw at the bottom pointing forward.
    s = f'<path d="M3.5 2.5 C3.5 1.2 6.5 1.2 6.5 2.5 L6.3 13 L10.8 14.3 C11.8 14.8 11.5 16.5 10.3 16.5 L3.5 16.5 C2.8 16.5 2.6 15.5 3 14.8 Z" fill="{FUR}" {o(2.2)}/>\n'
    s += f'<path d="M5.5 3 L5.3 13.5 L6.3 13.3 L6.4 3 Z" fill="{FUR_SH}"/>\n'
    s += f'<path d="M7.8 16.4 L8 14.9 M9.5 16.4 L9.7 15.2" stroke="{OUT}" stroke-width="0.8" stroke-linecap="round"/>\n'
    return figure_part(12, 18, s)


PARTS = {"body": body(), "head": head(), "head_bite": head("bite"), "head_ko": head("ko"), "tail": tail(),
         "fore_upper": upper(), "hind_upper": upper(True), "lower": lower()}

BODY_Y = 0.3
LEG = {"fore": (0.15, -0.05), "hind": (-0.16, -0.03)}   # where each upper leg hangs from the body
SETUP = {"body": 0, "head": 0, "tail": 20}
for side in ("near", "far"):
    for end in ("fore", "hind"):
        SETUP[f"{end}_upper_{side}"] = 8 if end == "fore" else -14
        SETUP[f"{end}_lower_{side}"] = -6 if end == "fore" else 18


def bones():
    b = [{"name": "root"},
         {"name": "body", "parent": "root", "position": [0, BODY_Y], "length": 0.26},
         {"name": "tail", "parent": "body", "position": [-0.24, 0.06], "rotation": SETUP["tail"], "length": 0.24},
         {"name": "head", "parent": "body", "position": [0.21, 0.07], "rotation": SETUP["head"], "length": 0.2}]
    for side in ("far", "near"):
        for end in ("hind", "fore"):
            x, y = LEG[end]
            dx = 0.02 if side == "far" else 0
            b += [{"name": f"{end}_upper_{side}", "parent": "body", "position": [fmt(x + dx), y],
                   "rotation": SETUP[f"{end}_upper_{side}"], "length": 0.14},
                  {"name": f"{end}_lower_{side}", "parent": f"{end}_upper_{side}", "position": [0, -0.14],
                   "rotation": SETUP[f"{end}_lower_{side}"], "length": 0.14}]
    return b


def slots():
    def s(name, bone, image, pivot, size, color=None):
        d = {"name": name, "bone": bone, "attachment": ART + image}
        if color: d["color"] = color
        d["pivot"] = [fmt(pivot[0]), fmt(pivot[1])]
        d["size"] = size
        return d
    up = ((0.5, 15 / 18), [0.1, 0.18])
    low = ((5 / 12, 15.5 / 18), [0.12, 0.18])
    out = []
    for end in ("hind", "fore"):
        out += [s(f"{end}_upper_far", f"{end}_upper_far", f"{end}_upper", *up, BACK),
                s(f"{end}_lower_far", f"{end}_lower_far", "lower", *low, BACK)]
    out += [s("tail", "tail", "tail", (26 / 28, 6 / 12), [0.28, 0.12]),
            s("body", "body", "body", (0.5, 0.5), [0.56, 0.26])]
    for end in ("hind", "fore"):
        out += [s(f"{end}_upper_near", f"{end}_upper_near", f"{end}_upper", *up),
                s(f"{end}_lower_near", f"{end}_lower_near", "lower", *low)]
    out += [s("head", "head", "head", (5 / 32, 10 / 24), [0.32, 0.24])]
    return out


def rel(bone, v):
    return wrap(v - SETUP[bone])


def sampled(duration, n, pose_at):
    out = {}
    for i in range(n + 1):
        t = duration * i / n
        for bone, ch in pose_at(t).items():
            tl = out.setdefault(bone, {})
            for channel, v in ch.items():
                if channel == "rotate":
                    v = rel(bone, v)
                tl.setdefault(channel, []).append(key(t, v))
    return out


RUN = 0.42
PHASE = {"fore_near": 0.0, "fore_far": 0.1, "hind_near": 0.5, "hind_far": 0.6}


def run_pose(t):
    p = t / RUN
    pose = {"body": {"translate": [0, 0.025 * math.sin(2 * math.pi * (p - 0.2))],
                     "rotate": 4 * math.sin(2 * math.pi * (p + 0.05))},
            "head": {"rotate": -3 * math.sin(2 * math.pi * (p + 0.05)) - 4},
            "tail": {"rotate": 12 + 8 * math.sin(2 * math.pi * (p - 0.3))}}
    for leg, ph in PHASE.items():
        end, side = leg.split("_")
        a = 2 * math.pi * (p - ph)
        if end == "fore":
            up = 8 + 40 * math.sin(a)
            low = -6 - 45 * max(0.0, math.sin(a - 1.2))
        else:
            up = -14 + 38 * math.sin(a)
            low = 18 + 40 * max(0.0, math.sin(a + 1.0))
        pose[f"{end}_upper_{side}"] = {"rotate": up}
        pose[f"{end}_lower_{side}"] = {"rotate": low}
    return pose


IDLE = 1.2


def idle_pose(t):
    p = t / IDLE
    b = math.sin(2 * math.pi * p)
    pose = {"body": {"translate": [0, -0.004 + 0.004 * b], "rotate": 0},
            "head": {"rotate": 2 * math.sin(2 * math.pi * (p - 0.1))},
            "tail": {"rotate": 20 + 10 * math.sin(4 * math.pi * p)}}
    for leg in PHASE:
        end, side = leg.split("_")
        pose[f"{end}_upper_{side}"] = {"rotate": SETUP[f"{end}_upper_{side}"] - 1.5 * b}
        pose[f"{end}_lower_{side}"] = {"rotate": SETUP[f"{end}_lower_{side}"] + 1.5 * b}
    return pose


def attack():
    # Crouch (0-0.12), lunge and bite (lands at 0.2 s), recover by 0.5 s.
    T = [0, 0.12, 0.2, 0.3, 0.5]
    C = ["easeOut", "easeIn", "easeOut", "easeInOut", None]
    def tl(bone, vals):
        return {"rotate": [key(t, rel(bone, v), c) for t, v, c in zip(T, vals, C)]}
    b = {
        "body": {"translate": [key(t, v, c) for t, v, c in zip(T, [[0, 0], [-0.05, -0.04], [0.1, 0.01], [0.08, 0], [0, 0]], C)],
                 "rotate": [key(t, v, c) for t, v, c in zip(T, [0, 6, -8, -6, 0], C)]},
        "head": tl("head", [0, 12, -14, -10, 0]),
        "tail": tl("tail", [20, 35, 5, 10, 20]),
    }
    for leg in PHASE:
        end, side = leg.split("_")
        u, l = SETUP[f"{end}_upper_{side}"], SETUP[f"{end}_lower_{side}"]
        if end == "fore":
            b[f"{end}_upper_{side}"] = tl(f"{end}_upper_{side}", [u, u - 20, u + 45, u + 30, u])
            b[f"{end}_lower_{side}"] = tl(f"{end}_lower_{side}", [l, l - 30, l - 10, l - 15, l])
        else:
            b[f"{end}_upper_{side}"] = tl(f"{end}_upper_{side}", [u, u + 25, u - 30, u - 20, u])
            b[f"{end}_lower_{side}"] = tl(f"{end}_lower_{side}", [l, l + 35, l + 5, l + 10, l])
    return {"duration": 0.5, "bones": b,
            "slots": {"head": {"attachment": [key(0, ART + "head"), key(0.1, ART + "head_bite"), key(0.34, ART + "head")]}}}


def die():
    # A yelp (0-0.1), the legs give way and it drops on its side (0.5 s), a last twitch, fades from 1.2 s.
    b = {
        "root": {"rotate": [key(0, 0), key(0.1, -6, "easeIn"), key(0.5, 12, "easeOut"), key(0.7, 10)]},
        "body": {"translate": [key(0, [0, 0]), key(0.1, [0, 0.03], "easeIn"), key(0.5, [-0.02, -0.14], "easeOut"), key(0.6, [-0.02, -0.12], "easeIn"), key(0.72, [-0.02, -0.14])],
                 "rotate": [key(0, 0), key(0.1, 8), key(0.5, -4)]},
        "head": {"rotate": [key(0, 0), key(0.1, rel("head", 25)), key(0.5, rel("head", -30)), key(0.7, rel("head", -24)), key(0.9, rel("head", -28))]},
        "tail": {"rotate": [key(0, rel("tail", 20)), key(0.5, rel("tail", -10)), key(0.8, rel("tail", -5))]},
    }
    for leg in PHASE:
        end, side = leg.split("_")
        u = SETUP[f"{end}_upper_{side}"]
        sign = 1 if end == "fore" else -1
        b[f"{end}_upper_{side}"] = {"rotate": [key(0, 0), key(0.5, rel(f"{end}_upper_{side}", u + sign * 78)),
                                               key(0.8, rel(f"{end}_upper_{side}", u + sign * 82))]}
        b[f"{end}_lower_{side}"] = {"rotate": [key(0, 0), key(0.5, -sign * 30), key(0.9, -sign * 25)]}
    slots_out = {"head": {"attachment": [key(0, ART + "head"), key(0.1, ART + "head_ko")]}}
    for s in slots():
        slots_out.setdefault(s["name"], {})["alpha"] = [key(1.2, 1), key(1.8, 0)]
    return {"duration": 1.8, "bones": b, "slots": slots_out}


doc = {
    "name": "wolf",
    "defaultMix": 0.08,
    "bones": bones(),
    "slots": slots(),
    "animations": {
        "idle": {"duration": IDLE, "bones": sampled(IDLE, 12, idle_pose)},
        "move": {"duration": RUN, "moveSpeed": 1.4, "bones": sampled(RUN, 12, run_pose)},
        "attack": attack(),
        "die": die(),
    },
}
check_blow_hit("wolf", 0.2)
write_skeleton("wolf", doc)
write_svgs(ROOT + "/" + ART, PARTS)
