#!/usr/bin/env bash
# The Windows figures of the benchmark table: windows_figures.sh BUILD_DIR, where BUILD_DIR is a
# built Windows build folder. Prints one table row per figure, in the order
# | Figure | Baseline | Ratio | Target | Met |.
#
# Start-up is timed from the launch of `wine` to the program's first SwapBuffers, which Wine's
# X11 driver reports on its wgl debug channel as the call arrives; the program is stopped there,
# so teardown and the rest of the run cost nothing. Both programs run in turn on one warm
# wineserver and one Xvfb, and each figure is a median.
set -euo pipefail
build=$(realpath "$1")
bin=$build/bin
baselines=$build/bench
here=$(dirname "$(realpath "$0")")
. "$here/../scripts/wine.sh"
. "$here/../scripts/xvfb.sh"
. "$here/figures.sh"

RUNS=${RUNS:-11}
STARTUP_TARGET=1.3
SIZE_TARGET_KIB=24

kib() { awk -v b="$1" 'BEGIN { printf "%.1f KiB", b / 1024 }'; }
at_most() { awk -v a="$1" -v b="$2" 'BEGIN { print (a <= b) ? "yes" : "no" }'; }

# first_frame_ms_wine EXE: milliseconds from launching EXE (a path, run in its own folder) to its
# first SwapBuffers call.
first_frame_ms_wine() {
    WINEDEBUG=-all,trace+wgl first_frame_ms wglSwapBuffers "$(dirname "$1")" wine "$(basename "$1")"
}

startup_row() {
    local demo_times=() baseline_times=() demo baseline time
    trap 'wine_session_end; xvfb_stop' EXIT
    xvfb_start 640x480
    wine_prefix "$build" >/dev/null
    # One launch of each first: the server's own processes and the file cache are then warm.
    first_frame_ms_wine "$baselines/first_frame.exe" >/dev/null
    first_frame_ms_wine "$bin/orvalune.exe" >/dev/null
    for _ in $(seq "$RUNS"); do
        time=$(first_frame_ms_wine "$baselines/first_frame.exe")
        baseline_times+=("$time")
        time=$(first_frame_ms_wine "$bin/orvalune.exe")
        demo_times+=("$time")
    done
    wine_session_end
    xvfb_stop
    trap - EXIT
    demo=$(printf '%s\n' "${demo_times[@]}" | median)
    baseline=$(printf '%s\n' "${baseline_times[@]}" | median)
    echo "| orvalune.exe start-up to the first presented frame, Wine, median of $RUNS ($demo ms)" \
         "| display set-up and one frame through qev, same Wine session ($baseline ms)" \
         "| $(ratio "$demo" "$baseline") | <= ${STARTUP_TARGET}x" \
         "| $(at_most "$(awk -v a="$demo" -v b="$baseline" 'BEGIN { print a / b }')" "$STARTUP_TARGET") |"
}

size_rows() {
    local exe empty dll stb
    exe=$(stat -c %s "$bin/orvalune.exe")
    empty=$(stat -c %s "$baselines/empty_gui.exe")
    dll=$(stat -c %s "$bin/ziz.dll")
    stb=$(stat -c %s "$baselines/stb_image_alone.dll")
    echo "| orvalune.exe size, Release, stripped | empty GUI program, same toolchain ($(kib "$empty"))" \
         "| $(kib "$exe") | <= $SIZE_TARGET_KIB KiB | $(at_most "$exe" $((SIZE_TARGET_KIB * 1024))) |"
    echo "| ziz.dll size, Release, stripped | stb_image alone in a DLL, same formats and flags ($(kib "$stb"))" \
         "| $(kib "$dll") ($(ratio "$dll" "$stb")) | report only | - |"
}

startup_row
size_rows
