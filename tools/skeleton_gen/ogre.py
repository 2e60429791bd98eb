"""Writes content/skeletons/ogre.json and its art: a pot-bellied brute a third bigger than an
orc, lumbering, with a club brought down from high over its head."""
from skeleton_gen import *
from biped import Biped
import ogre_art

rig = Biped("ogre", scale=1.3, walk=1.05, stride=0.085, torso_lean=-8, back_color="#B0A292",
            weapon_part="club", weapon_box=(22, 52, 10), weapon_rest=-118)
# A slow overhead smash landing at the blow's hit time of tables/enemies.json.
doc = rig.document(attack=rig.attack_anim(duration=1.1, hit=blow_hit("ogre")), default_mix=0.15)
rig.write(content_dir(), doc, ogre_art.PARTS)
