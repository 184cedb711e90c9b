#!/usr/bin/env bash
# The native player and the framework on the live back end, end to end on a private Xvfb:
# live.sh TEST BIN_DIR SOURCE_DIR, where TEST is one of full_run, escape, close_button,
# terminate, interrupt, interrupt_without_window, interrupt_minimised, input, layout, minimise,
# scaled, scaled_wide, large_display, sharp, setup_failure, no_display, missing_data, and
# run_beside_wine (scripts/run plays the player and leaves the user's own Wine session alone).
set -u
test=$1
bin=$(realpath "$2")
source_dir=$(realpath "$3")
. "$source_dir/tests/e2e/e2e.sh"
work=$(mktemp -d)
trap 'xvfb_stop; rm -rf "$work"' EXIT

session() { # WIDTHxHEIGHT [Xvfb arguments]
    xvfb_start "$@" || exit 1
}

# launch PROGRAM [DIR] [ARGUMENTS]: starts PROGRAM in DIR (the output folder by default) and
# notes the time; its output goes to $work/stdout and $work/stderr. NOTE: SIGINT keeps its own
# action, as for a program started from a terminal: a shell ignores it in what it starts in the
# background.
launch() {
    local program=$1 dir=${2:-$bin}
    shift $(($# < 2 ? $# : 2))
    (cd "$dir" && exec env --default-signal=INT "$bin/$program" "$@") >"$work/stdout" 2>"$work/stderr" &
    pid=$!
    started=$(date +%s.%N)
}

# wait_for_window TITLE: prints the first shown window of that title once there is one (30 s
# at most). NOTE: xdotool finds no window whose only title is a UTF-8 one, as SDL's message
# box has; xwininfo lists every top-level window with its title.
wait_for_window() {
    local found
    for _ in $(seq 300); do
        found=$(xwininfo -root -children | sed -n "s/^ *\(0x[0-9a-f]*\) \"$1\": .*/\1/p" | head -n 1)
        [ -n "$found" ] && xwininfo -id "$found" | grep -q IsViewable && echo "$found" && return 0
        sleep 0.1
    done
    return 1
}

colour_at() { convert "$1" -format "%[pixel:p{$2}]" info:; }

expect_exit() { # description expected
    wait "$pid"
    expect_status "$1" "$2" $?
}

# expect_line TEXT: the check program printed that line (within 10 s).
expect_line() {
    check "live_check reports \"$1\"" wait_for_text "$work/stdout" "^$1\$" 10
}

# expect_keys "KEY:MESSAGE CODE KEYDATA,MESSAGE CODE KEYDATA ..." ...: each KEY pressed and
# released with xdotool (or xdotool's arguments, where KEY has several words) reaches live_check
# as those key messages, as Windows words them.
# NOTE: on Xvfb about one of a hundred key events that xdotool sends never reaches SDL (with
# any input method or none); a key whose messages are not all there after a second is sent
# once more, so that only a key that is wrong or lost twice fails.
expect_keys() {
    local case key line
    for case in "$@"; do
        key=${case%%:*}
        IFS=, read -ra lines <<<"${case#*:}"
        send_keys "$key"
        for line in "${lines[@]}"; do
            wait_for_text "$work/stdout" "^$line\$" 1 || { send_keys "$key"; break; }
        done
        for line in "${lines[@]}"; do
            check "$key: \"$line\"" wait_for_text "$work/stdout" "^$line\$" 10
        done
    done
}

send_keys() {
    if [[ $1 == *" "* ]]; then xdotool $1; else xdotool key "$1"; fi
}

# ends_within SECONDS: the program ends within that many seconds; its status in $status.
ends_within() {
    for _ in $(seq $(($1 * 10))); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        status=running
        return 1
    fi
    wait "$pid"
    status=$?
}

# The demo ends early: SECONDS after its window shows, ENDING ends it within a second.
ends_early() { # ending-command description
    session 640x480
    launch orvalune
    window=$(wait_for_window 'orvalune\.\.\.') || { check "the demo's window shows" false; return; }
    sleep 2
    $1 "$window"
    local asked
    asked=$(since_start)
    expect_exit "$2 ends the run" 0
    check "within a second ($(echo "$(since_start) - $asked" | bc) s)" less "$(echo "$(since_start) - $asked" | bc)" 1
}

press_escape() { xdotool key Escape; }

# fitted DISPLAY "X,Y:COLOUR ..." "X,Y:FRAME_X,FRAME_Y ...": live_check full screen on a display
# without 640x480 shows those colours at those points (black bars, the green frame), and the
# mouse at those points reaches it at those frame pixels; then Escape ends it.
fitted() {
    session "$1"
    launch live_check
    expect_line "samples 4"
    sleep 0.5
    import -window root "$work/screen.png"
    local point move colour
    for point in $2; do
        colour=$(colour_at "$work/screen.png" "${point%%:*}")
        check "at ${point%%:*} the screen is ${point#*:} ($colour)" test "$colour" = "${point#*:}"
    done
    for move in $3; do
        move=${move//,/ }
        xdotool mousemove ${move%%:*}
        expect_line "mouse ${move#*:} 0"
    done
    xdotool key Escape
    expect_exit "Escape ends it" 0
}

# edge_shot FILE X,Y,WIDTH,HEIGHT: live_check's edge on the current display, that part of it.
edge_shot() {
    launch live_check "" edge
    expect_line "edge"
    sleep 0.5
    local box=(${2//,/ })
    import -window root -crop "${box[2]}x${box[3]}+${box[0]}+${box[1]}" +repage "$1"
    xdotool key Escape
    wait "$pid"
}

# partial_per_row FILE: how many pixels a row has between black and white, on average.
partial_per_row() {
    convert "$1" -colorspace gray -fx "u > 0.05 && u < 0.95" -format "%[fx:mean * w]" info:
}
close_button() { "$bin/close_request" "$1"; }
terminate() { kill -TERM "$pid"; }
interrupt() { kill -INT "$pid"; }

case $test in
full_run)
    session 640x480
    launch orvalune
    shot_at 22.5 picture
    shot_at 37.5 black
    expect_exit "the whole sequence plays to its end" 1
    for shot in picture:22.5 black:37.5; do
        rmse=$(difference "$work/${shot%%:*}.png" "$source_dir/tests/golden/frame_${shot#*:}s.png")
        check "at ${shot#*:} s the screen is the golden frame (RMSE $rmse)" less "$rmse" 0.02
    done
    ;;
escape) ends_early press_escape "Escape" ;;
close_button) ends_early close_button "the window's close button" ;;
terminate) ends_early terminate "SIGTERM" ;;
interrupt) ends_early interrupt "SIGINT (Ctrl-C)" ;;
interrupt_without_window)
    # A failed set-up shows its message box while no window is shown: SIGINT and SIGTERM end
    # the process at once, as their own action does.
    for signal in INT:130 TERM:143; do
        session 640x480 -extension GLX
        launch orvalune
        if wait_for_window Error >/dev/null; then
            kill -"${signal%%:*}" "$pid"
            ends_within 2
            check "SIG${signal%%:*} with the message box up ends the run (status $status)" \
                test "$status" = "${signal#*:}"
            [ "$status" = running ] && { kill -KILL "$pid"; wait "$pid"; }
        else
            check "the failed set-up shows its message box" false
            kill "$pid"
        fi
        xvfb_stop
    done
    ;;
