#!/usr/bin/env bash
# A project of one's own, outside this tree, on qev: outside.sh WAY SOURCE_DIR [PREFIX], where WAY
# is how the project reaches the framework:
#   add_subdirectory  it adds this checkout (SOURCE_DIR)
#   find_package      it finds the package that build/linux, build/windows and build/web of
#                     SOURCE_DIR install, one after the other, into an empty prefix
#   installed         it finds the package already in PREFIX (an unpacked release)
# The project, halves.cpp and its image, is made in an empty folder and built for Linux and
# Windows, and for the browser where it finds the package; it sees qev's version, 1.0. The capture
# tool's still at 2 s shows the program's colours; the native player on a private Xvfb and the
# Windows program under Wine (the Wine prefix of SOURCE_DIR's build/windows) show them too and
# play to their end (status 1); the Windows program is linked as the demo is. In the browser's
# build a second program shares the folder: each links into a page of its own name, with its
# script and WebAssembly and the image beside them; a third, which takes the address of every
# OpenGL 1.1 call, links too. An edited image reaches the next run of the
# Linux build without a link. Where it finds the package, the package names no folder of this
# machine, is found by its prefix (for Windows too, through the toolchain file that it carries),
# refuses a version 9, refuses its Linux part without ISA-L and leaves the project's module path
# as it was, and serves a build whose part alone is installed without asking for SDL2.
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
CYAN="srgb(0,255,255)"
LEFT=160,240
RIGHT=480,240

project=$work/project
mkdir "$project"
cp "$source_dir/tests/outside/halves.cpp" "$source_dir/tests/outside/every_call.cpp" "$project/"
convert -size 4x4 xc:yellow PNG24:"$project/patch.png"

case $way in
add_subdirectory)
    uses="add_subdirectory($source_dir qev)"
    package=()
    web_package=()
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
    uses="find_package(qev 1.0 REQUIRED)"
    package=(-DCMAKE_PREFIX_PATH="$prefix")
    # NOTE: Emscripten's toolchain file searches for packages only under its own root.
    web_package=(-Dqev_DIR="$prefix/lib/cmake/qev")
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
message(STATUS "qev version \${qev_VERSION}")
qev_add_program(halves SOURCES halves.cpp DATA patch.png SECONDS 4 TEXTURES)
if(EMSCRIPTEN)
    qev_add_program(halves_again SOURCES halves.cpp DATA patch.png SECONDS 4 TEXTURES)
    qev_add_program(every_call SOURCES every_call.cpp)
endif()
CMAKE

