#!/usr/bin/env bash
# Runs one end-to-end script headless against a fresh, empty player folder.
# usage: run_script.sh WARDLINE CONTENT SCRIPT [extra wardline options]
# A line "restart" ends the game there and starts it again on the same player folder, as a
# player closing and reopening the app; each run sees only its own lines (the others are
# blanked, so messages keep the script's line numbers).
set -euo pipefail
exe="$1"; content="$2"; script="$3"; shift 3
data="$(mktemp -d "${TMPDIR:-/tmp}/wardline-e2e.XXXXXX")"
parts="$(mktemp -d "${TMPDIR:-/tmp}/wardline-e2e-parts.XXXXXX")"
trap 'rm -rf "$data" "$parts"' EXIT
# A script may ask for more options on a line "# options: ...", such as a screen size.
read -r -a options <<< "$(sed -n 's/^# options: //p' "$script" | head -n 1)"
runs=$(( $(grep -c '^restart[[:space:]]*$' "$script" || true) + 1 ))
for (( run = 1; run <= runs; run++ )); do
  part="$script"
  if (( runs > 1 )); then
    part="$parts/run$run.script"
    awk -v want="$run" '/^restart[[:space:]]*$/ { ++n; print "#"; next }
                        { print (n + 1 == want ? $0 : "#") }' n=0 "$script" > "$part"
  fi
  "$exe" --headless --seed 7 --content "$content" --data-dir "$data" --script "$part" \
    ${options[@]+"${options[@]}"} "$@"
done
