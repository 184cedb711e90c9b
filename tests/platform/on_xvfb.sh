#!/usr/bin/env bash
# on_xvfb.sh PROGRAM [ARGS]: runs a program on a private 640x480 Xvfb, with its status.
. "$(dirname "$0")/../../scripts/wine.sh"
xvfb_start 640x480 || exit 1
"$@"
status=$?
kill "$XVFB_PID"
wait "$XVFB_PID" 2>/dev/null
exit $status
