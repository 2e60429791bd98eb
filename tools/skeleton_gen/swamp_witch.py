"""Writes content/skeletons/swamp_witch.json and its art: the hag who calls goblins out of the
bog. Her "attack" is the summoning: the staff raised and brought down."""
from skeleton_gen import *
from biped import Biped
import swamp_witch_art

rig = Biped("swamp_witch", scale=0.92, walk=0.95, stride=0.085, torso_lean=-14, back_color="#A9B59C",
            weapon_part="staff", head_extra=swamp_witch_art.HEAD_EXTRA, weapon_box=(20, 62, 14))
# A slow, two-second summoning loop fits the standing phase; the staff lands at the blow's hit
# time of tables/enemies.json.
doc = rig.document(attack=rig.attack_anim(duration=1.0, hit=blow_hit("swamp_witch")))
rig.write(content_dir(), doc, swamp_witch_art.PARTS)
