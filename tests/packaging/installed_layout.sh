# Checks shared by the install and .deb tests: the files an installed game is made of, and
# that the installed program plays from a folder of its own. Sourced; `fail` counts faults.
# shellcheck shell=bash

app_id=com.brindlecove.wardline
icon_sizes=(16 22 24 32 48 64 128 256 512)
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# The width and height of a PNG, from its header.
png_size() {
  python3 -c 'import struct, sys
d = open(sys.argv[1], "rb").read(24)
print("%dx%d" % struct.unpack(">II", d[16:24]) if d[:8] == b"\x89PNG\r\n\x1a\n" else "not-a-png")' "$1"
}

# check_layout PREFIX: the program, content, desktop entry, metadata and icons under PREFIX.
check_layout() {
  local prefix="$1" size
  [ -x "$prefix/bin/wardline" ] || fail "no program at bin/wardline"
  for f in share/wardline/content/scenes/MainMenu.json share/wardline/content/audio/groups.json \
           "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml" \
           "share/icons/hicolor/scalable/apps/$app_id.svg"; do
    [ -s "$prefix/$f" ] || fail "missing $f"
  done
  for size in "${icon_sizes[@]}"; do
    local png="$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    if [ ! -f "$png" ]; then fail "missing the ${size} px icon"; continue; fi
    [ "$(png_size "$png")" = "${size}x${size}" ] || fail "the ${size} px icon is $(png_size "$png")"
  done
  local notes
  notes="$(find "$prefix/share/wardline" -name '*.md' | head -n 3)"
  [ -z "$notes" ] || fail "authors' notes installed with the content: $notes"
}

# check_plays PREFIX SCRATCH: the installed program, started from an unrelated folder that
# holds a decoy "content" folder, finds its own content and keeps the player's files in the
# XDG data folder (or ~/.local/share without one), writing nothing where it was started.
# It starts in a scene only the installed copy has: the scratch folder lies inside the
# checkout, whose own content/ must not stand in for a missing or misplaced installed one.
check_plays() {
  local prefix="$1" scratch="$2"
  local here="$scratch/elsewhere" home="$scratch/home" xdg="$scratch/xdg"
  local scenes="$prefix/share/wardline/content/scenes"
  mkdir -p "$here/content/scenes" "$home"
  [ -f "$scenes/MainMenu.json" ] && cp "$scenes/MainMenu.json" "$scenes/InstalledOnly.json"
  printf 'frames 30\nexpect nolog Missing\nquit\n' > "$scratch/play.script"
  if ! (cd "$here" && env -u XDG_DATA_HOME HOME="$home" WARDLINE_OFFLINE=1 \
          "$prefix/bin/wardline" --headless --seed 7 --scene InstalledOnly --script "$scratch/play.script") \
        > "$scratch/run1.log" 2>&1; then
    fail "the installed game did not play from $here: $(tail -n 5 "$scratch/run1.log")"
  fi
  [ -f "$home/.local/share/wardline/GameProgress.dat" ] ||
    fail "no progress file in ~/.local/share/wardline"
  if ! (cd "$here" && HOME="$home" XDG_DATA_HOME="$xdg" WARDLINE_OFFLINE=1 \
          "$prefix/bin/wardline" --headless --seed 7 --scene InstalledOnly --script "$scratch/play.script") \
        > "$scratch/run2.log" 2>&1; then
    fail "the installed game did not play with XDG_DATA_HOME set: $(tail -n 5 "$scratch/run2.log")"
  fi
  [ -f "$xdg/wardline/GameProgress.dat" ] || fail "no progress file in \$XDG_DATA_HOME/wardline"
  local stray
  stray="$(cd "$here" && find . -mindepth 1 -not -path ./content -not -path ./content/scenes)"
  [ -z "$stray" ] || fail "the game wrote into the folder it was started from: $stray"
}
