#!/usr/bin/env bash
# The demo under Wine, end to end: demo.sh TEST BIN_DIR SOURCE_DIR, where TEST is one of
# full_run, escape, close_request, mode_failure, missing_data, binary, and for what ships:
# reproducible (the same sources built in another folder give byte-identical files), release
# (scripts/release makes its four archives, which the following tests share), unpacked,
# linux_unpacked and web_unpacked (each archive of scripts/release, unpacked into an empty
# folder, checks and plays: the Windows zip under Wine, the native player on an Xvfb, the page in
# headless Chromium), linux_elsewhere (the unpacked player, started from another folder, shows
# its images), framework_unpacked (a program of one's own builds and plays from the unpacked
# framework alone) and release_twice (a second release gives the same bytes).
set -u
test=$1
bin=$(realpath "$2")
source_dir=$(realpath "$3")
. "$(dirname "$(realpath "$0")")/e2e.sh"
work=$(mktemp -d)

finish() {
    wine_session_end
    xvfb_stop
    rm -rf "$work"
}
trap finish EXIT

session() { # WIDTHxHEIGHT
    e2e_session "$1" "$bin/.." "$work"
    trap finish EXIT
}

# launch [DIR]: starts the demo in DIR (the output folder by default) and notes the time.
launch() {
    (cd "${1:-$bin}" && exec wine orvalune.exe) 2>"$work/stderr" &
    demo=$!
    started=$(date +%s.%N)
}

# The archives of the release that the release test made, one path a line, as scripts/release
# printed them: the tests of the archives share it.
RELEASE_LIST=$bin/../release.txt

# release: runs scripts/release and prints the paths of its four archives.
release() {
    (cd "$source_dir" && set -o pipefail && scripts/release | tail -n 4)
}

