# Sourced by the run, test and benchmark scripts: a private Xvfb for a machine without a display,
# and for tests that need a display of a chosen size.
#
#   xvfb_start WIDTHxHEIGHT [ARGS]  start an Xvfb on a free display and point DISPLAY at it;
#                                   ARGS go to Xvfb after ours (-extension GLX: a display
#                                   without GLX)
#   xvfb_stop                       stop the Xvfb that xvfb_start started, if any
#
# NOTE: the Xvfb runs with -noreset: by default it resets when its last client leaves, and a
# program that connects during that reset (while a test's xwininfo has just looked for its
# window, say) finds no display.

xvfb_start() {
    local displayfile
    displayfile=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "$1x24" +extension GLX -nolisten tcp -noreset "${@:2}" 3>"$displayfile" 2>/dev/null &
    XVFB_PID=$!
    for _ in $(seq 100); do
        [ -s "$displayfile" ] && break
        sleep 0.1
    done
    if [ ! -s "$displayfile" ]; then
        echo "Xvfb did not start" >&2
        rm -f "$displayfile"
        return 1
    fi
    export DISPLAY=":$(head -n 1 "$displayfile")"
    rm -f "$displayfile"
}

xvfb_stop() {
    if [ -n "${XVFB_PID:-}" ]; then
        kill "$XVFB_PID" 2>/dev/null
        wait "$XVFB_PID" 2>/dev/null
        XVFB_PID=
    fi
    return 0
}
