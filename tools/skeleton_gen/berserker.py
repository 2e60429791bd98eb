"""Writes content/skeletons/berserker.json and its art: a wild raider a little bigger than an
orc, with a long stride made for the sprint it breaks into when alone."""
from skeleton_gen import *
from biped import Biped
import berserker_art

rig = Biped("berserker", scale=1.08, walk=0.62, stride=0.12, torso_lean=-10, back_color="#B39C8E",
            weapon_part="axe", weapon_box=(20, 50, 10))
# A fast, wide swing; the blow lands when the table says (tables/enemies.json).
doc = rig.document(attack=rig.attack_anim(duration=0.6, hit=blow_hit("berserker")))
rig.write(content_dir(), doc, berserker_art.PARTS)
