#!/usr/bin/env bash
# Runs a command on an X server of its own under Xvfb, which takes the first
# free display number itself (-displayfd): tests that run side by side
# never share or race for a display, as they may with xvfb-run -a. Exits
# with the command's status.
#
#   xvfb_own_display.sh COMMAND...
set -u
state=$(mktemp -d)
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$state"' EXIT
mkfifo "$state/fifo"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$state/fifo" >/dev/null 2>&1 </dev/null &
server=$!
display=""
read -r display <"$state/fifo" || true
if [ -z "$display" ]; then
  echo "Xvfb did not start" >&2
  exit 1
fi
DISPLAY=":$display" "$@"
