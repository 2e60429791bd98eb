"""tools/balance: plays every campaign map headless with builds it chooses itself and prints
the balance table. See tools/balance --help; the bot's numbers are in settings.json."""
import argparse
import json
import os
import sys
from concurrent.futures import ThreadPoolExecutor

import battle
import judge
import report
from game import Game, GameError, open_battle
from planner import Map, plan

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
NAMES = {"none": "no defence", "poor": "poor", "sensible": "sensible"}


def arguments(argv):
    build = os.environ.get("WARDLINE_BUILD_DIR", os.path.join(ROOT, "build"))
    p = argparse.ArgumentParser(prog="tools/balance", description=(
        "Plays every campaign map headless with four builds of its own choosing (no defence, a poor build, "
        "a sensible build, the best one it finds) and prints the balance table."))
    p.add_argument("--game", default=os.path.join(build, "src", "app", "wardline"), help="the game executable")
    p.add_argument("--content", default=os.path.join(ROOT, "content"), help="the content folder")
    p.add_argument("--maps", help="comma-separated scenes to play (default: every campaign map)")
    p.add_argument("--fast", action="store_true", help="search fewer variants for the best build (CI)")
    p.add_argument("--check", action="store_true", help="exit 1 when a map breaks a balance rule")
    p.add_argument("--update-readme", action="store_true", help="rewrite the README's balance table")
    p.add_argument("--window", metavar="WxH",
                   help="the screen size to play at (default the game's 1280x720), e.g. 2340x1080 for a phone")
    p.add_argument("--jobs", type=int, default=os.cpu_count() or 2, help="battles played at once")
    return p.parse_args(argv)


def describe(variant):
    """A search variant as the table names its best build."""
    words = []
    if variant.get("mines"):
        words.append(f"{variant['mines']} gold mine{'s' if variant['mines'] > 1 else ''} first")
    if "upgrades" in variant:
        words.append(f"upgrades x{variant['upgrades']:g}")
    words += [f"{kind} x{factor:g}" for kind, factor in variant.get("bias", {}).items()]
    if variant.get("only"):
        words.append(" and ".join(variant["only"]) + " only")
    return ", ".join(words) or "as sensible"


def expand(search, kinds):
    """The search variants for a map with the tower `kinds`: an entry with "favour" becomes
    one variant per kind favoured by that factor, one with "only": true one per kind alone."""
    out = []
    for v in search:
        rest = {k: x for k, x in v.items() if k not in ("favour", "only")}
        if "favour" in v:
            out += [{**rest, "bias": {kind: v["favour"]}} for kind in kinds]
        elif v.get("only"):
            out += [{**rest, "only": [kind]} for kind in kinds]
        else:
            out.append(v)
    return out


def strategies(settings, fast, kinds):
    """(name, strategy) of every build to play on a map with the tower `kinds`; the search
    variants are "best:N"."""
    builds = list(settings["builds"].items())
    search = expand(settings["search"]["fast" if fast else "full"], kinds)
    return builds + [(f"best:{i}", {**settings["builds"]["sensible"], **v}) for i, v in enumerate(search)]


def every_mode(settings, kinds):
    """The strategies of the search variants played in the fast mode too (CI's)."""
    return [{**settings["builds"]["sensible"], **v} for v in expand(settings["search"]["fast"], kinds)]


def measured(played, strategies_played, everywhere):
    """The builds the rules and the difficulty weigh, by name, each a list of outcomes (one
    a seed): no defence, poor, sensible, and "strong", the best of the sensible build and
    the variants in `everywhere` (those every mode plays, so a full run and CI measure a
    map alike). `played`: {name: [Outcome]}, `strategies_played`: {name: strategy}."""
    variants = ["sensible"] + [n for n, strategy in strategies_played.items()
                               if n.startswith("best:") and strategy in everywhere]
    builds = {name: played[name] for name in ("none", "poor", "sensible")}
    builds["strong"] = played[max(variants, key=lambda n: judge.rank(played[n]))]
    return builds


