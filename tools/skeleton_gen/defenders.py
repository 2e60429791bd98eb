"""Writes the barracks' defenders, content/skeletons/{militia,footman,knight}.json and their
art: the biped rig of biped.py in blue, a figure per barracks tier, each a little bigger and
better armed than the last. tools/regen runs it.

The footman and the knight carry a shield on the far arm, drawn over the body (it is held
in front) and under the sword arm. Animation names are the roster's ("idle", "move",
"attack", "die"); the blow lands at the "hit" of the kind's blow in tables/defenders.json,
which the defender templates use as the melee attack's fireDelay too.
"""
from skeleton_gen import *
from biped import Biped
import defender_art

# kind: rig scale, walk cycle (s), stride, lean, length of the attack animation (s)
FIGURES = {
    "militia": dict(scale=0.86, walk=0.56, stride=0.11, lean=-5, attack=0.6),
    "footman": dict(scale=0.92, walk=0.6, stride=0.11, lean=-4, attack=0.6),
    "knight": dict(scale=1.0, walk=0.66, stride=0.11, lean=-3, attack=0.7),
}


class DefenderRig(Biped):
    def __init__(self, kind, f):
        w, h, grip = defender_art.WEAPON_BOX[kind]
        super().__init__(kind, scale=f["scale"], walk=f["walk"], stride=f["stride"], torso_lean=f["lean"],
                         back_color="#A6AEC4", weapon_part="sword", head_extra=defender_art.HEADGEAR[kind],
                         weapon_box=(w, h, grip))
        self.kind = kind

    def slots(self):
        out = super().slots()
        if self.kind not in defender_art.SHIELD_BOX:
            return out
        w, h = defender_art.SHIELD_BOX[self.kind]
        S = self.S
        shield = {"name": "shield", "bone": "arm_back", "attachment": self.ART + "shield", "color": "#DCE0EA",
                  "pivot": [0.5, 0.5], "offset": [fmt(0.03 * S), fmt(-0.17 * S)], "rotation": 4,
                  "size": [fmt(w / 100 * S), fmt(h / 100 * S)]}
        # Over the body and the head's neck, under the weapon and the sword arm.
        at = next(i for i, s in enumerate(out) if s["name"] == "weapon")
        return out[:at] + [shield] + out[at:]


if __name__ == "__main__":
    for kind, f in FIGURES.items():
        rig = DefenderRig(kind, f)
        doc = rig.document(attack=rig.attack_anim(duration=f["attack"], hit=blow_hit(kind, "defenders")))
        rig.write(content_dir(), doc, defender_art.parts(kind))
