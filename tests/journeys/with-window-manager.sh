#!/bin/sh
# Runs a program on the X server of $DISPLAY once a window manager runs there,
# as on a person's desktop; the window manager goes when the program ends.
# evilwm: small, and it brings no fonts of its own that would change how
# the program's windows lay out. Its few labels use the server's own font.
set -u

# Waits up to 30 s for a command to succeed; fails at once if the process
# given stops first.
wait_for() {
  watched=$1
  shift
  tries=0
  until "$@" >/dev/null 2>&1; do
    tries=$((tries + 1))
    if [ "$tries" -gt 300 ]; then
      return 1
    fi
    if [ -n "$watched" ] && ! kill -0 "$watched" 2>/dev/null; then
      return 1
    fi
    sleep 0.1
  done
}

# On a loaded machine the server can refuse its first clients for a moment
# after xvfb-run hands it over: wait until it answers.
if ! wait_for "" xdotool getdisplaygeometry; then
  echo "the X server on '${DISPLAY:-}' did not answer" >&2
  exit 1
fi
# The manager is up once it answers for the desktops it keeps. One that
# stops at once is started again, twice at most.
attempt=0
while :; do
  attempt=$((attempt + 1))
  evilwm -fn fixed &
  manager=$!
  if wait_for "$manager" xdotool get_desktop; then
    break
  fi
  kill "$manager" 2>/dev/null
  wait "$manager" 2>/dev/null
  if [ "$attempt" -ge 3 ]; then
    echo "the window manager did not start on '${DISPLAY:-}'" >&2
    exit 1
  fi
done
LORRIMOND_WINDOW_MANAGER=evilwm "$@"
status=$?
kill "$manager" 2>/dev/null
wait "$manager" 2>/dev/null
exit "$status"
