#!/bin/sh
# Measures the game's window under Xvfb (no GPU: what the window costs on the CPU):
#   tools/measure_window.sh [GAME [WIDTHxHEIGHT]]     (defaults: build/app/kestrove 800x480)
# It starts the game with a fresh save folder and no adverts, then plays a short scenario
# with xdotool, reporting for each phase the share of one core used (CPU time of every
# thread over the phase's wall time), then the CPU time one view turn costs (every thread,
# drawing ahead while idle included: 20 turns back and forth between two views, a second
# each, as min/median/max, and as a multiple of the frame floor: writing and copying one
# frame, timed by bench_screens when the game's build has it). At the end: the peak memory
# (VmHWM), whether an OpenGL or LLVM library was loaded, and the game's own statistics
# (frames rendered, pixels sent to the screen, time to the first frame). A measurement, not
# a test.
set -eu
game="${1:-build/app/kestrove}"
size="${2:-800x480}"
width="${size%x*}"
height="${size#*x}"
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null 2>&1 || { echo "$tool is not installed"; exit 1; }
done

work="$(mktemp -d)"
xvfb=""
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# A screen with room for the window (3840x2160 too).
screen="$((width > 2100 ? width + 100 : 2200))x$((height > 1200 ? height + 100 : 1300))x24"
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
while [ ! -s "$work/display" ]; do sleep 0.1; done
export DISPLAY=":$(cat "$work/display")" SDL_AUDIODRIVER=dummy

"$game" --size "$size" --no-ads --stats --save-dir "$work/saves" >/dev/null 2>"$work/err" &
pid=$!
window="$(timeout 10 xdotool search --sync --name '^Kestrove$' | head -n 1)"

# Nanoseconds on the CPU, summed over every thread of the game.
# (printf %.0f: an awk with 32-bit %d would stop counting past 2.1 s.)
cpu() { cat /proc/"$pid"/task/*/schedstat | awk '{sum += $1} END {printf "%.0f", sum}'; }
now() { date +%s%N; }
# phase NAME SECONDS: how much of a core the game used over the next SECONDS.
phase() {
  c0=$(cpu); t0=$(now)
  sleep "$2"
  c1=$(cpu); t1=$(now)
  awk -v n="$1" -v c=$((c1 - c0)) -v t=$((t1 - t0)) \
    'BEGIN {printf "%-34s %6.2f %% of a core\n", n, 100 * c / t}'
}
# still NAME SECONDS: the game's CPU time over the next SECONDS, in milliseconds.
still() {
  c0=$(cpu); sleep "$2"; c1=$(cpu)
  awk -v n="$1" -v c=$((c1 - c0)) 'BEGIN {printf "%-34s %6.1f ms of CPU\n", n, c / 1e6}'
}
# tap X Y: a click at stage point X Y (the stage is stretched to the window).
tap() {
  xdotool mousemove --window "$window" $(($1 * width / 800)) $(($2 * height / 480)) click 1
}

echo "window $size, $("$game" --version 2>/dev/null | head -n 1)"
sleep 1
phase "loader (its animation)" 3
sleep 4
phase "play page, still" 5
still "play page, still, over 15 s" 15
tap 400 282; sleep 1      # Play
tap 583 382; sleep 1      # Next
tap 183 233; sleep 2      # the Level 1 card
tap 396 230; sleep 2      # the level's Play: view 1
phase "level 1, view 1 (clock ticking)" 5
c0=$(cpu); t0=$(now)
for _ in 1 2 3; do tap 640 241; sleep 1; done   # Right to views 2, 3 and 4
tap 335 120; sleep 1      # nothing to tap here but the room
c1=$(cpu); t1=$(now)
awk -v c=$((c1 - c0)) -v t=$((t1 - t0)) \
  'BEGIN {printf "%-34s %6.2f %% of a core\n", "turning through the views", 100 * c / t}'
tap 337 394; sleep 1      # Down, out of the close-up
# 20 turns between views 4 and 3, each given a second to arrive and draw ahead.
turns="$work/turns"
: >"$turns"
for i in $(seq 1 20); do
  c0=$(cpu)
  if [ $((i % 2)) -eq 1 ]; then tap 36 241; else tap 640 241; fi   # Left, then Right
  sleep 1
  echo $(($(cpu) - c0)) >>"$turns"
done
# The frame floor at this size (writing and copying one frame), from the bench beside the
# game's build when there is one, to give the turn as a multiple of it.
bench="$(dirname "$game")/../tests/render/bench_screens"
floor=0
if [ -x "$bench" ]; then
  floor=$("$bench" --benchmark_filter="^Floor/frame/$size/" 2>/dev/null |
    awk -v k="Floor $size" '$1 " " $2 == k {print $4}')
fi
sort -n "$turns" | awk -v floor="${floor:-0}" '{t[NR] = $1 / 1e6} END {
  median = (t[int((NR + 1) / 2)] + t[int(NR / 2) + 1]) / 2
  printf "%-34s %.1f / %.1f / %.1f ms (min/median/max)\n", "CPU of one view turn", t[1], median,
    t[NR]
  if (floor > 0)
    printf "%-34s %.3f ms; the median turn %.0fx it\n", "frame floor (write + copy)", floor,
      median / floor}'
peak=$(awk '/VmHWM/ {print $2}' /proc/"$pid"/status)
gl=$(grep -c -E 'libGL|libLLVM|libgallium|dri/' /proc/"$pid"/maps || true)
kill -TERM "$pid"; wait "$pid" || true
pid=""
echo "peak memory: $((peak / 1024)) MB; OpenGL/LLVM mappings: $gl"
grep "frontend:" "$work/err" || cat "$work/err"
