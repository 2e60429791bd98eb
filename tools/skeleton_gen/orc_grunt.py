"""Writes content/skeletons/orc_grunt.json and its art: a bent-kneed orc with a cleaver.

The walk is solved with two-bone IK from planned foot paths, so the stance foot stays planted
while the body moves at the animation's moveSpeed.
"""
import math
from skeleton_gen import *
import orc_grunt_art as orc_art

ROOT = content_dir()
ART = "art/units/orc_grunt/"

# Geometry, world units (1 SVG unit = 0.01).
L_THIGH, L_SHIN, ANKLE_H = 0.13, 0.12, 0.055
HEEL, TOE = 0.045, 0.095          # sole points behind and in front of the ankle
HIP_Y = 0.29
THIGH_X = {"front": 0.035, "back": -0.035}
STANCE_X = {"front": 0.045, "back": -0.05}   # ankles when standing

SETUP_ROT = {"torso": -6, "head": 4, "arm_back": -4, "arm_front": 10, "weapon": -40}

def leg_pose(side, hip, ankle, tilt):
    """Absolute local rotations (thigh, shin, foot) placing the ankle, sole tilted by `tilt`."""
    root = (hip[0] + THIGH_X[side], hip[1])
    tdir, sdir = ik(root, ankle, L_THIGH, L_SHIN)
    rt = tdir + 90
    rs = sdir - tdir
    rf = tilt - (rt + rs)
    return wrap(rt), wrap(rs), wrap(rf)

def ankle_height(tilt):
    t = math.radians(tilt)
    return ANKLE_H * math.cos(t) + max(HEEL * math.sin(t), -TOE * math.sin(t))

# Setup pose: standing, knees slightly bent.
SETUP_LEGS = {}
for side in ("front", "back"):
    SETUP_LEGS[side] = leg_pose(side, (0, HIP_Y), (STANCE_X[side], ANKLE_H), 0)

def bones():
    b = [{"name": "root"},
         {"name": "hip", "parent": "root", "position": [0, HIP_Y], "length": 0.05}]
    for side in ("back", "front"):
        rt, rs, rf = SETUP_LEGS[side]
        b += [{"name": f"thigh_{side}", "parent": "hip", "position": [THIGH_X[side], 0], "rotation": fmt(rt), "length": L_THIGH},
              {"name": f"shin_{side}", "parent": f"thigh_{side}", "position": [0, -L_THIGH], "rotation": fmt(rs), "length": L_SHIN},
              {"name": f"foot_{side}", "parent": f"shin_{side}", "position": [0, -L_SHIN], "rotation": fmt(rf), "length": 0.09}]
    b += [{"name": "torso", "parent": "hip", "rotation": SETUP_ROT["torso"], "length": 0.27},
          {"name": "head", "parent": "torso", "position": [0.05, 0.275], "rotation": SETUP_ROT["head"], "length": 0.2},
          {"name": "arm_back", "parent": "torso", "position": [-0.07, 0.23], "rotation": SETUP_ROT["arm_back"], "length": 0.195},
          {"name": "arm_front", "parent": "torso", "position": [0.04, 0.23], "rotation": SETUP_ROT["arm_front"], "length": 0.195},
          {"name": "weapon", "parent": "arm_front", "position": [0, -0.195], "rotation": SETUP_ROT["weapon"], "length": 0.2}]
    return b

BACK = "#B4A89C"  # far limbs a little darker, for depth
def slots():
    def s(name, bone, image, pivot, size, color=None):
        d = {"name": name, "bone": bone, "attachment": ART + image}
        if color: d["color"] = color
        d["pivot"] = [fmt(pivot[0]), fmt(pivot[1])]
        d["size"] = size
        return d
    arm = ((0.5, 24.5 / 30), [0.13, 0.3])
    thigh = ((0.5, 15 / 18), [0.12, 0.18])
    shin = ((0.5, 13.5 / 16), [0.11, 0.16])
    foot = ((6 / 17, 5.5 / 8), [0.17, 0.08])
    return [s("arm_back", "arm_back", "arm", *arm, BACK),
            s("thigh_back", "thigh_back", "thigh", *thigh, BACK),
            s("shin_back", "shin_back", "shin", *shin, BACK),
            s("foot_back", "foot_back", "foot", *foot, BACK),
            s("thigh_front", "thigh_front", "thigh", *thigh),
            s("shin_front", "shin_front", "shin", *shin),
            s("foot_front", "foot_front", "foot", *foot),
            s("body", "torso", "body", (0.5, 5 / 38), [0.4, 0.38]),
            s("head", "head", "head", (12 / 30, 3.5 / 27), [0.3, 0.27]),
            s("weapon", "weapon", "cleaver", (0.5, 9 / 44), [0.18, 0.44]),
            s("arm_front", "arm_front", "arm", *arm)]

