"""Writes content/skeletons/skeleton.json and its art: a risen skeleton with a rusty sword,
goblin-sized, stiff and upright, shambling in step with the others of its crowd."""
from skeleton_gen import *
from biped import Biped
import skeleton_art

rig = Biped("skeleton", scale=0.84, walk=0.6, stride=0.095, torso_lean=-3, back_color="#B5AC98",
            weapon_part="sword")
# A stiff hack landing at the blow's hit time of tables/enemies.json.
doc = rig.document(attack=rig.attack_anim(duration=0.6, hit=blow_hit("skeleton")), die=rig.collapse_anim())
rig.write(content_dir(), doc, skeleton_art.PARTS)
