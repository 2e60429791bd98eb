"""The balance bot's own logic on small hand-made maps: road geometry, the builds it
chooses, reading a battle's log, and the rules it holds the maps to."""
import math
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "balance_bot"))

import battle  # noqa: E402
import cli  # noqa: E402
import judge  # noqa: E402
import report  # noqa: E402
from planner import Map, plan  # noqa: E402
from road import covered  # noqa: E402


def tower(price, ring=None, attack=None, mine=None, allowed=True):
    t = {"id": 1, "price": price, "allowed": allowed, "ring": ring or {}}
    if attack:
        t["attack"] = attack
    if mine:
        t["mine"] = mine
    return t


def gun(damage, reach, air=False, ground=True, airdamage=None):
    return {"kind": "x", "damage": damage, "airdamage": airdamage or damage, "cooldown": 1.0, "reach": reach,
            "ground": ground, "air": air}


def survey(places, towers, roads, gold=200):
    return {"scene": "T", "gold": gold, "lives": 20, "waves": 2, "timeouts": [10, 10],
            "places": [{"name": n, "at": at, "rally": at, "tap": at, "tower": "Empty"} for n, at in places],
            "towers": towers, "roads": roads}


def road(name, points, fly=False, hitpoints=100):
    return {"name": name, "fly": fly, "points": points, "length": 0,
            "waves": [{"enemies": 1, "hitpoints": hitpoints, "speed": 1}]}


# A ground road along y = 0 from x = -10 to 10 and a flyers' line along y = 5.
GROUND = road("Ground", [[-10, 0], [10, 0]])
AIR = road("Air", [[-10, 5], [10, 5]], fly=True)
TOWERS = {
    "Empty": tower(0, ring={"BuildBolt": "Bolt1", "BuildShell": "Shell1", "BuildMine": "Mine1"}, allowed=False),
    "Bolt1": tower(70, ring={"Upgrade": "Bolt2"}, attack=gun(10, 2, air=True)),
    "Bolt2": tower(110, attack=gun(20, 2.2, air=True)),
    "Shell1": tower(90, attack=gun(30, 2)),
    "Mine1": tower(100, mine={"gold": 2, "every": 3}),
}


class RoadTest(unittest.TestCase):
    def test_length_within_reach(self):
        line = [[-10, 0], [10, 0]]
        for centre, reach, want in [
            ((0, 0), 2, 4),  # across the middle
            ((0, 1), 2, 2 * math.sqrt(3)),  # off to one side
            ((0, 3), 2, 0),  # out of reach
            ((0, 2), 2, 0),  # touching only
            ((10, 0), 2, 2),  # over the end of the road
        ]:
            self.assertAlmostEqual(covered(centre, reach, line), want, places=6, msg=(centre, reach))

    def test_bends_count_every_leg(self):
        self.assertAlmostEqual(covered((0, 0), 1, [[-5, 0], [0, 0], [0, 5]]), 2)


class PlannerTest(unittest.TestCase):
    def test_sensible_build_covers_the_air_and_climbs_the_ring(self):
        # Air sees the flyers only, Road the road only.
        m = Map(survey([("Air", [0, 3.5]), ("Road", [0, -1])], TOWERS, [GROUND, AIR]), 1.0)
        steps = plan(m, {})
        templates = [s.template for s in steps]
        self.assertIn(("Air", "Bolt1"), [(s.place, s.template) for s in steps], "only bolts reach the flyers")
        self.assertNotIn("Mine1", templates, "a mine adds no firepower")
        self.assertLess(templates.index("Bolt1"), templates.index("Bolt2"), "upgrades follow the ring")
        standing = {"Air": "Empty", "Road": "Empty"}
        for s in steps:  # each purchase is an icon of the ring of what stands there by then
            self.assertEqual(TOWERS[standing[s.place]]["ring"][s.icon], s.template)
            standing[s.place] = s.template

    def test_poor_build_keeps_to_budget_cheapest_and_worst_places(self):
        m = Map(survey([("Good", [0, 0]), ("Bad", [0, 1.9]), ("Mid", [5, 1])], TOWERS, [GROUND], gold=150), 1.0)
        steps = plan(m, {"worst": True, "cheapest": True, "upgrades": 0, "budget": "start"})
        self.assertEqual([(s.place, s.template) for s in steps], [("Bad", "Bolt1"), ("Mid", "Bolt1")])

    def test_mines_first_go_where_towers_would_see_least(self):
        m = Map(survey([("Road", [0, 0]), ("Corner", [0, -1.8])], TOWERS, [GROUND]), 1.0)
        steps = plan(m, {"mines": 1})
        self.assertEqual((steps[0].place, steps[0].template), ("Corner", "Mine1"))
        self.assertNotIn("Corner", [s.place for s in steps[1:]], "the mine stays")

    def test_no_defence_and_forbidden_towers(self):
        towers = dict(TOWERS, Shell1=tower(90, attack=gun(30, 2), allowed=False))
        m = Map(survey([("A", [0, 0])], towers, [GROUND]), 1.0)
        self.assertEqual(plan(m, {"steps": 0}), [])
        self.assertNotIn("Shell1", [s.template for s in plan(m, {})])

    def test_variants_per_tower_kind(self):
        m = Map(survey([("A", [0, 0])], TOWERS, [GROUND]), 1.0)
        kinds = m.fighting_kinds()
        self.assertEqual(kinds, ["Bolt", "Shell"], "a mine does not fight")
        self.assertEqual(cli.expand([{"favour": 2}, {"mines": 1, "only": True}, {"upgrades": 2}], kinds), [
            {"bias": {"Bolt": 2}}, {"bias": {"Shell": 2}},
            {"mines": 1, "only": ["Bolt"]}, {"mines": 1, "only": ["Shell"]},
            {"upgrades": 2}])
        self.assertEqual({s.template for s in plan(m, {"only": ["Shell"]})}, {"Shell1"})


