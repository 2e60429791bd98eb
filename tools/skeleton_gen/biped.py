"""A bent-kneed biped rig at any size, for the goblin, the warlord and the other walkers.

The same rig as the orc grunt (two-bone IK legs from planned foot paths, a chop attack, a fall
and fade), with every length multiplied by `scale`, its own art and its own weapon. Art parts
use the orc's viewBoxes (body 40x38, head 30x27, arm 13x30, thigh 12x18, shin 11x16, foot
17x8, weapon 18x44 with the grip at (9, 35)) so the pivots below fit every figure. A figure
with more parts (wings, a cape) subclasses the rig: its bones() and slots() add them, and its
walk_pose() / attack_anim() / die_anim() move them.
"""
import math
from skeleton_gen import *


class Biped:
    def __init__(self, name, scale=1.0, walk=0.8, stride=0.11, torso_lean=-6, back_color="#B4A89C",
                 head_ko=True, weapon_part="weapon", head_extra=0, weapon_box=(18, 44, 9), weapon_rest=-40):
        """`head_extra`: SVG units of headgear above the 30x27 head (a hat, feathers), so the
        head art is 30 x (27 + head_extra) with the neck where it always is. `weapon_box`:
        (width, height, grip height from the bottom) of the weapon art, for long staves.
        `weapon_rest`: the weapon's angle to the arm when not striking (degrees; -40 holds it
        up and forward, about -115 low in front, for a club too big to carry raised)."""
        self.name, self.S, self.WALK = name, scale, walk
        self.ART = f"art/units/{name}/"
        S = scale
        self.L_THIGH, self.L_SHIN, self.ANKLE_H = 0.13 * S, 0.12 * S, 0.055 * S
        self.HEEL, self.TOE = 0.045 * S, 0.095 * S
        self.HIP_Y = 0.29 * S
        self.THIGH_X = {"front": 0.035 * S, "back": -0.035 * S}
        self.STANCE_X = {"front": 0.045 * S, "back": -0.05 * S}
        self.STRIDE = stride * S
        self.WALK_SPEED = 2 * self.STRIDE * 2 / walk   # stance lasts half a cycle
        self.SETUP_ROT = {"torso": torso_lean, "head": 4, "arm_back": -4, "arm_front": 10, "weapon": weapon_rest}
        self.BACK = back_color
        self.head_ko = head_ko
        self.weapon_part = weapon_part
        self.head_extra = head_extra
        self.weapon_box = weapon_box
        self.SETUP_LEGS = {side: self.leg_pose(side, (0, self.HIP_Y), (self.STANCE_X[side], self.ANKLE_H), 0)
                           for side in ("front", "back")}

    def leg_pose(self, side, hip, ankle, tilt):
        root = (hip[0] + self.THIGH_X[side], hip[1])
        tdir, sdir = ik(root, ankle, self.L_THIGH, self.L_SHIN)
        rt = tdir + 90
        rs = sdir - tdir
        rf = tilt - (rt + rs)
        return wrap(rt), wrap(rs), wrap(rf)

    def ankle_height(self, tilt):
        t = math.radians(tilt)
        return self.ANKLE_H * math.cos(t) + max(self.HEEL * math.sin(t), -self.TOE * math.sin(t))

    def bones(self):
        S = self.S
        b = [{"name": "root"},
             {"name": "hip", "parent": "root", "position": [0, fmt(self.HIP_Y)], "length": fmt(0.05 * S)}]
        for side in ("back", "front"):
            rt, rs, rf = self.SETUP_LEGS[side]
            b += [{"name": f"thigh_{side}", "parent": "hip", "position": [fmt(self.THIGH_X[side]), 0], "rotation": fmt(rt), "length": fmt(self.L_THIGH)},
                  {"name": f"shin_{side}", "parent": f"thigh_{side}", "position": [0, fmt(-self.L_THIGH)], "rotation": fmt(rs), "length": fmt(self.L_SHIN)},
                  {"name": f"foot_{side}", "parent": f"shin_{side}", "position": [0, fmt(-self.L_SHIN)], "rotation": fmt(rf), "length": fmt(0.09 * S)}]
        r = self.SETUP_ROT
        b += [{"name": "torso", "parent": "hip", "rotation": r["torso"], "length": fmt(0.27 * S)},
              {"name": "head", "parent": "torso", "position": [fmt(0.05 * S), fmt(0.275 * S)], "rotation": r["head"], "length": fmt(0.2 * S)},
              {"name": "arm_back", "parent": "torso", "position": [fmt(-0.07 * S), fmt(0.23 * S)], "rotation": r["arm_back"], "length": fmt(0.195 * S)},
              {"name": "arm_front", "parent": "torso", "position": [fmt(0.04 * S), fmt(0.23 * S)], "rotation": r["arm_front"], "length": fmt(0.195 * S)},
              {"name": "weapon", "parent": "arm_front", "position": [0, fmt(-0.195 * S)], "rotation": r["weapon"], "length": fmt(0.2 * S)}]
        return b

    def slot(self, name, bone, image, pivot, size, color=None):
        """A slot of this figure's art (for the parts a subclass adds): skeleton_gen.slot."""
        return slot(self.ART, self.S, name, bone, image, pivot, size, color)

    def slots(self):
        s = self.slot
        head_h = 27 + self.head_extra
        ww, wh, grip = self.weapon_box
        arm = ((0.5, 24.5 / 30), [0.13, 0.3])
        thigh = ((0.5, 15 / 18), [0.12, 0.18])
        shin = ((0.5, 13.5 / 16), [0.11, 0.16])
        foot = ((6 / 17, 5.5 / 8), [0.17, 0.08])
        return [s("arm_back", "arm_back", "arm", *arm, self.BACK),
                s("thigh_back", "thigh_back", "thigh", *thigh, self.BACK),
                s("shin_back", "shin_back", "shin", *shin, self.BACK),
                s("foot_back", "foot_back", "foot", *foot, self.BACK),
                s("thigh_front", "thigh_front", "thigh", *thigh),
                s("shin_front", "shin_front", "shin", *shin),
                s("foot_front", "foot_front", "foot", *foot),
                s("body", "torso", "body", (0.5, 5 / 38), [0.4, 0.38]),
                s("head", "head", "head", (12 / 30, 3.5 / head_h), [0.3, head_h / 100]),
                s("weapon", "weapon", self.weapon_part, (0.5, grip / wh), [ww / 100, wh / 100]),
                s("arm_front", "arm_front", "arm", *arm)]

    def sampled(self, duration, n, pose_at, curve=None):
        return sampled(duration, n, pose_at, {b["name"]: b.get("rotation", 0) for b in self.bones()}, curve)

    def legs_for(self, hip, ankles):
        out = {}
        for side, (pos, tilt) in ankles.items():
            rt, rs, rf = self.leg_pose(side, hip, pos, tilt)
            out[f"thigh_{side}"] = {"rotate": rt}
            out[f"shin_{side}"] = {"rotate": rs}
            out[f"foot_{side}"] = {"rotate": rf}
        return out

    TILT = [(0, 14), (0.1, 0), (0.36, 0), (0.5, -24), (0.62, -36), (0.8, -6), (0.92, 10), (1.0, 14)]

    def foot_at(self, side, p):
        track = self.STANCE_X[side] * 0.5
        tilt = piecewise(self.TILT, p)
        if p < 0.5:
            x = track + self.STRIDE - 2 * self.STRIDE * (p / 0.5)
            y = self.ankle_height(tilt)
        else:
            s = (p - 0.5) / 0.5
            x = track - self.STRIDE + 2 * self.STRIDE * (1 - math.cos(math.pi * s)) / 2
            y = self.ankle_height(tilt) + 0.05 * self.S * math.sin(math.pi * s ** 0.85)
        return (x, y), tilt

    def walk_pose(self, t):
        S, lean = self.S, self.SETUP_ROT["torso"]
        p = t / self.WALK
        hip = (0, self.HIP_Y - 0.012 * S + 0.01 * S * math.cos(4 * math.pi * (p - 0.27)))
        pose = self.legs_for(hip, {"front": self.foot_at("front", p), "back": self.foot_at("back", (p + 0.5) % 1)})
        pose["hip"] = {"translate": [0, hip[1] - self.HIP_Y]}
        c1 = math.cos(2 * math.pi * (p - 0.05))
        pose["torso"] = {"rotate": lean - 3 + 2 * math.cos(4 * math.pi * (p - 0.1))}
        pose["head"] = {"rotate": 5 + 3 * math.cos(4 * math.pi * (p - 0.2))}
        pose["arm_front"] = {"rotate": 8 - 18 * c1}
        pose["arm_back"] = {"rotate": -4 + 24 * c1}
        pose["weapon"] = {"rotate": self.SETUP_ROT["weapon"] + 8 * math.cos(2 * math.pi * (p - 0.15))}
        return pose

    IDLE = 1.6

    def idle_pose(self, t):
        S, lean = self.S, self.SETUP_ROT["torso"]
        p = t / self.IDLE
        b = (1 - math.cos(2 * math.pi * p)) / 2
        hip = (0, self.HIP_Y - 0.008 * S * b)
        pose = self.legs_for(hip, {s: ((self.STANCE_X[s], self.ANKLE_H), 0) for s in ("front", "back")})
        pose["hip"] = {"translate": [0, -0.008 * S * b]}
        lag = (1 - math.cos(2 * math.pi * (p - 0.08))) / 2
        pose["torso"] = {"rotate": lean - 2.5 * b}
        pose["head"] = {"rotate": 4 + 3 * lag}
        pose["arm_front"] = {"rotate": 10 + 3 * lag}
        pose["arm_back"] = {"rotate": -4 - 4 * lag}
        pose["weapon"] = {"rotate": self.SETUP_ROT["weapon"] - 5 * lag}
        return pose

    def attack_anim(self, duration=0.7, hit=0.3):
        """Arm over the head, one fast chop landing at `hit` seconds, recover by `duration`."""
        S, lean, rest = self.S, self.SETUP_ROT["torso"], self.SETUP_ROT["weapon"]
        f = hit / 0.3
        T = [0, 0.1 * f, 0.18 * f, 0.22 * f, hit, hit + 0.12 * f, duration]
        curves = ["easeOut", "easeOut", "linear", "easeIn", "easeOut", "easeInOut", None]
        rot = {"torso": [lean, lean + 8, lean + 14, lean + 15, lean - 14, lean - 11, lean],
               "head": [4, -2, -6, -6, 12, 9, 4],
               "arm_front": [10, 110, 190, 196, 35, 28, 10],
               "weapon": [rest, -60, -105, -112, -95, -85, rest],
               "arm_back": [-4, -20, -35, -38, 45, 38, -4]}
        hip = [(0, 0), (-0.012, -0.004), (-0.025, -0.008), (-0.028, -0.01), (0.035, -0.022), (0.03, -0.02), (0, 0)]
        hip = [(x * S, y * S) for x, y in hip]
        bones_out = {}
        setup = {b["name"]: b.get("rotation", 0) for b in self.bones()}
        for bone, vals in rot.items():
            bones_out[bone] = {"rotate": [key(t, wrap(v - setup[bone]), c) for t, v, c in zip(T, vals, curves)]}
        bones_out["hip"] = {"translate": [key(t, list(h), c) for t, h, c in zip(T, hip, curves)]}
        for side in ("back", "front"):
            for part in ("thigh", "shin", "foot"):
                bones_out[f"{part}_{side}"] = {"rotate": []}
            for t, h, c in zip(T, hip, curves):
                rt, rs, rf = self.leg_pose(side, (h[0], self.HIP_Y + h[1]), (self.STANCE_X[side], self.ANKLE_H), 0)
                for part, v in (("thigh", rt), ("shin", rs), ("foot", rf)):
                    bones_out[f"{part}_{side}"]["rotate"].append(key(t, wrap(v - setup[f"{part}_{side}"]), c))
        return {"duration": duration, "bones": bones_out}

    def die_anim(self):
        """Knocked back, falls flat (lands at 0.5 s), bounces once, lies still, fades from 1.4 s."""
        S, lean, ART = self.S, self.SETUP_ROT["torso"], self.ART
        setup = {b["name"]: b.get("rotation", 0) for b in self.bones()}
        def rel(bone, pts):
            return [key(t, wrap(v - setup[bone]) if bone in setup else v, c) for t, v, c in pts]
        def tr(x, y):
            return [x * S, y * S]
        b = {
            "root": {"rotate": [key(0, 0), key(0.1, 6, "easeIn"), key(0.5, 90, "easeOut"), key(0.6, 84, "easeIn"), key(0.72, 88)],
                     "translate": [key(0, [0, 0]), key(0.1, tr(-0.02, 0), "easeIn"), key(0.5, tr(0.2, 0.12), "easeOut"),
                                   key(0.6, tr(0.21, 0.15), "easeIn"), key(0.72, tr(0.21, 0.12))]},
            "torso": {"rotate": rel("torso", [(0, lean, None), (0.1, lean + 20, None), (0.5, lean + 6, None), (0.72, lean + 2, None)])},
            "head": {"rotate": rel("head", [(0, 4, None), (0.1, 22, None), (0.5, -8, None), (0.6, 6, None), (0.72, 0, None)])},
            "arm_front": {"rotate": rel("arm_front", [(0, 10, None), (0.1, 70, None), (0.5, 40, None), (0.6, 55, None), (0.8, 15, None)])},
            "arm_back": {"rotate": rel("arm_back", [(0, -4, None), (0.1, 90, None), (0.5, 50, None), (0.6, 65, None), (0.8, 20, None)])},
            "weapon": {"rotate": rel("weapon", [(0, self.SETUP_ROT["weapon"], None), (0.1, -10, None), (0.5, -120, None), (0.8, -185, None)])},
        }
        for side, lift in (("front", 1.0), ("back", 0.8)):
            rt, rs, rf = self.SETUP_LEGS[side]
            b[f"thigh_{side}"] = {"rotate": rel(f"thigh_{side}", [(0, rt, None), (0.1, rt - 8, None), (0.5, 48 * lift, None),
                                                                    (0.65, 38 * lift, None), (0.9, 6, None)])}
            b[f"shin_{side}"] = {"rotate": rel(f"shin_{side}", [(0, rs, None), (0.5, -45 * lift, None), (0.9, -8, None)])}
            b[f"foot_{side}"] = {"rotate": rel(f"foot_{side}", [(0, rf, None), (0.5, -10, None), (0.9, 5, None)])}
        slots_out = {}
        if self.head_ko:
            slots_out["head"] = {"attachment": [key(0, ART + "head"), key(0.1, ART + "head_ko")]}
        for s in self.slots():
            slots_out.setdefault(s["name"], {})["alpha"] = [key(1.4, 1), key(2.0, 0)]
        return {"duration": 2.0, "bones": b, "slots": slots_out}

    def collapse_anim(self):
        """Falls apart where it stands instead of toppling: the legs fold under, the hip drops
        to the ground (0.35 s), the chest slumps onto the knees, the head tips off and rolls
        forward, the weapon drops; fades from 1.4 s. For the unliving that have no balance
        to lose."""
        S, lean, ART = self.S, self.SETUP_ROT["torso"], self.ART
        setup = {b["name"]: b.get("rotation", 0) for b in self.bones()}
        def rel(bone, pts):
            return [key(t, wrap(v - setup[bone]), c) for t, v, c in pts]
        drop = -(self.HIP_Y - 0.07 * S)
        b = {
            "hip": {"translate": [key(0, [0, 0]), key(0.08, [0, 0.01 * S], "easeIn"), key(0.35, [0.02 * S, drop], "easeOut"),
                                  key(0.42, [0.02 * S, drop + 0.015 * S], "easeIn"), key(0.5, [0.02 * S, drop])]},
            "torso": {"rotate": rel("torso", [(0, lean, None), (0.08, lean + 8, "easeIn"), (0.35, lean - 35, "easeIn"),
                                              (0.55, lean - 62, "easeOut"), (0.62, lean - 56, None), (0.7, lean - 60, None)])},
            "head": {"rotate": rel("head", [(0, 4, None), (0.3, 20, "easeIn"), (0.6, -70, "easeOut"), (0.9, -110, "easeOut")]),
                     "translate": [key(0, [0, 0]), key(0.35, [0, 0], "easeIn"), key(0.6, [0.08 * S, 0.0], "easeOut"),
                                   key(0.9, [0.17 * S, 0.03 * S], "easeOut")]},
            "arm_front": {"rotate": rel("arm_front", [(0, 10, None), (0.1, 40, None), (0.45, 75, "easeOut"), (0.6, 62, None)])},
            "arm_back": {"rotate": rel("arm_back", [(0, -4, None), (0.1, 30, None), (0.45, 80, "easeOut"), (0.6, 70, None)])},
            "weapon": {"rotate": rel("weapon", [(0, self.SETUP_ROT["weapon"], None), (0.2, -70, None), (0.5, -105, "easeIn"), (0.6, -98, None)])},
        }
        for side, fold in (("front", 1.0), ("back", 0.85)):
            rt, rs, rf = self.SETUP_LEGS[side]
            b[f"thigh_{side}"] = {"rotate": rel(f"thigh_{side}", [(0, rt, None), (0.35, 70 * fold, "easeOut"), (0.5, 66 * fold, None)])}
            b[f"shin_{side}"] = {"rotate": rel(f"shin_{side}", [(0, rs, None), (0.35, -140 * fold, "easeOut"), (0.5, -136 * fold, None)])}
            b[f"foot_{side}"] = {"rotate": rel(f"foot_{side}", [(0, rf, None), (0.35, 70, None)])}
        slots_out = {}
        if self.head_ko:
            slots_out["head"] = {"attachment": [key(0, ART + "head"), key(0.1, ART + "head_ko")]}
        for s in self.slots():
            slots_out.setdefault(s["name"], {})["alpha"] = [key(1.4, 1), key(2.0, 0)]
        return {"duration": 2.0, "bones": b, "slots": slots_out}

    def document(self, attack=None, skins=None, default_mix=0.1, die=None):
        doc = {"name": self.name, "defaultMix": default_mix, "bones": self.bones(), "slots": self.slots()}
        if skins: doc["skins"] = skins
        doc["animations"] = {
            "idle": {"duration": self.IDLE, "bones": self.sampled(self.IDLE, 8, self.idle_pose)},
            "move": {"duration": self.WALK, "moveSpeed": fmt(self.WALK_SPEED), "bones": self.sampled(self.WALK, 16, self.walk_pose)},
            "attack": attack or self.attack_anim(),
            "die": die or self.die_anim(),
        }
        return doc

    def write(self, root, doc, parts):
        write_skeleton(self.name, doc)
        write_svgs(root + "/" + self.ART, parts)
