#!/bin/sh
# Runs a program on the X server of $DISPLAY once a window manager runs there,
# as on a person's desktop; the window manager goes when the program ends.
# evilwm: small, and it brings no fonts of its own that would change how
# the program's windows lay out. Its few labels use the server's own font.
set -u
evilwm -fn fixed &
manager=$!
# The manager is up once it answers for the desktops it keeps.
tries=0
until xdotool get_desktop >/dev/null 2>&1; do
  tries=$((tries + 1))
  if [ "$tries" -gt 300 ] || ! kill -0 "$manager" 2>/dev/null; then
    echo "the window manager did not start" >&2
    kill "$manager" 2>/dev/null
    exit 1
  fi
  sleep 0.1
done
LORRIMOND_WINDOW_MANAGER=evilwm "$@"
status=$?
kill "$manager" 2>/dev/null
wait "$manager" 2>/dev/null
exit "$status"
