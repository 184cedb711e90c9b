#!/usr/bin/env bash
# The native player's figures of the benchmark table: live_figures.sh LINUX_BUILD WINDOWS_BUILD,
# both built. Prints one table row per figure, | Figure | Baseline | Ratio | Target | Met |.
#
# Start-up is timed from the launch to the first presented frame, which each program reports on
# standard error as it happens: the native player through bench/first_swap.cpp, preloaded, and
# orvalune.exe through Wine's wgl debug channel; the program is stopped there. Both run in turn
# on one Xvfb with warm file caches, and each figure is a median. Each Wine launch starts its own
# wineserver, as a viewer's does: the server ends a few seconds after the last Wine program.
#
# Processor time per frame is the user and system time of a run of RUN_SECONDS (the player's
# first two phases, then SIGTERM) over the frames it presented, against clear_and_swap, the
# same frame loop that only clears, on the same back end.
set -euo pipefail
linux=$(realpath "$1")
windows=$(realpath "$2")
here=$(dirname "$(realpath "$0")")
. "$here/../scripts/wine.sh"
. "$here/../scripts/xvfb.sh"
. "$here/figures.sh"

RUNS=${RUNS:-7}
RUN_SECONDS=${RUN_SECONDS:-15}
STARTUP_TARGET=0.2
shim=$linux/bench/libfirst_swap.so

at_most() { awk -v a="$1" -v b="$2" -v t="$3" 'BEGIN { print (a / b <= t) ? "yes" : "no" }'; }

native_ms() { first_frame_ms "first swap" "$linux/bin" env LD_PRELOAD="$shim" ./orvalune; }
wine_ms() {
    wineserver -k 2>/dev/null || true
    WINEDEBUG=-all,trace+wgl first_frame_ms wglSwapBuffers "$windows/bin" wine orvalune.exe
}

startup_row() {
    local native_times=() wine_times=() native wine
    wine_prefix "$windows" >/dev/null
    native_ms >/dev/null
    wine_ms >/dev/null
    for _ in $(seq "$RUNS"); do
        native_times+=("$(native_ms)")
        wine_times+=("$(wine_ms)")
    done
    wineserver -k 2>/dev/null || true
    native=$(printf '%s\n' "${native_times[@]}" | median)
    wine=$(printf '%s\n' "${wine_times[@]}" | median)
    echo "| Native player start-up to the first presented frame, median of $RUNS ($native ms)" \
         "| orvalune.exe under Wine, same display, its wineserver started by the launch ($wine ms)" \
         "| $(ratio "$native" "$wine") | <= ${STARTUP_TARGET}x | $(at_most "$native" "$wine" "$STARTUP_TARGET") |"
}

# cpu_per_frame PROGRAM: "milliseconds-of-processor-per-frame frames-per-second" of a run.
cpu_per_frame() {
    local log clock_ticks pid fields
    log=$(mktemp)
    (cd "$linux/bin" && LD_PRELOAD="$shim" exec "$1") 2>"$log" &
    pid=$!
    sleep "$RUN_SECONDS"
    fields=$(cut -d ' ' -f 14,15 "/proc/$pid/stat")
    kill -TERM "$pid"
    wait "$pid" || true
    clock_ticks=$(getconf CLK_TCK)
    awk -v f="$fields" -v t="$clock_ticks" -v s="$RUN_SECONDS" \
        '/^swaps / { split(f, c, " "); printf "%.2f %.0f\n", (c[1] + c[2]) * 1000 / t / $2, $2 / s }' "$log"
    rm -f "$log"
}

cpu_row() {
    local player baseline
    player=$(cpu_per_frame ./orvalune)
    baseline=$(cpu_per_frame "$linux/bench/clear_and_swap")
    echo "| Native player processor time per frame, first ${RUN_SECONDS} s (${player% *} ms at ${player#* } frames/s)" \
         "| clear-and-swap frame loop, same back end (${baseline% *} ms at ${baseline#* } frames/s)" \
         "| $(ratio "${player% *}" "${baseline% *}") | report only | - |"
}

trap 'wine_session_end; xvfb_stop' EXIT
xvfb_start 640x480
startup_row
cpu_row
