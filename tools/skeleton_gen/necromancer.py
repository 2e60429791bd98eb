"""Writes content/skeletons/necromancer.json and its art: a gaunt sorcerer in a long hooded
robe who stops on the road to raise skeletons. His "attack" is the raising: the staff lifted
high and struck down on the ground."""
from skeleton_gen import *
from biped import Biped
import necromancer_art

rig = Biped("necromancer", scale=0.96, walk=0.95, stride=0.085, torso_lean=-9, back_color="#AC9AA6",
            weapon_part="staff", head_extra=necromancer_art.HEAD_EXTRA, weapon_box=(22, 60, 14))
# A slow two-second raising loop fits the standing phase; the staff lands at the blow's hit
# time of tables/enemies.json.
doc = rig.document(attack=rig.attack_anim(duration=1.0, hit=blow_hit("necromancer")))
rig.write(content_dir(), doc, necromancer_art.PARTS)
