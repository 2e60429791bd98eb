# Shared by tools/run, test, package, test-sanitized and fuzz (sourced): how many jobs a
# build and the tests run, and a build that says where it builds and how far it has come.
#
#   WARDLINE_JOBS=4 tools/test    # at most 4 compilers, links and tests at once
#
# The default is every core. Each compile or link of the game takes up to 600 MB of memory:
# on a machine with little memory per core, fewer jobs build faster than a swapping one.
# shellcheck shell=bash

wardline_jobs="${WARDLINE_JOBS:-$(nproc)}"
if ! [[ "$wardline_jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "wardline: WARDLINE_JOBS must be a whole number of jobs above 0, not '$wardline_jobs'" >&2
  exit 2
fi
# Ninja's status line with the share done: "[ 42% 180/429] Building ...".
export NINJA_STATUS="${NINJA_STATUS:-[%p %f/%t] }"

# wardline_build BUILD_DIR [cmake --build arguments...]
wardline_build() {
  local build="$1" started=$SECONDS
  shift
  if [ ! -f "$build/.ninja_log" ]; then
    echo "wardline: first build in $build with $wardline_jobs jobs: every file is compiled," \
         "which takes a while (the README says how long); later builds compile only what" \
         "changed" >&2
  else
    echo "wardline: building in $build with $wardline_jobs jobs" >&2
  fi
  cmake --build "$build" --parallel "$wardline_jobs" "$@"
  echo "wardline: built in $(( SECONDS - started )) s" >&2
}
