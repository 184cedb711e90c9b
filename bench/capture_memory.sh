#!/usr/bin/env bash
# The capture's memory figures of the benchmark table: capture_memory.sh BUILD_DIR, where
# BUILD_DIR is a built Linux build folder. Prints one table row per figure, in the order
# | Figure | Baseline | Ratio | Target | Met |.
#
# Each figure is the peak resident set of orvalune-capture writing numbered PNG frames at a
# size, with the default threads (one a core) and with the most that --threads takes, against
# the still at that size (the drawing and one frame's encoding, no frames in flight) plus the
# default --memory, which bounds the frames in flight. The runs are long enough for the
# pipeline to fill: more frames than it holds at 640x480 and 1920x1080, and a few at
# 8192x8192, where each frame takes seconds to draw.
set -euo pipefail
bin=$(realpath "$1")/bin

MEMORY_MIB=2048
MOST_THREADS=64
# SIZE FPS FROM TO: the frames captured at each size.
RUNS=("640x480 60 20 23" "1920x1080 30 20 23" "8192x8192 1 20 23")

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# peak_mib COMMAND...: the peak resident set of COMMAND in MiB, its own output dropped.
peak_mib() {
    /usr/bin/time -f %M -o "$scratch/peak" "$@" >/dev/null
    awk '{ printf "%.0f", $1 / 1024 }' "$scratch/peak"
}

for run in "${RUNS[@]}"; do
    read -r size fps from to <<<"$run"
    still=$(peak_mib "$bin/orvalune-capture" --size "$size" --still "$from" --out "$scratch/still.png")
    for threads in "$(nproc)" "$MOST_THREADS"; do
        rm -rf "$scratch/frames"
        peak=$(peak_mib "$bin/orvalune-capture" --size "$size" --threads "$threads" --fps "$fps" \
                        --from "$from" --to "$to" --out "$scratch/frames")
        awk -v size="$size" -v threads="$threads" -v peak="$peak" -v still="$still" \
            -v memory="$MEMORY_MIB" 'BEGIN {
            ratio = peak / (still + memory)
            printf "| orvalune-capture --size %s --threads %d --out DIR: peak resident set %d MiB | the still at %s (%d MiB) + --memory %d MiB | %.2fx | <= 1x | %s |\n",
                   size, threads, peak, size, still, memory, ratio, ratio <= 1 ? "yes" : "no"
        }'
    done
done
