#!/bin/sh
# The game's window with a level's art damaged: the title shows (the levels are read after
# the first frame), then reading that level refuses it and the window stops with the file,
# the place and the reason, status 1, never a crash. Skipped (exit 77) without Xvfb.
#   window_late_content_test.sh GAME CONTENT_DIR
set -u
game="$1"
content="$2"
command -v Xvfb >/dev/null 2>&1 || { echo "SKIP: Xvfb is not installed"; exit 77; }

work="$(mktemp -d)"
xvfb=""
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  echo "--- the game's errors:"; cat "$work/err"
  exit 1
}

cp -r "$content" "$work/content"
# A value no frame count may take, in the middle of the level's art.
sed -i '0,/"frames": [0-9]*/s//"frames": -4/' "$work/content/level2.json"
grep -q '"frames": -4' "$work/content/level2.json" || fail "could not damage level2.json"

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
while [ ! -s "$work/display" ]; do sleep 0.1; done
export DISPLAY=":$(cat "$work/display")" SDL_AUDIODRIVER=dummy

timeout 60 "$game" --size 800x480 --no-ads --save-dir "$work/saves" --content "$work/content" \
  >/dev/null 2>"$work/err"
status=$?
[ "$status" -eq 1 ] || fail "exit status $status, not 1"
grep -q "^kestrove: $work/content/level2.json: /symbols/[^:]*/frames: " "$work/err" ||
  fail "no line naming level2.json, the place and the reason"
grep -q "internal error" "$work/err" && fail "reported as an internal error"
echo "PASS"
