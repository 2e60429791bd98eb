"""Writes content/skeletons/hellhound.json and its art: a soot-black hound of the pit, a fifth
bigger than a wolf and nearly as quick, on the four-legged rig (quadruped.py)."""
from skeleton_gen import *
from quadruped import Quadruped
import hellhound_art

rig = Quadruped("hellhound", scale=1.22, run=0.46, move_speed=1.4, back_color="#9C8C88")
# The bite lands at the blow's hit time of tables/enemies.json.
doc = rig.document(attack=rig.attack_anim(hit=blow_hit("hellhound")))
rig.write(content_dir(), doc, hellhound_art.PARTS)
