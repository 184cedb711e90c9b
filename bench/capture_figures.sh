#!/usr/bin/env bash
# The capture figures of the benchmark table: capture_figures.sh BUILD_DIR OSMESA_BUILD_DIR, where
# BUILD_DIR is a built Linux build folder and OSMESA_BUILD_DIR one in which orvalune-capture and
# orvalune_bench_draw were built from the last commit whose offscreen back end drew on OSMesa.
# Prints one table row per figure, | Figure | Baseline | Ratio | Target | Met |, the OSMesa
# build's row just above the same row of this build.
#
# Each figure is the demo's whole 40 s sequence, at 640x480 and 60 frames per second and at
# 1920x1080 (--size, the 4:3 frame drawn at 1440x1080 between black bars) and 15 frames per
# second, where each frame is about five times the work. The drawing alone (orvalune_bench_draw,
# every frame read back and dropped) is the ceiling of a capture and is reported against real
# time; orvalune-capture writing numbered PNG frames and a video is a ratio to the drawing alone
# of the same build at the same size, which only this build is held to. Each program is timed
# from its launch to its exit, in interleaved rounds, and the fastest run is kept: on a shared
# machine other work only ever adds time.
set -euo pipefail

RUNS=${RUNS:-3}
SEQUENCE_SECONDS=40
TARGET=0.9
# SIZE FPS: each size, and the frames a second at which its 40 s are drawn.
SIZES=("640x480 60" "1920x1080 15")
# The builds, and the ratio that each one's captures must reach: the OSMesa build is there to
# be compared with.
BUILD_NAMES=("OSMesa build" "this build")
BUILD_BINS=("$(realpath "$2")/bin" "$(realpath "$1")/bin")
BUILD_TARGETS=("" "$TARGET")

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# seconds COMMAND...: the wall-clock seconds COMMAND took, its own output dropped. A command that
# fails ends the figures: the time of a failure is no figure.
seconds() {
    local start end
    start=$(date +%s%N)
    if ! "$@" >/dev/null; then
        echo "capture_figures.sh: $* failed" >&2
        return 1
    fi
    end=$(date +%s%N)
    awk -v ns=$((end - start)) 'BEGIN { printf "%.3f", ns / 1e9 }'
}

# run KIND BIN SIZE FPS: the seconds of one run of KIND (draw, png or video) by the programs in
# BIN. What the last run wrote goes first.
run() {
    rm -rf "$scratch/frames" "$scratch/sequence.mp4"
    case $1 in
    draw) seconds "$2/orvalune_bench_draw" "$3" "$4" ;;
    png) seconds "$2/orvalune-capture" --size "$3" --fps "$4" --out "$scratch/frames" ;;
    video) seconds "$2/orvalune-capture" --size "$3" --fps "$4" --video "$scratch/sequence.mp4" ;;
    esac
}

# The seconds of every run, by "SIZE BUILD KIND", each followed by a space.
declare -A took
for _ in $(seq "$RUNS"); do
    for size_fps in "${SIZES[@]}"; do
        read -r size fps <<<"$size_fps"
        for build in "${!BUILD_NAMES[@]}"; do
            for kind in draw png video; do
                one_run=$(run "$kind" "${BUILD_BINS[$build]}" "$size" "$fps")
                took["$size $build $kind"]+="$one_run "
            done
        done
    done
done

# fastest SIZE BUILD KIND: the fastest run's seconds.
fastest() { printf '%s\n' ${took["$1 $2 $3"]} | sort -n | head -n 1; }

# drawing_row SIZE FPS BUILD: the drawing alone against real time.
drawing_row() {
    awk -v size="$1" -v fps="$2" -v build="${BUILD_NAMES[$3]}" -v took="$(fastest "$1" "$3" draw)" \
        -v sequence="$SEQUENCE_SECONDS" 'BEGIN {
        row = "| Drawing alone at %s, frames read back and dropped, %d s at %d frames/s, %s"
        row = row " (%.1f frames/s) | real time (%d frames/s) | %.2fx | report only | - |\n"
        printf row, size, sequence, fps, build, sequence * fps / took, fps, sequence / took
    }'
}

# capture_row SIZE FPS BUILD KIND FIGURE: a capture against the drawing alone of its build at its
# size.
capture_row() {
    awk -v size="$1" -v fps="$2" -v build="${BUILD_NAMES[$3]}" -v figure="$5" \
        -v took="$(fastest "$1" "$3" "$4")" -v drawing="$(fastest "$1" "$3" draw)" \
        -v target="${BUILD_TARGETS[$3]}" -v sequence="$SEQUENCE_SECONDS" 'BEGIN {
        ratio = drawing / took
        row = "| orvalune-capture --size %s %s, %d s at %d frames/s, %s (%.1f frames/s)"
        row = row " | drawing alone at %s, %s (%.1f frames/s) | %.2fx | %s | %s |\n"
        printf row, size, figure, sequence, fps, build, sequence * fps / took, size, build,
               sequence * fps / drawing, ratio, target == "" ? "report only" : ">= " target "x",
               target == "" ? "-" : (ratio >= target ? "yes" : "no")
    }'
}

for size_fps in "${SIZES[@]}"; do
    read -r size fps <<<"$size_fps"
    for build in "${!BUILD_NAMES[@]}"; do
        drawing_row "$size" "$fps" "$build"
    done
    for build in "${!BUILD_NAMES[@]}"; do
        capture_row "$size" "$fps" "$build" png "--out DIR: numbered PNG frames"
    done
    for build in "${!BUILD_NAMES[@]}"; do
        capture_row "$size" "$fps" "$build" video "--video: x264 through ffmpeg"
    done
done
