#!/usr/bin/env bash
# Runs the window tests under Wine in a Wine prefix of their own: Wine's
# desktop belongs to the first program of a prefix, and the other tests'
# programs start without a display. Their windows go without the window
# manager, which Xvfb lacks: Wine would wait for it at each window it hides.
#
#   run_window_tests.sh PREFIX TESTS.exe [ARGS...]     (on an X server)
set -u
export WINEPREFIX=$1
shift
# A server of this prefix left from a run on another display goes first.
wineserver -k 2>/dev/null
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  wineboot --init >/dev/null 2>&1
fi
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
wine "$@"
