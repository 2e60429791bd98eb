"""Writes content/skeletons/dark_knight.json and its art: a knight in blackened plate, a tenth
taller than an orc, marching upright and unhurried, with a long sword."""
from skeleton_gen import *
from biped import Biped
import dark_knight_art

rig = Biped("dark_knight", scale=1.1, walk=0.9, stride=0.095, torso_lean=-2, back_color="#A8A2AC",
            weapon_part="longsword", head_extra=dark_knight_art.HEAD_EXTRA, weapon_box=(18, 52, 10))
# A measured downward cut landing at the blow's hit time of tables/enemies.json.
doc = rig.document(attack=rig.attack_anim(duration=0.8, hit=blow_hit("dark_knight")), default_mix=0.12)
rig.write(content_dir(), doc, dark_knight_art.PARTS)
