"""Shared helpers for the skeleton generators: JSON layout, two-bone IK, keys.

The skeletons in content/skeletons/ are written by the scripts next to this file, one a figure
(tools/regen runs the figure of every skeleton tables/enemies.json names, and defenders.py):
change a script and run tools/regen rather than editing the JSON by hand, or the next run
overwrites the edit.
"""
import json, math, os, re, sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from contentlib import tables  # noqa: E402
from contentlib.output import CONTENT, write_text  # noqa: E402

def fmt(v):
    if isinstance(v, float):
        r = round(v, 4)
        if r == int(r): return int(r)
        return r
    if isinstance(v, list): return [fmt(x) for x in v]
    return v

def dump(doc):
    """JSON with every key, bone and slot on one line, readable in a diff."""
    text = json.dumps(doc, indent=2)
    # Collapse innermost arrays of numbers, then flat objects, onto one line.
    prev = None
    while prev != text:
        prev = text
        text = re.sub(r'\[\s*\n\s*([-\d.e, \n]+?)\s*\n\s*\]', lambda m: '[' + re.sub(r'\s*\n\s*', ' ', m.group(1)) + ']', text)
        text = re.sub(r'\{\s*\n\s*((?:"[^"\n]*": (?:"[^"\n]*"|[-\d.e]+|null|true|false|\[[^\[\]\n]*\]),?\s*\n\s*)*"[^"\n]*": (?:"[^"\n]*"|[-\d.e]+|null|true|false|\[[^\[\]\n]*\]))\s*\n\s*\}',
                      lambda m: '{' + re.sub(r',\s*\n\s*', ', ', m.group(1)) + '}', text)
    return text + "\n"

def ik(root, target, l1, l2):
    """Two-bone IK, knee bending forward (+x). Returns (thigh_dir, shin_dir) in degrees."""
    vx, vy = target[0] - root[0], target[1] - root[1]
    d = math.hypot(vx, vy)
    d = max(abs(l1 - l2) + 1e-4, min(d, l1 + l2 - 1e-4))
    phi = math.atan2(vy, vx)
    a1 = math.acos((l1 * l1 + d * d - l2 * l2) / (2 * l1 * d))
    tdir = phi + a1
    knee = (root[0] + l1 * math.cos(tdir), root[1] + l1 * math.sin(tdir))
    sdir = math.atan2(target[1] - knee[1], target[0] - knee[0])
    return math.degrees(tdir), math.degrees(sdir)

def wrap(a):
    while a > 180: a -= 360
    while a < -180: a += 360
    return a

def key(t, v, curve=None):
    k = {"time": fmt(t), "value": fmt(v)}
    if curve: k["curve"] = curve
    return k

def piecewise(points, p):
    """Linear interpolation through [(p, value)] sorted by p."""
    for (p0, v0), (p1, v1) in zip(points, points[1:]):
        if p0 <= p <= p1:
            f = 0 if p1 == p0 else (p - p0) / (p1 - p0)
            f = (1 - math.cos(math.pi * f)) / 2
            return v0 + (v1 - v0) * f
    return points[-1][1]

def wing_beat(duration, amp, rel, sweep=150):
    """The four wing bones' rotation tracks of one beat of two-part wings (bat, harpy, the
    dragons): down fast for 40 % of `duration` to `sweep` x `amp` degrees, back up more
    slowly, the far wing a moment behind the near one; `rel(bone, keys)` keys them to the
    figure's setup pose."""
    d = duration
    down, up = 0.4 * d, 0.6 * d
    def wing(offset, scale):
        a = lambda v: offset + v * scale
        return [(0, a(-20), "easeIn"), (down * 0.5, a(70), "easeOut"), (down, a(sweep * amp), "easeInOut"),
                (down + up * 0.5, a(80), "easeInOut"), (d, a(-20), None)]
    def tip(scale):
        return [(0, 15 * scale, None), (down * 0.5, -30 * scale, None), (down, -10 * scale, None),
                (down + up * 0.3, 45 * scale, None), (down + up * 0.75, 40 * scale, None), (d, 15 * scale, None)]
    return {"wing_front": {"rotate": rel("wing_front", wing(0, 1))},
            "wing_front_tip": {"rotate": rel("wing_front_tip", tip(1))},
            "wing_back": {"rotate": rel("wing_back", [(t + 0.02 * d if 0 < t < d else t, v, c) for t, v, c in wing(8, 0.85)])},
            "wing_back_tip": {"rotate": rel("wing_back_tip", tip(0.8))}}


def slot(art, scale, name, bone, image, pivot, size, color=None):
    """A slot drawing <art><image> on `bone`: `pivot` is a point of the picture (fractions of it),
    `size` its size in units for a figure of scale 1."""
    d = {"name": name, "bone": bone, "attachment": art + image}
    if color: d["color"] = color
    d["pivot"] = [fmt(pivot[0]), fmt(pivot[1])]
    d["size"] = [fmt(size[0] * scale), fmt(size[1] * scale)]
    return d


def sampled(duration, n, pose_at, setup, curve=None):
    """Keys of the poses pose_at(t) at n + 1 even moments of `duration`; rotations are keyed
    relative to `setup` (bone name -> its setup rotation), as the runtime adds them."""
    out = {}
    for i in range(n + 1):
        t = duration * i / n
        for bone, ch in pose_at(t).items():
            tl = out.setdefault(bone, {})
            for channel, v in ch.items():
                if channel == "rotate":
                    v = wrap(v - setup[bone])
                tl.setdefault(channel, []).append(key(t, v, curve))
    return out


def write_svgs(folder, parts):
    for name, text in parts.items():
        write_text(os.path.join(folder, name + ".svg"), text)


def write_skeleton(name, doc):
    """content/skeletons/<name>.json."""
    write_text(f"skeletons/{name}.json", dump(doc))


def blow_hit(kind, table="enemies"):
    """When the blow of `kind` lands in its attack animation (seconds): the "hit" of its blow in
    tables/<table>.json, which the figure's attack is drawn around."""
    for row in tables.rows(tables.load(table), table):
        if row["kind"] == kind:
            return row.section("blow")["hit"]
    raise SystemExit(f"tables/{table}.json has no {kind}")


def check_blow_hit(kind, keyed):
    """For figures whose attack is keyed by hand: the table's hit must be where the keys strike."""
    hit = blow_hit(kind)
    if abs(hit - keyed) > 1e-9:
        raise SystemExit(f"tables/enemies.json: the {kind}'s blow lands at {hit} s, but its figure's attack "
                         f"strikes at {keyed} s: change both together")


def content_dir():
    """The content folder."""
    return CONTENT
