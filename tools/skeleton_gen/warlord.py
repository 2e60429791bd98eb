"""Writes content/skeletons/warlord.json and its art: the boss-grade orc chieftain, 1.7 times
an orc's size, heavy and slow, with a great axe."""
from skeleton_gen import *
from biped import Biped
import warlord_art

rig = Biped("warlord", scale=1.7, walk=1.2, stride=0.065, torso_lean=-4, back_color="#A9A2A0",
            weapon_part="greataxe")
# A slower, heavier chop, landing at the blow's hit time of tables/enemies.json.
doc = rig.document(attack=rig.attack_anim(duration=1.0, hit=blow_hit("warlord")), default_mix=0.15)
rig.write(content_dir(), doc, warlord_art.PARTS)