def sampled(duration, n, pose_at, curve=None):
    """pose_at(t) -> {bone: {"rotate": abs, "translate": [x, y]}}; returns bone timelines."""
    setup = {b["name"]: b for b in bones()}
    out = {}
    for i in range(n + 1):
        t = duration * i / n
        for bone, ch in pose_at(t).items():
            tl = out.setdefault(bone, {})
            for channel, v in ch.items():
                if channel == "rotate":
                    v = wrap(v - setup[bone].get("rotation", 0))
                tl.setdefault(channel, []).append(key(t, v, curve))
    return out

def legs_for(hip, ankles):
    """ankles: side -> ((x, y), tilt)."""
    out = {}
    for side, (pos, tilt) in ankles.items():
        rt, rs, rf = leg_pose(side, hip, pos, tilt)
        out[f"thigh_{side}"] = {"rotate": rt}
        out[f"shin_{side}"] = {"rotate": rs}
        out[f"foot_{side}"] = {"rotate": rf}
    return out

# ---- move: a bent-kneed stomp. Front foot strikes at 0, back foot at half the cycle.
WALK = 0.8
STRIDE = 0.11                   # ankle travel either side of its track during stance
WALK_SPEED = 2 * STRIDE * 2 / WALK   # stance lasts half a cycle
TILT = [(0, 14), (0.1, 0), (0.36, 0), (0.5, -24), (0.62, -36), (0.8, -6), (0.92, 10), (1.0, 14)]

def foot_at(side, p):
    track = STANCE_X[side] * 0.5
    tilt = piecewise(TILT, p)
    if p < 0.5:
        x = track + STRIDE - 2 * STRIDE * (p / 0.5)
        y = ankle_height(tilt)
    else:
        s = (p - 0.5) / 0.5
        x = track - STRIDE + 2 * STRIDE * (1 - math.cos(math.pi * s)) / 2
        y = ankle_height(tilt) + 0.05 * math.sin(math.pi * s ** 0.85)
    return (x, y), tilt

def walk_pose(t):
    p = t / WALK
    hip = (0, HIP_Y - 0.012 + 0.01 * math.cos(4 * math.pi * (p - 0.27)))
    pose = legs_for(hip, {"front": foot_at("front", p), "back": foot_at("back", (p + 0.5) % 1)})
    pose["hip"] = {"translate": [0, hip[1] - HIP_Y]}
    c1 = math.cos(2 * math.pi * (p - 0.05))
    pose["torso"] = {"rotate": -9 + 2 * math.cos(4 * math.pi * (p - 0.1))}
    pose["head"] = {"rotate": 5 + 3 * math.cos(4 * math.pi * (p - 0.2))}
    pose["arm_front"] = {"rotate": 8 - 18 * c1}
    pose["arm_back"] = {"rotate": -4 + 24 * c1}
    pose["weapon"] = {"rotate": -40 + 8 * math.cos(2 * math.pi * (p - 0.15))}
    return pose

# ---- idle: breathing, weight settling.
IDLE = 1.6
def idle_pose(t):
    p = t / IDLE
    b = (1 - math.cos(2 * math.pi * p)) / 2        # 0 → 1 → 0
    hip = (0, HIP_Y - 0.008 * b)
    pose = legs_for(hip, {s: ((STANCE_X[s], ANKLE_H), 0) for s in ("front", "back")})
    pose["hip"] = {"translate": [0, -0.008 * b]}
    lag = (1 - math.cos(2 * math.pi * (p - 0.08))) / 2
    pose["torso"] = {"rotate": -6 - 2.5 * b}
    pose["head"] = {"rotate": 4 + 3 * lag}
    pose["arm_front"] = {"rotate": 10 + 3 * lag}
    pose["arm_back"] = {"rotate": -4 - 4 * lag}
    pose["weapon"] = {"rotate": -40 - 5 * lag}
    return pose

