#!/usr/bin/env bash
# capture_cases.sh CASE WORK CAPTURE EARLY OPEN MISFIT NO_DISPLAY: one case of the capture tools
# on the command line, run in WORK, made afresh. CAPTURE is the demo's tool, orvalune-capture;
# EARLY, OPEN and MISFIT are the tools of the tests' own programs (one that ends early by
# ExitProcess, one of no fixed length, one of an odd width whose sheet runs backwards);
# NO_DISPLAY is a library that, preloaded, leaves the back end without a context to give. The
# case prints each command, what it said and each check; on the first check that fails it says
# what was expected and exits with status 1.
# capture_cases.sh --list: the names of the cases, one a line, which CMake registers as tests.
set -u
asked=$1
work=${2-}
capture=${3-}
early=${4-}
open=${5-}
misfit=${6-}
no_display=${7-}
here=$(dirname "$(realpath "$0")")
golden=$here/../golden
# A newline, for what is expected over several lines of a tool's words.
nl=$'\n'
found=
# One frame of the program of no fixed length: 320 x 240 x 3 bytes of raw RGB.
OPEN_FRAME_BYTES=230400

# is_the_case NAME: whether NAME is the case asked for, and if so a fresh WORK to run it in;
# with --list, prints NAME instead and answers no.
is_the_case() {
    if [ "$asked" = --list ]; then
        echo "$1"
        return 1
    fi
    [ "$1" = "$asked" ] || return 1
    found=1
    rm -rf "$work" && mkdir -p "$work" && cd "$work" || exit 1
}

fail() {
    echo "FAILED: $*"
    exit 1
}

# run COMMAND...: COMMAND's status in $status, and what it wrote on both streams in $words.
run() {
    echo "\$ $*"
    words=$("$@" 2>&1)
    status=$?
    [ -z "$words" ] || printf '%s\n' "$words" | sed 's/^/    /'
}

expect_status() {
    echo "check: status $1"
    [ "$status" -eq "$1" ] || fail "status $status, not $1"
}

# expect_said REGEX: the words match the extended regular expression, in which . also matches
# a newline and ^ and $ match only at the start and end of all the words.
expect_said() {
    echo "check: the words match '$1'"
    [[ $words =~ $1 ]] || fail "the words do not match '$1'"
}

# expect_unsaid REGEX: no part of the words matches the regular expression.
expect_unsaid() {
    echo "check: nothing in the words matches '$1'"
    [[ ! $words =~ $1 ]] || fail "the words say '${BASH_REMATCH[0]}'"
}

# expect WHAT COMMAND...: COMMAND succeeds, which shows WHAT.
expect() {
    local what=$1
    shift
    echo "check: $what"
    "$@" || fail "not so: $what ($* failed)"
}

# expect_output TEXT WHAT COMMAND...: COMMAND prints TEXT, which shows WHAT.
expect_output() {
    local text=$1 what=$2 output
    shift 2
    echo "check: $what: '$text'"
    output=$("$@")
    [ "$output" = "$text" ] || fail "$what: '$output', not '$text'"
}

# expect_frames FOLDER COUNT: FOLDER holds frame_00000.png on, COUNT numbered frames and nothing
# else.
expect_frames() {
    local wanted="" held
    [ "$2" -eq 0 ] || wanted=$(printf 'frame_%05d.png\n' $(seq 0 $(($2 - 1))))
    echo "check: $1 holds $2 numbered frames and nothing else"
    held=$(ls "$1")
    [ "$held" = "$wanted" ] || fail "$1 holds: ${held//$nl/ }"
}

png_size() {
    sh "$here/png_size.sh" "$1"
}

# bytes FILE: the size of FILE. A missing one prints nothing, which fails the check, where a
# redirection would fail before the check ran.
bytes() {
    stat -c %s "$1"
}

# greys COUNT: the grey of each of the first COUNT raw frames that the stand-in ffmpeg kept in
# x.mp4; the program of no fixed length draws the tenths of a second since its start.
greys() {
    local k
    for k in $(seq 0 $(($1 - 1))); do
        od -An -tu1 -j$((k * OPEN_FRAME_BYTES)) -N1 x.mp4
    done | xargs
}

