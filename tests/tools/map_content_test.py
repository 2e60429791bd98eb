"""The rules every map table is held to by tools/map_content and the map art (places beside
the road, waves that fit their countdowns, known kinds, decorations and walls clear of roads
and places, a scene with its sound), on a small map of its own."""
import copy
import json
import os
import shutil
import sys
import tempfile
import unittest
from unittest import mock

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "map_content"))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "flow_art"))

from contentlib import tables  # noqa: E402
import layout  # noqa: E402
import map_art  # noqa: E402
import maps  # noqa: E402

# One straight road along y = 0 and a flying line along y = 4.
MAP = {
    "startGold": 100, "lives": 10, "enemies": ["goblin"], "flyingEnemies": ["bat"], "towers": ["ballista"],
    "spells": ["AirStrike"], "timeouts": [10, 10], "capturePoints": [{"position": [9, 0], "radius": 0.5}],
    "gemCollector": [0, -4],
    "places": [{"position": [-4, 2]}, {"position": [0, 2]}],
    "paths": [
        {"name": "Path1", "flying": False, "waypoints": [[-11.5, 0], [11.5, 0]],
         "waves": [{"delay": 0, "groups": [{"monster": "goblin", "number": 2, "every": 1, "after": 1}]},
                   {"delay": 0, "groups": []}]},
        {"name": "FlyPath1", "flying": True, "waypoints": [[-11.5, 4], [11.5, 4]],
         "waves": [{"delay": 0, "groups": []}, {"delay": 0, "groups": []}]}],
}


class MapRulesTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.dir)
        os.makedirs(os.path.join(self.dir, "maps"))
        saved = tables.TABLES
        tables.TABLES = self.dir
        self.addCleanup(setattr, tables, "TABLES", saved)

    def layout_of(self, table):
        with open(os.path.join(self.dir, "maps", "T.json"), "w") as f:
            json.dump(table, f)
        return layout.Layout("T")

    def test_a_sound_map_passes_and_its_rally_points_lie_on_the_road(self):
        t = self.layout_of(MAP)
        t.check_places()
        for path in t.paths:
            maps.check_waves(t, path)
        self.assertEqual([rally for _, _, rally in t.places], [(0, -2), (0, -2)])

    def test_a_map_that_breaks_a_rule_is_stopped_with_the_reason(self):
        def change(edit):
            table = copy.deepcopy(MAP)
            edit(table)
            return table
        cases = [
            ("Place1 is 0.50 from the road", lambda t: t["places"][0].update(position=[-4, 0.5])),
            ("Place1 and Place2 are closer than 1.6", lambda t: t["places"][0].update(position=[-1, 2])),
            ("Place2 is too close to the screen edge", lambda t: t["places"][1].update(position=[9.5, 2])),
            ("wave 1 spawns for 9 s, more than 70% of the 10 s",
             lambda t: t["paths"][0]["waves"][0]["groups"][0].update(number=4, every=2)),
            ("2 waves for 3 countdowns", lambda t: t.update(timeouts=[10, 10, 10])),
            ("\"dragon\" has no template", lambda t: t["paths"][0]["waves"][1]["groups"].append(
                {"monster": "dragon", "number": 1, "every": 1, "after": 1})),
        ]
        for message, edit in cases:
            with self.subTest(message):
                t = self.layout_of(change(edit))
                with self.assertRaises(SystemExit) as stop:
                    t.check_places()
                    for path in t.paths:
                        maps.check_waves(t, path)
                self.assertIn(message, str(stop.exception.code))

    def test_pools_keep_the_roster_order_that_endless_thinning_reads(self):
        # Every kind of the roster counts as built here, whatever the table holds today.
        built = {e["kind"]: e for e in maps.ROSTER}
        patcher = mock.patch.dict(maps.ENEMIES, built)
        patcher.start()
        self.addCleanup(patcher.stop)
        whole = maps.POOL_ORDER[False]
        maps.enemy_list(self.layout_of(dict(MAP, enemies=whole)), "enemies", False)
        # Short of the thinned entries, any kinds in roster order will do.
        maps.enemy_list(self.layout_of(dict(MAP, enemies=whole[3:9:2])), "enemies", False)
        cases = [
            ("in the roster's order", "enemies", False, ["orc_grunt", "goblin"]),
            ("in the roster's order", "enemies", False, ["goblin", "goblin"]),
            ("in the roster's order", "flyingEnemies", True, ["harpy", "bat"]),
            # Without the armoured orc the warlord's lighter cousin would be whoever moved up.
            ("thins entry 17 towards entry 6", "enemies", False, whole[:6] + whole[7:]),
        ]
        for message, key, flying, pool in cases:
            with self.subTest(message, pool=pool):
                with self.assertRaises(SystemExit) as stop:
                    maps.enemy_list(self.layout_of(dict(MAP, **{key: pool})), key, flying)
                self.assertIn(message, str(stop.exception.code))

    def test_decorations_keep_off_roads_flying_lines_and_places(self):
        t = self.layout_of(MAP)
        tree = (1.0, 1.5)
        t.check_decorations([("tree_0", (-8, 2.5), tree, 1)], 1.2, 0.6, 1.2)
        cases = [
            ("tree_0 at (-8, 0.5) is on a road", (-8, 0.5)),
            ("is on a flying path", (-8, 3.8)),
            ("is on a building place", (-4.5, 2.6)),
            # Standing clear below the road, but its crown reaches up over it.
            ("hangs over a road or a building place", (-8, -1.3)),
        ]
        for message, at in cases:
            with self.subTest(message):
                with self.assertRaises(SystemExit) as stop:
                    t.check_decorations([("tree_0", at, tree, 1)], 0.9, 0.6, 1.2)
                self.assertIn(message, str(stop.exception.code))

    def test_walls_stop_projectiles_along_their_foot_and_keep_off_roads_and_places(self):
        theme = tables.Row({"name": "ruins", "walls": {"art": ["wall_a", "wall_b"], "length": 1.2, "size": [1.2, 0.7],
                                                       "depth": 0.3, "roadGap": 0.75, "placeGap": 0.85}}, "theme")
        written = {}
        saved = map_art.write_text
        map_art.write_text = lambda path, text: written.update({path: text})
        self.addCleanup(setattr, map_art, "write_text", saved)
        t = self.layout_of(MAP)
        map_art.write_walls(t, theme, [{"position": [-7, 1.2], "pieces": 3}])
        wall = json.loads(written["templates/maps/T/Walls.json"])["children"][0]
        self.assertEqual(wall["tag"], "WallBreak")
        self.assertEqual(wall["components"][0]["size"], [3.6, 0.3])
        self.assertEqual([c["position"][0] for c in wall["children"]], [-1.2, 0, 1.2])
        for message, at in (("wall 1 at [-7, 0.4] is on a road", [-7, 0.4]),
                            ("wall 1 at [-3, 1.6] is on a building place", [-3, 1.6])):
            with self.subTest(message):
                with self.assertRaises(SystemExit) as stop:
                    map_art.write_walls(t, theme, [{"position": at, "pieces": 3}])
                self.assertIn(message, str(stop.exception.code))

    def test_a_map_scene_needs_its_sound_manager_and_a_battle_playlist(self):
        content = os.path.join(self.dir, "content")
        os.makedirs(os.path.join(content, "scenes"))
        os.makedirs(os.path.join(content, "audio"))
        with open(os.path.join(content, "audio", "groups.json"), "w") as f:
            json.dump({"playlists": {"BGGame": {"bus": "BGGame"}, "MusicBG": {"bus": "MusicBG"}}}, f)
        saved = maps.CONTENT
        maps.CONTENT = content
        self.addCleanup(setattr, maps, "CONTENT", saved)
        audio = {"name": "Audio", "components": [{"type": "AudioSource"}, {"type": "AudioManager"}]}
        music = lambda name: {"name": "Music", "components": [{"type": "PlaylistController", "playlist": name}]}
        part = {"include": "parts/maps/T"}
        cases = [(None, [audio, music("BGGame"), part]),
                 ("does not include parts/maps/T", [audio, music("BGGame")]),
                 ("has no AudioManager", [music("BGGame"), part]),
                 ("must play a battle playlist", [audio, part]),
                 ("must play a battle playlist", [audio, music("MusicBG"), part])]
        for message, objects in cases:
            with self.subTest(message):
                with open(os.path.join(content, "scenes", "T.json"), "w") as f:
                    json.dump({"objects": objects}, f)
                if message is None:
                    maps.check_scene("T")
                    continue
                with self.assertRaises(SystemExit) as stop:
                    maps.check_scene("T")
                self.assertIn(message, str(stop.exception.code))

    def test_unmade_maps_come_after_every_made_map(self):
        def card(scene):
            return {"scene": scene, "name": scene, "card": "c", "requireLevel": 1}
        for name in ("A", "C"):
            with open(os.path.join(self.dir, "maps", name + ".json"), "w") as f:
                json.dump(MAP, f)
        cases = [(["A", "C", "B", "Coming soon"], None),
                 (["A", "B", "C", "Coming soon"], "B is not made yet but comes before C")]
        for order, message in cases:
            with self.subTest(order=order):
                with open(os.path.join(self.dir, "maps.json"), "w") as f:
                    json.dump({"maps": [card(s) for s in order]}, f)
                if message is None:
                    self.assertEqual(layout.made_maps(), ["A", "C"])
                    continue
                with self.assertRaises(SystemExit) as stop:
                    layout.made_maps()
                self.assertIn(message, str(stop.exception.code))


if __name__ == "__main__":
    unittest.main()
