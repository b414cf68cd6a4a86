#!/bin/sh
# Builds the browser page and runs its tests in Debian's chromium, headless: Level 1 by
# touch against the desktop game's own screenshots of the same script.
#   scripts/test-web.sh DESKTOP_BUILD [WEB_BUILD]
# DESKTOP_BUILD holds a built desktop game (app/kestrove); WEB_BUILD is the page's build
# folder (default build-web/).
set -eu
root="$(cd "$(dirname "$0")/.." && pwd)"
# Both made absolute: the tests run the desktop game from a folder of their own.
desktop="$(cd "$1" && pwd)"
build="${2:-$root/build-web}"
mkdir -p "$build"
build="$(cd "$build" && pwd)"

"$root/scripts/build-web.sh" "$build"
# puppeteer-core only: the browser is Debian's, never a download.
(cd "$root/tests/web" && npm ci --no-audit --no-fund --loglevel=error)
KESTROVE_BIN="$desktop/app/kestrove" KESTROVE_PAGE_DIR="$build/page" \
  node --test "$root/tests/web/"
