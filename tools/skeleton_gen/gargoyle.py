"""Writes content/skeletons/gargoyle.json and its art: the tough flyer, a hunched slate-blue
stone imp with horns, stubby wings and a spade-tipped tail, flying upright and heavily. It
plays the dragons' wing beat (drake.py) with a body of its own; its wings and tail are drawn
by dragon_art.py in its stone colours."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from skeleton_gen import *  # noqa: E402
from drake import Drake, SETUP_POSE  # noqa: E402
import dragon_art  # noqa: E402
from contentlib.draw import figure_part, outline, shade  # noqa: E402

LOOK = dragon_art.Look(out="#141A26", skin="#6F7F98", belly="#A9B5C8", wing="#7C8CA6", horn="#D9DDE6",
                       eye="#FFB23A", accent="#4F5D75", horns="swept", tip="fin")
STONE, STONE_HI, STONE_SH = LOOK.skin, shade(LOOK.skin, 1.3), shade(LOOK.skin, 0.7)
OUT = LOOK.out
o = outline(OUT, 2.4)


def body():
    # 30 x 36: a hunched stone chest, the arms folded in front ending in claws.
    s = (f'<path d="M8 32 C3 26 3 14 8 8 C12 3.5 20 3 24.5 7 C28.5 11 29 21 26 29 '
         f'C23 33.5 13 35 8 32 Z" fill="{STONE}" {o()}/>\n')
    s += f'<path d="M26.5 14 C28 21 27 27 24 30.5 C20 33 15 33.6 12 33 C19 30 24 23 26.5 14 Z" fill="{STONE_SH}"/>\n'
    s += f'<path d="M8.5 11 C10.5 7 15 5 19 5.6 C15 7.5 12 10 10.5 14 Z" fill="{STONE_HI}"/>\n'
    s += f'<path d="M11 19 L14 21.5 L13 25 M21 10 L19.5 13.5" fill="none" stroke="{STONE_SH}" stroke-width="1.4" stroke-linecap="round"/>\n'
    # the folded arm and its claws
    s += f'<path d="M16 10 C22 11 26.5 15 27 21 C27.2 24 25 25.5 22.5 24.5 C22 20 19 16.5 15 15 Z" fill="{STONE}" {o(2.2)}/>\n'
    s += f'<path d="M22.5 24.5 L22 28.5 M24.5 25 L25 29 M26.5 24 L28 27.5" stroke="{OUT}" stroke-width="2.6" stroke-linecap="round"/>\n'
    s += f'<path d="M22.5 24.5 L22 28.5 M24.5 25 L25 29 M26.5 24 L28 27.5" stroke="{LOOK.horn}" stroke-width="1.2" stroke-linecap="round"/>\n'
    return figure_part(30, 36, s)


def head(kind="normal"):
    # 26 x 26, the neck at (10, 22): a wide grinning face, pointed ears, two curled horns.
    s = f'<path d="M8 9 C5 5 5 2 7 0.8 C9 3 11 5 12.5 7.5 Z" fill="{LOOK.horn}" {o(1.6)}/>\n'
    s += f'<path d="M15 7 C15 3.5 17 1.5 19.5 1 C19 3.5 18.5 6 17.5 8 Z" fill="{LOOK.horn}" {o(1.6)}/>\n'
    s += f'<path d="M5 13 L0.8 8.5 L4 16 Z" fill="{STONE}" {o(1.8)}/>\n'
    s += (f'<path d="M4 14 C4 8.5 8.5 6 13.5 6 C19 6 23.5 9 24.5 13.5 C25.2 17 23.5 21 19.5 22.5 '
          f'C15 24 8.5 23.5 6 20.5 C4.6 18.8 4 16.5 4 14 Z" fill="{STONE}" {o()}/>\n')
    s += f'<path d="M24 15 C24 19 22 21.5 19 22.5 C16 23.4 12 23.4 9.5 22.6 C15 22 21 19.5 24 15 Z" fill="{STONE_SH}"/>\n'
    s += f'<path d="M7 11 C8.5 8.5 11.5 7.3 14.5 7.4 C11.5 8.6 9.5 10.3 8.6 12.6 Z" fill="{STONE_HI}"/>\n'
    if kind == "ko":
        s += f'<path d="M14.5 11 L18.5 14.5 M18.5 11 L14.5 14.5" stroke="{OUT}" stroke-width="1.5" stroke-linecap="round"/>\n'
        s += f'<path d="M12 19 Q16.5 17.8 21.5 19.2" fill="none" stroke="{OUT}" stroke-width="1.4" stroke-linecap="round"/>\n'
    else:
        open_mouth = kind == "roar"
        s += f'<path d="M13 11 L21.5 12" stroke="{OUT}" stroke-width="1.8" stroke-linecap="round"/>\n'
        s += f'<ellipse cx="17.5" cy="13.6" rx="2.2" ry="1.5" fill="{LOOK.eye}" {o(1)}/>\n'
        s += f'<circle cx="18" cy="13.6" r="0.6" fill="{OUT}"/>\n'
        if open_mouth:
            s += f'<ellipse cx="18" cy="19" rx="4" ry="2.6" fill="#2A1018" {o(1.2)}/>\n'
        else:
            s += f'<path d="M11.5 18 Q17 21.5 22.5 17.6 Q17 19.4 11.5 18 Z" fill="#2A1018" {o(1.2)}/>\n'
        s += f'<path d="M14 18.6 L14.8 20.2 L15.6 18.9 M19.4 18.9 L20.1 20.1 L20.8 18.6" fill="#FFFFFF" stroke="#FFFFFF" stroke-width="0.6" stroke-linejoin="round"/>\n'
    return figure_part(26, 26, s)


def legs():
    # 18 x 20, the hip at (9, 2): crouched stone legs with splayed claws.
    s = f'<path d="M3 2 C7 0.8 12 0.8 15 2.5 L14 9.5 L4 9.5 Z" fill="{STONE}" {o(2)}/>\n'
    s += f'<path d="M5 9 C4 11 4.5 13 6.5 14 M13 9 C14 11 13.5 13 11.5 14" fill="none" stroke="{OUT}" stroke-width="3.8" stroke-linecap="round"/>\n'
    s += f'<path d="M5 9 C4 11 4.5 13 6.5 14 M13 9 C14 11 13.5 13 11.5 14" fill="none" stroke="{STONE}" stroke-width="2.2" stroke-linecap="round"/>\n'
    for x in (6.5, 11.5):
        s += (f'<path d="M{x} 14 L{x - 3} 18.5 M{x} 14 L{x} 19 M{x} 14 L{x + 3} 18" stroke="{OUT}" '
              f'stroke-width="2.4" stroke-linecap="round"/>\n')
        s += (f'<path d="M{x} 14 L{x - 3} 18.5 M{x} 14 L{x} 19 M{x} 14 L{x + 3} 18" stroke="{LOOK.horn}" '
              f'stroke-width="1.1" stroke-linecap="round"/>\n')
    return figure_part(18, 20, s)


class Gargoyle(Drake):
    SETUP = dict(SETUP_POSE, neck=0, head=0, tail=-40, tail_tip=12, legs=10)

    def bones(self):
        S, W = self.S, self.W
        r = self.SETUP
        wrist = 0.22
        return [{"name": "root"},
                {"name": "body", "parent": "root", "length": fmt(0.16 * S)},
                {"name": "tail", "parent": "body", "position": [fmt(-0.09 * S), fmt(-0.12 * S)], "rotation": r["tail"], "length": fmt(0.28 * S)},
                {"name": "tail_tip", "parent": "tail", "position": [fmt(-0.27 * S), 0], "rotation": r["tail_tip"], "length": fmt(0.2 * S)},
                {"name": "legs", "parent": "body", "position": [fmt(-0.01 * S), fmt(-0.13 * S)], "rotation": r["legs"], "length": fmt(0.18 * S)},
                {"name": "neck", "parent": "body", "position": [fmt(0.03 * S), fmt(0.13 * S)], "rotation": r["neck"], "length": fmt(0.03 * S)},
                {"name": "head", "parent": "neck", "position": [fmt(0.02 * S), 0], "rotation": r["head"], "length": fmt(0.2 * S)},
                {"name": "wing_back", "parent": "body", "position": [fmt(-0.07 * S), fmt(0.1 * S)], "rotation": r["wing_back"], "length": fmt(wrist * S * W)},
                {"name": "wing_back_tip", "parent": "wing_back", "position": [0, fmt(wrist * S * W)], "rotation": r["wing_back_tip"], "length": fmt(0.28 * S * W)},
                {"name": "wing_front", "parent": "body", "position": [fmt(-0.04 * S), fmt(0.09 * S)], "rotation": r["wing_front"], "length": fmt(wrist * S * W)},
                {"name": "wing_front_tip", "parent": "wing_front", "position": [0, fmt(wrist * S * W)], "rotation": r["wing_front_tip"], "length": fmt(0.28 * S * W)}]

    def slots(self):
        S, W, ART = self.S, self.W, self.ART
        def s(name, bone, image, pivot, size, color=None, k=1.0):
            d = {"name": name, "bone": bone, "attachment": ART + image}
            if color: d["color"] = color
            d["pivot"] = [fmt(pivot[0]), fmt(pivot[1])]
            d["size"] = [fmt(size[0] * S * k), fmt(size[1] * S * k)]
            return d
        inner = ((24.5 / 30, 2.5 / 32), (0.3, 0.32))
        outer = ((29.5 / 36, 2.5 / 40), (0.36, 0.4))
        wing = 0.8 * W   # stubby wings for a heavy body
        return [s("wing_back_tip", "wing_back_tip", "wing_outer", *outer, self.BACK, wing),
                s("wing_back", "wing_back", "wing_inner", *inner, self.BACK, wing),
                s("tail_tip", "tail_tip", "tail_tip", (28 / 30, 0.5), (0.3, 0.18), None, 0.75),
                s("tail", "tail", "tail", (38 / 40, 0.5), (0.4, 0.12), None, 0.75),
                s("legs", "legs", "legs", (0.5, 18 / 20), (0.18, 0.2)),
                s("body", "body", "body", (0.5, 0.5), (0.3, 0.36)),
                s("head", "head", "head", (10 / 26, 4 / 26), (0.26, 0.26)),
                s("wing_front_tip", "wing_front_tip", "wing_outer", *outer, None, wing),
                s("wing_front", "wing_front", "wing_inner", *inner, None, wing)]

    def attack(self):
        # Hunch back with wings high, then dive forward and rake with the claws (0.3 s).
        rel, S, ART = self.rel, self.S, self.ART
        T = [0, 0.16, 0.3, 0.45, 0.65]
        C = ["easeOut", "easeIn", "easeOut", "easeInOut", None]
        def tl(bone, vals):
            return {"rotate": rel(bone, [(t, v, c) for t, v, c in zip(T, vals, C)])}
        return {"duration": 0.65, "bones": {
            "body": {"translate": [key(t, [x * S, y * S], c) for t, (x, y), c in
                                   zip(T, [(0, 0), (-0.04, 0.05), (0.07, -0.04), (0.05, -0.02), (0, 0)], C)],
                     "rotate": rel("body", [(t, v, c) for t, v, c in zip(T, [0, 14, -22, -14, 0], C)])},
            "head": tl("head", [0, 10, -12, -8, 0]),
            "legs": tl("legs", [10, 40, -40, -20, 10]),
            "tail": tl("tail", [-40, -55, -20, -28, -40]),
            "wing_front": tl("wing_front", [-10, -30, 130, 110, -10]),
            "wing_front_tip": tl("wing_front_tip", [20, 35, -20, 10, 20]),
            "wing_back": tl("wing_back", [-2, -20, 120, 100, -2]),
            "wing_back_tip": tl("wing_back_tip", [16, 28, -15, 8, 16]),
        }, "slots": {"head": {"attachment": [key(0, ART + "head"), key(0.14, ART + "head_roar"), key(0.45, ART + "head")]}}}

    def die(self):
        # Turned back to stone: the wings fold and it drops like a rock, turning over once.
        rel, ART = self.rel, self.ART
        b = {
            "root": {"translate": [key(0, [0, 0], "easeOut"), key(0.1, [0, 0.04], "easeIn"), key(0.9, [-0.04, -0.7])],
                     "rotate": [key(0, 0, "easeOut"), key(0.1, -8, "easeIn"), key(0.9, -160)]},
            "head": {"rotate": rel("head", [(0, 0, None), (0.1, 20, None), (0.4, -10, None)])},
            "legs": {"rotate": rel("legs", [(0, 10, None), (0.3, 40, None)])},
            "tail": {"rotate": rel("tail", [(0, -40, None), (0.3, -10, None)])},
            "wing_front": {"rotate": rel("wing_front", [(0, 20, "easeOut"), (0.15, -40, None), (0.5, -35, None)])},
            "wing_front_tip": {"rotate": rel("wing_front_tip", [(0, 10, "easeOut"), (0.15, 140, None), (0.5, 150, None)])},
            "wing_back": {"rotate": rel("wing_back", [(0, 28, "easeOut"), (0.15, -25, None), (0.5, -20, None)])},
            "wing_back_tip": {"rotate": rel("wing_back_tip", [(0, 12, "easeOut"), (0.15, 130, None), (0.5, 140, None)])},
        }
        slots_out = {"head": {"attachment": [key(0, ART + "head_ko")]}}
        for s in self.slots():
            slots_out.setdefault(s["name"], {})["alpha"] = [key(0.8, 1), key(1.4, 0)]
        return {"duration": 1.4, "bones": b, "slots": slots_out}

    def parts(self):
        wings_and_tail = {k: v for k, v in dragon_art.parts_of(LOOK).items()
                          if k in ("wing_inner", "wing_outer", "tail", "tail_tip")}
        return {"body": body(), "head": head(), "head_roar": head("roar"), "head_ko": head("ko"),
                "legs": legs(), **wings_and_tail}


Gargoyle("gargoyle", scale=1.0, flap=0.5, lift=0.022, back_color="#9CA3B2").write()
