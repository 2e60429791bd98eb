#!/usr/bin/env bash
# Runs one end-to-end script headless against a fresh, empty player folder.
# usage: run_script.sh WARDLINE CONTENT SCRIPT [extra wardline options]
#
# A script with a line "# serve: DIR" (DIR relative to the script's folder) gets a web
# server on 127.0.0.1 for the run, serving a copy of DIR; "@SERVER@" in the script and in
# the copied .txt and .json files becomes the server's address ("http://127.0.0.1:PORT").
#
# A line "restart" ends the game there and starts it again on the same player folder, as a
# player closing and reopening the app; each run sees only its own lines (the others are
# blanked, so messages keep the script's line numbers).
set -euo pipefail
exe="$1"; content="$2"; script="$3"; shift 3
data="$(mktemp -d "${TMPDIR:-/tmp}/wardline-e2e.XXXXXX")"
parts="$(mktemp -d "${TMPDIR:-/tmp}/wardline-e2e-parts.XXXXXX")"
server_pid=""
cleanup() {
  if [ -n "$server_pid" ]; then kill "$server_pid" 2>/dev/null || true; fi
  rm -rf "$data" "$parts"
}
trap cleanup EXIT
serve="$(sed -n 's/^# serve: //p' "$script" | head -n 1)"
if [ -n "$serve" ]; then
  mkdir -p "$data/served"
  cp -R "$(dirname "$script")/$serve/." "$data/served/"
  python3 -c '
import functools, http.server, os, sys
handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=sys.argv[1])
handler.func.log_message = lambda *a: None
server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
with open(sys.argv[2] + ".tmp", "w") as f: f.write(str(server.server_address[1]))
os.rename(sys.argv[2] + ".tmp", sys.argv[2])
server.serve_forever()' "$data/served" "$data/port" &
  server_pid=$!
  for _ in $(seq 100); do [ -f "$data/port" ] && break; sleep 0.05; done
  address="http://127.0.0.1:$(cat "$data/port")"
  find "$data/served" -type f \( -name '*.txt' -o -name '*.json' \) -exec sed -i "s|@SERVER@|$address|g" {} +
  sed "s|@SERVER@|$address|g" "$script" > "$data/script"
  script="$data/script"
  export NO_PROXY=127.0.0.1
  # The game's own files go in a folder of their own.
  mkdir -p "$data/player"
  data_dir="$data/player"
else
  data_dir="$data"
fi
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
  "$exe" --headless --seed 7 --content "$content" --data-dir "$data_dir" --script "$part" \
    ${options[@]+"${options[@]}"} "$@"
done
