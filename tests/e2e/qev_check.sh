#!/usr/bin/env bash
# qev_check.exe under Wine on a 640x480 Xvfb: its in-process checks, then Escape and a close
# request each end its present loop with status 0.
set -u
exe=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
. "$here/../../scripts/wine.sh"

failed=0
expect_status() { # name expected actual
    if [ "$2" = "$3" ]; then echo "ok: $1 (status $3)"; else echo "FAIL: $1: status $3, expected $2"; failed=1; fi
}

# Starts the present loop and waits until it runs; sets waiter and out.
start_waiting() {
    out=$(mktemp)
    timeout 60 wine "$exe" wait >"$out" 2>&1 &
    waiter=$!
    for _ in $(seq 300); do
        grep -q presenting "$out" && return 0
        sleep 0.1
    done
    echo "FAIL: the present loop did not start:"; cat "$out"
    return 1
}

xvfb_start 640x480 || exit 1
trap wine_session_end EXIT
wine_prefix "$(dirname "$exe")/.." || exit 1
cd "$(dirname "$exe")"

wine "$exe"
expect_status "in-process checks" 0 $?

if start_waiting; then
    sleep 0.5
    xdotool key Escape
    wait "$waiter"
    expect_status "Escape ends the present loop" 0 $?
else
    failed=1
fi
rm -f "$out"

if start_waiting; then
    wine taskkill /im "$(basename "$exe")" >/dev/null 2>&1
    wait "$waiter"
    expect_status "a close request ends the present loop" 0 $?
else
    failed=1
fi
rm -f "$out"

exit $failed
