# Sourced by the run and test scripts: a Wine prefix per build folder and a private Xvfb.
#
#   wine_prefix BUILD_DIR     make (once) and select BUILD_DIR/wineprefix, or a private prefix
#                             in /tmp where Wine cannot make one there
#   xvfb_start WIDTHxHEIGHT [ARGS]  start an Xvfb on a free display and point DISPLAY at it;
#                             ARGS go to Xvfb after ours (-extension GLX: a display without GLX)
#   wine_session_end          end this session's wineserver and Xvfb
#
# NOTE: without Managed=N every DestroyWindow of a shown window waits 2 s for a window manager
# that an Xvfb does not have. winedbg is disabled so that a crash ends the program (status 5)
# instead of waiting in a debugger dialog. The Xvfb runs with -noreset: by default it resets when
# its last client leaves, and a program that connects during that reset (while a test's xwininfo
# has just looked for its window, say) finds no display.

export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="winedbg.exe=d;mscoree,mshtml="
export WINEARCH=win64

wine_prefix() {
    local build
    build=$(cd "$1" && pwd)
    wine_prefix_in "$build/wineprefix" ||
        wine_prefix_in "/tmp/orvalune-wine-$(id -u)/$(cksum <<<"$build" | cut -d' ' -f1)" ||
        return 1
    wineserver -p
}

# wine_prefix_in FOLDER: selects FOLDER as the prefix, made there once. Wine refuses a prefix in a
# folder that is not the user's own (a checkout on a shared or mounted disk can be such a folder);
# its own words say why, so they are shown when it fails.
wine_prefix_in() {
    export WINEPREFIX=$1
    grep -qs '"Managed"="N"' "$WINEPREFIX/user.reg" && return 0
    local said status
    said=$(mktemp)
    mkdir -p -m 700 "$(dirname "$WINEPREFIX")" &&
        { wineboot -i && wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f &&
              wineserver -w; } >"$said" 2>&1 && { rm -f "$said"; return 0; }
    status=$?
    echo "Wine could not make its prefix $WINEPREFIX (status $status):" >&2
    tail -n 20 "$said" | sed 's/^/    /' >&2
    rm -f "$said"
    return 1
}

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

wine_session_end() {
    [ -n "${WINEPREFIX:-}" ] && wineserver -k 2>/dev/null
    if [ -n "${XVFB_PID:-}" ]; then
        kill "$XVFB_PID" 2>/dev/null
        wait "$XVFB_PID" 2>/dev/null
        XVFB_PID=
    fi
    return 0
}