LOG = """Status: time 0.5 wave 0/12 gold 250 lives 20 enemies 0
Build: Place4 BuildBallista Ballista1 price 70 time 0.6 wave 0
Build: Place4 Upgrade Ballista2 price 110 time 40.2 wave 2
LevelManager: a life lost, 19 left
Status: captured Wolf(Clone) wave 5
Status: captured Wolf wave 5
Status: captured Bat wave 8
warning: Build: Place10 BuildBallista lies off the screen, tapped all the same
Build: Place2 BuildCannon not bought, the battle is over
LevelManager: Victory
UiManager: victory, battle paused
Status: time 480.0 wave 12/12 gold 95 lives 17 enemies 0
"""


class BattleLogTest(unittest.TestCase):
    def test_reads_the_figures_of_the_table(self):
        o = battle.read(LOG.splitlines(), start_gold=250, lives=20)
        self.assertTrue(o.won)
        self.assertEqual((o.lives, o.wave, o.waves, o.spent, o.gold), (17, 12, 12, 180, 95))
        self.assertEqual(o.earned, 95 + 180 - 250)
        self.assertEqual(dict(o.lost), {5: 2, 8: 1})
        self.assertEqual(o.takers["Wolf"], 2)
        self.assertEqual(o.minutes, 8.0)
        self.assertEqual(report.losses(o), "5: 2, 8: 1")
        self.assertEqual(o.off_screen, {("Place10", "BuildBallista")})

    def test_script_buys_in_order_then_waits_for_the_end(self):
        m = Map(survey([("A", [0, 0])], TOWERS, [GROUND]), 1.0)
        steps = plan(m, {})
        lines = battle.script("Map9", steps, 300).splitlines()
        self.assertIn("pref set LoadingGamePlay Map9", lines)
        self.assertEqual([l for l in lines if l.startswith("build")],
                         [f"build A {s.icon} 300" for s in steps])
        self.assertEqual(lines[-3:], ['waitfor log "battle paused" 300', "status", "quit"])


def outcome(won, lives=0, wave=1, waves=10):
    o = battle.Outcome()
    o.won, o.lives, o.lives_at_start, o.wave, o.waves = won, lives, 20, wave, waves
    return o


