#!/usr/bin/env bash
# on_xvfb.sh PROGRAM [ARGS]: runs a program on a private 640x480 Xvfb, with its status.
. "$(dirname "$0")/../../scripts/xvfb.sh"
xvfb_start 640x480 || exit 1
"$@"
status=$?
xvfb_stop
exit $status
