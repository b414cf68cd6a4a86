#!/bin/sh
# Installs what is missing, builds everything and runs every test.
# KESTROVE_BUILD_DIR picks the build folder, KESTROVE_JOBS the parallel jobs (default: every
# core); extra arguments go to the CMake configure step (.ci/run uses that for its builds).
set -eu
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${KESTROVE_BUILD_DIR:-$root/build}"
jobs="${KESTROVE_JOBS:-$(nproc)}"

"$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$build" -j "$jobs"
ctest --test-dir "$build" --output-on-failure -j "$jobs"
