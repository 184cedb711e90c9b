#!/usr/bin/env bash
# The examples' native players on a private Xvfb, driven with xdotool:
# live.sh EXAMPLE BIN_DIR SOURCE_DIR CLOSE_REQUEST, where EXAMPLE is sketch or readback, BIN_DIR
# its output folder and CLOSE_REQUEST tests/live's close_request program.
set -u
example=$1
bin=$(realpath "$2")
source_dir=$(realpath "$3")
close_request=$4
. "$source_dir/tests/e2e/e2e.sh"
work=$(mktemp -d)
trap 'xvfb_stop; rm -rf "$work"' EXIT

# Starts the example on a display larger than its window; its output goes to $work.
launch() {
    xvfb_start 1024x768 || exit 1
    "$bin/$example" >"$work/stdout" 2>"$work/stderr" &
    pid=$!
    local found
    for _ in $(seq 300); do
        found=$(xwininfo -root -children | sed -n "s/^ *\(0x[0-9a-f]*\) \"$example\": .*/\1/p" | head -n 1)
        [ -n "$found" ] && xwininfo -id "$found" | grep -q IsViewable && window=$found && return 0
        sleep 0.1
    done
    check "the $example window shows" false
    exit 1
}

expect_window_size() { # WIDTH HEIGHT
    local size
    size=$(xwininfo -id "$window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
    check "the window's client area is $1x$2 ($size)" test "$size" = "$1x$2"
}

# shot NAME: the window's client area as drawn now, in $work/NAME.png; none once the window has
# gone. NOTE: import waits for a window to be picked with the mouse when the one named is not
# there.
shot() {
    sleep 0.3
    rm -f "$work/$1.png"
    xwininfo -id "$window" >/dev/null 2>&1 && timeout 10 import -window "$window" "$work/$1.png"
}

# rgb_at NAME X,Y: "R G B" of a pixel of a shot, each from 0 to 255.
rgb_at() {
    local x=${2%,*} y=${2#*,}
    convert "$work/$1.png" -format "%[fx:int(255*p{$x,$y}.r+0.5)] %[fx:int(255*p{$x,$y}.g+0.5)] %[fx:int(255*p{$x,$y}.b+0.5)]" info: 2>/dev/null
}

running() { kill -0 "$pid" 2>/dev/null; }

# flat_around NAME X,Y: 1 where the pixel and its eight neighbours have one colour.
flat_around() {
    convert "$work/$1.png" -crop "3x3+$((${2%,*} - 1))+$((${2#*,} - 1))" +repage -unique-colors \
        -format "%w" info: 2>/dev/null
}

# near "R G B" "R G B": within 3 of each other in each channel.
near() {
    local a=($1) b=($2) i
    for i in 0 1 2; do
        [ $((a[i] - b[i])) -le 3 ] && [ $((b[i] - a[i])) -le 3 ] || return 1
    done
}

# press KEY: held long enough for a frame to see it, as the examples read keys once a frame.
press() {
    xdotool keydown "$1"
    sleep 0.2
    xdotool keyup "$1"
    sleep 0.2
}

# drag Y X0 X1: a stroke along row Y with the left button, the window's pixels; a move after the
# release tells the program that the button is up.
drag() {
    local x
    xdotool mousemove --window "$window" "$2" "$1" mousedown 1
    for ((x = $2; x <= $3; x += 20)); do
        xdotool mousemove --window "$window" "$x" "$1"
        sleep 0.05
    done
    xdotool mouseup 1 mousemove --window "$window" "$3" $(($1 + 20))
    sleep 0.1
}

# ends_within SECONDS: the program ends within that many seconds; its status in $status.
ends_within() {
    for _ in $(seq $(($1 * 10))); do
        running || break
        sleep 0.1
    done
    if running; then
        status=running
        kill -KILL "$pid"
        wait "$pid"
        return 1
    fi
    wait "$pid"
    status=$?
}

# The sketch's colours (examples/sketch/sketch.cpp) as 8-bit values.
PAPER="245 242 230"
INK="26 26 31"
RED="217 38 38"
GREEN="38 140 51"
QUESTION_YES="51 179 51"  # the question's green box
QUESTION_YES_AT=335,300

sketch() {
    launch
    expect_window_size 800 600
    shot blank
    check "the page is blank where the strokes will go ($(rgb_at blank 130,540))" near "$(rgb_at blank 130,540)" "$PAPER"

    drag 540 80 200
    shot ink
    check "a drag with the left button draws in ink ($(rgb_at ink 130,540))" near "$(rgb_at ink 130,540)" "$INK"
    press 2
    drag 570 80 200
    shot red
    check "after key 2 the pen draws red ($(rgb_at red 130,570))" near "$(rgb_at red 130,570)" "$RED"
    check "and the first stroke keeps its ink ($(rgb_at red 130,540))" near "$(rgb_at red 130,540)" "$INK"

    # While a key that it acts on is held, the program waits for its release: no frame is drawn,
    # and a drag meanwhile leaves nothing.
    xdotool keydown 3
    sleep 0.2
    drag 560 600 760
    shot held
    xdotool keyup 3
    check "a drag while key 3 is held draws nothing ($(rgb_at held 680,560))" near "$(rgb_at held 680,560)" "$PAPER"
    drag 560 600 760
    shot green
    check "once it is released, the pen draws green ($(rgb_at green 680,560))" near "$(rgb_at green 680,560)" "$GREEN"
    press c
    shot cleared
    check "C clears the page ($(rgb_at cleared 130,540))" near "$(rgb_at cleared 130,540)" "$PAPER"

    # The close callback: a close request asks, N goes back, Escape asks again and Y ends it.
    "$close_request" "$window"
    shot asked
    check "the close button does not end the program" running
    check "it asks ($(rgb_at asked $QUESTION_YES_AT))" near "$(rgb_at asked $QUESTION_YES_AT)" "$QUESTION_YES"
    check "over the page, dimmed ($(rgb_at asked 130,540))" near "$(rgb_at asked 130,540)" "123 121 115"
    press n
    shot answered_no
    check "N takes the question away ($(rgb_at answered_no $QUESTION_YES_AT))" near "$(rgb_at answered_no $QUESTION_YES_AT)" "$PAPER"
    check "and the program goes on" running
    press Escape
    shot escape
    check "Escape asks too ($(rgb_at escape $QUESTION_YES_AT))" near "$(rgb_at escape $QUESTION_YES_AT)" "$QUESTION_YES"
    press y
    ends_within 3
    check "Y ends the program (status $status)" test "$status" = 0
}

# The swatch at the bottom right shows the colour that the frame has under the pointer.
SWATCH=584,420

readback() {
    launch
    expect_window_size 640 480
    local point colours=()
    for point in 420,140 230,330 600,100; do
        xdotool mousemove --window "$window" ${point/,/ }
        # NOTE: a sector's edge that crosses the pointer mixes colours there, which a screenshot
        # taken while the window is being updated can show from the next frame; and on a busy
        # machine the frame on screen may still be one drawn before the pointer moved. The
        # pointer is read where the frame is flat and has caught up, a few frames later if need
        # be.
        local under swatch
        for _ in $(seq 10); do
            shot "at_$point"
            under=$(rgb_at "at_$point" "$point")
            swatch=$(rgb_at "at_$point" $SWATCH)
            [ "$(flat_around "at_$point" "$point")" = 1 ] && [ "$swatch" = "$under" ] && break
        done
        check "with the pointer at $point the swatch ($swatch) is the colour under it ($under)" \
            test "$swatch" = "$under"
        colours+=("$under")
    done
    check "the pointer on the wheel and off it reads two colours (${colours[0]}; ${colours[2]})" \
        test "${colours[0]}" != "${colours[2]}"
    sleep 0.5
    shot later
    rmse=$(difference "$work/at_600,100.png" "$work/later.png")
    check "the wheel turns: half a second later the frame differs (RMSE $rmse)" less 0.01 "$rmse"
    press Escape
    ends_within 3
    check "Escape ends the program (status $status)" test "$status" = 0
}

case $example in
sketch) sketch ;;
readback) readback ;;
*)
    echo "unknown example $example" >&2
    exit 2
    ;;
esac
[ $failed = 0 ] || { echo "stdout:"; cat "$work/stdout"; echo "stderr:"; cat "$work/stderr"; }
exit $failed
