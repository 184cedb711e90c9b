#!/usr/bin/env bash
# A project of one's own, outside this tree, on qev: outside.sh WAY SOURCE_DIR [PREFIX], where WAY
# is how the project reaches the framework:
#   add_subdirectory  it adds this checkout (SOURCE_DIR)
#   find_package      it finds the package that build/linux, build/windows and build/web of
#                     SOURCE_DIR install, one after the other, into an empty prefix
#   installed         it finds the package already in PREFIX (an unpacked release)
# The project, halves.cpp and its image, is made in an empty folder and built for Linux and
# Windows, and for the browser where it finds the package. The capture tool's still at 2 s shows
# the program's colours; the native player on a private Xvfb and the Windows program under Wine
# (the Wine prefix of SOURCE_DIR's build/windows) show them too and play to their end (status 1);
# the page links into index.html, its script and its WebAssembly, with its image beside them.
set -u
way=$1
source_dir=$(realpath "$2")
. "$source_dir/tests/e2e/e2e.sh"
work=$(mktemp -d)
trap 'wine_session_end; xvfb_stop; rm -rf "$work"' EXIT

# The colours of halves.cpp where they show: the left half green from 1 s, the right half the
# image's yellow.
GREEN="srgb(0,255,0)"
RED="srgb(255,0,0)"
YELLOW="srgb(255,255,0)"
LEFT=160,240
RIGHT=480,240

project=$work/project
mkdir "$project"
cp "$source_dir/tests/outside/halves.cpp" "$project/"
convert -size 4x4 xc:yellow PNG24:"$project/patch.png"

case $way in
add_subdirectory)
    uses="add_subdirectory($source_dir qev)"
    package=()
    windows_toolchain=$source_dir/cmake/mingw-w64-x86_64.cmake
    ;;
find_package | installed)
    if [ "$way" = find_package ]; then
        prefix=$work/prefix
        for build in linux windows web; do
            cmake --install "$source_dir/build/$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
                { echo "FAIL: build/$build installs:"; cat "$work/install.log"; exit 1; }
        done
    else
        prefix=$(realpath "$3")
    fi
    uses="find_package(qev REQUIRED)"
    # NOTE: qev_DIR, since the cross toolchains search for packages only under their own roots.
    package=(-Dqev_DIR="$prefix/lib/cmake/qev")
    windows_toolchain=$prefix/lib/cmake/qev/mingw-w64-x86_64.cmake
    ;;
*)
    echo "unknown way $way" >&2
    exit 2
    ;;
esac
cat >"$project/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.21)
project(halves CXX)
$uses
qev_add_program(halves SOURCES halves.cpp DATA patch.png SECONDS 4 TEXTURES)
CMAKE

# build NAME CONFIGURE_COMMAND...: configures the project into $work/NAME with the command and
# builds it; a failure shows the end of what they said.
build() {
    local name=$1
    shift
    if "$@" -S "$project" -B "$work/$name" >"$work/$name.log" 2>&1 &&
        cmake --build "$work/$name" -j2 >>"$work/$name.log" 2>&1; then
        echo "ok: the project configures and builds for $name"
        return 0
    fi
    echo "FAIL: the project configures and builds for $name:"
    tail -n 30 "$work/$name.log" | sed 's/^/    /'
    failed=1
    return 1
}

colour_at() { convert "$1" -format "%[pixel:p{$2}]" info:; }

# expect_colours WHAT PICTURE "X,Y:COLOUR..."...: the picture holds one of those colours at each
# point.
expect_colours() {
    local point colour
    for point in "${@:3}"; do
        colour=$(colour_at "$2" "${point%%:*}")
        check "$1: at ${point%%:*} $colour, of ${point#*:}" grep -qxF "$colour" <(tr ' ' '\n' <<<"${point#*:}")
    done
}

# play WHAT DIR COMMAND...: starts the program in DIR; while it plays, the screen comes to show
# its colours (the window shows before its first frame); it plays to its end.
play() {
    local what=$1 dir=$2
    shift 2
    (cd "$dir" && exec "$@") >"$work/play.log" 2>&1 &
    local pid=$!
    rm -f "$work/screen.png"
    for _ in $(seq 300); do
        kill -0 "$pid" 2>/dev/null || break
        if xwininfo -root -children | grep -q '"halves": '; then
            import -window root "$work/screen.png"
            [ "$(colour_at "$work/screen.png" "$RIGHT")" = "$YELLOW" ] && break
        fi
        sleep 0.1
    done
    if [ -f "$work/screen.png" ]; then
        expect_colours "$what shows its colours" "$work/screen.png" "$LEFT:$RED $GREEN" "$RIGHT:$YELLOW"
    else
        check "$what shows its window" false
    fi
    wait "$pid"
    expect_status "$what plays to its end" 1 $?
}

xvfb_start 640x480 || exit 1

if build linux cmake "${package[@]}"; then
    "$work/linux/halves-capture" --still 2 --out "$work/still.png" >"$work/capture.log" 2>&1
    expect_status "halves-capture makes the still at 2 s" 0 $?
    expect_colours "the still" "$work/still.png" "$LEFT:$GREEN" "$RIGHT:$YELLOW"
    play "the native player" "$work" "$work/linux/halves"
fi

if build windows cmake -DCMAKE_TOOLCHAIN_FILE="$windows_toolchain" "${package[@]}"; then
    wine_prefix "$source_dir/build/windows" || exit 1
    play "halves.exe under Wine" "$work/windows" wine halves.exe
    wine_session_end
fi

if [ "$way" != add_subdirectory ] && build web emcmake cmake "${package[@]}"; then
    for file in index.html halves.js halves.wasm patch.png; do
        check "the page has $file" test -s "$work/web/$file"
    done
fi
exit $failed
