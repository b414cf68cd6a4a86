#!/bin/sh
# The window under Xvfb: it opens titled "Kestrove" at the asked size, a click at window
# coordinates reaches the clip under the stretched stage position, focus changes give the
# deactivate and activate notices, the hardware keys arrive, and SIGTERM ends it cleanly
# with its statistics. Skipped (exit 77) where Xvfb or xdotool is missing.
set -u
probe="$1"
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool is not installed"; exit 77; }
done

work="$(mktemp -d)"
xvfb_pid=""
probe_pid=""
cleanup() {
  [ -n "$probe_pid" ] && kill "$probe_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  echo "--- probe output:"; cat "$work/out"
  echo "--- probe errors:"; cat "$work/err"
  exit 1
}

# Waits up to five seconds for a line of the probe's output matching $1 (a grep pattern),
# counting only lines after the first $2.
await() {
  for _ in $(seq 50); do
    tail -n +"$(($2 + 1))" "$work/out" | grep -q -- "$1" && return 0
    sleep 0.1
  done
  fail "no line matching '$1'"
}
lines() { wc -l < "$work/out"; }

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "SKIP: Xvfb did not start"; cat "$work/xvfb.log"; exit 77; }
export DISPLAY=":$(cat "$work/display")"
export SDL_AUDIODRIVER=dummy

"$probe" --size 1000x600 --stats >"$work/out" 2>"$work/err" &
probe_pid=$!
window="$(timeout 10 xdotool search --sync --name '^Kestrove$' | head -n 1)"
[ -n "$window" ] || fail "no window titled Kestrove"
geometry="$(xdotool getwindowgeometry "$window")"
echo "$geometry" | grep -q "Geometry: 1000x600" || fail "window geometry: $geometry"

# The first activation may come as the window maps, before any focus request.
xdotool windowfocus --sync "$window"; await '^activate$' 0; await '^stage-activate$' 0

# The mover's centre, stage (332, 392), lies at window (415, 490) in a 1000x600 window.
n=$(lines); xdotool mousemove --window "$window" 415 490 click 1
await '^press mover 332\.0 392\.0$' "$n"; await '^release 332\.0 392\.0$' "$n"
# A click on the room's wall hits the main timeline's own shapes.
n=$(lines); xdotool mousemove --window "$window" 100 20 click 1
await '^press root 80\.0 16\.0$' "$n"

for pair in "Escape back" "BackSpace back" "F1 menu" "F3 search"; do
  n=$(lines); xdotool key --window "$window" "${pair% *}"; await "^key ${pair#* }$" "$n"
done

n=$(lines); xdotool windowunmap --sync "$window"; await '^deactivate$' "$n"
n=$(lines); xdotool windowmap --sync "$window"; xdotool windowfocus --sync "$window"
await '^activate$' "$n"

kill -TERM "$probe_pid"
wait "$probe_pid"; status=$?
probe_pid=""
[ "$status" -eq 0 ] || fail "exit status $status after SIGTERM"
grep -q "frames rendered" "$work/err" || fail "no statistics on exit"
grep -q "first frame shown" "$work/err" || fail "no first-frame time"
echo "window test passed: $(cat "$work/err")"
