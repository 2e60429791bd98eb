"""The winged dragons' rig, for the wyvern, the fire drake and the storm dragon: a long body
with the centre at the origin, a neck and head reaching forward, a two-part tail behind, hind
legs tucked under, and two-part wings (the far one darker) beating as the bat's and the
harpy's do. Every length is multiplied by `scale`; the art is dragon_art.py's, whose boxes
the pivots below fit.

    Drake("wyvern", scale=1.0, wing_span=1.0, flap=0.42).write()
"""
import math

from skeleton_gen import *
import dragon_art

SETUP_POSE = {"body": 0, "neck": 24, "head": -26, "tail": -6, "tail_tip": 4, "legs": 30,
         "wing_back": 28, "wing_back_tip": 12, "wing_front": 20, "wing_front_tip": 10}
WRIST = 0.27   # inner wing length before the wing span


class Drake:
    SETUP = SETUP_POSE

    def __init__(self, name, scale=1.0, wing_span=1.0, flap=0.45, lift=0.02, back_color="#9FA8BA",
                 body=(1.0, 1.0), neck=1.0, head=1.0, tail=1.0):
        """`wing_span` lengthens the wings alone; `flap` is one wing beat in seconds (the
        walk cycle), `lift` how far the body rises and falls with it (before the scale).
        The proportions that give each kind its silhouette: `body` (length, thickness),
        `neck`, `head` and `tail` (lengths), each a share of the drawn part."""
        self.name, self.S, self.W, self.FLAP, self.LIFT = name, scale, wing_span, flap, lift
        self.BL, self.BT = body
        self.NECK, self.HEAD, self.TAIL = neck, head, tail
        self.ART = f"art/units/{name}/"
        self.BACK = back_color

    def bones(self):
        S, W, BL, BT = self.S, self.W, self.BL, self.BT
        r = self.SETUP
        return [{"name": "root"},
                {"name": "body", "parent": "root", "length": fmt(0.2 * S * BL)},
                {"name": "tail", "parent": "body", "position": [fmt(-0.18 * S * BL), fmt(0.01 * S * BT)], "rotation": r["tail"], "length": fmt(0.38 * S * self.TAIL)},
                {"name": "tail_tip", "parent": "tail", "position": [fmt(-0.36 * S * self.TAIL), 0], "rotation": r["tail_tip"], "length": fmt(0.26 * S)},
                {"name": "legs", "parent": "body", "position": [fmt(-0.06 * S * BL), fmt(-0.08 * S * BT)], "rotation": r["legs"], "length": fmt(0.18 * S)},
                {"name": "neck", "parent": "body", "position": [fmt(0.17 * S * BL), fmt(0.04 * S * BT)], "rotation": r["neck"], "length": fmt(0.2 * S * self.NECK)},
                {"name": "head", "parent": "neck", "position": [fmt(0.2 * S * self.NECK), 0], "rotation": r["head"], "length": fmt(0.3 * S * self.HEAD)},
                {"name": "wing_back", "parent": "body", "position": [fmt(-0.03 * S * BL), fmt(0.08 * S * BT)], "rotation": r["wing_back"], "length": fmt(WRIST * S * W)},
                {"name": "wing_back_tip", "parent": "wing_back", "position": [0, fmt(WRIST * S * W)], "rotation": r["wing_back_tip"], "length": fmt(0.34 * S * W)},
                {"name": "wing_front", "parent": "body", "position": [fmt(0.03 * S * BL), fmt(0.07 * S * BT)], "rotation": r["wing_front"], "length": fmt(WRIST * S * W)},
                {"name": "wing_front_tip", "parent": "wing_front", "position": [0, fmt(WRIST * S * W)], "rotation": r["wing_front_tip"], "length": fmt(0.34 * S * W)}]

    def slots(self):
        S, W, ART = self.S, self.W, self.ART
        def s(name, bone, image, pivot, size, color=None, span=1.0, stretch=(1.0, 1.0)):
            d = {"name": name, "bone": bone, "attachment": ART + image}
            if color: d["color"] = color
            d["pivot"] = [fmt(pivot[0]), fmt(pivot[1])]
            d["size"] = [fmt(size[0] * S * span * stretch[0]), fmt(size[1] * S * span * stretch[1])]
            return d
        inner = ((24.5 / 30, 2.5 / 32), (0.3, 0.32))
        outer = ((29.5 / 36, 2.5 / 40), (0.36, 0.4))
        return [s("wing_back_tip", "wing_back_tip", "wing_outer", *outer, self.BACK, W),
                s("wing_back", "wing_back", "wing_inner", *inner, self.BACK, W),
                s("tail_tip", "tail_tip", "tail_tip", (28 / 30, 0.5), (0.3, 0.18)),
                s("tail", "tail", "tail", (38 / 40, 0.5), (0.4, 0.12), stretch=(self.TAIL, 1)),
                s("legs", "legs", "legs", (0.5, 18 / 20), (0.18, 0.2)),
                s("body", "body", "body", (0.5, 0.5), (0.44, 0.26), stretch=(self.BL, self.BT)),
                s("neck", "neck", "neck", (2 / 24, 0.5), (0.24, 0.14), stretch=(self.NECK, 1)),
                s("head", "head", "head", (5 / 34, 0.5), (0.34, 0.24), stretch=(self.HEAD, self.HEAD)),
                s("wing_front_tip", "wing_front_tip", "wing_outer", *outer, None, W),
                s("wing_front", "wing_front", "wing_inner", *inner, None, W)]

    def rel(self, bone, pts):
        return [key(t, wrap(v - self.SETUP[bone]), c) for t, v, c in pts]

    def flap(self, duration, amp, lift):
        d, rel, L, legs = duration, self.rel, lift * self.S, self.SETUP["legs"]
        down = 0.4 * d
        # The tail and neck sway a beat behind the body.
        def sway(bone, a, lag):
            n = 6
            return rel(bone, [(d * i / n, self.SETUP[bone] + a * math.sin(2 * math.pi * (i / n - lag)), None) for i in range(n + 1)])
        return {
            "body": {"translate": [key(0, [0, -L], "easeInOut"), key(down * 1.2, [0, L], "easeInOut"), key(d, [0, -L])],
                     "rotate": rel("body", [(0, -3, "easeInOut"), (down * 1.2, 2, "easeInOut"), (d, -3, None)])},
            "neck": {"rotate": sway("neck", 5, 0.15)},
            "head": {"rotate": sway("head", -4, 0.25)},
            "tail": {"rotate": sway("tail", 7, 0.3)},
            "tail_tip": {"rotate": sway("tail_tip", 12, 0.45)},
            "legs": {"rotate": rel("legs", [(0, legs + 6, "easeInOut"), (down * 1.2, legs - 6, "easeInOut"), (d, legs + 6, None)])},
            **wing_beat(d, amp, rel),
        }

    def attack(self):
        # Rear back with the wings high, lunge and roar (jaws open from 0.15 to 0.5 s), recover.
        rel, S, ART = self.rel, self.S, self.ART
        T = [0, 0.18, 0.32, 0.5, 0.7]
        C = ["easeOut", "easeIn", "easeOut", "easeInOut", None]
        def tl(bone, vals):
            return {"rotate": rel(bone, [(t, v, c) for t, v, c in zip(T, vals, C)])}
        return {"duration": 0.7, "bones": {
            "body": {"translate": [key(t, [x * S, y * S], c) for t, (x, y), c in
                                   zip(T, [(0, 0), (-0.05, 0.04), (0.07, -0.02), (0.05, -0.01), (0, 0)], C)],
                     "rotate": rel("body", [(t, v, c) for t, v, c in zip(T, [0, 12, -8, -6, 0], C)])},
            "neck": tl("neck", [24, 40, 8, 12, 24]),
            "head": tl("head", [-26, -20, -10, -14, -26]),
            "tail": tl("tail", [-6, -18, 6, 2, -6]),
            "legs": tl("legs", [30, 55, 10, 20, 30]),
            "wing_front": tl("wing_front", [-10, -30, 130, 110, -10]),
            "wing_front_tip": tl("wing_front_tip", [20, 35, -20, 10, 20]),
            "wing_back": tl("wing_back", [-2, -20, 120, 100, -2]),
            "wing_back_tip": tl("wing_back_tip", [16, 28, -15, 8, 16]),
        }, "slots": {"head": {"attachment": [key(0, ART + "head"), key(0.15, ART + "head_roar"), key(0.5, ART + "head")]}}}

    def die(self):
        # Struck, the wings fold, it spirals down 0.6 units and fades from 0.9 s.
        rel, ART = self.rel, self.ART
        b = {
            "root": {"translate": [key(0, [0, 0], "easeOut"), key(0.12, [-0.03, 0.05], "easeIn"), key(1.3, [-0.08, -0.6])],
                     "rotate": [key(0, 0, "easeOut"), key(0.12, 14, "easeIn"), key(0.7, 100), key(1.3, 190)]},
            "neck": {"rotate": rel("neck", [(0, 24, None), (0.12, 50, None), (0.4, -10, None)])},
            "head": {"rotate": rel("head", [(0, -26, None), (0.12, 0, None), (0.4, -40, None)])},
            "tail": {"rotate": rel("tail", [(0, -6, None), (0.2, 20, None), (0.6, 10, None)])},
            "wing_front": {"rotate": rel("wing_front", [(0, 20, "easeOut"), (0.18, -40, None), (0.6, -30, None)])},
            "wing_front_tip": {"rotate": rel("wing_front_tip", [(0, 10, "easeOut"), (0.18, 140, None), (0.6, 150, None)])},
            "wing_back": {"rotate": rel("wing_back", [(0, 28, "easeOut"), (0.18, -25, None), (0.6, -18, None)])},
            "wing_back_tip": {"rotate": rel("wing_back_tip", [(0, 12, "easeOut"), (0.18, 130, None), (0.6, 140, None)])},
        }
        slots_out = {"head": {"attachment": [key(0, ART + "head_ko")]}}
        for s in self.slots():
            slots_out.setdefault(s["name"], {})["alpha"] = [key(0.9, 1), key(1.5, 0)]
        return {"duration": 1.5, "bones": b, "slots": slots_out}

    def write(self):
        F = self.FLAP
        doc = {"name": self.name, "defaultMix": 0.1, "bones": self.bones(), "slots": self.slots(),
               "animations": {"idle": {"duration": fmt(F * 1.25), "bones": self.flap(F * 1.25, 0.85, self.LIFT * 0.7)},
                              "move": {"duration": fmt(F), "bones": self.flap(F, 1.0, self.LIFT)},
                              "attack": self.attack(), "die": self.die()}}
        write_skeleton(self.name, doc)
        write_svgs(content_dir() + "/" + self.ART, self.parts())

    def parts(self):
        return dragon_art.parts(self.name, (self.BL, self.BT), self.NECK, self.TAIL)
