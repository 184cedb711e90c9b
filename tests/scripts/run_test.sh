#!/usr/bin/env bash
# scripts/run's own failures told apart from the demo's statuses: run_test.sh SOURCE_DIR. Each
# case makes one step of one way fail through a stand-in for the program that does it, first on
# the PATH, and expects status 2, which the demo never returns. Once a build failed with status 1,
# which reads "played to the end". The stand-ins say every package is installed unless a case
# says otherwise, so nothing is installed, configured or built for real.
set -u
source_dir=$(realpath "$1")
. "$source_dir/tests/e2e/e2e.sh"
work=$(mktemp -d)

# stand_in NAME STATUS [OUTPUT]: a program NAME in $bin that prints OUTPUT and ends with STATUS.
stand_in() {
    printf '#!/bin/sh\nprintf "%%s" "%s"\nexit %s\n' "${3:-}" "$2" >"$bin/$1"
    chmod +x "$bin/$1"
}

# A port that a process of this test holds, for the server that cannot take it.
python3 -c '
import socket, time
s = socket.socket()
s.bind(("127.0.0.1", 0))
s.listen()
print(s.getsockname()[1], flush=True)
time.sleep(600)' >"$work/port" &
port_holder=$!
trap 'kill $port_holder; rm -rf "$work"' EXIT
until [ -s "$work/port" ]; do sleep 0.1; done
taken_port=$(cat "$work/port")

# NAME|ARGUMENT|STAND-INS: the stand-ins as "NAME STATUS" pairs, beside the default ones.
CASES=(
    "an unknown argument|--sideways|"
    "the player's packages cannot be installed||dpkg-query 1;apt-get 100"
    "the Linux build fails||cmake 1"
    "the player has no display||Xvfb 1"
    "Wine's packages cannot be installed|--wine|dpkg-query 1;apt-get 100"
    "the Windows build fails|--wine|cmake 1"
    "Wine has no display|--wine|Xvfb 1"
    "the browser build fails|--web|cmake 1"
    "the page's port is taken|--web|"
)

for case in "${CASES[@]}"; do
    IFS='|' read -r name argument stand_ins <<<"$case"
    bin=$work/bin
    rm -rf "$bin"
    mkdir "$bin"
    stand_in dpkg-query 0 "install ok installed"
    stand_in cmake 0
    printf '#!/bin/sh\nexec "$@"\n' >"$bin/sudo"
    chmod +x "$bin/sudo"
    IFS=';' read -ra failing <<<"$stand_ins"
    for stand in "${failing[@]}"; do
        stand_in ${stand% *} ${stand#* }
    done
    env -u DISPLAY PATH="$bin:$PATH" PORT="$taken_port" timeout 60 \
        "$source_dir/scripts/run" $argument >"$work/output" 2>&1
    status=$?
    expect_status "when $name, scripts/run fails as itself" 2 $status
done
exit $failed
