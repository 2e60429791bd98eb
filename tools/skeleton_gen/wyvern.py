"""Writes content/skeletons/wyvern.json and its art: the fast flyer, a slender sea-green
wyvern with a long neck, quick wing beats and a long stinging tail (dragon_art.py's look,
drake.py's rig)."""
from drake import Drake

Drake("wyvern", scale=0.62, wing_span=1.05, flap=0.34, lift=0.018,
      body=(0.9, 0.72), neck=1.2, head=0.85, tail=1.35).write()
