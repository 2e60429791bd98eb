"""tools/regen on a small checkout of its own: a generator whose outputs a test chooses, the
list of generated files it keeps, and what it does with files no generator writes any more,
files edited by hand and generators that overstep."""
import importlib.machinery
import importlib.util
import io
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from contextlib import redirect_stderr

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools")

# A generator that writes what tools/gen/<its name>.json lists ({path: text}, paths as given
# to contentlib's writer: relative to content/, or absolute).
GENERATOR = '''import json, os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from contentlib.output import ROOT, write_text
plan = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.path.basename(__file__)[:-3] + ".json")
for path, text in json.load(open(plan)).items():
    write_text(path if not path.startswith("/") else os.path.join(ROOT, path[1:]), text)
'''


class RegenTest(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.root)
        shutil.copytree(os.path.join(TOOLS, "contentlib"), os.path.join(self.root, "tools", "contentlib"))
        shutil.copy(os.path.join(TOOLS, "regen"), os.path.join(self.root, "tools", "regen"))
        os.makedirs(os.path.join(self.root, "tools", "gen"))
        os.makedirs(os.path.join(self.root, "content"))
        os.makedirs(os.path.join(self.root, "tables"))
        with open(os.path.join(self.root, "tables", "enemies.json"), "w") as f:
            json.dump({"enemies": []}, f)
        for name in ("a", "b"):
            with open(os.path.join(self.root, "tools", "gen", name + ".py"), "w") as f:
                f.write(GENERATOR)
            self.plan(name, {})
        loader = importlib.machinery.SourceFileLoader("regen_under_test", os.path.join(self.root, "tools", "regen"))
        spec = importlib.util.spec_from_loader(loader.name, loader)
        self.regen = importlib.util.module_from_spec(spec)
        loader.exec_module(self.regen)
        self.regen.ROOT = self.root
        self.regen.GENERATORS = ["tools/gen/a.py", "tools/gen/b.py"]
        self.said = []

    def plan(self, generator, files):
        with open(os.path.join(self.root, "tools", "gen", generator + ".json"), "w") as f:
            json.dump(files, f)

    def run_regen(self):
        return self.regen.regenerate(self.root, self.said.append)

    def path(self, rel):
        return os.path.join(self.root, rel)

    def read(self, rel):
        with open(self.path(rel)) as f:
            return f.read()

    def manifest(self):
        return self.read("content/generated.json")

    def test_lists_what_each_generator_writes_and_a_second_run_changes_nothing(self):
        self.plan("a", {"art/x.svg": "x\n", "templates/y.json": "{}\n"})
        self.plan("b", {"/tests/e2e/promo_server/z.txt": "z\n"})
        files = self.run_regen()
        self.assertEqual(files, {"content/art/x.svg": "tools/gen/a.py", "content/templates/y.json": "tools/gen/a.py",
                                 "tests/e2e/promo_server/z.txt": "tools/gen/b.py"})
        first = self.manifest()
        self.assertIn('"content/art/x.svg": {"by": "tools/gen/a.py", "sha256": ', first)
        self.run_regen()
        self.assertEqual(self.manifest(), first)

    def test_a_file_no_generator_writes_goes_unless_it_was_edited_since(self):
        self.plan("a", {"art/untouched.svg": "a\n", "art/edited.svg": "b\n", "art/kept.svg": "c\n"})
        self.run_regen()
        with open(self.path("content/art/edited.svg"), "w") as f:
            f.write("my own now\n")
        self.plan("a", {"art/kept.svg": "c\n"})
        files = self.run_regen()
        self.assertFalse(os.path.exists(self.path("content/art/untouched.svg")))
        self.assertEqual(self.read("content/art/edited.svg"), "my own now\n")
        self.assertTrue(any("kept content/art/edited.svg" in line for line in self.said), self.said)
        self.assertEqual(set(files), {"content/art/kept.svg"})
        self.assertNotIn("edited.svg", self.manifest())

    def test_a_hand_edit_of_a_generated_file_fails_the_check_and_is_undone(self):
        self.plan("a", {"art/x.svg": "x\n"})
        self.run_regen()
        self.regen.check()  # up to date: returns
        with open(self.path("content/art/x.svg"), "w") as f:
            f.write("edited\n")
        err = io.StringIO()
        with redirect_stderr(err), self.assertRaises(SystemExit) as stop:
            self.regen.check()
        self.assertIn("not what the generators write", str(stop.exception.code))
        self.assertIn("content/art/x.svg: differs from what tools/gen/a.py writes", err.getvalue())
        self.run_regen()
        self.assertEqual(self.read("content/art/x.svg"), "x\n")
        self.assertTrue(any("had been edited by hand" in line for line in self.said), self.said)

    def test_generators_that_overstep_stop_the_run(self):
        cases = [
            ({"a": {"/src/x.cpp": "int x;\n"}}, "tools/gen/a.py wrote src/x.cpp, outside"),
            ({"a": {"art/x.svg": "a\n"}, "b": {"art/x.svg": "b\n"}}, "content/art/x.svg is written by both"),
        ]
        for plans, message in cases:
            with self.subTest(message):
                for name in ("a", "b"):
                    self.plan(name, plans.get(name, {}))
                with self.assertRaises(SystemExit) as stop:
                    self.run_regen()
                self.assertIn(message, str(stop.exception.code))

    def test_a_generator_that_touches_a_hand_made_file_stops_the_run(self):
        self.plan("a", {"art/own.svg": "a\n"})
        self.run_regen()
        os.makedirs(self.path("content/scenes"))
        for text in ("patched\n", "hand\n"):  # rewritten unchanged is still a patch in place
            with self.subTest(text):
                with open(self.path("content/scenes/Menu.json"), "w") as f:
                    f.write("hand\n")
                self.plan("a", {"art/own.svg": "a\n", "scenes/Menu.json": text})
                with self.assertRaises(SystemExit) as stop:
                    self.run_regen()
                self.assertIn("tools/gen/a.py changed content/scenes/Menu.json, a hand-made file",
                              str(stop.exception.code))

    def test_a_lost_list_of_generated_files_is_rebuilt(self):
        self.plan("a", {"art/x.svg": "x\n"})
        self.run_regen()
        os.remove(self.path("content/generated.json"))
        self.assertEqual(self.run_regen(), {"content/art/x.svg": "tools/gen/a.py"})