# A still through the command line is the golden frame, byte for byte, and so is the first of
# numbered frames from the same time; the capture sums up what it did, and names the renderer
# that drew. Golden frames are drawn on Mesa's software device, whatever the machine has besides.
if is_the_case still_is_the_golden_frame; then
    run "$capture" --software --still 27.5 --out still.png
    expect_status 0
    expect "the still is the golden frame" cmp still.png "$golden/frame_27.5s.png"
fi
if is_the_case numbered_frame_is_the_golden_frame; then
    run "$capture" --software --fps 2 --from 27.5 --to 28 --out frames
    expect_status 0
    expect_said "(^|$nl)1 frames in [0-9]+\.[0-9] s \([0-9]+\.[0-9] frames/s\)${nl}Drawn with (llvmpipe|softpipe) [^$nl]+$"
    expect "the frame is the golden frame" cmp frames/frame_00000.png "$golden/frame_27.5s.png"
fi
# The README's contact sheet is the demo's, byte for byte: after an intended change to what the
# demo draws, `orvalune-capture --software --sheet docs/sheet.png` makes it again.
if is_the_case sheet_is_the_readmes; then
    run "$capture" --software --sheet sheet.png
    expect_status 0
    expect "the sheet is the README's" cmp sheet.png "$here/../../docs/sheet.png"
fi
# Frames encoded on one thread and on three are the same files, byte for byte: frames of the
# fourth phase, each unlike the last, and more of them than the pipeline holds at once.
if is_the_case frames_do_not_depend_on_the_threads; then
    run "$capture" --threads 1 --fps 30 --from 25 --to 27 --out one_thread
    expect_status 0
    run "$capture" --threads 3 --fps 30 --from 25 --to 27 --out three_threads
    expect_status 0
    expect_frames one_thread 60
    expect "the same files from one thread and from three" diff -r one_thread three_threads
fi
# On a terminal, the progress line counts the frames written, up to the last.
if is_the_case shows_its_progress_on_a_terminal; then
    run script -qec "'$capture' --fps 10 --to 0.3 --out frames" /dev/null
    expect_status 0
    expect_said '1/3 frames, .* left .*2/3 frames, .* left .*3/3 frames, .* left'
fi

# ffmpeg is handed each frame as raw RGB, with the frames' size and rate: the stand-in keeps
# what it is given in place of the video. Three frames of 640 x 480 x 3 bytes, made under the
# partial name and then given the video's.
if is_the_case hands_ffmpeg_raw_frames; then
    run env PATH="$here/recording_ffmpeg:$PATH" "$capture" --fps 10 --to 0.3 --video x.mp4
    expect_status 0
    expect_output 2764800 "bytes of the video" bytes x.mp4
    expect "no partial video left" [ ! -e x.partial.mp4 ]
    expect "ffmpeg told the size and rate, and the partial name" \
        grep -q -- "-s 640x480 -r 10 .*/x.partial.mp4" x.partial.mp4.arguments
fi
# ffmpeg is found in any folder of PATH, as on Debian's own PATH, where it is in the middle:
# before and after it here are folders without one.
if is_the_case finds_ffmpeg_in_the_middle_of_path; then
    mkdir before after && ln -s "$(command -v cat)" after/cat
    run env PATH="$work/before:$here/recording_ffmpeg:$work/after" "$capture" \
        --fps 10 --to 0.3 --video x.mp4
    expect_status 0
    expect_output 2764800 "bytes of the video" bytes x.mp4
fi
# An ffmpeg that dies at once: the capture says so, with how ffmpeg ended and its last words,
# and ends with status 2, not silently by a broken pipe.
if is_the_case reports_an_ffmpeg_that_stops; then
    run env PATH="$here/dying_ffmpeg:$PATH" "$capture" --to 2 --video x.mp4
    expect_status 2
    expect_said 'ffmpeg stopped taking frames \(status 1\): Unknown encoder libx264'
