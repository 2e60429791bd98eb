"""Where things stand on a tower body, shared by its art (towers.py) and the attack content
that puts a weapon on it (tools/attack_content/attacks.py)."""

# Bodies are W x H px (100 px = 1 world unit) with the ground point at (GX, GY), drawn with
# the sprite pivot (0.5, 0.1).
W, H = 150, 180
GX, GY = 75, 162

# Height of the body's top above the ground point, in world units, per tier: where the
# attack's weapon stands (its "RangedAttack" child).
WEAPON_TOP = {1: 0.62, 2: 0.74, 3: 0.86}
