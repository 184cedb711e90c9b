# Sourced by the run, test and benchmark scripts: a Wine prefix per build folder. The display
# comes from scripts/xvfb.sh where there is none.
#
#   wine_prefix BUILD_DIR     make (once) and select BUILD_DIR/wineprefix, or a private prefix
#                             in /tmp where Wine cannot make one there
#   wine_prefix_copy BUILD_DIR FOLDER
#                             select a copy, in FOLDER, of the prefix that wine_prefix selects:
#                             a session of its own, for tests that run beside others
#   wine_session_end          end the wineserver of the prefix that either selected; Wine
#                             programs of any other prefix (the user's own) go on
#
# NOTE: without Managed=N every DestroyWindow of a shown window waits 2 s for a window manager
# that an Xvfb does not have. winedbg is disabled so that a crash ends the program (status 5)
# instead of waiting in a debugger dialog.

export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="winedbg.exe=d;mscoree,mshtml="
export WINEARCH=win64

wine_prefix() {
    wine_made_prefix "$1" || return 1
    wine_session_start
}

# NOTE: tests of the three builds run at the same time, and each ends its session with
# wineserver -k, which would end every program of a prefix that they shared.
wine_prefix_copy() {
    wine_made_prefix "$1" || return 1
    cp -a "$WINEPREFIX" "$2/wineprefix" || return 1
    export WINEPREFIX=$2/wineprefix
    wine_session_start
}

# wine_made_prefix BUILD_DIR: selects BUILD_DIR/wineprefix or the private one, made once, by one
# caller at a time.
wine_made_prefix() {
    local build
    # A missing build folder must not turn into a prefix at /wineprefix.
    build=$(cd "$1" && pwd) || return 1
    {
        flock 9
        wine_prefix_in "$build/wineprefix" ||
            wine_prefix_in "/tmp/orvalune-wine-$(id -u)/$(cksum <<<"$build" | cut -d' ' -f1)"
    } 9>>"/tmp/orvalune-wine-$(id -u).lock"
}

wine_session_start() {
    wineserver -p
    WINE_SESSION_PREFIX=$WINEPREFIX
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

wine_session_end() {
    # NOTE: wineserver -k fails when the server has ended already (a few seconds after its last
    # program, or killed before); under set -e that failure would end the caller's EXIT trap
    # before the trap stops its Xvfb.
    if [ -n "${WINE_SESSION_PREFIX:-}" ]; then
        WINEPREFIX=$WINE_SESSION_PREFIX wineserver -k 2>/dev/null || true
    fi
    WINE_SESSION_PREFIX=
    return 0
}
