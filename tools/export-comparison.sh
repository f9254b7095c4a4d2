#!/usr/bin/env bash
# Times the whole program exporting a document to HTML pages, from outside as
# a person meets it (start, the document's window, File > Export as HTML… into
# an empty folder, Quit, the process's end), beside TiddlyWiki rendering the
# same notes to one static HTML page each: hyperfine's medians, their ratio
# and the machine's load. TiddlyWiki is not ours: give the folder of its npm
# package (holding tiddlywiki.js); nothing of it is kept here.
#   tools/export-comparison.sh BUILD TIDDLYWIKI DISPLAY [NOTES] [RUNS]
# BUILD is a build folder holding the program (a Release build for figures);
# DISPLAY a free X display number such as :66; NOTES (2000) the size of the
# document large_document.py makes (tools/shared-document.sh large-NOTES).
# The program runs under Xvfb with evilwm, with a user of its own in a
# temporary folder; xdotool gives its keys.
set -euo pipefail
tools=$(cd "$(dirname "$0")" && pwd)

# One whole run of the program: PROGRAM DOCUMENT SITE PAGES; with PAGES 0 the
# export is taken as done once its page count has held for two seconds.
if [ "${1:-}" = --export-once ]; then
  program=$2 document=$3 site=$4 pages=$5
  # xdotool's own --sync looks only every half second: asked in a loop, a
  # window is found within milliseconds of showing.
  shows() { until xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; do :; done; }
  window="Map: $(basename "$document" .lrd)"
  "$program" "$document" >/dev/null 2>&1 &
  running=$!
  shows "^$window\$"
  xdotool key F10 h
  shows '^Choose export folder$'
  xdotool type --delay 0 "$site"
  xdotool key Return
  count() { find "$site" -name '*.html' | wc -l; }
  if [ "$pages" -eq 0 ]; then
    until [ "$(count)" -gt 0 ] && [ "$(count)" -eq "$(sleep 2; count)" ]; do sleep 0.1; done
  fi
  until [ "$(count)" -ge "$pages" ]; do sleep 0.005; done
  # The window manager gives the focus back only as the pointer moves, and a
  # key pressed while the progress still closes may be taken by it: Quit is
  # asked of the document's window again until the program has ended.
  while kill -0 $running 2>/dev/null; do
    xdotool search --onlyvisible --name "^$window\$" windowfocus >/dev/null 2>&1 || true
    xdotool key ctrl+q
    for _ in $(seq 50); do kill -0 $running 2>/dev/null || break; sleep 0.01; done
  done
  wait $running || true
  exit 0
fi

build=$(cd "$1" && pwd)
tiddlywiki=$(cd "$2" && pwd)
display=$3
notes=${4:-2000}
runs=${5:-10}
load() { echo "(load $(cut -d' ' -f1-3 /proc/loadavg))"; }

work=$(mktemp -d)
wm="" server=""
trap 'kill $wm $server 2>/dev/null || true; rm -rf "$work"' EXIT
for package in hyperfine xdotool jq; do
  command -v $package >/dev/null || DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $package >/dev/null
done

document="$work/notes_$notes.lrd"
"$tools/shared-document.sh" "large-$notes" "$document" >/dev/null
node "$tiddlywiki/tiddlywiki.js" "$work/wiki" --init empty >/dev/null
python3 "$tools/lrd-to-tiddlers.py" "$document" "$work/wiki/tiddlers" >/dev/null
tiddlers=$(find "$work/wiki/tiddlers" -name '*.tid' | wc -l)

. "$tools/x-session.sh"
start_x_session "$display"
export DISPLAY=$display HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
mkdir -p "$HOME"

# The program's pages: one per note with a page of its own; counted on a first run.
mkdir "$work/site"
"$0" --export-once "$build/src/app/lorrimond" "$document" "$work/site" 0
pages=$(find "$work/site" -name '*.html' | wc -l)
rm -rf "$work/site"
echo "document: $notes notes; the program writes $pages pages, TiddlyWiki $tiddlers tiddlers $(load)"

hyperfine --runs "$runs" --warmup 1 --export-json "$work/times.json" \
  --prepare "rm -rf '$work/site' '$work/static'; mkdir '$work/site'" \
  -n lorrimond "'$0' --export-once '$build/src/app/lorrimond' '$document' '$work/site' $pages" \
  -n tiddlywiki "node '$tiddlywiki/tiddlywiki.js' '$work/wiki' --output '$work/static' --render '[!is[system]]' '[encodeuricomponent[]addsuffix[.html]]' text/plain '\$:/core/templates/static.tiddler.html'"
ours=$(jq '.results[0].median' "$work/times.json")
theirs=$(jq '.results[1].median' "$work/times.json")
echo "median: lorrimond ${ours} s, tiddlywiki ${theirs} s, ratio $(jq -n "$theirs / $ours | . * 10 | round / 10")x $(load)"
