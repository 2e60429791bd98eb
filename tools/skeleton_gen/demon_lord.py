"""Writes content/skeletons/demon_lord.json and its art: the summoning boss, a towering demon
with bat wings and a barbed tail; the wings beat slowly as it strides and spread before its
cleaver falls."""
import math

from skeleton_gen import *
from biped import Biped
import demon_lord_art

WING_REST = {"wing_back": -14, "wing_front": 6}
TAIL_REST = -18


class DemonRig(Biped):
    """The biped rig with two wings on the back and a tail at the hip, drawn behind it."""

    def bones(self):
        S = self.S
        b = super().bones()
        b += [{"name": "wing_back", "parent": "torso", "position": [fmt(-0.06 * S), fmt(0.25 * S)],
               "rotation": WING_REST["wing_back"], "length": fmt(0.36 * S)},
              {"name": "wing_front", "parent": "torso", "position": [fmt(-0.1 * S), fmt(0.23 * S)],
               "rotation": WING_REST["wing_front"], "length": fmt(0.36 * S)},
              {"name": "tail", "parent": "hip", "position": [fmt(-0.1 * S), fmt(0.02 * S)],
               "rotation": TAIL_REST, "length": fmt(0.38 * S)}]
        return b

    def slots(self):
        wing = ((30 / 36, 4 / 40), [0.36, 0.4])
        return ([self.slot("wing_back", "wing_back", "wing", *wing, "#8E7C78"),
                 self.slot("tail", "tail", "tail", (38 / 40, 7 / 14), [0.4, 0.14]),
                 self.slot("wing_front", "wing_front", "wing", *wing)] + super().slots())

    def extras(self, p, amp):
        beat = math.sin(2 * math.pi * p)
        return {"wing_back": {"rotate": WING_REST["wing_back"] + 5 * amp * beat},
                "wing_front": {"rotate": WING_REST["wing_front"] + 7 * amp * math.sin(2 * math.pi * (p - 0.06))},
                "tail": {"rotate": TAIL_REST + 9 * amp * math.sin(2 * math.pi * (p - 0.25))}}

    def walk_pose(self, t):
        pose = super().walk_pose(t)
        pose.update(self.extras(t / self.WALK, 1.0))
        return pose

    def idle_pose(self, t):
        pose = super().idle_pose(t)
        pose.update(self.extras(t / self.IDLE, 0.6))
        return pose

    def attack_anim(self, duration=0.7, hit=0.3):
        anim = super().attack_anim(duration, hit)
        f = hit / 0.3
        T = [0, 0.18 * f, hit, hit + 0.12 * f, duration]
        spread = {"wing_back": [0, -26, 14, 10, 0], "wing_front": [0, -32, 18, 12, 0], "tail": [0, 14, -16, -10, 0]}
        for bone, deltas in spread.items():
            anim["bones"][bone] = {"rotate": [key(t, d, "easeInOut") for t, d in zip(T, deltas)]}
        return anim

    def die_anim(self):
        anim = super().die_anim()
        # The wings fold over the fallen body rather than into the ground under it.
        anim["bones"]["wing_back"] = {"rotate": [key(0, 0), key(0.2, 16, "easeIn"), key(0.6, -48)]}
        anim["bones"]["wing_front"] = {"rotate": [key(0, 0), key(0.2, 20, "easeIn"), key(0.6, -58)]}
        anim["bones"]["tail"] = {"rotate": [key(0, 0), key(0.3, 20, "easeOut"), key(0.6, -80), key(0.8, -74)]}
        return anim


rig = DemonRig("demon_lord", scale=1.75, walk=1.1, stride=0.07, torso_lean=-5, back_color="#A99C9A",
               weapon_part="cleaver", head_extra=demon_lord_art.H, weapon_box=(20, 50, 9))
doc = rig.document(attack=rig.attack_anim(duration=0.95, hit=blow_hit("demon_lord")), default_mix=0.15)
rig.write(content_dir(), doc, demon_lord_art.PARTS)