large_display)
    # On a 1280x960 display the demo is drawn at 1280x960: box-filtered down by 2, its picture at
    # 22.5 s is the golden frame's.
    session 1280x960
    launch orvalune
    shot_at 22.5 picture
    xdotool key Escape
    expect_exit "Escape ends it" 0
    convert "$work/picture.png" -filter box -resize 50% "$work/halved.png"
    rmse=$(difference "$work/halved.png" "$source_dir/tests/golden/frame_22.5s.png")
    check "halved, it is the golden frame at 22.5 s (RMSE $rmse)" less "$rmse" 0.02
    ;;
sharp)
    # The same edge drawn on a 1280x960 display, which has no 640x480 mode, and stretched up from
    # a 640x480 one as a scaler does (bilinear): drawn at the display's size, a row of the edge
    # has at most about one pixel between black and white (measured: 0.83); stretched, about
    # three (measured: 3.25).
    session 1280x960
    edge_shot "$work/sharp.png" 0,240,1280,480
    native=$(partial_per_row "$work/sharp.png")
    xvfb_stop
    session 640x480
    edge_shot "$work/low.png" 0,120,640,240
    convert "$work/low.png" -filter triangle -resize 200% "$work/stretched.png"
    stretched=$(partial_per_row "$work/stretched.png")
    check "drawn at 1280x960, the edge is one pixel wide ($native a row)" less "$native" 1.5
    check "stretched from 640x480, it is wider ($stretched a row)" less 1.5 "$stretched"
    ;;
