"""Writes content/skeletons/siege_ram.json and its art: the covered battering ram. Its wheels
turn as fast as it rolls (the speed of tables/enemies.json), the crew's legs push under the
skirts, and its attack is a thrust of the log: it plays when the ram knocks a defender down
(it never stops to fight). In death the front wheel rolls off, the frame noses into the
ground and the crew runs."""
import math

from skeleton_gen import *
from contentlib import tables
import siege_ram_art as art

ART = "art/units/siege_ram/"
BODY_Y = 0.3
WHEEL_R = art.WHEEL / 200
WHEELS = {"wheel_back": -0.42, "wheel_front": 0.42}
# The crew: the far pair drawn behind the frame (darker), the near pair in front of it.
LEGS = {"leg_far_1": (-0.04, 0.0), "leg_far_2": (0.2, 0.5), "leg_1": (-0.16, 0.5), "leg_2": (0.08, 0.0)}
HIP_Y = -0.02          # the crew's hips, from the body bone
LOG_AT = (0.26, 0.0)

SPEED = next(r for r in tables.rows(tables.load("enemies"), "enemies") if r["kind"] == "siege_ram")["speed"]
# One walk cycle is a quarter turn of the wheels (their eight spokes look the same every 45
# degrees), so the cycle lasts as long as rolling a quarter of the rim takes.
WALK = round(0.25 * 2 * math.pi * WHEEL_R / SPEED, 4)


def bones():
    b = [{"name": "root"},
         {"name": "body", "parent": "root", "position": [0, BODY_Y], "length": 0.4},
         {"name": "ram", "parent": "body", "position": [LOG_AT[0], LOG_AT[1]], "length": 0.6}]
    for name, x in WHEELS.items():
        b.append({"name": name, "parent": "root", "position": [x, fmt(WHEEL_R)], "length": fmt(WHEEL_R)})
    for name, (x, _) in LEGS.items():
        b.append({"name": name, "parent": "body", "position": [x, HIP_Y], "rotation": 0, "length": 0.28})
    return b


def slots():
    def s(name, bone, image, size, pivot, color=None):
        d = {"name": name, "bone": bone, "attachment": ART + image}
        if color: d["color"] = color
        d["pivot"] = [fmt(pivot[0] / size[0]), fmt(1 - pivot[1] / size[1])]
        d["size"] = [fmt(size[0] / 100), fmt(size[1] / 100)]
        return d
    wheel = ((art.WHEEL, art.WHEEL), (art.WHEEL / 2, art.WHEEL / 2))
    return [s("leg_far_1", "leg_far_1", "leg", art.LEG, art.LEG_PIVOT, "#9A948E"),
            s("leg_far_2", "leg_far_2", "leg", art.LEG, art.LEG_PIVOT, "#9A948E"),
            s("hull", "body", "hull", art.HULL, art.HULL_PIVOT),
            s("log", "ram", "log", art.LOG, art.LOG_PIVOT),
            s("leg_1", "leg_1", "leg", art.LEG, art.LEG_PIVOT),
            s("leg_2", "leg_2", "leg", art.LEG, art.LEG_PIVOT),
            s("wheel_back", "wheel_back", "wheel", *wheel),
            s("wheel_front", "wheel_front", "wheel", *wheel)]


def sample(duration, n, pose_at):
    out = {}
    for i in range(n + 1):
        t = duration * i / n
        for bone, channels in pose_at(t).items():
            for channel, v in channels.items():
                out.setdefault(bone, {}).setdefault(channel, []).append(key(t, v))
    return out


def walk_pose(t):
    p = t / WALK
    pose = {"body": {"translate": [0, 0.008 * math.cos(4 * math.pi * p)], "rotate": 1.2 * math.sin(2 * math.pi * p)},
            "ram": {"translate": [0.01 * math.sin(2 * math.pi * p), 0]}}
    for name in WHEELS:
        pose[name] = {"rotate": -90 * p}
    for name, (_, phase) in LEGS.items():
        pose[name] = {"rotate": 24 * math.sin(2 * math.pi * (p + phase))}
    return pose


IDLE = 1.6


def idle_pose(t):
    p = t / IDLE
    return {"body": {"translate": [0, -0.006 * (1 - math.cos(2 * math.pi * p)) / 2]},
            **{name: {"rotate": 4 * math.sin(2 * math.pi * (p + phase))} for name, (_, phase) in LEGS.items()}}


def attack():
    # Draw the log back, drive it forward (its head strikes at 0.42 s), let it settle.
    T = [0, 0.3, 0.42, 0.55, 0.8]
    C = ["easeOut", "easeIn", "easeOut", "easeInOut", None]
    b = {"ram": {"translate": [key(t, [x, 0], c) for t, x, c in zip(T, [0, -0.13, 0.17, 0.1, 0], C)]},
         "body": {"rotate": [key(t, v, c) for t, v, c in zip(T, [0, 2.5, -2.5, -1, 0], C)]}}
    for name, (_, phase) in LEGS.items():
        lean = -18 if phase == 0 else 14
        b[name] = {"rotate": [key(t, v, c) for t, v, c in zip(T, [0, lean * 0.5, lean, lean * 0.6, 0], C)]}
    return {"duration": 0.8, "bones": b}


def die():
    b = {"wheel_front": {"translate": [key(0, [0, 0], "easeIn"), key(0.25, [0.05, 0], "easeOut"), key(0.8, [0.32, -0.02])],
                         "rotate": [key(0, 0, "easeIn"), key(0.8, -160)]},
         "body": {"rotate": [key(0, 0), key(0.15, 3, "easeIn"), key(0.45, -15, "easeOut"), key(0.55, -12, "easeIn"), key(0.65, -14)],
                  "translate": [key(0, [0, 0]), key(0.45, [0.06, -0.1], "easeOut"), key(0.55, [0.06, -0.085], "easeIn"), key(0.65, [0.06, -0.1])]},
         "ram": {"rotate": [key(0, 0), key(0.45, -6, "easeOut"), key(0.7, -9)],
                 "translate": [key(0, [0, 0]), key(0.5, [0.06, -0.04])]}}
    slots_out = {}
    for name in LEGS:
        # the crew lets go and runs back the way it came
        b[name] = {"rotate": [key(0, 0), key(0.15, 30), key(0.3, -30), key(0.45, 30)],
                   "translate": [key(0, [0, 0]), key(0.5, [-0.35, 0])]}
        slots_out[name] = {"alpha": [key(0.15, 1), key(0.5, 0)]}
    for s in slots():
        slots_out.setdefault(s["name"], {})["alpha"] = slots_out.get(s["name"], {}).get("alpha") or [key(1.4, 1), key(2.0, 0)]
    return {"duration": 2.0, "bones": b, "slots": slots_out}


doc = {
    "name": "siege_ram",
    "defaultMix": 0.12,
    "bones": bones(),
    "slots": slots(),
    "animations": {
        "idle": {"duration": IDLE, "bones": sample(IDLE, 8, idle_pose)},
        "move": {"duration": WALK, "moveSpeed": fmt(SPEED), "bones": sample(WALK, 16, walk_pose)},
        "attack": attack(),
        "die": die(),
    },
}
write_skeleton("siege_ram", doc)
write_svgs(content_dir() + "/" + ART, art.PARTS)
