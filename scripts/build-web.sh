#!/bin/sh
# Builds the browser page into BUILD/page (default build-web/page): the game compiled with
# emscripten (the KESTROVE_WEB CMake option), then the page laid out around it by
# tools/web/build_page.py.
set -eu
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-web}"

# Debian's emscripten runs its JavaScript tools on the system's node, which must find
# Debian's acorn and must not offer its experimental fetch (emscripten's code takes it for
# a browser's).
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
export NODE_OPTIONS="${NODE_OPTIONS:-} --no-experimental-fetch"
emcmake cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKESTROVE_WEB=ON \
  >/dev/null
cmake --build "$build" -j "$(nproc)"
/usr/bin/python3 "$root/tools/web/build_page.py" --program "$build/app/web" \
  --content "$root/content" --page "$root/app/web/page" --out "$build/page"