input)
    session 640x480
    launch live_check
    expect_line "samples 4"
    xdotool keydown a
    expect_line "key 65"
    xdotool keyup a
    expect_line "key -1"
    for key in z:90 9:57 KP_1:97 F12:123; do
        xdotool keydown "${key%%:*}"
        expect_line "key ${key#*:}"
        xdotool keyup "${key%%:*}"
        expect_line "key -1"
    done
    # Windows' scan codes in the key data, the extended keys with bit 24; the punctuation keys
    # and the keypad's Enter; Alt's keys are system keys (platform/shared/keys.h).
    expect_keys "a:WM_KEYDOWN 65 001e0001,WM_KEYUP 65 c01e0001" \
        "z:WM_KEYDOWN 90 002c0001" "9:WM_KEYDOWN 57 000a0001" "F12:WM_KEYDOWN 123 00580001" \
        "Return:WM_KEYDOWN 13 001c0001" "KP_Enter:WM_KEYDOWN 13 011c0001,WM_KEYUP 13 c11c0001" \
        "Left:WM_KEYDOWN 37 014b0001" "Delete:WM_KEYDOWN 46 01530001" \
        "Control_R:WM_KEYDOWN 17 011d0001" "KP_Divide:WM_KEYDOWN 111 01350001" \
        "semicolon:WM_KEYDOWN 186 00270001" "minus:WM_KEYDOWN 189 000c0001" \
        "equal:WM_KEYDOWN 187 000d0001" "bracketleft:WM_KEYDOWN 219 001a0001" \
        "bracketright:WM_KEYDOWN 221 001b0001" "backslash:WM_KEYDOWN 220 002b0001" \
        "apostrophe:WM_KEYDOWN 222 00280001" "grave:WM_KEYDOWN 192 00290001" \
        "comma:WM_KEYDOWN 188 00330001" "period:WM_KEYDOWN 190 00340001" \
        "slash:WM_KEYDOWN 191 00350001" "F10:WM_SYSKEYDOWN 121 00440001,WM_SYSKEYUP 121 c0440001" \
        "keydown alt keydown Escape keyup Escape keyup alt:WM_SYSKEYDOWN 18 20380001,WM_SYSKEYDOWN 27 20010001,WM_SYSKEYUP 27 e0010001,WM_SYSKEYUP 18 c0380001"
    xdotool mousemove 100 200
    expect_line "mouse 100 200 0"
    xdotool mousedown 1 mousemove 110 210
    expect_line "mouse 110 210 1"
    xdotool mouseup 1 keydown w
    expect_line "key 87"
    sleep 0.3
    check "qev_wait_key_release waits while W is down" test "$(grep -c released "$work/stdout")" = 0
    xdotool keyup w
    expect_line "released 1"
    import -window root "$work/screen.png"
    colour=$(colour_at "$work/screen.png" 320,240)
    check "the frame fills the screen in green ($colour)" test "$colour" = "srgb(0,255,0)"
    xdotool key Escape
    expect_exit "Escape ends the framework's present loop" 0
    ;;
interrupt_minimised)
    # Minimised, the program sleeps in WaitMessage: SIGINT still asks its window to close.
    session 640x480
    launch live_check "" sleep
    expect_line "minimised"
    sleep 0.5
    interrupt
    ends_within 2
    check "SIGINT wakes the minimised program, whose window closes (status $status)" test "$status" = 0
    [ "$status" = running ] && { kill -KILL "$pid"; wait "$pid"; }
    ;;
