#!/usr/bin/env bash
# scripts/xvfb.sh held to what it promises: xvfb_test.sh SOURCE_DIR. For each way in which a
# shell that started an Xvfb can end, a subshell starts one and writes into a pipe that cat
# reads. The pipeline must end by itself, the Xvfb must hold none of the subshell's standard
# streams, and it must be gone soon after the subshell. A failing EXIT trap is how a benchmark
# run once waited for ever on an Xvfb that held its output.
set -u
source_dir=$(realpath "$1")
. "$source_dir/tests/e2e/e2e.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# NAME|COMMANDS: how the subshell ends once its Xvfb is up.
CASES=(
    "it stops its Xvfb|xvfb_stop"
    "it ends without stopping its Xvfb|exit 0"
    "it fails under set -e|set -e; false; xvfb_stop"
    "its EXIT trap fails before xvfb_stop|set -e; trap 'false; xvfb_stop' EXIT; exit 0"
    "it is killed|kill -KILL \$BASHPID"
)

# The pipeline, run as bash -c STARTER XVFB_SH NOTES COMMANDS: the subshell notes the Xvfb's
# process, its own output and the Xvfb's standard streams in NOTES, one a line, then runs
# COMMANDS.
STARTER='
. "$1"
(
    xvfb_start 64x64 || exit 1
    echo "$XVFB_PID" >"$2"
    readlink /proc/$BASHPID/fd/1 /proc/$XVFB_PID/fd/0 /proc/$XVFB_PID/fd/1 /proc/$XVFB_PID/fd/2 \
        >>"$2"
    eval "$3"
) | cat
'

# ended PID: whether the Xvfb PID has ended: gone, not yet reaped, or its number another
# program's.
ended() {
    local stat
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 0
    [[ $stat != *"(Xvfb)"* || $stat == *") Z "* ]]
}

# ends_soon PID: whether the Xvfb PID ends within 5 s.
ends_soon() {
    for _ in $(seq 50); do
        ended "$1" && return 0
        sleep 0.1
    done
    return 1
}

# holds_none OUTPUT STREAM...: whether no STREAM is OUTPUT.
holds_none() {
    local output=$1
    shift
    ! printf '%s\n' "$@" | grep -qxF "$output"
}

for case in "${CASES[@]}"; do
    name=${case%%|*}
    : >"$work/notes"
    timeout 30 bash -c "$STARTER" _ "$source_dir/scripts/xvfb.sh" "$work/notes" "${case#*|}"
    status=$?
    check "when $name, the pipeline ends by itself (status $status)" test $status -ne 124
    { read -r pid; read -r output; mapfile -t streams; } <"$work/notes"
    if [ -z "${pid:-}" ]; then
        check "when $name, the Xvfb started" false
        continue
    fi
    check "when $name, the Xvfb holds none of the subshell's output ($output)" \
        holds_none "$output" "${streams[@]}"
    check "when $name, the Xvfb ends" ends_soon "$pid"
    ended "$pid" || kill "$pid"
done
exit $failed
