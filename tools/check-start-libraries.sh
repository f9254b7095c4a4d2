#!/usr/bin/env bash
# Fails when the program would load at start a library it opens only on first
# use: the network's (libcurl) and the keyring's (libsecret) bring several
# dozen libraries that the system's loader would otherwise map and bind before
# the first window. (libsndfile, opened on first use too, still comes at start
# with Qt Multimedia's sound server library.)
#   tools/check-start-libraries.sh PROGRAM
set -euo pipefail
loaded=$(ldd "$1")
found=$(grep -oE '\b(libcurl|libsecret-1)\.so[.0-9]*' <<<"$loaded" | sort -u || true)
if [ -n "$found" ]; then
  echo "$1 loads at start what it should open on first use:" $found
  exit 1
fi
echo "$1 loads neither libcurl nor libsecret at start"
