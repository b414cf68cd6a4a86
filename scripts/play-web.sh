#!/bin/sh
# Builds the browser page and serves it on 127.0.0.1 as a static web host would
# (compressed, with the right content types), printing the address to open.
#   scripts/play-web.sh [PORT]          (default 8016; 0 picks a free one)
# KESTROVE_WEB_BUILD_DIR picks the build folder (default build-web/); the page is laid out
# in its page/ folder, which can be copied as it is to any static web host.
set -eu
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${KESTROVE_WEB_BUILD_DIR:-$root/build-web}"

"$root/scripts/setup.sh"
"$root/scripts/build-web.sh" "$build"
echo "play-web: serving $build/page (Ctrl-C stops it)" >&2
exec /usr/bin/python3 "$root/scripts/serve_web.py" "$build/page" --port "${1:-8016}"
