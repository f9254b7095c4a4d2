#!/usr/bin/env bash
# Writes one of the documents the speed goals are measured on, with the
# generators kept in ../shared/perf beside the repository (they are not ours
# to copy in): LORRIMOND_PERF names another folder holding them.
#   tools/shared-document.sh KIND FILE
# KIND: agents (large_document.py 100000 --seed 1), large-N (large_document.py N
# --seed 1, the export comparison's), find-rules, heavy-rules or heavy-titles
# (rule_documents.py's variants of notes_100000.lrd).
set -euo pipefail
kind=$1
file=$2
root=$(cd "$(dirname "$0")/.." && pwd)
perf=${LORRIMOND_PERF:-$root/../shared/perf}
[ -f "$perf/large_document.py" ] || { echo "no generators in $perf" >&2; exit 1; }
case $kind in
  agents) python3 "$perf/large_document.py" 100000 "$file" --seed 1 ;;
  large-*) python3 "$perf/large_document.py" "${kind#large-}" "$file" --seed 1 ;;
  find-rules | heavy-rules | heavy-titles)
    out=$(mktemp -d)
    trap 'rm -rf "$out"' EXIT
    python3 "$perf/rule_documents.py" "$out" >/dev/null
    mv "$out/${kind//-/_}_100k.lrd" "$file" ;;
  *) echo "unknown document: $kind" >&2; exit 1 ;;
esac
