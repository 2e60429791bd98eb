"""Writes content/skeletons/stone_giant.json and its art: the boss-grade tank, nearly twice an
orc's size, hunched and ponderous, swinging a standing stone."""
from skeleton_gen import *
from biped import Biped
import stone_giant_art

# Short heavy steps and a deep forward hunch; the stone falls at the blow's hit time of
# tables/enemies.json, after a long wind-up.
rig = Biped("stone_giant", scale=1.8, walk=1.5, stride=0.055, torso_lean=-9, back_color="#A69C92",
            weapon_part="menhir", weapon_box=(18, 44, 8), weapon_rest=-100)
doc = rig.document(attack=rig.attack_anim(duration=1.3, hit=blow_hit("stone_giant")), default_mix=0.18)
rig.write(content_dir(), doc, stone_giant_art.PARTS)
