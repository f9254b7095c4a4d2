#!/usr/bin/env bash
# Times the real program on the settling benchmarks' document: how long after
# start its window shows and its peak memory then, then the processor time it
# takes while idle.
#   tools/settle-timing.sh BUILD NOTES DISPLAY [SETTLE_SECONDS] [IDLE_SECONDS]
# BUILD is a build folder holding lorrimond and settle_document (a Release
# build for figures); DISPLAY a free X display number such as :66. The program
# runs under Xvfb with evilwm, with a user of its own in a temporary folder.
set -euo pipefail
build=$(cd "$1" && pwd)
notes=$2
display=$3
settle=${4:-60}
idle=${5:-30}

work=$(mktemp -d)
trap 'kill $program $wm $server 2>/dev/null || true; rm -rf "$work"' EXIT
file="$work/settle-$notes.lrd"
"$build/bench/settle_document" "$notes" "$file"
echo "document: $notes notes, $(du -m "$file" | cut -f1) MB"

Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done
DISPLAY=$display evilwm >/dev/null 2>&1 &
wm=$!

export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
start=$(date +%s.%N)
DISPLAY=$display "$build/src/app/lorrimond" "$file" >"$work/program.log" 2>&1 &
program=$!
DISPLAY=$display xdotool search --sync --onlyvisible --name "settle-$notes" >/dev/null
shown=$(date +%s.%N)
echo "window shown after $(echo "$shown - $start" | bc) s"
peak=$(awk '/^VmHWM:/ { print $2 }' "/proc/$program/status")
echo "peak memory at the window: $((peak / 1024)) MB, $(echo "scale=1; $peak * 1024 / $(stat -c %s "$file")" | bc) x the file"

# utime + stime of the program, in clock ticks.
busy() { awk '{ print $14 + $15 }' "/proc/$program/stat"; }
sleep "$settle"
before=$(busy)
sleep "$idle"
after=$(busy)
hz=$(getconf CLK_TCK)
echo "idle: $(echo "scale=2; 100 * ($after - $before) / $hz / $idle" | bc) % of a core over $idle s, after $settle s to settle"
echo "machine load: $(cut -d' ' -f1-3 /proc/loadavg)"