def main(argv):
    args = arguments(argv)
    if args.update_readme and args.maps:
        print("tools/balance: the README's table holds every map: --update-readme plays them all, without --maps",
              file=sys.stderr)
        return 2
    if not os.access(args.game, os.X_OK):
        print(f"tools/balance: no game at {args.game}; build it first (tools/run or cmake --build build)",
              file=sys.stderr)
        return 2
    with open(os.path.join(HERE, "settings.json")) as f:
        settings = json.load(f)
    game = Game(args.game, args.content, settings["seeds"][0], ["--window", args.window] if args.window else [])
    try:
        maps = game.survey("maps", ["frames 1"])
        if args.maps:
            wanted = args.maps.split(",")
            unknown = [w for w in wanted if w not in [m["scene"] for m in maps]]
            if unknown:
                print(f"tools/balance: no campaign map {', '.join(unknown)} (the maps: "
                      f"{', '.join(m['scene'] for m in maps)})", file=sys.stderr)
                return 2
            maps = [m for m in maps if m["scene"] in wanted]
        with ThreadPoolExecutor(max(1, args.jobs)) as pool:
            surveys = dict(zip([m["scene"] for m in maps],
                               pool.map(lambda m: game.survey("battle", open_battle(m["scene"])), maps)))
    except GameError as e:
        print(f"tools/balance: the survey failed: {e}", file=sys.stderr)
        return 2
    if not maps:
        print("tools/balance: no campaign map to play", file=sys.stderr)
        return 2

    models = {scene: Map(s, settings["squadReach"]) for scene, s in surveys.items()}
    seeds = settings["seeds"]
    runs = [(m["scene"], name, strategy, seed) for m in maps
            for name, strategy in strategies(settings, args.fast, models[m["scene"]].fighting_kinds())
            for seed in seeds]
    print(f"tools/balance: {len(runs)} battles on {len(maps)} maps ({len(seeds)} seeds), {args.jobs} at once",
          file=sys.stderr)
    done = []

    def play(run):
        scene, name, strategy, seed = run
        try:
            outcome = battle.play(game, surveys[scene], plan(models[scene], strategy), seed)
        except GameError as e:
            outcome = e
        done.append(run)
        print(f"  [{len(done)}/{len(runs)}] {scene} {name} seed {seed}: "
              f"{outcome if isinstance(outcome, GameError) else report.result(outcome)}", file=sys.stderr)
        return outcome

    with ThreadPoolExecutor(max(1, args.jobs)) as pool:
        outcomes = list(pool.map(play, runs))

    errors = [f"{scene} {name} seed {seed}: {o}" for (scene, name, _, seed), o in zip(runs, outcomes)
              if isinstance(o, GameError)]
    if errors:
        print("tools/balance: battles that did not play to the end:\n" + "\n".join(errors), file=sys.stderr)
        return 2

    per_map, titled, rows, findings = [], [], [], []
    for m in maps:
        scene = m["scene"]
        # {build name: [Outcome of each seed, in the settings' order]}
        played, chosen = {}, {}
        for (s, name, strategy, _), o in zip(runs, outcomes):
            if s == scene:
                played.setdefault(name, []).append(o)
                chosen[name] = strategy
        best_name = max(["sensible"] + [n for n in played if n.startswith("best:")], key=lambda n: judge.rank(played[n]))
        variant = chosen[best_name]
        builds = measured(played, chosen, every_mode(settings, models[scene].fighting_kinds()))
        per_map.append((scene, builds))
        titled.append((f"{scene} {m['name']}", builds))
        # The table shows the battles of the first seed; the rules and the difficulty take them all.
        first = {name: o[0] for name, o in played.items()}
        labels = [(NAMES[n], first[n]) for n in ("none", "poor", "sensible")]
        labels.append((f"best ({describe(variant)})", first[best_name]))
        title = titled[-1][0]
        rows.append((title, labels))
        for label, o in labels[2:]:
            findings.append(f"{title}, {label}: {report.pacing(models[scene].kind, o)}")
        findings.append(f"{title}, over the seeds {', '.join(map(str, seeds))}: " + "; ".join(
            f"{label} {report.results(played[n])}" for label, n in
            [("poor", "poor"), ("sensible", "sensible"), (f"best ({describe(variant)})", best_name)]) +
            "; mean pressure: " + ", ".join(f"{n} {judge.mean_pressure(builds[n]):.2f}" for n in settings["rules"]["difficulty"]))

        alone = [(strategy["only"][0], first[name]) for name, strategy in chosen.items()
                 if name.startswith("best:") and len(strategy.get("only", [])) == 1 and not strategy.get("mines")]
        mines = [(0, first["sensible"])] + [
            (strategy["mines"], first[name]) for name, strategy in chosen.items()
            if name.startswith("best:") and set(strategy) == {"mines"}]
        if len(mines) > 1:
            findings.append(f"{title}, gold mines bought first: " + "; ".join(
                f"{n} {report.result(o)}" + (f" with {o.lives} lives" if o.won else "") + f", {o.earned} gold earned"
                for n, o in mines))
        if alone:
            findings.append(f"{title}, each tower kind alone: " + "; ".join(
                f"{kind} {report.result(o)}" + (f" with {o.lives} lives" if o.won else "") for kind, o in alone))

    table = report.table(rows)
    lines = [table, "", report.difficulties(titled, settings["rules"]["difficulty"])]
    print("\n".join(lines))
    print("\nPacing:\n" + "\n".join(f"- {f}" for f in findings))

    off_screen = sorted({(s, place, icon) for (s, _, _, _), o in zip(runs, outcomes) for place, icon in o.off_screen})
    if off_screen:
        print("\nRing icons the bot tapped off the screen, out of a player's reach:\n" +
              "\n".join(f"- {s} {place} {icon}" for s, place, icon in off_screen))

    broken = judge.broken_rules(per_map, settings["rules"])
    if broken:
        print("\nBroken balance rules:\n" + "\n".join(f"- {b}" for b in broken))
    else:
        print("\nEvery balance rule holds.")

    if args.update_readme:
        path = os.path.join(ROOT, "README.md")
        with open(path) as f:
            text = f.read()
        try:
            text = report.update_readme(text, "\n".join(lines))
        except ValueError as e:
            print(f"tools/balance: {e}", file=sys.stderr)
            return 2
        with open(path, "w") as f:
            f.write(text)
        print(f"tools/balance: wrote the table into {path}", file=sys.stderr)
    return 1 if args.check and broken else 0
