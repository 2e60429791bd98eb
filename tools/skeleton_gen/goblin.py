"""Writes content/skeletons/goblin.json and its art: a small quick raider with a dagger."""
from skeleton_gen import *
from biped import Biped
import goblin_art

# Smaller than the orc, a quicker, shorter step and a forward hunch.
rig = Biped("goblin", scale=0.78, walk=0.46, stride=0.11, torso_lean=-12, back_color="#A8AD8E", weapon_part="dagger")
doc = rig.document(attack=rig.attack_anim(duration=0.5, hit=blow_hit("goblin")))
rig.write(content_dir(), doc, goblin_art.PARTS)
