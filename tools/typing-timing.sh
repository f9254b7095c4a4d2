#!/usr/bin/env bash
# Times keys typed where a person types them: the real program shows a small
# note whose text starts with an unbroken stretch of STRETCH characters (0: a
# plain small note), its text window open; xdotool types LETTERS letters at
# the top of the text, glued to the stretch, as fast as it can; then a ping
# from outside (tools/main-thread-ping.cpp) finds how long after the last key
# the window answers: how far behind the keys it was left. The machine's load
# stands beside each figure.
#   tools/typing-timing.sh BUILD DISPLAY [STRETCH] [LETTERS] [RUNS]
# BUILD is a build folder holding lorrimond and settle_document (a Release
# build for figures); DISPLAY a free X display number such as :66. STRETCH is
# 200000, LETTERS 150 and RUNS 3 unless given. The program runs under Xvfb
# with evilwm, with a user of its own in a temporary folder.
set -euo pipefail
build=$(cd "$1" && pwd)
display=$2
stretch=${3:-200000}
letters=${4:-150}
runs=${5:-3}
tools=$(cd "$(dirname "$0")" && pwd)
load() { echo "(load $(cut -d' ' -f1-3 /proc/loadavg))"; }

work=$(mktemp -d)
program="" wm="" server=""
trap 'kill $program $wm $server 2>/dev/null || true; rm -rf "$work"' EXIT
for package in xdotool bc; do
  command -v $package >/dev/null || DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $package >/dev/null
done
if ! pkg-config --exists xcb; then
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends libxcb1-dev pkg-config >/dev/null
fi
c++ -O2 -std=c++20 "$tools/main-thread-ping.cpp" $(pkg-config --cflags --libs xcb) -o "$work/main-thread-ping"

name=typing
file="$work/$name.lrd"
"$build/bench/settle_document" keys-glued "$file" "$stretch"

. "$tools/x-session.sh"
start_x_session "$display"
export DISPLAY=$display HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
keys=$(head -c "$letters" < <(yes abcdefghij | tr -d '\n'))

echo "a note of a ${stretch}-character stretch and 2,000 characters of words; $letters letters typed at its top"
for run in $(seq "$runs"); do
  "$build/src/app/lorrimond" "$file" >"$work/program.log" 2>&1 &
  program=$!
  window=""
  while [ -z "$window" ]; do
    kill -0 $program 2>/dev/null || { echo "the program ended before its window showed" >&2; exit 1; }
    window=$(xdotool search --onlyvisible --name "$name" 2>/dev/null | sed -n 1p) || true
    [ -n "$window" ] || sleep 0.02
  done
  # The window answers before the keys start: its opening is not counted.
  "$work/main-thread-ping" --pid $program --window "$window" --once --duration 300 >/dev/null
  xdotool windowfocus --sync "$window" key ctrl+Home
  start=$(date +%s.%N)
  xdotool type --delay 0 "$keys"
  typed=$(date +%s.%N)
  behind=$("$work/main-thread-ping" --pid $program --window "$window" --once --duration 300)
  # The letters count only where they went: into the note, before its stretch.
  cp "$file" "$work/before.lrd"
  xdotool key ctrl+s
  for _ in $(seq 100); do cmp -s "$file" "$work/before.lrd" || break; sleep 0.1; done
  grep -q "$keys$([ "$stretch" -gt 0 ] && echo x || echo note)" "$file" || { echo "run $run: the letters did not reach the note's text" >&2; exit 1; }
  cp "$work/before.lrd" "$file"
  echo "run $run: keys sent in $(echo "$typed - $start" | bc) s; the window $behind after the last"
  kill $program; wait $program 2>/dev/null || true
  program=""
done
