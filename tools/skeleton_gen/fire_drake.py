"""Writes content/skeletons/fire_drake.json and its art: the elite flyer, a stocky ember-red
drake, all chest and heavy horned head on a short neck, with a flame at its tail, beating
its wings slowly and hard."""
from drake import Drake

Drake("fire_drake", scale=0.8, wing_span=0.95, flap=0.5, lift=0.024,
      body=(1.0, 1.2), neck=0.65, head=1.25, tail=0.8).write()