def attack_anim():
    # Wind up (0-0.2), hold a beat, chop (0.22-0.3, the hit lands at 0.3 s), follow through, recover.
    T = [0, 0.18, 0.22, 0.30, 0.42, 0.70]
    curves = ["easeOut", "linear", "easeIn", "easeOut", "easeInOut", None]
    # The arm rises forward and over the head (two keys, so it turns the long way round),
    # the cleaver cocked behind; then one fast chop forward.
    T = [0, 0.1, 0.18, 0.22, 0.30, 0.42, 0.70]
    curves = ["easeOut", "easeOut", "linear", "easeIn", "easeOut", "easeInOut", None]
    rot = {"torso": [-6, 2, 8, 9, -20, -17, -6],
           "head": [4, -2, -6, -6, 12, 9, 4],
           "arm_front": [10, 110, 190, 196, 35, 28, 10],
           "weapon": [-40, -60, -105, -112, -95, -85, -40],
           "arm_back": [-4, -20, -35, -38, 45, 38, -4]}
    hip = [(0, 0), (-0.012, -0.004), (-0.025, -0.008), (-0.028, -0.01), (0.035, -0.022), (0.03, -0.02), (0, 0)]
    bones_out = {}
    setup = {b["name"]: b.get("rotation", 0) for b in bones()}
    for bone, vals in rot.items():
        bones_out[bone] = {"rotate": [key(t, wrap(v - setup[bone]), c) for t, v, c in zip(T, vals, curves)]}
    bones_out["hip"] = {"translate": [key(t, list(h), c) for t, h, c in zip(T, hip, curves)]}
    for side in ("back", "front"):
        for part, idx in (("thigh", 0), ("shin", 1), ("foot", 2)):
            bones_out[f"{part}_{side}"] = {"rotate": []}
        for t, h, c in zip(T, hip, curves):
            rt, rs, rf = leg_pose(side, (h[0], HIP_Y + h[1]), (STANCE_X[side], ANKLE_H), 0)
            for part, v in (("thigh", rt), ("shin", rs), ("foot", rf)):
                bones_out[f"{part}_{side}"]["rotate"].append(key(t, wrap(v - setup[f"{part}_{side}"]), c))
    return {"duration": 0.7, "bones": bones_out}

def die_anim():
    # Knocked back, falls flat (lands at 0.5 s), bounces once, lies still, fades from 1.4 s.
    setup = {b["name"]: b.get("rotation", 0) for b in bones()}
    def rel(bone, pts):
        return [key(t, wrap(v - setup[bone]) if bone in setup else v, c) for t, v, c in pts]
    b = {
        "root": {"rotate": [key(0, 0), key(0.1, 6, "easeIn"), key(0.5, 90, "easeOut"), key(0.6, 84, "easeIn"), key(0.72, 88)],
                 "translate": [key(0, [0, 0]), key(0.1, [-0.02, 0], "easeIn"), key(0.5, [0.2, 0.12], "easeOut"),
                               key(0.6, [0.21, 0.15], "easeIn"), key(0.72, [0.21, 0.12])]},
        "torso": {"rotate": rel("torso", [(0, -6, None), (0.1, 14, None), (0.5, 0, None), (0.72, -4, None)])},
        "head": {"rotate": rel("head", [(0, 4, None), (0.1, 22, None), (0.5, -8, None), (0.6, 6, None), (0.72, 0, None)])},
        "arm_front": {"rotate": rel("arm_front", [(0, 10, None), (0.1, 70, None), (0.5, 40, None), (0.6, 55, None), (0.8, 15, None)])},
        "arm_back": {"rotate": rel("arm_back", [(0, -4, None), (0.1, 90, None), (0.5, 50, None), (0.6, 65, None), (0.8, 20, None)])},
        "weapon": {"rotate": rel("weapon", [(0, -40, None), (0.1, -10, None), (0.5, -120, None), (0.8, -185, None)])},
    }
    for side, lift in (("front", 1.0), ("back", 0.8)):
        rt, rs, rf = SETUP_LEGS[side]
        b[f"thigh_{side}"] = {"rotate": rel(f"thigh_{side}", [(0, rt, None), (0.1, rt - 8, None), (0.5, 48 * lift, None),
                                                                (0.65, 38 * lift, None), (0.9, 6, None)])}
        b[f"shin_{side}"] = {"rotate": rel(f"shin_{side}", [(0, rs, None), (0.5, -45 * lift, None), (0.9, -8, None)])}
        b[f"foot_{side}"] = {"rotate": rel(f"foot_{side}", [(0, rf, None), (0.5, -10, None), (0.9, 5, None)])}
    slots_out = {"head": {"attachment": [key(0, ART + "head"), key(0.1, ART + "head_ko")]}}
    for s in slots():
        slots_out.setdefault(s["name"], {})["alpha"] = [key(1.4, 1), key(2.0, 0)]
    return {"duration": 2.0, "bones": b, "slots": slots_out}

doc = {
    "name": "orc_grunt",
    "defaultMix": 0.1,
    "bones": bones(),
    "slots": slots(),
    "skins": {
        "armoured": {
            "body": ART + "body_armour",
            "head": {ART + "head": ART + "head_helmet", ART + "head_ko": ART + "head_helmet_ko"},
            "weapon": ART + "axe",
        }
    },
    "animations": {
        "idle": {"duration": IDLE, "bones": sampled(IDLE, 8, idle_pose)},
        "move": {"duration": WALK, "moveSpeed": fmt(WALK_SPEED), "bones": sampled(WALK, 16, walk_pose)},
        "attack": attack_anim(),
        "die": die_anim(),
    },
}
check_blow_hit("orc_grunt", 0.30)
write_skeleton("orc_grunt", doc)
write_svgs(ROOT + "/" + ART, orc_art.PARTS)
