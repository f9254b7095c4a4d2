#!/usr/bin/env bash
# Times the real program on a large document, where a person meets it: how
# long after start its window shows and its peak memory then, its processor
# use while idle, and from the window on its main thread as a ping from outside
# finds it (tools/main-thread-ping.cpp): the first answer, the longest wait,
# the stalls over 250 ms and when the program comes to rest (under 5 % of a
# core over every 5 s). The machine's load stands beside each figure.
#   tools/settle-timing.sh BUILD DOCUMENT DISPLAY [SETTLE_SECONDS] [IDLE_SECONDS]
# BUILD is a build folder holding lorrimond and settle_document (a Release
# build for figures); DISPLAY a free X display number such as :66. DOCUMENT is
#   NOTES          the settling benchmarks' document of that many notes
#                  (agents, prototypes, links, its map saved open)
#   NOTES-cloud    the same with a word cloud saved open too
#   heavy-rules    50 rules count(collect(all,count(collect(all,$Name)))) over
#                  100,000 notes
#   heavy-titles   30 display expressions of that shape over 100,000 notes
#   find-rules     1,000 rules finding over 100,000 notes
#   priced-finds   1,000 rules finding by Status and Price over 100,000 notes
#                  in 100 containers, with an agent and links
#   rtf-fonts, rtf-mixed, rtf-indents, rtf-plain
#                  one note of RTF (100,000 runs switching fonts, one with a
#                  10 KB name; 100,000 mixed runs; 30,000 hanging indents; none)
#                  with its text window saved open: the window shown and its
#                  first answer time the note's opening
#   shared-agents, shared-find-rules, shared-heavy-rules, shared-heavy-titles
#                  the documents the speed goals are measured on, made by the
#                  generators in ../shared/perf beside the repository
#                  (agents_100000.lrd and rule_documents.py's three)
#   FILE.lrd       a document of your own
# The idle figure is the processor use over IDLE_SECONDS (30) after
# SETTLE_SECONDS (60). The pings run until the program has rested for
# PING_HOLD seconds (30) or for PING_LIMIT seconds (900) at most; PING_LOG
# names a file to keep each ping's times in. The program runs under Xvfb with
# evilwm, with a user of its own in a temporary folder.
set -euo pipefail
build=$(cd "$1" && pwd)
document=$2
display=$3
settle=${4:-60}
idle=${5:-30}
tools=$(cd "$(dirname "$0")" && pwd)

load() { echo "(load $(cut -d' ' -f1-3 /proc/loadavg))"; }

work=$(mktemp -d)
program="" wm="" server="" pinger=""
trap 'kill $pinger $program $wm $server 2>/dev/null || true; rm -rf "$work"' EXIT

# The ping speaks X through xcb; its headers come with the build's OpenGL
# packages, but a machine may lack them.
if ! pkg-config --exists xcb; then
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends libxcb1-dev pkg-config >/dev/null
fi
c++ -O2 -std=c++20 "$tools/main-thread-ping.cpp" $(pkg-config --cflags --libs xcb) -o "$work/main-thread-ping"

case $document in
  *.lrd)
    name=$(basename "$document" .lrd)
    file="$work/$name.lrd"
    cp "$document" "$file" ;;
  shared-*)
    name=$document
    file="$work/$name.lrd"
    "$tools/shared-document.sh" "${document#shared-}" "$file" ;;
  heavy-rules | heavy-titles | find-rules | priced-finds | rtf-*)
    name=$document
    file="$work/$name.lrd"
    "$build/bench/settle_document" "$document" "$file" ;;
  *-cloud)
    name="settle-$document"
    file="$work/$name.lrd"
    "$build/bench/settle_document" "${document%-cloud}" "$file" cloud ;;
  *)
    name="settle-$document"
    file="$work/$name.lrd"
    "$build/bench/settle_document" "$document" "$file" ;;
esac
echo "document: $document, $(du -m "$file" | cut -f1) MB"

. "$tools/x-session.sh"
start_x_session "$display"

export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
start=$(date +%s.%N)
DISPLAY=$display "$build/src/app/lorrimond" "$file" >"$work/program.log" 2>&1 &
program=$!
# Looked for every 20 ms: xdotool's own --sync looks only every half second.
window=""
while [ -z "$window" ]; do
  kill -0 $program 2>/dev/null || { echo "the program ended before its window showed" >&2; exit 1; }
  window=$(DISPLAY=$display xdotool search --onlyvisible --name "$name" 2>/dev/null | sed -n 1p) || true
  [ -n "$window" ] || sleep 0.02
done
shown=$(date +%s.%N)
DISPLAY=$display "$work/main-thread-ping" --pid $program --window "$window" --duration "${PING_LIMIT:-900}" \
  --hold "${PING_HOLD:-30}" --log "$work/pings.log" >"$work/pings.txt" &
pinger=$!
echo "window shown after $(echo "$shown - $start" | bc) s $(load)"
peak=$(awk '/^VmHWM:/ { print $2 }' "/proc/$program/status")
echo "peak memory at the window: $((peak / 1024)) MB, $(echo "scale=1; $peak * 1024 / $(stat -c %s "$file")" | bc) x the file"

# utime + stime of the program, in clock ticks.
busy() { awk '{ print $14 + $15 }' "/proc/$program/stat"; }
sleep "$settle"
before=$(busy)
sleep "$idle"
after=$(busy)
hz=$(getconf CLK_TCK)
echo "idle: $(echo "scale=2; 100 * ($after - $before) / $hz / $idle" | bc) % of a core over $idle s, after $settle s to settle $(load)"

wait $pinger
pinger=""
echo "main thread from the window on, pinged every 200 ms (times from the window):"
sed 's/^/  /' "$work/pings.txt"
[ -z "${PING_LOG:-}" ] || cp "$work/pings.log" "$PING_LOG"
echo "machine load: $(cut -d' ' -f1-3 /proc/loadavg)"