fi
# No ffmpeg on PATH: the capture says how to get one.
if is_the_case reports_a_missing_ffmpeg; then
    run env PATH="$work" "$capture" --to 2 --video x.mp4
    expect_status 2
    expect_said "ffmpeg is missing: install it with 'apt-get install ffmpeg'"
fi

# sized NAME FILE SIZE ARGUMENTS...: --size reaches the mode that ARGUMENTS ask for: FILE is a
# PNG file of SIZE.
sized() {
    is_the_case "sizes_the_$1" || return 0
    run "$capture" "${@:4}"
    expect_status 0
    expect_output "$3" "the size of $2" png_size "$2"
}
sized still still.png 1920x1080 --size 1920x1080 --still 5 --out still.png
sized frames frames/frame_00001.png 1280x1023 --size 1280x1023 --fps 10 --to 0.2 --out frames
sized sheet sheet.png 2560x1016 --size 1280x960 --sheet sheet.png
# What ffmpeg is told and handed: two frames of 1920 x 1080 x 3 bytes.
if is_the_case sizes_the_video; then
    run env PATH="$here/recording_ffmpeg:$PATH" "$capture" --size 1920x1080 --fps 10 --to 0.2 \
        --video x.mp4
    expect_status 0
    expect "ffmpeg told the size" grep -q -- "-pix_fmt rgb24 -s 1920x1080 -r 10 " \
        x.partial.mp4.arguments
    expect_output 12441600 "bytes of the video" bytes x.mp4
fi

# refused NAME REGEX ARGUMENTS...: the demo's tool refuses ARGUMENTS before anything is drawn,
# with status 2 and words that match REGEX.
refused() {
    is_the_case "refuses_$1" || return 0
    run "$capture" "${@:3}"
    expect_status 2
    expect_said "$2"
}
refused late_time '--still 41: a time in seconds from 0 to 40' --still 41 --out x.png
refused still_without_out '--still needs --out FILE.png' --still 5
refused no_frame_rate '--fps 0: frames per second from 1 to 1000' --fps 0 --out frames
refused fast_frame_rate '--fps 1001: frames per second from 1 to 1000' \
    --fps 1001 --from 10 --to 5 --out frames
refused time_with_a_unit '--still 5s: a time in seconds from 0 to 40' --still 5s --out x.png
refused missing_value '--out needs a value' --out
# Every value here is at an edge of what is taken: only the folder is refused.
refused folder_after_edge_values '/nonexistent: no such folder' \
    --fps 1 --fps 1000 --threads 1 --threads 64 --memory 64 --memory 1048576 \
    --size 16x16 --size 8192x8192 --still 0 --still 40 --out /nonexistent/x.png
refused no_threads '--threads 0: from 1 to 64' --threads 0 --out frames
refused empty_range '--from 10 is not before --to 5' --from 10 --to 5 --out frames
refused missing_folder '/nonexistent: no such folder' --still 5 --out /nonexistent/x.png
refused unknown_option 'unknown option --bogus' --bogus 1
refused empty_size '--size 0x480: WIDTHxHEIGHT, each side from 16 to 8192' \
    --size 0x480 --still 5 --out x.png
refused size_with_no_frame_in_it '--size 1x1: WIDTHxHEIGHT, each side from 16' \
    --size 1x1 --still 5 --out x.png
# A side just below the smallest, beside one at it.
refused narrow_size '--size 15x16: WIDTHxHEIGHT, each side from 16 to 8192' \
    --size 15x16 --still 5 --out x.png
refused low_size '--size 16x15: WIDTHxHEIGHT, each side from 16 to 8192' \
    --size 16x15 --still 5 --out x.png
refused size_of_one_side '--size 640: WIDTHxHEIGHT' --size 640 --still 5 --out x.png
refused oversized '--size 99999x1: WIDTHxHEIGHT, each side from 16 to 8192' \
    --size 99999x1 --still 5 --out x.png
refused odd_video_size '--size 1921x1080: a video needs an even width and height' \
    --size 1921x1080 --video x.mp4
# The span is checked in seconds, but its frames fall on whole milliseconds.
refused video_span_without_a_frame \
    '--from 10 --to 10.0004: no frame in the span at 60 frames/s' \
    --from 10 --to 10.0004 --video x.mp4
