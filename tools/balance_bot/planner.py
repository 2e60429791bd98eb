"""Chooses a build for a map from its survey: the building places, the tower table as the
rings build it, and the roads with the enemies their waves send.

The worth of a defence is measured road by road. A tower adds firepower to a road: its
damage per second (ground or air, as the road is walked or flown) times the length of road
within its reach; a barracks adds its squad's blows times the road near its rally point.
Each road counts by its share of the hit points the waves send along it, and with the
square root of its firepower, so a second road or the air is worth covering before a road
already covered is covered twice. A build is a list of purchases, each bought as soon as
the purse allows; the strategy decides how the next purchase is chosen.
"""
import math

from road import covered

EMPTY_KIND = ""


class Map:
    """What the planner knows of one map, read from its survey."""

    def __init__(self, survey, squad_reach):
        self.survey = survey
        self.towers = survey["towers"]
        self.places = survey["places"]
        self.roads = [r for r in survey["roads"] if len(r["points"]) > 1]
        self.squad_reach = squad_reach
        hitpoints = {r["name"]: sum(w["hitpoints"] for w in r["waves"]) for r in self.roads}
        total = sum(hitpoints.values()) or 1
        self.weight = {name: hp / total for name, hp in hitpoints.items()}
        self.kind = self._kinds()
        self._firepower = {}

    def _kinds(self):
        """The kind of every template: its first tier's ring icon on an empty place, less
        "Build" ("BuildBallista" -> "Ballista"), carried up its upgrades."""
        kinds = {}
        for place in self.places:
            kinds.setdefault(place["tower"], EMPTY_KIND)
            for icon, template in self.towers[place["tower"]]["ring"].items():
                kind = icon[len("Build"):] if icon.startswith("Build") else icon
                while template and template not in kinds:
                    kinds[template] = kind
                    ring = self.towers[template]["ring"]
                    template = next(iter(ring.values()), None)
        return kinds

    def firepower(self, template, place):
        """{road name: firepower} that `template` standing on `place` adds."""
        key = (template, place["name"])
        if key not in self._firepower:
            self._firepower[key] = self._measure(self.towers[template], place)
        return self._firepower[key]

    def _measure(self, tower, place):
        out = {}
        attack, squad = tower.get("attack"), tower.get("squad")
        for road in self.roads:
            if attack:
                takes = attack["air"] if road["fly"] else attack["ground"]
                damage = attack["airdamage"] if road["fly"] else attack["damage"]
                if takes and attack["cooldown"] > 0:
                    out[road["name"]] = damage / attack["cooldown"] * covered(place["at"], attack["reach"], road["points"])
            elif squad and not road["fly"] and "rally" in place and squad.get("blowCooldown", 0) > 0:
                blows = squad["size"] * squad.get("damage", 0) / squad["blowCooldown"]
                out[road["name"]] = blows * covered(place["rally"], self.squad_reach, road["points"])
        return out

    def worth(self, standing):
        """Worth of a defence: {place name: template} of what stands on each place."""
        fire = {}
        for place in self.places:
            for road, f in self.firepower(standing[place["name"]], place).items():
                fire[road] = fire.get(road, 0) + f
        return sum(self.weight[road] * math.sqrt(f) for road, f in fire.items())

    def fighting_kinds(self):
        """The kinds of tower that defend (attack or squad), in the order the rings offer them."""
        kinds = []
        for template, kind in self.kind.items():
            t = self.towers[template]
            if kind and kind not in kinds and ("attack" in t or "squad" in t):
                kinds.append(kind)
        return kinds

    def price(self, template):
        return self.towers[template]["price"]

    def allowed(self, template):
        return self.towers[template]["allowed"]


class Step:
    """One purchase: tap `place`, then its ring's `icon`, which builds `template`."""

    def __init__(self, place, icon, template, price):
        self.place, self.icon, self.template, self.price = place, icon, template, price

    def __repr__(self):
        return f"{self.place}:{self.icon}->{self.template}({self.price})"


def plan(game_map, strategy, limit=60):
    """The purchases of `strategy` (a dict of the bot's settings) on `game_map`, in order."""
    if strategy.get("steps") == 0:
        return []
    standing = {p["name"]: p["tower"] for p in game_map.places}
    start = dict(standing)
    bias = strategy.get("bias", {})
    only = strategy.get("only")
    upgrades = strategy.get("upgrades", 1)
    budget = strategy.get("budget")
    if budget == "start":
        budget = game_map.survey["gold"]
    cheapest = _cheapest_first_tier(game_map) if strategy.get("cheapest") else None
    steps, spent = [], 0

    for _ in range(strategy.get("mines", 0)):
        step = _mine(game_map, standing, start)
        if not step:
            break
        steps.append(step)
        standing[step.place] = step.template
        spent += step.price

    while len(steps) < limit:
        now = game_map.worth(standing)
        best = None
        for place in game_map.places:
            name = place["name"]
            current = standing[name]
            upgrade = current != start[name]
            if upgrade and upgrades == 0:
                continue
            for icon, template in game_map.towers[current]["ring"].items():
                if not game_map.allowed(template) or (cheapest and template != cheapest):
                    continue
                if only and game_map.kind[template] not in only:
                    continue
                price = game_map.price(template)
                if budget is not None and spent + price > budget:
                    continue
                standing[name] = template
                gain = game_map.worth(standing) - now
                standing[name] = current
                if gain <= 1e-9:
                    continue
                score = gain / max(price, 1) * bias.get(game_map.kind[template], 1)
                if upgrade:
                    score *= upgrades
                if strategy.get("worst"):
                    score = -score
                if best is None or score > best[0]:
                    best = (score, Step(name, icon, template, price))
        if best is None:
            break
        step = best[1]
        steps.append(step)
        standing[step.place] = step.template
        spent += step.price
    return steps


def _cheapest_first_tier(game_map):
    offers = set()
    for place in game_map.places:
        offers.update(t for t in game_map.towers[place["tower"]]["ring"].values() if game_map.allowed(t))
    return min(sorted(offers), key=game_map.price, default=None)


def _mine(game_map, standing, start):
    """A gold mine on the empty place whose best tower would see the least road."""
    best = None
    for place in game_map.places:
        name = place["name"]
        if standing[name] != start[name]:
            continue
        ring = game_map.towers[standing[name]]["ring"]
        mines = [(i, t) for i, t in ring.items() if "mine" in game_map.towers[t] and game_map.allowed(t)]
        if not mines:
            continue
        sight = max((sum(game_map.firepower(t, place).values()) for t in ring.values() if game_map.allowed(t)), default=0)
        if best is None or sight < best[0]:
            icon, template = mines[0]
            best = (sight, Step(name, icon, template, game_map.price(template)))
    return best[1] if best else None
