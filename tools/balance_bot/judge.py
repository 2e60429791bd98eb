"""What the bot makes of the battles it played: the best build, each map's difficulty, and
the rules every campaign map must keep."""


def rank(outcome):
    """Sort key of a build's outcome: a win, then lives kept, then (between losses) the
    wave reached, then the least gold spent."""
    return (outcome.won, outcome.lives, outcome.wave, -outcome.spent)


def pressure(outcome):
    """How hard a map pressed a build: the share of its lives a won battle lost; a lost
    battle counts 1 and the share of the waves it did not see through."""
    if outcome.won:
        return 1 - outcome.lives / max(outcome.lives_at_start, 1)
    seen = max(outcome.wave - 1, 0)
    return 1 + (outcome.waves - seen) / max(outcome.waves, 1)


def difficulty(builds, weights):
    """The bot's measure of a map's difficulty: the pressure on each build named in
    `weights` ({build name: weight}), weighted. The builds it weighs are played alike in
    every mode ("strong" is the best of the variants CI plays too), so the measure is the
    same in CI as in the full run."""
    total = sum(weights.values()) or 1
    return sum(w * pressure(builds[name]) for name, w in weights.items()) / total


def broken_rules(maps, rules):
    """Every rule a map breaks, as text; `maps` in campaign order, each
    (scene, {build name: Outcome}). Empty when all hold."""
    broken = []
    previous = None
    for scene, builds in maps:
        none, sensible = builds["none"], builds["sensible"]
        if none.won:
            broken.append(f"{scene}: won with no defence")
        spare = rules["sparedLives"] * sensible.lives_at_start
        if not sensible.won:
            broken.append(f"{scene}: the sensible build loses (in wave {sensible.wave})")
        elif sensible.lives < spare:
            broken.append(f"{scene}: the sensible build wins with {sensible.lives} lives, "
                          f"fewer than the {spare:g} to spare")
        here = difficulty(builds, rules["difficulty"])
        if previous and here <= previous[1]:
            broken.append(f"{scene}: difficulty {here:.2f}, not above {previous[0]}'s {previous[1]:.2f}")
        previous = (scene, here)
    return broken
