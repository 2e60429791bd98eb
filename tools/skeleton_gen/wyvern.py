"""Writes content/skeletons/wyvern.json and its art: the fast flyer, a lean sea-green wyvern
with a long neck, quick wing beats and a stinging tail (dragon_art.py's look, drake.py's
rig). Lean, not thin, with broad wings: a slighter body turns into a line at phone size."""
from drake import Drake

Drake("wyvern", scale=0.68, wing_span=1.25, flap=0.34, lift=0.018,
      body=(1.0, 1.1), neck=1.0, head=1.0, tail=0.95).write()
