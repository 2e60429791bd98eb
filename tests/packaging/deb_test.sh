#!/usr/bin/env bash
# The .deb that tools/package makes: its control data names the package and every library
# and font package the game needs, it holds the installed game under /usr and nothing else,
# apt can install it, and the game unpacked from it plays headless from any folder.
# usage: deb_test.sh BUILD_DIR VERSION
set -euo pipefail
build="$1"; version="$2"
# Scratch space inside the build folder, never in /tmp: a run stopped half-way leaves nothing
# behind that deleting the build folder does not remove, and the next run starts clean.
scratch="$build/packaging-tests/deb"
rm -rf "$scratch" && mkdir -p "$scratch"
trap 'rm -rf "$scratch"; rmdir "$build/packaging-tests" 2>/dev/null || true' EXIT
# shellcheck source=installed_layout.sh
source "$(dirname "$0")/installed_layout.sh"

(cd "$build" && cpack -G DEB -B "$scratch/out") > "$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log" >&2; exit 1; }
deb="$scratch/out/wardline_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "FAIL: no $(basename "$deb"): $(ls "$scratch/out")" >&2; exit 1; }

# Control data. A field value is one line in the control file.
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = wardline ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', expected $version"
[ "$(field Section)" = games ] || fail "Section is '$(field Section)'"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Description)" ] || fail "no Description"
depends="$(field Depends)"
for need in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libbox2d \
            libcurl4 libstdc++6 libc6 fonts-dejavu-core fonts-wqy-microhei; do
  [[ ", $depends" == *", $need"* ]] || fail "Depends lacks $need: $depends"
done
[[ "$(field Recommends)" == *ca-certificates* ]] || fail "Recommends lacks ca-certificates"
dpkg-deb --info "$deb" > /dev/null || fail "dpkg-deb cannot read the package's control data"

# Contents: everything under /usr, none of the build's own tools.
dpkg-deb --contents "$deb" | awk '{ print $6 }' > "$scratch/contents"
for f in ./usr/bin/wardline ./usr/share/wardline/content/scenes/MainMenu.json \
         "./usr/share/applications/$app_id.desktop" "./usr/share/metainfo/$app_id.metainfo.xml" \
         "./usr/share/icons/hicolor/scalable/apps/$app_id.svg" \
         "./usr/share/icons/hicolor/48x48/apps/$app_id.png"; do
  grep -qxF "$f" "$scratch/contents" || fail "the package lacks $f"
done
outside="$(grep -v '^\./usr/' "$scratch/contents" | grep -vx '\./' || true)"
[ -z "$outside" ] || fail "files outside /usr: $outside"
tools="$(grep -E 'wardline_(content_check|audio_render|icon_render|skeleton_preview)|_tests$' \
         "$scratch/contents" || true)"
[ -z "$tools" ] || fail "the package carries build tools: $tools"

# apt resolves every dependency from the machine's archives (a simulation: nothing is installed).
apt-get install --simulate --no-install-recommends "$deb" > "$scratch/apt.log" 2>&1 ||
  fail "apt cannot install the package: $(tail -n 5 "$scratch/apt.log")"

# The game itself, unpacked where no one installed it.
dpkg-deb -x "$deb" "$scratch/root"
file "$scratch/root/usr/bin/wardline" | grep -q ', stripped' || fail "the program is not stripped"
check_layout "$scratch/root/usr"
check_plays "$scratch/root/usr" "$scratch"

[ "$failures" -eq 0 ] && echo "deb: $(basename "$deb") is complete, installable and plays"
exit $(( failures > 0 ))
