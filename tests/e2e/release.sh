#!/usr/bin/env bash
# What ships, as a person gets it: release.sh TEST BIN_DIR SOURCE_DIR, where TEST is
#   reproducible   the same sources built in another folder give byte-identical files
#   unpacked       the release zip, unpacked into an empty folder, checks and plays under Wine
set -u
test=$1
bin=$(realpath "$2")
source_dir=$(realpath "$3")
. "$(dirname "$(realpath "$0")")/e2e.sh"
work=$(mktemp -d)
trap 'wine_session_end; rm -rf "$work"' EXIT

case $test in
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
    zip=$(cd "$source_dir" && scripts/release | tail -n 1) || { echo "FAIL: scripts/release"; exit 1; }
    mkdir "$work/download"
    unzip -q "$source_dir/$zip" -d "$work/download"
    folder=$(echo "$work/download"/orvalune-*)
    check "the zip holds one folder with the program, its library, three images and a readme" \
        test "$(cd "$folder" && ls | sort | tr '\n' ' ')" = \
             "SHA256SUMS clouds.png orvalune.exe pelk.png readme.txt redezevi.jpg ziz.dll "
    check "every checksum matches" sh -c "cd '$folder' && sha256sum --quiet -c SHA256SUMS"
    e2e_session 640x480 "$bin/.."
    trap 'wine_session_end; rm -rf "$work"' EXIT
    (cd "$folder" && exec wine orvalune.exe) &
    demo=$!
    sleep 4
    xdotool key Escape
    wait "$demo"
    expect_status "the unpacked demo plays and Escape ends it" 0 $?
    ;;
*)
    echo "unknown test $test" >&2
    exit 2
    ;;
esac
exit $failed
