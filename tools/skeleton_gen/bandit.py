"""Writes content/skeletons/bandit.json and its art: a highwayman a head taller than a goblin,
upright and quick on his feet, with a sabre that comes down hard on whoever bars the road."""
from skeleton_gen import *
from biped import Biped
import bandit_art

rig = Biped("bandit", scale=0.96, walk=0.62, stride=0.11, torso_lean=-7, back_color="#AC9A88",
            weapon_part="sabre")
# A quick slash landing at the blow's hit time of tables/enemies.json.
doc = rig.document(attack=rig.attack_anim(duration=0.55, hit=blow_hit("bandit")))
rig.write(content_dir(), doc, bandit_art.PARTS)