# build NAME CONFIGURE_COMMAND...: configures the project into $work/NAME with the command and
# builds it; a failure shows the end of what they said.
build() {
    local name=$1
    shift
    if "$@" -S "$project" -B "$work/$name" >"$work/$name.log" 2>&1 &&
        cmake --build "$work/$name" -j2 >>"$work/$name.log" 2>&1; then
        echo "ok: the project configures and builds for $name"
        check "it sees qev's version 1.0" grep -q -- "-- qev version 1.0$" "$work/$name.log"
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

# A path that starts at a library folder of the system, as an item of a CMake list or string.
LIBRARY_PATH='(^|[^}[:alnum:]_.-])/(usr/(local/)?)?lib(32|64)?/[^";[:space:]]*'

# check_package PREFIX: no installed file names the sources or their builds, and no CMake file of
# the package names a library by its path: each is found again where the package is used.
check_package() {
    local named
    named=$(grep -rlF "$source_dir" "$1" | sed "s|^$1/||" | paste -sd ' ')
    check "no installed file names the source folder or its builds${named:+ (these do: $named)}" \
        test -z "$named"
    named=$(grep -rhoE "$LIBRARY_PATH" "$1/lib/cmake" | sed 's|^[^/]*||' | sort -u | paste -sd ' ')
    check "the package's CMake files name no library by its path${named:+ ($named)}" \
        test -z "$named"
}

# check_versions PREFIX: a project that asks for qev 9 is refused and told of 1.0.
check_versions() {
    local nine=$work/nine
    mkdir "$nine"
    printf '%s\n' "cmake_minimum_required(VERSION 3.21)" "project(nine NONE)" \
        "find_package(qev 9 REQUIRED)" >"$nine/CMakeLists.txt"
    if cmake -S "$nine" -B "$nine/build" -DCMAKE_PREFIX_PATH="$1" >"$nine.log" 2>&1; then
        check "find_package(qev 9) is refused" false
    else
        check "find_package(qev 9) is refused, qev being 1.0" grep -q "version: 1.0" "$nine.log"
    fi
}

# check_module_path PREFIX: where the package cannot find ISA-L, it refuses the Linux part and
# gives the project back its CMAKE_MODULE_PATH as it was.
check_module_path() {
    local no_isal=$work/no-isal
    mkdir "$no_isal"
    printf '%s\n' "cmake_minimum_required(VERSION 3.21)" "project(no_isal CXX)" \
        "set(CMAKE_MODULE_PATH /its/own)" "find_package(qev QUIET)" \
        'message(STATUS "found: ${qev_FOUND}, module path: ${CMAKE_MODULE_PATH}")' \
        >"$no_isal/CMakeLists.txt"
    cmake -S "$no_isal" -B "$no_isal/build" -DCMAKE_PREFIX_PATH="$1" \
        -DCMAKE_DISABLE_FIND_PACKAGE_isal=ON >"$no_isal.log" 2>&1
    check "without ISA-L the package is refused and the project's module path is its own" \
        grep -q -- "-- found: 0, module path: /its/own$" "$no_isal.log"
}

# check_parts: a prefix with the browser's part alone serves the browser's build and refuses a
# Linux one; a Linux part without the native player's needs no SDL2. Neither asks for SDL2.
check_parts() {
    local web_only=$work/web-only no_player=$work/no-player
    cmake --install "$source_dir/build/web" --prefix "$web_only" >"$work/install.log" 2>&1
    build web-only emcmake cmake -Dqev_DIR="$web_only/lib/cmake/qev" \
        -DCMAKE_DISABLE_FIND_PACKAGE_SDL2=ON &&
        check "the page is made from the browser's part alone" test -s "$work/web-only/halves.html"
    cmake -S "$project" -B "$work/linux-from-web" -DCMAKE_PREFIX_PATH="$web_only" \
        >"$work/refused.log" 2>&1
    check "a Linux build finds no Linux part there" \
        grep -q "no linux build of qev installed" "$work/refused.log"
    cp -r "$prefix" "$no_player"
    rm "$no_player"/lib/cmake/qev/qev-linux-live-targets*.cmake
    cmake -S "$project" -B "$work/no-player-build" -DCMAKE_PREFIX_PATH="$no_player" \
        -DCMAKE_DISABLE_FIND_PACKAGE_SDL2=ON >"$work/no-player.log" 2>&1
    expect_status "a Linux part without the native player's configures without SDL2" 0 $?
}

xvfb_start 640x480 || exit 1

if build linux cmake "${package[@]}"; then
    "$work/linux/halves-capture" --still 2 --out "$work/still.png" >"$work/capture.log" 2>&1
    expect_status "halves-capture makes the still at 2 s" 0 $?
    expect_colours "the still" "$work/still.png" "$LEFT:$GREEN" "$RIGHT:$YELLOW"
    play "the native player" "$work" "$work/linux/halves"
fi

if build windows cmake -DCMAKE_TOOLCHAIN_FILE="$windows_toolchain" "${package[@]}"; then
    # Linked as the demo is: no link time in its header, no symbols, its own runtime.
    exe=$(TZ=UTC x86_64-w64-mingw32-objdump -p -t "$work/windows/halves.exe")
    check "halves.exe has no link time in its header" \
        grep -q "Time/Date[[:space:]]*Thu Jan  1 00:00:00 1970" <<<"$exe"
    check "nor symbols" grep -qx "no symbols" <<<"$exe"
    check "nor a MinGW DLL to need" test -z "$(grep -iE "DLL Name: lib" <<<"$exe")"
    wine_prefix_copy "$source_dir/build/windows" "$work" || exit 1
    play "halves.exe under Wine" "$work/windows" wine halves.exe
    wine_session_end
fi

if [ "$way" != add_subdirectory ] && build web emcmake cmake "${web_package[@]}"; then
    for file in halves.html halves.js halves.wasm halves_again.html halves_again.js \
                halves_again.wasm patch.png; do
        check "the folder of the pages has $file" test -s "$work/web/$file"
    done
    for page in halves halves_again; do
        check "$page.html loads $page.js" grep -qF "src=\"$page.js\"" "$work/web/$page.html"
    done
    check "a program that takes the address of every OpenGL 1.1 call links for the page" \
        test -s "$work/web/every_call.wasm"
fi

if [ "$way" != add_subdirectory ]; then
    check_package "$prefix"
    check_versions "$prefix"
    check_module_path "$prefix"
fi
[ "$way" = find_package ] && check_parts

# An edited image, built again, is copied beside the programs without linking them, and the next
# still shows it.
if [ -x "$work/linux/halves-capture" ]; then
    linked=$(stat -c '%y %n' "$work/linux/halves" "$work/linux/halves-capture")
    convert -size 4x4 xc:cyan PNG24:"$project/patch.png"
    cmake --build "$work/linux" >"$work/again.log" 2>&1
    expect_status "the Linux build builds again" 0 $?
    check "the edited image is beside the programs" cmp "$project/patch.png" "$work/linux/patch.png"
    check "neither program was linked again" \
        test "$(stat -c '%y %n' "$work/linux/halves" "$work/linux/halves-capture")" = "$linked"
    "$work/linux/halves-capture" --still 2 --out "$work/edited.png" >"$work/capture.log" 2>&1
    expect_status "halves-capture makes the still again" 0 $?
    expect_colours "the still after the edit" "$work/edited.png" "$LEFT:$GREEN" "$RIGHT:$CYAN"
fi
exit $failed
