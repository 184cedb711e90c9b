# Sourced by the run and test scripts: installs the Debian packages that are missing.

ensure_packages() {
    local missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing ${missing[*]}"
    local sudo=
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update -qq &&
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
            "${missing[@]}" >/dev/null
}

# The Windows build and Wine on a virtual display.
WINDOWS_PACKAGES=(cmake make g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64 libstb-dev
                  wine wine64 xvfb libgl1-mesa-dri)
# The Linux build and its unit tests.
LINUX_PACKAGES=(cmake make g++ libgl1-mesa-dev libglu1-mesa-dev libstb-dev libgtest-dev libgmock-dev
                clang libclang-rt-14-dev libosmesa6-dev libpng-dev)
# The native player: the Linux build (whose configuration looks for GoogleTest), SDL2, Mesa's
# OpenGL, and an Xvfb for a machine without a display; xfonts-base gives SDL's message box the
# X server's core fonts that it draws with.
PLAYER_PACKAGES=(cmake make g++ libgl1-mesa-dev libglu1-mesa-dev libgl1-mesa-dri libstb-dev
                 libgtest-dev libgmock-dev libsdl2-dev xvfb xfonts-base)
# What the native player's end-to-end tests add: the close request's X client and its tools.
LIVE_PACKAGES=("${PLAYER_PACKAGES[@]}" libx11-dev xdotool x11-utils imagemagick bc)
# The benchmarks; ffmpeg for the capture's video figure.
BENCH_PACKAGES=(libbenchmark-dev ffmpeg)
# The browser build, and the headless browser that its tests and benchmarks drive.
WEB_PACKAGES=(cmake make emscripten chromium-headless-shell python3 imagemagick)
# What the end-to-end tests drive the programs with; git lists the sources that the
# reproducible-build test copies and names the release.
E2E_PACKAGES=(xdotool x11-utils imagemagick icoutils bc zip unzip git)
