#!/usr/bin/env bash
# `cmake --install` into a fresh prefix gives a complete, valid desktop game that plays
# headless from any folder. usage: install_test.sh BUILD_DIR
set -euo pipefail
build="$1"
# Scratch space inside the build folder, never in /tmp: a run stopped half-way leaves nothing
# behind that deleting the build folder does not remove, and the next run starts clean.
scratch="$build/packaging-tests/install"
rm -rf "$scratch" && mkdir -p "$scratch"
trap 'rm -rf "$scratch"; rmdir "$build/packaging-tests" 2>/dev/null || true' EXIT
# shellcheck source=installed_layout.sh
source "$(dirname "$0")/installed_layout.sh"

prefix="$scratch/prefix"
cmake --install "$build" --prefix "$prefix" > "$scratch/install.log"
check_layout "$prefix"
desktop-file-validate "$prefix/share/applications/$app_id.desktop" ||
  fail "the desktop entry does not validate"
# The tree as a software centre sees it: metadata, the desktop entry it launches, icons.
appstreamcli validate-tree --no-net "$prefix" > "$scratch/appstream.log" 2>&1 ||
  fail "AppStream: $(cat "$scratch/appstream.log")"
check_plays "$prefix" "$scratch"

[ "$failures" -eq 0 ] && echo "install: the installed game is complete and plays"
exit $(( failures > 0 ))
