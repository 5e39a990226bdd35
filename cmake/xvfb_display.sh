#!/bin/sh
# One X server under Xvfb for the viewer's tests, each its own CTest entry.
#
#   xvfb_display.sh start STATE        starts the server; returns once it takes clients
#   xvfb_display.sh stop STATE         ends it
#   xvfb_display.sh run STATE CMD...   runs CMD on it, or under a server of its
#                                      own when none was started (test discovery)
#
# STATE names the files that keep the server's process and display number.
set -eu
action=$1
state=$2
shift 2
screen="1280x1024x24"

case "$action" in
  start)
    rm -f "$state.display" "$state.pid" "$state.fifo"
    mkfifo "$state.fifo"
    # Xvfb writes its display number down the fifo once it takes clients.
    # -noreset: by default the server resets when its last client leaves,
    # and a test connecting during that reset is refused.
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$state.fifo" >/dev/null 2>&1 </dev/null &
    echo $! >"$state.pid"
    display=""
    read -r display <"$state.fifo" || true
    rm -f "$state.fifo"
    if [ -z "$display" ]; then
      echo "Xvfb did not start" >&2
      exit 1
    fi
    echo "$display" >"$state.display"
    ;;
  stop)
    if [ -s "$state.pid" ]; then kill "$(cat "$state.pid")" 2>/dev/null || true; fi
    rm -f "$state.display" "$state.pid"
    ;;
  run)
    if [ -s "$state.display" ]; then
      DISPLAY=":$(cat "$state.display")" exec "$@"
    fi
    exec xvfb-run -a -s "-screen 0 $screen" "$@"
    ;;
  *)
    echo "usage: $0 start|stop|run STATE [COMMAND...]" >&2
    exit 2
    ;;
esac
