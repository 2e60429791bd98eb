"""Writes content/skeletons/dread_king.json and its art: the final boss, the tallest walker, in
plate under a long cape that sways as he strides, a crown on his helm and a skull-headed mace.
The mace falls at the blow's hit time of tables/enemies.json."""
import math

from skeleton_gen import *
from biped import Biped
import dread_king_art

CAPE_REST = -14


class KingRig(Biped):
    """The biped rig with a cape from the shoulders (behind everything) and plates over the
    thighs (over the legs, under the body)."""

    def bones(self):
        S = self.S
        return super().bones() + [
            {"name": "cape", "parent": "torso", "position": [fmt(-0.02 * S), fmt(0.26 * S)],
             "rotation": CAPE_REST, "length": fmt(0.5 * S)},
            {"name": "tassets", "parent": "hip", "position": [fmt(0.01 * S), fmt(0.01 * S)], "length": fmt(0.18 * S)}]

    def slots(self):
        base = super().slots()
        at = next(i for i, s in enumerate(base) if s["name"] == "body")
        cape = self.slot("cape", "cape", "cape", (26 / 36, 52 / 56), [0.36, 0.56])
        tassets = self.slot("tassets", "tassets", "tassets", (0.5, 18 / 20), [0.34, 0.2])
        return [cape] + base[:at] + [tassets] + base[at:]

    def walk_pose(self, t):
        pose = super().walk_pose(t)
        p = t / self.WALK
        pose["cape"] = {"rotate": CAPE_REST + 3 + 3 * math.cos(4 * math.pi * (p - 0.3))}
        pose["tassets"] = {"rotate": 2 * math.sin(4 * math.pi * p)}
        return pose

    def idle_pose(self, t):
        pose = super().idle_pose(t)
        pose["cape"] = {"rotate": CAPE_REST + 1.5 * math.sin(2 * math.pi * t / self.IDLE)}
        return pose

    def attack_anim(self, duration=0.7, hit=0.3):
        anim = super().attack_anim(duration, hit)
        f = hit / 0.3
        T = [0, 0.2 * f, hit, hit + 0.15 * f, duration]
        anim["bones"]["cape"] = {"rotate": [key(t, d, "easeInOut") for t, d in zip(T, [0, 10, -8, -5, 0])]}
        return anim

    def die_anim(self):
        anim = super().die_anim()
        # The cape settles along the fallen body instead of under it.
        anim["bones"]["cape"] = {"rotate": [key(0, 0), key(0.3, 10, "easeOut"), key(0.6, 34), key(0.8, 28)]}
        return anim


rig = KingRig("dread_king", scale=1.8, walk=1.3, stride=0.06, torso_lean=-2, back_color="#A6A0AC",
              weapon_part="mace", head_extra=dread_king_art.H, weapon_box=(20, 54, 9), weapon_rest=-72)
doc = rig.document(attack=rig.attack_anim(duration=1.15, hit=blow_hit("dread_king")), default_mix=0.15)
rig.write(content_dir(), doc, dread_king_art.PARTS)