# unpack_release N: unpacks the Nth archive of the release (1 Windows, 2 Linux, 3 web, 4 the
# framework) into an empty folder; `archive` is then its path, `folder` its one folder.
unpack_release() {
    archive=$(sed -n "$1p" "$RELEASE_LIST")
    [ -n "$archive" ] || { echo "FAIL: no release made"; exit 1; }
    archive=$source_dir/$archive
    mkdir "$work/download"
    case $archive in
    *.zip) unzip -q "$archive" -d "$work/download" ;;
    *.tar.gz) tar -xzf "$archive" -C "$work/download" ;;
    esac
    folder=$(echo "$work/download"/*)
}

# check_unpacked FILE...: the unpacked folder holds these files, the images and SHA256SUMS, and
# nothing else; then check_sums.
check_unpacked() {
    local expected
    expected=$(printf '%s\n' SHA256SUMS "$@" $(cat "$source_dir/data/images.txt") | sort | tr '\n' ' ')
    check "the archive holds one folder with $*, the images and SHA256SUMS" \
        test "$(cd "$folder" && ls | sort | tr '\n' ' ')" = "$expected"
    check_sums
}

# check_sums: SHA256SUMS of the unpacked folder lists every other file, in every subfolder, and
# the sums match; no file names the folder it was built in.
check_sums() {
    local named
    check "SHA256SUMS lists every other file" \
        test "$(cut -c 67- "$folder/SHA256SUMS" | sort | tr '\n' ' ')" = \
             "$(cd "$folder" && find . -type f ! -path ./SHA256SUMS -printf '%P\n' | sort | tr '\n' ' ')"
    check "every checksum matches" sh -c "cd '$folder' && sha256sum --quiet -c SHA256SUMS"
    named=$(grep -rlF "$source_dir" "$folder" | xargs -r -n 1 basename | tr '\n' ' ')
    check "no file names the source folder${named:+ (these do: $named)}" test -z "$named"
}

# launch_player DIR: starts the unpacked native player with DIR as its working folder.
launch_player() {
    (cd "$1" && exec "$folder/orvalune") 2>"$work/stderr" &
    demo=$!
    started=$(date +%s.%N)
}

window_titled() { xdotool search --name "^$1\$" >/dev/null; }

# wait_for_window TITLE: until a window of that title is shown (30 s at most).
wait_for_window() {
    for _ in $(seq 300); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null && return 0
        sleep 0.1
    done
    return 1
}

case $test in
full_run)
    session 640x480
    launch
    # The sequence clock starts just before the window opens; Wine's own start-up, slow on a busy
    # machine, must not count.
    wait_for_window 'orvalune\.\.\.'
    started=$(date +%s.%N)
    shot_at 5 early
    shot_at 22.5 picture
    shot_at 37.5 black
    wait "$demo"
    expect_status "the whole sequence plays to its end" 1 $?
    check "the screen is back at 640x480" \
        grep -q "dimensions: *640x480 pixels" <(xdpyinfo)
    convert "$source_dir/data/redezevi.jpg" -resize '640x480!' "$work/reference.png"
    picture=$(difference "$work/picture.png" "$work/reference.png")
    check "at 22.5 s the picture fills the screen (RMSE $picture)" less "$picture" 0.1
    black=$(mean_of "$work/black.png")
    check "at 37.5 s the screen is black (mean $black)" less "$black" 0.01
    early=$(mean_of "$work/early.png")
    early_picture=$(difference "$work/early.png" "$work/reference.png")
    check "at 5 s the screen is lit (mean $early)" less 0.05 "$early"
    check "at 5 s the screen is not the picture (RMSE $early_picture)" less 0.15 "$early_picture"
    ;;
escape)
    session 640x480
    launch
    wait_for_window 'orvalune\.\.\.'
    sleep 2
    xdotool key Escape
    pressed=$(since_start)
    wait "$demo"
    expect_status "Escape ends the run" 0 $?
    took=$(echo "$(since_start) - $pressed" | bc)
    check "within a second of the key ($took s)" less "$took" 1
    ;;
close_request)
    session 640x480
    launch
    wait_for_window 'orvalune\.\.\.'
    sleep 2
    wine taskkill /im orvalune.exe >/dev/null 2>&1
    wait "$demo"
    expect_status "a close request ends the run" 0 $?
    ;;
mode_failure)
    session 1024x768
    WINEDEBUG=trace+msgbox launch
    if wait_for_text "$work/stderr" "QEV Error:: ChangeDisplaySettings failed" 30; then
        sleep 0.5
        check "the message box is captioned \"Error\"" window_titled Error
        xdotool key Return
    else
        check "a message box names the failed mode change" false
    fi
    wait "$demo"
    expect_status "dismissing the message ends the run" 0 $?
    ;;
missing_data)
    session 640x480
    mkdir "$work/empty"
    cp "$bin/orvalune.exe" "$bin/ziz.dll" "$work/empty/"
    launch "$work/empty"
    wait "$demo"
    expect_status "without its data files the demo still plays to the end" 1 $?
    ;;
binary)
    resources=$(wrestool -l "$bin/orvalune.exe")
    check "the only resources are icon group 102 and its one icon" \
        test "$(echo "$resources" | sed 's/ --language.*//')" = "$(printf -- '--type=3 --name=1\n--type=14 --name=102')"
    wrestool -x --type=14 --name=102 "$bin/orvalune.exe" >"$work/icon.ico"
    check "the icon is one 32x32 image of 16 colours" \
        test "$(icotool -l "$work/icon.ico")" = "--icon --index=1 --width=32 --height=32 --bit-depth=4 --palette-size=16"
    imports=$(x86_64-w64-mingw32-objdump -p "$bin/orvalune.exe" | sed -n 's/.*DLL Name: //p' | tr 'A-Z' 'a-z' | sort | tr '\n' ' ')
    check "orvalune.exe imports only system DLLs and ziz.dll ($imports)" \
        test -z "$(echo "$imports" | tr ' ' '\n' | grep -v -x -E 'kernel32.dll|user32.dll|gdi32.dll|opengl32.dll|glu32.dll|msvcrt.dll|ziz.dll|api-ms-win-crt-.*\.dll|')"
    check "orvalune.exe imports ziz.dll" grep -q "ziz.dll" <<<"$imports"
    ;;
reproducible)
    # Another path of another length, so that any trace of the build folder shows.
    copy="$work/another/place/for/the/sources"
    mkdir -p "$copy"
    (cd "$source_dir" && git ls-files -z | xargs -0 cp --parents -t "$copy")
    (cd "$copy" && cmake --preset windows >/dev/null && cmake --build --preset windows --target orvalune ziz >/dev/null) ||
        { echo "FAIL: the copy did not build"; exit 1; }
    for file in orvalune.exe ziz.dll; do
        check "$file is byte-identical when built elsewhere" cmp "$bin/$file" "$copy/build/windows/bin/$file"
    done
    ;;
unpacked)
    unpack_release 1
    check_unpacked orvalune.exe ziz.dll readme.txt
    session 640x480
    launch "$folder"
    wait_for_window 'orvalune\.\.\.'
    sleep 2
    xdotool key Escape
    wait "$demo"
    expect_status "the unpacked demo plays and Escape ends it" 0 $?
    ;;
