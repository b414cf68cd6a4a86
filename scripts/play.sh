#!/bin/sh
# Installs what is missing, builds the game and launches it. Options are passed to the
# game: ./scripts/play.sh --fullscreen
set -eu
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${KESTROVE_BUILD_DIR:-$root/build}"

"$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --target kestrove -j "$(nproc)"
exec "$build/app/kestrove" "$@"
