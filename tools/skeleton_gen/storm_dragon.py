"""Writes content/skeletons/storm_dragon.json and its art: the flying boss, about twice the
size of the other flyers, storm blue with lightning down its flanks, a long neck and great
slow wings."""
from drake import Drake

Drake("storm_dragon", scale=1.15, wing_span=1.3, flap=0.75, lift=0.03,
      body=(1.3, 1.25), neck=1.2, head=1.2, tail=1.1).write()
