"""A four-legged rig at any size, for the wolf and the hellhound.

A body bone carries the head, the tail and four two-part legs. The run is a rotary gallop
(near fore, far fore, near hind, far hind a little apart), the attack a lunge and bite, the
death a collapse onto its side. Every length is multiplied by `scale`; the art parts use the
wolf's viewBoxes (body 56x26, head 32x24 with the neck at (5, 10), tail 28x12 with its root at
the right, upper legs 10x18 and lower legs 12x18 with the joint at the top) and the names
body, head, head_bite, head_ko, tail, fore_upper, hind_upper, lower.
"""
import math
from skeleton_gen import *

PHASE = {"fore_near": 0.0, "fore_far": 0.1, "hind_near": 0.5, "hind_far": 0.6}


class Quadruped:
    def __init__(self, name, scale=1.0, run=0.42, move_speed=1.4, back_color="#A89C90", default_mix=0.08):
        """`run`: seconds of one gallop stride; `move_speed`: the ground it covers a second at
        scale 1 (a bigger animal covers `scale` times as much with the same stride)."""
        self.name, self.S, self.RUN = name, scale, run
        self.MOVE_SPEED = move_speed * scale
        self.ART = f"art/units/{name}/"
        self.BACK = back_color
        self.default_mix = default_mix
        S = scale
        self.BODY_Y = 0.3 * S
        # where each upper leg hangs from the body
        self.LEG = {"fore": (0.15 * S, -0.05 * S), "hind": (-0.16 * S, -0.03 * S)}
        self.SETUP = {"body": 0, "head": 0, "tail": 20}
        for side in ("near", "far"):
            for end in ("fore", "hind"):
                self.SETUP[f"{end}_upper_{side}"] = 8 if end == "fore" else -14
                self.SETUP[f"{end}_lower_{side}"] = -6 if end == "fore" else 18

    def bones(self):
        S, SETUP = self.S, self.SETUP
        b = [{"name": "root"},
             {"name": "body", "parent": "root", "position": [0, fmt(self.BODY_Y)], "length": fmt(0.26 * S)},
             {"name": "tail", "parent": "body", "position": [fmt(-0.24 * S), fmt(0.06 * S)], "rotation": SETUP["tail"], "length": fmt(0.24 * S)},
             {"name": "head", "parent": "body", "position": [fmt(0.21 * S), fmt(0.07 * S)], "rotation": SETUP["head"], "length": fmt(0.2 * S)}]
        for side in ("far", "near"):
            for end in ("hind", "fore"):
                x, y = self.LEG[end]
                dx = 0.02 * S if side == "far" else 0
                b += [{"name": f"{end}_upper_{side}", "parent": "body", "position": [fmt(x + dx), fmt(y)],
                       "rotation": SETUP[f"{end}_upper_{side}"], "length": fmt(0.14 * S)},
                      {"name": f"{end}_lower_{side}", "parent": f"{end}_upper_{side}", "position": [0, fmt(-0.14 * S)],
                       "rotation": SETUP[f"{end}_lower_{side}"], "length": fmt(0.14 * S)}]
        return b

    def slots(self):
        S, ART = self.S, self.ART
        def s(*a):
            return slot(ART, S, *a)
        up = ((0.5, 15 / 18), [0.1, 0.18])
        low = ((5 / 12, 15.5 / 18), [0.12, 0.18])
        out = []
        for end in ("hind", "fore"):
            out += [s(f"{end}_upper_far", f"{end}_upper_far", f"{end}_upper", *up, self.BACK),
                    s(f"{end}_lower_far", f"{end}_lower_far", "lower", *low, self.BACK)]
        out += [s("tail", "tail", "tail", (26 / 28, 6 / 12), [0.28, 0.12]),
                s("body", "body", "body", (0.5, 0.5), [0.56, 0.26])]
        for end in ("hind", "fore"):
            out += [s(f"{end}_upper_near", f"{end}_upper_near", f"{end}_upper", *up),
                    s(f"{end}_lower_near", f"{end}_lower_near", "lower", *low)]
        out += [s("head", "head", "head", (5 / 32, 10 / 24), [0.32, 0.24])]
        return out

    def rel(self, bone, v):
        return wrap(v - self.SETUP[bone])

    def sampled(self, duration, n, pose_at):
        return sampled(duration, n, pose_at, self.SETUP)

    def run_pose(self, t):
        S = self.S
        p = t / self.RUN
        pose = {"body": {"translate": [0, 0.025 * S * math.sin(2 * math.pi * (p - 0.2))],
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

    def idle_pose(self, t):
        S, SETUP = self.S, self.SETUP
        p = t / self.IDLE
        b = math.sin(2 * math.pi * p)
        pose = {"body": {"translate": [0, (-0.004 + 0.004 * b) * S], "rotate": 0},
                "head": {"rotate": 2 * math.sin(2 * math.pi * (p - 0.1))},
                "tail": {"rotate": 20 + 10 * math.sin(4 * math.pi * p)}}
        for leg in PHASE:
            end, side = leg.split("_")
            pose[f"{end}_upper_{side}"] = {"rotate": SETUP[f"{end}_upper_{side}"] - 1.5 * b}
            pose[f"{end}_lower_{side}"] = {"rotate": SETUP[f"{end}_lower_{side}"] + 1.5 * b}
        return pose

    def attack_anim(self, hit=0.2):
        """Crouch, lunge and bite landing at `hit` seconds (0.2 at the wolf's pace), recover;
        the jaws open for the bite."""
        S, SETUP, ART, rel = self.S, self.SETUP, self.ART, self.rel
        f = hit / 0.2
        T = [0, 0.12 * f, 0.2 * f, 0.3 * f, 0.5 * f]
        C = ["easeOut", "easeIn", "easeOut", "easeInOut", None]
        def tl(bone, vals):
            return {"rotate": [key(t, rel(bone, v), c) for t, v, c in zip(T, vals, C)]}
        moves = [[0, 0], [-0.05, -0.04], [0.1, 0.01], [0.08, 0], [0, 0]]
        b = {
            "body": {"translate": [key(t, [x * S, y * S], c) for t, (x, y), c in zip(T, moves, C)],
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
        return {"duration": fmt(0.5 * f), "bones": b,
                "slots": {"head": {"attachment": [key(0, ART + "head"), key(0.1 * f, ART + "head_bite"),
                                                  key(0.34 * f, ART + "head")]}}}

    def die_anim(self):
        """A yelp, the legs give way and it drops on its side (0.5 s), a last twitch, fades
        from 1.2 s."""
        S, SETUP, ART, rel = self.S, self.SETUP, self.ART, self.rel
        def tr(x, y):
            return [x * S, y * S]
        b = {
            "root": {"rotate": [key(0, 0), key(0.1, -6, "easeIn"), key(0.5, 12, "easeOut"), key(0.7, 10)]},
            "body": {"translate": [key(0, [0, 0]), key(0.1, tr(0, 0.03), "easeIn"), key(0.5, tr(-0.02, -0.14), "easeOut"),
                                   key(0.6, tr(-0.02, -0.12), "easeIn"), key(0.72, tr(-0.02, -0.14))],
                     "rotate": [key(0, 0), key(0.1, 8), key(0.5, -4)]},
            "head": {"rotate": [key(0, 0), key(0.1, rel("head", 25)), key(0.5, rel("head", -30)), key(0.7, rel("head", -24)),
                                key(0.9, rel("head", -28))]},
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
        for s in self.slots():
            slots_out.setdefault(s["name"], {})["alpha"] = [key(1.2, 1), key(1.8, 0)]
        return {"duration": 1.8, "bones": b, "slots": slots_out}

    def document(self, attack=None):
        return {
            "name": self.name,
            "defaultMix": self.default_mix,
            "bones": self.bones(),
            "slots": self.slots(),
            "animations": {
                "idle": {"duration": self.IDLE, "bones": self.sampled(self.IDLE, 12, self.idle_pose)},
                "move": {"duration": self.RUN, "moveSpeed": fmt(self.MOVE_SPEED), "bones": self.sampled(self.RUN, 12, self.run_pose)},
                "attack": attack or self.attack_anim(),
                "die": self.die_anim(),
            },
        }

    def write(self, root, doc, parts):
        write_skeleton(self.name, doc)
        write_svgs(root + "/" + self.ART, parts)
