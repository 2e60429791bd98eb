"""The balance table, the pacing figures behind it, and the README block made from them."""
import re
from collections import Counter

from judge import difficulty

BEGIN = "<!-- balance table: written by tools/balance --update-readme, do not edit -->"
END = "<!-- end of balance table -->"

# How the difficulty line names the builds it weighs.
WEIGHED = {"poor": "poor build", "sensible": "sensible build", "strong": "strongest build CI also plays"}

HEADER = ("| Map | Waves | Build | Result | Lives left | Gold earned | Gold spent | Lives lost (wave: lives) | Minutes |\n"
          "|---|---|---|---|---|---|---|---|---|")


def result(outcome):
    return "won" if outcome.won else f"lost in wave {outcome.wave}"


def results(outcomes):
    """A build's result on each seed, in a few words: "won 9, 8, 9 lives" or with losses."""
    return ", ".join(f"{o.lives} lives" if o.won else f"lost in wave {o.wave}" for o in outcomes)


def losses(outcome):
    return ", ".join(f"{wave}: {n}" for wave, n in sorted(outcome.lost.items())) or "-"


def table(maps):
    """The table: `maps` in campaign order, each (title, builds), builds being
    [(label, Outcome)] with the poor and sensible ones under their own names."""
    rows = [HEADER]
    for title, builds in maps:
        for label, o in builds:
            rows.append(f"| {title} | {o.waves} | {label} | {result(o)} | {o.lives}/{o.lives_at_start} | "
                        f"{o.earned} | {o.spent} | {losses(o)} | {o.minutes:.1f} |")
    return "\n".join(rows)


def difficulties(maps, weights):
    """One line: each map's difficulty by the bot's measure; `maps` as (title, builds by name,
    each a list of outcomes), `weights` the measure's {build name: weight}."""
    parts = " and ".join(f"{WEIGHED.get(name, name)} x{w:g}" for name, w in weights.items())
    return f"Difficulty (weighted pressure on the {parts}): " + ", ".join(
        f"{title} {difficulty(builds, weights):.2f}" for title, builds in maps) + "."


def pacing(kind_of, outcome):
    """What a player does in a battle the build plays: purchases per minute, the waits
    between them, and the gold spent on each tower kind."""
    times = [0.0] + [t for t, _, _ in outcome.purchases]
    waits = sorted(b - a for a, b in zip(times, times[1:]))
    gold = Counter()
    for _, template, price in outcome.purchases:
        gold[kind_of.get(template, template)] += price
    if not waits:
        return "no purchase"
    per_minute = len(outcome.purchases) / max(outcome.minutes, 1e-9)
    kinds = ", ".join(f"{k} {g}" for k, g in gold.most_common())
    takers = ", ".join(f"{k} {n}" for k, n in outcome.takers.most_common()) or "none"
    return (f"{len(waits)} purchases, {per_minute:.1f} a minute; wait before each: median "
            f"{waits[len(waits) // 2]:.0f} s, longest {waits[-1]:.0f} s; last at {times[-1] / 60:.1f} min of "
            f"{outcome.minutes:.1f}; gold by kind: {kinds}; lives taken by: {takers}")


def update_readme(text, block):
    """`text` (the README) with the marked block replaced by `block`; a ValueError when the
    markers are missing."""
    pattern = re.compile(re.escape(BEGIN) + r".*?" + re.escape(END), re.S)
    if not pattern.search(text):
        raise ValueError("the README has no balance block (its marker lines are missing)")
    return pattern.sub(lambda _: f"{BEGIN}\n{block}\n{END}", text, count=1)