class RulesTest(unittest.TestCase):
    """Each build is played once a seed: the rules and the difficulty take a list of outcomes."""

    def builds(self, none=None, poor=None, sensible=None, strong=None):
        return {"none": none or [outcome(False, wave=3)], "poor": poor or [outcome(False, wave=6)],
                "sensible": sensible or [outcome(True, lives=16)], "strong": strong or [outcome(True, lives=18)]}

    def test_each_rule(self):
        rules = {"sparedLives": 0.25, "difficulty": {"poor": 1, "sensible": 1}}
        easy = self.builds()
        harder = self.builds(poor=[outcome(False, wave=4)])
        for maps, want in [
            ([("A", easy), ("B", harder)], []),
            ([("A", self.builds(none=[outcome(False, wave=3), outcome(True, lives=1)]))], ["A: won with no defence"]),
            ([("A", self.builds(sensible=[outcome(True, lives=16), outcome(False, wave=7)]))],
             ["A: the sensible build loses (in wave 7; 1 of 2 seeds)"]),
            # The lives to spare are the mean over the seeds: 8 and 1 keep 4.5 of the 5 wanted.
            ([("A", self.builds(sensible=[outcome(True, lives=8), outcome(True, lives=1)]))],
             ["A: the sensible build wins with 4.5 lives, fewer than the 5 to spare"]),
            ([("A", self.builds(sensible=[outcome(True, lives=8), outcome(True, lives=2)]))], []),
            ([("A", harder), ("B", easy)], ["B: difficulty 0.85, not above A's 0.95"]),
        ]:
            self.assertEqual(judge.broken_rules(maps, rules), want)

    def test_a_step_asks_each_map_to_be_clearly_harder(self):
        rules = {"sparedLives": 0.25, "difficulty": {"poor": 1, "sensible": 1}, "step": 0.2}
        easy, harder = self.builds(), self.builds(poor=[outcome(False, wave=4)])
        self.assertEqual(judge.broken_rules([("A", easy), ("B", harder)], rules),
                         ["B: difficulty 0.95, not 0.2 above A's 0.85"])

    def test_difficulty_weighs_the_named_builds_over_the_seeds(self):
        builds = self.builds(sensible=[outcome(True, lives=16), outcome(True, lives=10)],
                             strong=[outcome(True, lives=20), outcome(True, lives=18)])
        builds["none"] = [outcome(True, lives=20)]  # not weighed: it changes nothing
        poor = judge.pressure(builds["poor"][0])
        sensible, strong = (0.2 + 0.5) / 2, (0 + 0.1) / 2
        for weights, want in [
            ({"poor": 1}, poor),
            ({"poor": 1, "sensible": 1}, (poor + sensible) / 2),
            ({"sensible": 2, "strong": 1}, (2 * sensible + strong) / 3),
            ({"poor": 1, "sensible": 2, "strong": 1}, (poor + 2 * sensible + strong) / 4),
        ]:
            self.assertAlmostEqual(judge.difficulty(builds, weights), want)

    def test_a_map_the_strong_build_loses_more_on_is_harder(self):
        # Poor and sensible alike on both maps: only the strong build tells them apart.
        rules = {"sparedLives": 0.25, "difficulty": {"sensible": 2, "strong": 1}}
        kept_all = self.builds(strong=[outcome(True, lives=20)])
        lost_some = self.builds(strong=[outcome(True, lives=14)])
        self.assertEqual(judge.broken_rules([("A", kept_all), ("B", lost_some)], rules), [])
        self.assertEqual(len(judge.broken_rules([("A", lost_some), ("B", kept_all)], rules)), 1)

    def test_rank_wins_then_lives_then_the_wave_reached(self):
        ordered = [
            [outcome(False, wave=2), outcome(False, wave=3)],
            [outcome(False, wave=9), outcome(False, wave=9)],  # lost later: ranks above
            [outcome(True, lives=1), outcome(False, wave=9)],  # one seed won
            [outcome(True, lives=2), outcome(True, lives=2)],
            [outcome(True, lives=5), outcome(True, lives=1)],  # more lives on the mean
        ]
        self.assertEqual(sorted(ordered, key=judge.rank), ordered)

    def test_strong_build_comes_from_the_variants_every_mode_plays(self):
        settings = {"builds": {"sensible": {}}, "search": {"fast": [{"mines": 1}], "full": [{"mines": 1}, {"only": True}]}}
        everywhere = cli.every_mode(settings, ["Bolt", "Shell"])
        self.assertEqual(everywhere, [{"mines": 1}])
        played = {"none": [outcome(False, wave=2)], "poor": [outcome(False, wave=4)],
                  "sensible": [outcome(True, lives=10)], "best:0": [outcome(True, lives=12)],
                  "best:1": [outcome(True, lives=20)]}
        strategies = {"none": {"steps": 0}, "poor": {"worst": True}, "sensible": {},
                      "best:0": {"mines": 1}, "best:1": {"only": ["Bolt"]}}
        # The full run's Bolt-only build keeps more lives, but CI never plays it.
        self.assertIs(cli.measured(played, strategies, everywhere)["strong"], played["best:0"])
        played["best:0"] = [outcome(True, lives=3)]
        self.assertIs(cli.measured(played, strategies, everywhere)["strong"], played["sensible"])

    def test_pressure_orders_outcomes(self):
        ordered = [outcome(True, lives=20), outcome(True, lives=5), outcome(False, wave=9), outcome(False, wave=2)]
        values = [judge.pressure(o) for o in ordered]
        self.assertEqual(values, sorted(values))
        self.assertEqual(values[0], 0)

    def test_results_name_each_seed(self):
        self.assertEqual(report.results([outcome(True, lives=9), outcome(False, wave=7)]), "9 lives, lost in wave 7")


class ReadmeTest(unittest.TestCase):
    def test_replaces_only_the_marked_block(self):
        text = f"# Game\n\n## Balance\nWhy.\n\n{report.BEGIN}\nold table\n{report.END}\n\n## Next\n"
        new = report.update_readme(text, "new table")
        self.assertEqual(new, text.replace("old table", "new table"))
        self.assertEqual(report.update_readme(new, "new table"), new)
        with self.assertRaises(ValueError):
            report.update_readme("# Game\n", "table")


if __name__ == "__main__":
    unittest.main()
