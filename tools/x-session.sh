# Starts the X server the timing tools run the program under: Xvfb on DISPLAY
# with evilwm, their processes in $server and $wm for the caller's clean-up.
# Sourced, not executed.
#   start_x_session DISPLAY
start_x_session() {
  Xvfb "$1" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
  server=$!
  for _ in $(seq 50); do xdpyinfo -display "$1" >/dev/null 2>&1 && break; sleep 0.1; done
  # Xvfb has only its built-in fonts: evilwm's default one is not among them.
  DISPLAY=$1 evilwm -fn fixed >/dev/null 2>&1 &
  wm=$!
  sleep 0.5
  kill -0 $wm 2>/dev/null || { echo "evilwm did not start" >&2; exit 1; }
}
