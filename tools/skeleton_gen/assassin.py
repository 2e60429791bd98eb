"""Writes content/skeletons/assassin.json and its art: a lean killer bent low, running in long
quick strides, striking fast and often with a thin blade."""
from skeleton_gen import *
from biped import Biped
import assassin_art

rig = Biped("assassin", scale=0.94, walk=0.44, stride=0.13, torso_lean=-16, back_color="#A69A94",
            weapon_part="blade")
# A lunge and thrust landing at the blow's hit time of tables/enemies.json.
doc = rig.document(attack=rig.attack_anim(duration=0.45, hit=blow_hit("assassin")), default_mix=0.08)
rig.write(content_dir(), doc, assassin_art.PARTS)
