# Sourced by the end-to-end tests: one Wine session on a private Xvfb, checks that print one
# line each and remember a failure, timing and screenshots.

here=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
. "$here/../../scripts/wine.sh"
. "$here/../../scripts/xvfb.sh"
failed=0

# e2e_session WIDTHxHEIGHT BUILD_DIR FOLDER: a private Xvfb, and a copy of the build folder's
# Wine prefix in FOLDER.
e2e_session() {
    xvfb_start "$1" || exit 1
    trap 'wine_session_end; xvfb_stop' EXIT
    wine_prefix_copy "$2" "$3" || exit 1
}

check() { # description, then a command that must succeed
    local what=$1
    shift
    if "$@"; then echo "ok: $what"; else echo "FAIL: $what"; failed=1; fi
}

expect_status() { # description expected actual
    check "$1 (status $3)" test "$2" = "$3"
}

# wait_for_text FILE TEXT SECONDS: waits until FILE holds TEXT.
wait_for_text() {
    for _ in $(seq $(($3 * 10))); do
        grep -q -- "$2" "$1" 2>/dev/null && return 0
        sleep 0.1
    done
    return 1
}

# Timing and pictures. `started` is the moment the test counts from; `work` a scratch folder.
since_start() { echo "$(date +%s.%N) - $started" | bc; }
less() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a < b) }'; }

# shot_at SECONDS NAME: a screenshot of the whole screen into $work/NAME.png, SECONDS after the
# start.
shot_at() {
    local wait
    wait=$(echo "$1 - $(since_start)" | bc)
    less 0 "$wait" && sleep "$wait"
    import -window root "$work/$2.png"
}

mean_of() { convert "$1" -colorspace gray -format "%[fx:mean]" info:; }
difference() { compare -metric RMSE "$1" "$2" null: 2>&1 | sed 's/.*(\(.*\)).*/\1/'; }