class PromoToolTest(unittest.TestCase):
    """The promoted-apps generator, run by itself as its docstring says, on a copy of the
    tools: it writes its own files and leaves the hand-made main menu alone."""

    def test_the_menu_run_writes_only_its_own_files(self):
        root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, root)
        shutil.copytree(TOOLS, os.path.join(root, "tools"),
                        ignore=shutil.ignore_patterns("__pycache__"))
        shutil.copytree(os.path.join(TOOLS, "..", "tables"), os.path.join(root, "tables"))
        menu = os.path.join(root, "content", "scenes", "MainMenu.json")
        os.makedirs(os.path.dirname(menu))
        shutil.copy(os.path.join(TOOLS, "..", "content", "scenes", "MainMenu.json"), menu)
        with open(menu, "rb") as f:
            before = f.read()
        record = os.path.join(root, "written.txt")
        env = dict(os.environ, WARDLINE_REGEN_RECORD=record, PYTHONDONTWRITEBYTECODE="1")
        run = subprocess.run([sys.executable, os.path.join(root, "tools", "promo_art", "promo_content.py"), "--menu"],
                             cwd=root, env=env, capture_output=True, text=True)
        self.assertEqual(run.returncode, 0, run.stderr)
        with open(menu, "rb") as f:
            self.assertEqual(f.read(), before, "MainMenu.json was patched")
        with open(os.path.join(TOOLS, "..", "content", "generated.json")) as f:
            own = {rel for rel, e in json.load(f)["files"].items() if e["by"] == "tools/promo_art/promo_content.py"}
        with open(record) as f:
            written = {line.strip() for line in f if line.strip()}
        self.assertTrue(written)
        self.assertLessEqual(written, own)


if __name__ == "__main__":
    unittest.main()
