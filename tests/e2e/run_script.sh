#!/usr/bin/env bash
# Runs one end-to-end script headless against a fresh, empty player folder.
# usage: run_script.sh WARDLINE CONTENT SCRIPT [extra wardline options]
set -euo pipefail
exe="$1"; content="$2"; script="$3"; shift 3
data="$(mktemp -d "${TMPDIR:-/tmp}/wardline-e2e.XXXXXX")"
trap 'rm -rf "$data"' EXIT
# A script may ask for more options on a line "# options: ...", such as a screen size.
read -r -a options <<< "$(sed -n 's/^# options: //p' "$script" | head -n 1)"
"$exe" --headless --seed 7 --content "$content" --data-dir "$data" --script "$script" \
  ${options[@]+"${options[@]}"} "$@"
