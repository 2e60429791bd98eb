"""Runs the game headless on a script, as a player folder of its own, and hands back its log."""
import json
import os
import subprocess
import tempfile


class GameError(Exception):
    """The game stopped with an error: a script line failed, or it crashed or hung."""


class Game:
    def __init__(self, executable, content, seed, options=()):
        """`options`: more command-line options of the game for every run (a screen size)."""
        self.executable, self.content, self.seed, self.options = executable, content, seed, list(options)

    def run(self, script, timeout, seed=None):
        """Runs `script` (text) from the main menu, with `seed` (default the game's own);
        returns the log lines. Raises GameError."""
        with tempfile.TemporaryDirectory(prefix="wardline-balance.") as folder:
            path = os.path.join(folder, "run.script")
            with open(path, "w") as f:
                f.write(script)
            command = [self.executable, "--headless", "--seed", str(self.seed if seed is None else seed), "--content", self.content,
                       "--data-dir", os.path.join(folder, "player"), "--script", path] + self.options
            # Off line, like the tests: the promoted-apps list is not fetched.
            env = dict(os.environ, WARDLINE_OFFLINE="1")
            try:
                done = subprocess.run(command, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                      stderr=subprocess.PIPE, text=True, timeout=timeout)
            except subprocess.TimeoutExpired:
                raise GameError(f"no end after {timeout} s")
            lines = done.stderr.splitlines()
            if done.returncode != 0:
                raise GameError("\n".join(lines[-5:]) or f"exit code {done.returncode}")
            return lines

    def survey(self, what, lines_before, timeout=120):
        """Runs the script lines `lines_before`, then `survey WHAT FILE`; returns the JSON."""
        with tempfile.TemporaryDirectory(prefix="wardline-survey.") as folder:
            out = os.path.join(folder, "survey.json")
            self.run("\n".join(lines_before + [f'survey {what} "{out}"', "quit", ""]), timeout)
            with open(out) as f:
                return json.load(f)


def open_battle(scene):
    """Script lines that start a campaign battle on `scene` from the main menu."""
    return ["frames 1", f"pref set LoadingGamePlay {scene}", "pref set EndlessMode 0", "scene LoadingGamePlay",
            "wait 1.5"]
