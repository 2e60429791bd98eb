"""Plays one build on one map and reads what happened from the game's log."""
import re
from collections import Counter

from game import open_battle

BUILD = re.compile(r"Build: (\S+) (\S+) (\S+) price (\d+) time ([\d.]+) wave (-?\d+)")
STATUS = re.compile(r"Status: time ([\d.]+) wave (-?\d+)/(\d+) gold (-?\d+) lives (-?\d+) enemies (\d+)")
CAPTURED = re.compile(r"Status: captured (\S+) wave (-?\d+)")
OFF_SCREEN = re.compile(r"Build: (\S+) (\S+) lies off the screen")


class Outcome:
    """A played battle: its result and the figures of the table."""

    def __init__(self):
        self.won = False
        self.lives = 0  # left at the end
        self.lives_at_start = 0
        self.wave = 0  # reached
        self.waves = 0
        self.seconds = 0.0
        self.gold = 0  # in the purse at the end
        self.spent = 0
        self.earned = 0  # bounties and mines, the start gold not counted
        self.purchases = []  # (time, template, price)
        self.lost = Counter()  # wave -> lives lost in it
        self.takers = Counter()  # enemy name -> lives it took
        self.off_screen = set()  # (place, icon) tapped where no finger reaches

    @property
    def minutes(self):
        return self.seconds / 60


def script(scene, steps, seconds):
    """The script that plays `steps` on `scene` and waits up to `seconds` for the end."""
    lines = open_battle(scene) + ["status every 10"]
    lines += [f"build {s.place} {s.icon} {seconds:.0f}" for s in steps]
    # The HUD logs "UiManager: victory, battle paused" or "UiManager: defeat, battle paused".
    lines += [f'waitfor log "battle paused" {seconds:.0f}', "status", "quit", ""]
    return "\n".join(lines)


def read(lines, start_gold, lives):
    """The outcome of a battle that started with `start_gold` and `lives`, from its log."""
    out = Outcome()
    out.lives_at_start = lives
    last = None
    for line in lines:
        if m := BUILD.search(line):
            out.purchases.append((float(m[5]), m[3], int(m[4])))
            out.spent += int(m[4])
        elif m := CAPTURED.search(line):
            out.lost[int(m[2])] += 1
            out.takers[re.sub(r"\(Clone\)$", "", m[1])] += 1
        elif m := OFF_SCREEN.search(line):
            out.off_screen.add((m[1], m[2]))
        elif m := STATUS.search(line):
            last = m
        elif "LevelManager: Victory" in line:
            out.won = True
    if last:
        out.seconds, out.wave, out.waves = float(last[1]), int(last[2]), int(last[3])
        out.gold, out.lives = int(last[4]), max(0, int(last[5]))
    out.earned = out.gold + out.spent - start_gold
    return out


def play(game, survey, steps, seed=None):
    """Plays `steps` on the surveyed map with `seed`; the Outcome. Raises GameError."""
    # Every countdown and then as long again for the last enemies: a battle that has not
    # ended by then is stuck.
    seconds = 2 * sum(survey["timeouts"]) + 120
    lines = game.run(script(survey["scene"], steps, seconds), timeout=600, seed=seed)
    return read(lines, survey["gold"], survey["lives"])
