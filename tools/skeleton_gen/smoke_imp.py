"""Writes content/skeletons/smoke_imp.json and its art: a little devil that hides in smoke."""
from skeleton_gen import *
from biped import Biped
import smoke_imp_art

# Small and quick, with a bouncy, hunched gait.
rig = Biped("smoke_imp", scale=0.72, walk=0.42, stride=0.1, torso_lean=-10, back_color="#A79DB5",
            weapon_part="censer")
doc = rig.document(attack=rig.attack_anim(duration=0.5, hit=blow_hit("smoke_imp")))
rig.write(content_dir(), doc, smoke_imp_art.PARTS)
