#!/usr/bin/env bash
# qev_check.exe under Wine on a 640x480 Xvfb: its in-process checks, then Escape and a close
# request each end its present loop with status 0.
set -u
exe=$(realpath "$1")
. "$(dirname "$(realpath "$0")")/e2e.sh"
work=$(mktemp -d)
e2e_session 640x480 "$(dirname "$exe")/.." "$work"
trap 'wine_session_end; xvfb_stop; rm -rf "$work"' EXIT
cd "$(dirname "$exe")"

wine "$exe"
expect_status "in-process checks" 0 $?

# Each way of ending the present loop, after the loop has started.
for ending in "xdotool key Escape" "wine taskkill /im $(basename "$exe")"; do
    out=$(mktemp)
    timeout 60 wine "$exe" wait >"$out" 2>&1 &
    waiter=$!
    if wait_for_text "$out" presenting 30; then
        sleep 0.5
        $ending >/dev/null 2>&1
        wait "$waiter"
        expect_status "'$ending' ends the present loop" 0 $?
    else
        check "the present loop starts" false
        cat "$out"
        kill "$waiter" 2>/dev/null
    fi
    rm -f "$out"
done
exit $failed
