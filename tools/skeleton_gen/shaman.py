"""Writes content/skeletons/shaman.json and its art: the orc healer with its skull staff."""
from skeleton_gen import *
from biped import Biped
import shaman_art

# An orc's frame, a little smaller and stooped, walking with slow careful steps.
rig = Biped("shaman", scale=0.9, walk=0.9, stride=0.09, torso_lean=-12, back_color="#AAB294",
            weapon_part="staff", head_extra=shaman_art.HEAD_EXTRA, weapon_box=(20, 58, 14))
# The staff comes down in a slow blessing, at the blow's hit time of tables/enemies.json.
doc = rig.document(attack=rig.attack_anim(duration=0.8, hit=blow_hit("shaman")))
rig.write(content_dir(), doc, shaman_art.PARTS)
