#!/usr/bin/env bash
# The command line answers as command-line programs do: --version and --help print and exit
# 0; anything the game cannot use gets one line on stderr and exit 2, and starts nothing.
# usage: command_line_test.sh WARDLINE VERSION
set -euo pipefail
exe="$1"; version="$2"
out="$(mktemp)"; err="$(mktemp)"
trap 'rm -f "$out" "$err"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# arguments | exit code | what stdout holds (a grep pattern; empty: nothing)
cases=(
  "--version|0|^wardline ${version//./\\.}\$"
  "--help|0|^Usage: wardline \\[OPTIONS\\]"
  "-h|0|--data-dir DIR"
  "--no-such-option|2|"
  "--seed many|2|"
  "--scene|2|"
  "stray-word|2|"
  "--headless --window 10x10|2|"
)
for c in "${cases[@]}"; do
  IFS='|' read -r args code pattern <<< "$c"
  read -r -a argv <<< "$args"
  set +e
  "$exe" "${argv[@]}" > "$out" 2> "$err"
  got=$?
  set -e
  [ "$got" -eq "$code" ] || fail "wardline $args: exit $got, expected $code"
  if [ -n "$pattern" ]; then
    grep -q -- "$pattern" "$out" || fail "wardline $args: stdout lacks /$pattern/"
  else
    [ ! -s "$out" ] || fail "wardline $args: printed on stdout: $(head -c 200 "$out")"
  fi
  if [ "$code" -eq 2 ]; then
    lines=$(wc -l < "$err")
    [ "$lines" -eq 1 ] && grep -q '^wardline: ' "$err" ||
      fail "wardline $args: expected one 'wardline: ...' line on stderr, got $lines: $(cat "$err")"
  fi
done
[ "$failures" -eq 0 ] && echo "command line: ${#cases[@]} cases passed"
exit $(( failures > 0 ))