refused frames_span_without_a_frame \
    '--from 10 --to 10.0004: no frame in the span at 1 frames/s' \
    --fps 1 --from 10 --to 10.0004 --out frames
refused folder_for_a_still '/: a folder, not a file' --still 5 --out /
refused folder_for_a_video '/: a folder, not a file' --video /
refused file_for_frames '/dev/null: not a folder' --out /dev/null
# Not even a privileged user writes in /sys.
refused unwritable_folder '/sys: cannot write there: Permission denied' --still 5 --out /sys/x.png
refused unmakeable_frames_folder '/sys/frames: cannot make the folder: [A-Z].+' --out /sys/frames
refused little_memory '--memory 63: MiB from 64 to 1048576' --memory 63 --out frames
refused frame_beyond_the_memory '--memory 1027: a frame of 8192x8192 takes 1028 MiB' \
    --memory 1027 --size 8192x8192 --out frames
# The largest frames in the default memory, and a video frame in exactly its own.
refused folder_after_the_largest_frames '/nonexistent/frames: cannot make the folder' \
    --threads 64 --size 8192x8192 --out /nonexistent/frames
refused folder_after_a_video_frame_in_its_memory '/nonexistent: no such folder' \
    --memory 448 --size 8192x8192 --video /nonexistent/x.mp4

# Each way a capture can fail once it is under way, or be refused before anything is drawn
# when what it needs is missing: its status 2, what it leaves, and its words. A video is only
# ever at the name asked for when it is whole.
if is_the_case fails_display_set_up; then
    run env LD_PRELOAD="$no_display" "$capture" --still 5 --out still.png
    expect_status 2
    expect "no still" [ ! -e still.png ]
    expect_said "Error: .*wglCreateContext failed${nl}orvalune-capture: the program ended early, \
by ExitProcess\(0\), after 0 of 1 frames$"
fi
if is_the_case fails_missing_ffmpeg_before_the_program_starts; then
    run env PATH="$work" LD_PRELOAD="$no_display" "$capture" --to 1 --video x.mp4
    expect_status 2
    expect_output "" "what is left" ls
    expect_said "^orvalune-capture: ffmpeg is missing[^$nl]*$"
fi
if is_the_case fails_program_ending_early; then
    run "$early" --fps 10 --to 1 --out frames
    expect_status 2
    expect_frames frames 3
    expect_said "the program ended early, by ExitProcess\(7\), after 3 of 10 frames; \
frame_00000.png to frame_00002.png written"
fi
if is_the_case fails_program_ending_early_in_a_video; then
    run env PATH="$here/recording_ffmpeg:$PATH" "$early" --fps 10 --to 1 --video x.mp4
    expect_status 2
    expect "no video" [ ! -e x.mp4 ]
    expect "no partial video" [ ! -e x.partial.mp4 ]
    expect_said 'the program ended early, by ExitProcess\(7\), after 3 of 10 frames; no video made'
fi
if is_the_case fails_ffmpeg_failing_at_the_end; then
    run env PATH="$here/failing_ffmpeg:$PATH" "$capture" --fps 10 --to 0.3 --video x.mp4
    expect_status 2
    expect "no video" [ ! -e x.mp4 ]
    expect "no partial video" [ ! -e x.partial.mp4 ]
    expect_said "ffmpeg could not make .*/x.mp4 \(status 1\): frame=    3 .* \
Error writing trailer of .*/x.partial.mp4: No space left on device"
fi
# Frames until the program ends need one frame at least.
if is_the_case fails_program_of_no_length_ending_before_a_frame; then
    run env LD_PRELOAD="$no_display" "$open" --out frames
    expect_status 2
    expect_frames frames 0
    expect_said "open_end-capture: the program ended, by ExitProcess\(0\), before its first frame$"
