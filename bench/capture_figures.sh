#!/usr/bin/env bash
# The capture figures of the benchmark table: capture_figures.sh BUILD_DIR, where BUILD_DIR is a
# built Linux build folder. Prints one table row per figure, in the order
# | Figure | Baseline | Ratio | Target | Met |.
#
# Each figure is the whole 40 s sequence at 60 frames per second as a ratio to real time: the
# drawing alone (orvalune_bench_draw, every frame read back and dropped), which is the ceiling
# of the other two, then orvalune-capture writing numbered PNG frames and a video. At 1920x1080
# (--size, the 4:3 frame drawn at 1440x1080 between black bars) the 40 s go at 15 frames per
# second, each frame about five times the work, and the capture's figures are ratios to the
# drawing alone at that size. Each program is timed from its launch to its exit, in
# interleaved rounds, and the fastest run is kept: on a shared machine other work only ever
# adds time.
set -euo pipefail
bin=$(realpath "$1")/bin

RUNS=${RUNS:-3}
SEQUENCE_SECONDS=40
FPS=60
TARGET=2
SIZE=1920x1080
SIZE_FPS=15
SIZE_TARGET=0.8

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# seconds COMMAND...: the wall-clock seconds COMMAND took, its own output dropped.
seconds() {
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null
    end=$(date +%s%N)
    awk -v ns=$((end - start)) 'BEGIN { printf "%.3f", ns / 1e9 }'
}

fastest() { sort -n | head -n 1; }

draw_times=() png_times=() video_times=()
sized_draw_times=() sized_png_times=() sized_video_times=()
for _ in $(seq "$RUNS"); do
    draw_times+=("$(seconds "$bin/orvalune_bench_draw")")
    png_times+=("$(seconds "$bin/orvalune-capture" --out "$scratch/frames")")
    rm -rf "$scratch/frames"
    video_times+=("$(seconds "$bin/orvalune-capture" --video "$scratch/sequence.mp4")")
    rm -f "$scratch/sequence.mp4"
    sized_draw_times+=("$(seconds "$bin/orvalune_bench_draw" "$SIZE" "$SIZE_FPS")")
    sized_png_times+=("$(seconds "$bin/orvalune-capture" --size "$SIZE" --fps "$SIZE_FPS" --out "$scratch/frames")")
    rm -rf "$scratch/frames"
    sized_video_times+=("$(seconds "$bin/orvalune-capture" --size "$SIZE" --fps "$SIZE_FPS" --video "$scratch/sequence.mp4")")
    rm -f "$scratch/sequence.mp4"
done

# row FIGURE SECONDS TARGET: the figure's speed against real time.
row() {
    awk -v figure="$1" -v took="$2" -v target="$3" -v sequence="$SEQUENCE_SECONDS" -v fps="$FPS" 'BEGIN {
        ratio = sequence / took
        met = target == "" ? "-" : (ratio >= target ? "yes" : "no")
        printf "| %s, %d s at %d frames/s (%.0f frames/s) | real time (%d frames/s) | %.2fx | %s | %s |\n",
               figure, sequence, fps, sequence * fps / took, fps, ratio,
               target == "" ? "report only" : ">= " target "x", met
    }'
}

row "Drawing alone, the ceiling: frames read back and dropped" \
    "$(printf '%s\n' "${draw_times[@]}" | fastest)" ""
row "orvalune-capture --out DIR: numbered PNG frames" \
    "$(printf '%s\n' "${png_times[@]}" | fastest)" "$TARGET"
row "orvalune-capture --video: x264 through ffmpeg" \
    "$(printf '%s\n' "${video_times[@]}" | fastest)" "$TARGET"

# sized_row FIGURE SECONDS DRAWING_SECONDS: the figure's speed against the drawing alone at
# the same size.
sized_row() {
    awk -v figure="$1" -v took="$2" -v drawing="$3" -v target="$SIZE_TARGET" -v size="$SIZE" \
        -v sequence="$SEQUENCE_SECONDS" -v fps="$SIZE_FPS" 'BEGIN {
        ratio = drawing / took
        met = ratio >= target ? "yes" : "no"
        printf "| %s, %d s at %d frames/s (%.1f frames/s) | drawing alone at %s (%.1f frames/s) | %.2fx | >= %sx | %s |\n",
               figure, sequence, fps, sequence * fps / took, size, sequence * fps / drawing, ratio,
               target, met
    }'
}

sized_drawing=$(printf '%s\n' "${sized_draw_times[@]}" | fastest)
sized_row "orvalune-capture --size $SIZE --out DIR: numbered PNG frames" \
    "$(printf '%s\n' "${sized_png_times[@]}" | fastest)" "$sized_drawing"
sized_row "orvalune-capture --size $SIZE --video: x264 through ffmpeg" \
    "$(printf '%s\n' "${sized_video_times[@]}" | fastest)" "$sized_drawing"