linux_unpacked)
    unpack_release 2
    check_unpacked orvalune README.txt
    check "every entry belongs to user and group 0" \
        test -z "$(tar -tvzf "$archive" --numeric-owner | awk '$2 != "0/0"')"
    xvfb_start 640x480 || exit 1
    launch_player "$folder"
    wait_for_window 'orvalune\.\.\.'
    sleep 2
    xdotool key Escape
    wait "$demo"
    expect_status "the unpacked player plays and Escape ends it" 0 $?
    ;;
linux_elsewhere)
    unpack_release 2
    xvfb_start 640x480 || exit 1
    mkdir "$work/elsewhere"
    launch_player "$work/elsewhere"
    shot_at 22.5 picture
    xdotool key Escape
    wait "$demo"
    expect_status "started from another folder, the player plays and Escape ends it" 0 $?
    rmse=$(difference "$work/picture.png" "$source_dir/tests/golden/frame_22.5s.png")
    check "at 22.5 s the screen is the golden frame: the player found its images (RMSE $rmse)" \
        less "$rmse" 0.02
    ;;
web_unpacked)
    unpack_release 3
    check_unpacked index.html orvalune.js orvalune.wasm README.txt
    python3 "$source_dir/tests/web/page_test.py" picture "$folder/index.html" "$source_dir"
    expect_status "the unpacked page, served, shows the picture at 22.5 s" 0 $?
    ;;
framework_unpacked)
    unpack_release 4
    check "the archive holds one folder with README.txt, SHA256SUMS, examples, include and lib" \
        test "$(cd "$folder" && LC_ALL=C ls | tr '\n' ' ')" = "README.txt SHA256SUMS examples include lib "
    for file in include/qev/qev.h include/qev/ziz.h include/qev/win32/windows.h \
                lib/cmake/qev/qevConfig.cmake lib/cmake/qev/mingw-w64-x86_64.cmake \
                lib/cmake/qev/qev-{linux,windows,web}-targets.cmake lib/qev/windows/ziz.dll \
                $(cd "$source_dir" && git ls-files examples); do
        check "it holds $file" test -f "$folder/$file"
    done
    check_sums
    check "every entry belongs to user and group 0" \
        test -z "$(tar -tvzf "$archive" --numeric-owner | awk '$2 != "0/0"')"
    bash "$source_dir/tests/outside/outside.sh" installed "$source_dir" "$folder"
    expect_status "a program of one's own builds, plays and captures from the unpacked folder alone" 0 $?
    # An example, as the archive carries it, built alone for Linux and Windows: its still is the
    # golden frame.
    example=$folder/examples/sketch
    cmake -S "$example" -B "$work/sketch" -Dqev_DIR="$folder/lib/cmake/qev" >/dev/null &&
        cmake --build "$work/sketch" >/dev/null &&
        "$work/sketch/sketch-capture" --still 5.0 --out "$work/sketch.png"
    expect_status "the archive's sketch example builds for Linux and captures a still" 0 $?
    check "its still is the example's golden frame" \
        cmp "$work/sketch.png" "$source_dir/tests/golden/examples/sketch/frame_05.0s.png"
    cmake -S "$example" -B "$work/sketch-windows" -Dqev_DIR="$folder/lib/cmake/qev" \
        -DCMAKE_TOOLCHAIN_FILE="$folder/lib/cmake/qev/mingw-w64-x86_64.cmake" >/dev/null &&
        cmake --build "$work/sketch-windows" >/dev/null
    expect_status "the archive's sketch example builds for Windows" 0 $?
    check "sketch.exe is made" test -f "$work/sketch-windows/sketch.exe"
    ;;
release)
    rm -f "$RELEASE_LIST"
    release >"$work/archives" || { echo "FAIL: scripts/release"; exit 1; }
    check "four archives" test "$(wc -l <"$work/archives")" = 4
    mv "$work/archives" "$RELEASE_LIST"
    ;;
release_twice)
    (cd "$source_dir" && sha256sum $(cat "$RELEASE_LIST")) >"$work/first" ||
        { echo "FAIL: no release made"; exit 1; }
    # A second after the release test's at least, so that any time of the packing would differ.
    sleep 1
    archives=$(release) || { echo "FAIL: scripts/release"; exit 1; }
    (cd "$source_dir" && sha256sum $archives) >"$work/second"
    check "a second release gives the same bytes for each" cmp "$work/first" "$work/second"
    ;;
*)
    echo "unknown test $test" >&2
    exit 2
    ;;
esac
exit $failed