layout)
    # On a French (AZERTY) layout a key is the one at its place: the key that types A is Q's,
    # the one that types Q is A's, the one that types M is the US layout's semicolon.
    session 640x480
    check "the display takes a French layout" setxkbmap -layout fr
    launch live_check
    expect_line "samples 4"
    expect_keys "a:WM_KEYDOWN 81 00100001,WM_KEYUP 81 c0100001" "q:WM_KEYDOWN 65 001e0001" \
        "m:WM_KEYDOWN 186 00270001"
    xdotool key Escape
    expect_exit "Escape ends it" 0
    ;;
minimise)
    session 640x480
    launch live_check "" minimise
    wait "$pid"
    status=$?
    cat "$work/stdout"
    expect_status "every minimise check" 0 $status
    ;;
scaled)
    # 1024x600 has no 640x480 mode: the frame is drawn at 800x600, with bars of 112 pixels.
    fitted 1024x600 "56,300:srgb(0,0,0) 968,300:srgb(0,0,0) 120,10:srgb(0,255,0) 904,590:srgb(0,255,0)" \
        "512,300:320,240"
    check "the display keeps its own mode" grep -q "dimensions: *1024x600 pixels" <(xdpyinfo)
    ;;
scaled_wide)
    # 1920x1080: the frame drawn at 1440x1080 with bars of 240 pixels; the mouse in frame pixels
    # on the picture, on the bars and at the far edges.
    fitted 1920x1080 "239,540:srgb(0,0,0) 1680,540:srgb(0,0,0) 240,0:srgb(0,255,0) 1679,1079:srgb(0,255,0)" \
        "960,540:320,240 1919,1079:639,479 1679,0:639,0 100,700:0,311"
    ;;
setup_failure)
    session 640x480 -extension GLX
    launch orvalune
    if wait_for_text "$work/stderr" "Error: QEV Error:: SetPixelFormat failed" 30; then
        box=$(wait_for_window Error)
        check "the failure shows a message box captioned \"Error\"" test -n "$box"
        xdotool windowfocus "$box" key Return
    else
        check "the failed set-up names its step on standard error" false
        cat "$work/stderr"
    fi
    expect_exit "dismissing the message ends the run" 0
    ;;
no_display)
    DISPLAY=:none WAYLAND_DISPLAY= launch orvalune
    expect_exit "without a display the run ends" 0
    check "standard error says why" grep -q "Error: QEV Error:: ChangeDisplaySettings failed" "$work/stderr"
    ;;
missing_data)
    # The player alone in a folder: it looks for its images beside itself.
    session 640x480
    mkdir "$work/alone"
    cp "$bin/orvalune" "$work/alone/"
    "$bin/orvalune-capture" --data "$work/alone" --still 22.5 --out "$work/placeholder.png"
    (cd / && exec "$work/alone/orvalune") >"$work/stdout" 2>"$work/stderr" &
    pid=$!
    started=$(date +%s.%N)
    shot_at 22.5 picture
    xdotool key Escape
    expect_exit "without its images the demo plays" 0
    rmse=$(difference "$work/picture.png" "$work/placeholder.png")
    check "at 22.5 s the picture is the placeholder (RMSE $rmse)" less "$rmse" 0.02
    ;;
run_beside_wine)
    export WINEPREFIX=$work/prefix
    mkdir "$WINEPREFIX"
    wineserver -p
    session 640x480
    setsid "$source_dir/scripts/run" >"$work/stdout" 2>"$work/stderr" &
    pid=$!
    if wait_for_window 'orvalune\.\.\.' >/dev/null; then
        sleep 1
        xdotool key Escape
        expect_exit "scripts/run plays the player and Escape ends it" 0
    else
        check "scripts/run shows the player's window" false
        kill -- -"$pid"
    fi
    # wineserver -k succeeds only where there is a server to end.
    check "the user's own wineserver still runs" wineserver -k
    ;;
*)
    echo "unknown test $test" >&2
    exit 2
    ;;
esac
[ $failed = 0 ] || { echo "stdout:"; cat "$work/stdout"; echo "stderr:"; cat "$work/stderr"; }
exit $failed
