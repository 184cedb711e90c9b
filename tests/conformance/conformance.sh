#!/usr/bin/env bash
# conformance.sh PROGRAM SOURCE_DIR: runs one conformance program for Windows under Wine on a
# 640x480 display (the reference) and with every back end that runs here, and compares what each
# printed with the reference, line by line:
#   offscreen          at the frame's size, and drawn at 1024x768 and 1280x960 (a capture's
#                      --size)
#   live               on a display with 640x480, and on two without it (1024x768 and 1280x960:
#                      drawn scaled)
#   web                in headless Chromium at device scale factor 1, 1.5 and 2 (not for the
#                      programs that WebGL cannot run)
# A difference names the program, the back end and both lines. Exits with the number of back
# ends that differed.
set -u
program=$1
source_dir=$(realpath "$2")
linux_bin=$source_dir/build/linux/bin
windows_build=$source_dir/build/windows
web_build=$source_dir/build/web
. "$source_dir/scripts/xvfb.sh"
. "$source_dir/scripts/wine.sh"
work=$(mktemp -d)
trap 'wine_session_end; xvfb_stop; rm -rf "$work"' EXIT

# run NAME COMMAND...: what COMMAND printed, in $work/NAME, without Windows' carriage returns.
run() {
    local name=$1
    shift
    timeout 120 "$@" 2>"$work/$name.err" | tr -d '\r' >"$work/$name"
}

xvfb_start 640x480 || exit 1
wine_prefix_copy "$windows_build" "$work" || exit 1
(cd "$work" && run windows wine "$windows_build/bin/$program.exe")
if ! grep -qx end "$work/windows"; then
    echo "$program: the Windows reference did not run to its end:"
    cat "$work/windows" "$work/windows.err"
    exit 1
fi
wine_session_end
run live-640x480 "$linux_bin/${program}_live"
xvfb_stop
xvfb_start 1024x768 || exit 1
run live-1024x768 "$linux_bin/${program}_live"
xvfb_stop
xvfb_start 1280x960 || exit 1
run live-1280x960 "$linux_bin/${program}_live"
xvfb_stop
run offscreen "$linux_bin/${program}_offscreen"
for size in 1024x768 1280x960; do
    run offscreen-$size "$linux_bin/${program}_offscreen" --size $size
done
if [ -d "$web_build/tests/conformance/$program" ]; then
    for scale in 1 1.5 2; do
        run web-scale-$scale python3 "$source_dir/tests/conformance/page_lines.py" \
            "$web_build/tests/conformance/$program/$program.html" "$scale" "$source_dir"
    done
fi

failed=0
for output in "$work"/*; do
    back_end=$(basename "$output")
    case $back_end in windows | wineprefix | *.err) continue ;; esac
    if ! diff -q "$work/windows" "$output" >/dev/null; then
        failed=$((failed + 1))
        echo "$program on $back_end differs from Windows:"
        diff "$work/windows" "$output" | sed -n 's/^< /    Windows:   /p; s/^> /    '"$back_end"': /p'
        sed 's/^/    (stderr) /' "$output.err"
    else
        echo "$program on $back_end: as on Windows ($(wc -l <"$output") lines)"
    fi
done
exit $failed
