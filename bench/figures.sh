# Sourced by the benchmark scripts that print rows of the table: ratios, medians, and the time
# from a program's launch to its first presented frame.

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2fx", a / b }'; }
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# first_frame_ms PATTERN DIR COMMAND...: milliseconds from launching COMMAND in DIR to the first
# line of its standard error that matches PATTERN.
first_frame_ms() {
    local pattern=$1 dir=$2 stamp start program
    shift 2
    stamp=$(mktemp)
    start=$(date +%s%N)
    # NOTE: grep ends at the first match and the rest is drained, so the program never blocks
    # on a full pipe before it is stopped.
    (cd "$dir" && exec "$@") 2> >(grep -q -m 1 "$pattern" && date +%s%N >"$stamp"; cat >/dev/null) &
    program=$!
    for _ in $(seq 3000); do
        [ -s "$stamp" ] && break
        kill -0 "$program" 2>/dev/null || break
        sleep 0.01
    done
    kill -KILL "$program" 2>/dev/null || true
    wait "$program" 2>/dev/null || true
    # A Wine server finishes its cleanup of the stopped program before the next launch.
    sleep 0.5
    if [ ! -s "$stamp" ]; then
        rm -f "$stamp"
        echo "$* presented no frame" >&2
        return 1
    fi
    echo $((($(cat "$stamp") - start) / 1000000))
    rm -f "$stamp"
}
