#!/usr/bin/env bash
# `cmake --install` into a fresh prefix gives a complete, valid desktop game that plays
# headless from any folder. usage: install_test.sh BUILD_DIR
set -euo pipefail
build="$1"
scratch="$(mktemp -d "${TMPDIR:-/tmp}/wardline-install.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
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
