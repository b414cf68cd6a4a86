#!/bin/sh
# Measures the window on a still screen under Xvfb: CPU time used over ten seconds, and
# frames rendered (a still screen renders nothing after its first frame). Not a test, a
# measurement: ./tests/render/measure_idle.sh build/tests/render/window_probe
set -eu
probe="$1"
work="$(mktemp -d)"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
while [ ! -s "$work/display" ]; do sleep 0.1; done
export DISPLAY=":$(cat "$work/display")" SDL_AUDIODRIVER=dummy
"$probe" --size 800x480 --stats >/dev/null 2>"$work/err" &
pid=$!
sleep 2
# Nanoseconds on the CPU, summed over every thread of the process.
ticks() { cat /proc/"$pid"/task/*/schedstat | awk '{sum += $1} END {printf "%d", sum}'; }
before=$(ticks)
sleep 10
after=$(ticks)
kill -TERM "$pid"; wait "$pid" || true
echo "CPU time over 10 s of a still screen: $(( (after - before) / 1000 )) microseconds"
cat "$work/err"
