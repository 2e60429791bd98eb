"""Writes content/skeletons/wyvern.json and its art: the fast flyer, a lean sea-green wyvern
with a long neck, quick wing beats and a stinging tail (dragon_art.py's look, drake.py's
rig). Lean, not thin: a body much slighter than that turns into a line at phone size."""
from drake import Drake

Drake("wyvern", scale=0.66, wing_span=1.05, flap=0.34, lift=0.018,
      body=(0.95, 0.95), neck=1.05, head=0.95, tail=1.1).write()
