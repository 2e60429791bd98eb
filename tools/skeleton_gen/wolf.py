"""Writes content/skeletons/wolf.json and its art: a lean, very fast grey-brown wolf on the
four-legged rig (quadruped.py): a rotary gallop, a lunge and bite, a collapse onto its side."""
from skeleton_gen import *
from quadruped import Quadruped
import wolf_art

rig = Quadruped("wolf", run=0.42, move_speed=1.4, back_color="#A89C90")
doc = rig.document(attack=rig.attack_anim(hit=blow_hit("wolf")))
rig.write(content_dir(), doc, wolf_art.PARTS)