fi
if is_the_case fails_sheet_of_a_program_with_neither_frames_nor_length; then
    run "$open" --sheet sheet.png
    expect_status 2
    expect_output "" "what is left" ls
    expect_said "^open_end-capture: --sheet: the program names no frames for a contact sheet \
and has no fixed length to spread them over$"
fi
# The program's own size and sheet, known only from the program, are checked as the command
# line's are.
if is_the_case fails_video_of_an_odd_sized_program; then
    run env PATH="$here/recording_ffmpeg:$PATH" "$misfit" --to 1 --video x.mp4
    expect_status 2
    expect_output "" "what is left" ls
    expect_said "^misfit-capture: the program's size, 321x240: \
a video needs an even width and height$"
fi
if is_the_case fails_sheet_running_backwards; then
    run "$misfit" --sheet sheet.png
    expect_status 2
    expect_output "" "what is left" ls
    expect_said "^misfit-capture: the program's sheet: 1.0 s  earlier: a time from 2 to 10$"
fi

# A program of no fixed length: any time is taken, --to ends a span exactly, and without it
# numbered frames and video go on until the program ends by itself, every frame kept. Its
# frames are 320x240, the program's own size, and grey with the tenths of a second since its
# start: a video's raw frames, as the stand-in ffmpeg keeps them, show when each was drawn.
if is_the_case plays_a_program_of_no_length_span_of_frames; then
    run "$open" --fps 10 --from 1 --to 2 --out frames
    expect_status 0
    expect_said '^10 frames in '
    expect_frames frames 10
fi
if is_the_case plays_a_program_of_no_length_span_of_video; then
    run env PATH="$here/recording_ffmpeg:$PATH" "$open" --fps 10 --from 2 --to 2.3 --video x.mp4
    expect_status 0
    expect_said '^3 frames in '
    expect_output $((3 * OPEN_FRAME_BYTES)) "bytes of the video" bytes x.mp4
    expect_output "20 21 22" "the frames' times" greys 3
fi
if is_the_case plays_a_program_of_no_length_frames_to_its_end; then
    run "$open" --fps 10 --out frames
    expect_status 0
    expect_said '^30 frames in '
    expect_frames frames 30
fi
# Its first frame, at the start, comes before the span: 29 of its 30 frames are in it.
if is_the_case plays_a_program_of_no_length_video_to_its_end; then
    run env PATH="$here/recording_ffmpeg:$PATH" "$open" --fps 10 --from 1 --video x.mp4
    expect_status 0
    expect_said '^29 frames in '
    expect "no partial video left" [ ! -e x.partial.mp4 ]
    expect_output $((29 * OPEN_FRAME_BYTES)) "bytes of the video" bytes x.mp4
    expect_output "$(seq -s ' ' 10 38)" "the frames' times" greys 29
fi
if is_the_case plays_a_program_of_no_length_still_days_after_its_start; then
    run "$open" --still 250000 --out still.png
    expect_status 0
    expect_said '^$'
    expect_output 320x240 "the size of the still" png_size still.png
fi
if is_the_case plays_a_program_of_no_length_span_days_after_its_start; then
    run env PATH="$here/recording_ffmpeg:$PATH" "$open" --fps 10 --from 250000 --to 250000.2 \
        --video x.mp4
    expect_status 0
    expect_said '^2 frames in '
    expect_output "160 161" "the frames' times" greys 2
fi

# usage NAME TOOL REGEX: TOOL's usage names the tool and the files it reads, in words that match
# REGEX and none of the demo's own.
usage() {
    is_the_case "usage_names_the_tool_of_$1" || return 0
    run "$2" --help
    expect_status 0
    expect_said "$3"
    expect_unsaid 'demo|4:3'
}
usage orvalune "$capture" "^usage: orvalune-capture .*from 0 to 40. .*--to to 40\..*\
--data names the folder holding clouds.png, pelk.png and redezevi.jpg "
usage open_end "$open" "^usage: open_end-capture .*from 0 to 1000000. .*Without --to,[[:space:]]\
numbered frames and video go on until the program ends by itself\..*\
--data names the folder holding levels.txt and notes.txt "
usage early_end "$early" \
    "^usage: early_end-capture .*--data names the folder that the program reads its files from "

[ "$asked" = --list ] && exit 0
if [ -z "$found" ]; then
    echo "no case named $asked"
    exit 2
fi
echo "passed"
