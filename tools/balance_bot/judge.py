"""What the bot makes of the battles it played: the best build, each map's difficulty, and
the rules every campaign map must keep. A build is played once for each of the bot's seeds,
so each is judged by a list of outcomes, one a seed."""


def rank(outcomes):
    """Sort key of a build's outcomes: the most won, then the most lives kept, then (between
    losses) the latest wave reached, then the least gold spent, on the mean of the seeds."""
    n = max(len(outcomes), 1)
    return (sum(o.won for o in outcomes), sum(o.lives for o in outcomes) / n,
            sum(o.wave for o in outcomes) / n, -sum(o.spent for o in outcomes) / n)


def pressure(outcome):
    """How hard a map pressed a build: the share of its lives a won battle lost; a lost
    battle counts 1 and the share of the waves it did not see through."""
    if outcome.won:
        return 1 - outcome.lives / max(outcome.lives_at_start, 1)
    seen = max(outcome.wave - 1, 0)
    return 1 + (outcome.waves - seen) / max(outcome.waves, 1)


def mean_pressure(outcomes):
    return sum(pressure(o) for o in outcomes) / max(len(outcomes), 1)


def difficulty(builds, weights):
    """The bot's measure of a map's difficulty: the mean pressure over the seeds on each
    build named in `weights` ({build name: weight}), weighted. The builds it weighs are
    played alike in every mode ("strong" is the best of the variants CI plays too), so the
    measure is the same in CI as in the full run."""
    total = sum(weights.values()) or 1
    return sum(w * mean_pressure(builds[name]) for name, w in weights.items()) / total


def broken_rules(maps, rules):
    """Every rule a map breaks, as text; `maps` in campaign order, each
    (scene, {build name: [Outcome of each seed]}). Empty when all hold."""
    broken = []
    previous = None
    for scene, builds in maps:
        none, sensible = builds["none"], builds["sensible"]
        if any(o.won for o in none):
            broken.append(f"{scene}: won with no defence")
        lost = [o for o in sensible if not o.won]
        if lost:
            broken.append(f"{scene}: the sensible build loses (in wave "
                          f"{', '.join(str(o.wave) for o in lost)}; {len(lost)} of {len(sensible)} seeds)")
        else:
            spare = rules["sparedLives"] * sensible[0].lives_at_start
            kept = sum(o.lives for o in sensible) / len(sensible)
            if kept < spare:
                broken.append(f"{scene}: the sensible build wins with {kept:g} lives, fewer than the {spare:g} to spare")
        here = difficulty(builds, rules["difficulty"])
        step = rules.get("step", 0)
        if previous and here <= previous[1] + step:
            need = f"{step:g} above" if step else "above"
            broken.append(f"{scene}: difficulty {here:.2f}, not {need} {previous[0]}'s {previous[1]:.2f}")
        previous = (scene, here)
    return broken
