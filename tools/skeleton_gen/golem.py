"""Writes content/skeletons/golem.json and its art: a hulk of rune-bound red sandstone, the biggest
of the walkers short of the bosses, stomping in short heavy steps and pounding with a fist.
It does not fall when it dies: it comes apart where it stands."""
from skeleton_gen import *
from biped import Biped
import golem_art

rig = Biped("golem", scale=1.68, walk=1.4, stride=0.06, torso_lean=0, back_color="#B0A698",
            head_ko=True, weapon_part="fist", weapon_box=(20, 20, 10), weapon_rest=0)
# A slow overhead pound landing at the blow's hit time of tables/enemies.json.
doc = rig.document(attack=rig.attack_anim(duration=1.3, hit=blow_hit("golem")), default_mix=0.2,
                   die=rig.collapse_anim())
rig.write(content_dir(), doc, golem_art.PARTS)
