# Sourced by the run, test and benchmark scripts: a private Xvfb for a machine without a display,
# and for tests that need a display of a chosen size.
#
#   xvfb_start WIDTHxHEIGHT [ARGS]  start an Xvfb on a free display and point DISPLAY at it;
#                                   ARGS go to Xvfb after ours (-extension GLX: a display
#                                   without GLX)
#   xvfb_stop                       stop the Xvfb that xvfb_start started, if any
#
# The Xvfb ends with the shell that started it, however that shell ends (an error under set -e,
# a signal, even SIGKILL), if xvfb_stop has not stopped it before, and it holds none of the
# caller's standard streams: a pipeline that reads the caller's output ends when the caller
# does, not when a forgotten server does.
#
# NOTE: the Xvfb runs with -noreset: by default it resets when its last client leaves, and a
# program that connects during that reset (while a test's xwininfo has just looked for its
# window, say) finds no display.

xvfb_start() {
    local displayfile
    displayfile=$(mktemp)
    # NOTE: the parent-death signal goes to the Xvfb when the shell that forked it ends, which
    # no trap can promise: an EXIT trap does not run on SIGKILL, nor once an earlier command of
    # the trap has failed under set -e.
    setpriv --pdeathsig TERM Xvfb -displayfd 3 -screen 0 "$1x24" +extension GLX -nolisten tcp \
        -noreset "${@:2}" 3>"$displayfile" </dev/null >/dev/null 2>&1 &
    XVFB_PID=$!
    # Up to 10 s for the display's number, or until the server has ended without one.
    for _ in $(seq 100); do
        [ -s "$displayfile" ] && break
        kill -0 "$XVFB_PID" 2>/dev/null || break
        sleep 0.1
    done
    if [ ! -s "$displayfile" ]; then
        echo "Xvfb did not start" >&2
        rm -f "$displayfile"
        xvfb_stop
        return 1
    fi
    export DISPLAY=":$(head -n 1 "$displayfile")"
    rm -f "$displayfile"
}

xvfb_stop() {
    if [ -n "${XVFB_PID:-}" ]; then
        # A server that has ended already fails neither: under set -e either failure would end
        # the caller's EXIT trap before what follows it there.
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
        XVFB_PID=
    fi
    return 0
}
