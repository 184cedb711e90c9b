# Sourced by the run, test, release and benchmark scripts: installs the Debian packages that are
# missing, and lists what each of them needs. A package that several lists need is named once,
# in a part that they are made of.

ensure_packages() {
    local missing=() package
    # Each package once, however many of the lists name it.
    for package in $(printf '%s\n' "$@" | sort -u); do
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

# The parts.
# What every build compiles with: CMake, and stb_image, which the texture library decodes with.
BUILD_PACKAGES=(cmake make libstb-dev)
# The capture tool's parts in the Linux build: EGL, OpenGL's library without GLX and Mesa's
# drivers, which it draws with, and ISA-L, which compresses its PNG files.
CAPTURE_BUILD_PACKAGES=(libegl-dev libopengl-dev libegl-mesa0 libgl1-mesa-dri libisal-dev)
# The Linux build: the compiler and everything that its configuration requires, whichever of its
# targets is then built (Mesa's OpenGL and GLU, GoogleTest, GoogleMock, the capture tool's parts,
# libpng, which the capture tests read frames with).
NATIVE_BUILD_PACKAGES=("${BUILD_PACKAGES[@]}" g++ libgl1-mesa-dev libglu1-mesa-dev libgtest-dev
                       libgmock-dev "${CAPTURE_BUILD_PACKAGES[@]}" libpng-dev)
# A virtual display with Mesa's OpenGL, for a machine without one and for the tests.
VIRTUAL_DISPLAY_PACKAGES=(xvfb libgl1-mesa-dri)
# ImageMagick, which the tests take and compare screenshots with.
PICTURE_PACKAGES=(imagemagick)
# What the tests drive and watch a program on an X display with: keys and windows, the display's
# size, timing arithmetic, screenshots.
X_TEST_PACKAGES=(xdotool x11-utils bc "${PICTURE_PACKAGES[@]}")

# What each build compiles with alone, without the tools that run or test it.
WINDOWS_BUILD_PACKAGES=("${BUILD_PACKAGES[@]}" g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64)
# SDL2 adds the native player to the Linux build, and with it the player's tests, whose close
# request is an X client of its own.
PLAYER_BUILD_PACKAGES=("${NATIVE_BUILD_PACKAGES[@]}" libsdl2-dev libx11-dev)
WEB_BUILD_PACKAGES=("${BUILD_PACKAGES[@]}" emscripten)

# The lists that the scripts install.
# The Windows build and Wine on a virtual display.
WINDOWS_PACKAGES=("${WINDOWS_BUILD_PACKAGES[@]}" wine wine64 "${VIRTUAL_DISPLAY_PACKAGES[@]}")
# The Linux build and its unit tests; clang with libFuzzer for the texture library's fuzz target.
LINUX_PACKAGES=("${NATIVE_BUILD_PACKAGES[@]}" clang libclang-rt-14-dev)
# The native player, and a virtual display for a machine without one; xfonts-base gives SDL's
# message box the X server's core fonts that it draws with.
PLAYER_PACKAGES=("${PLAYER_BUILD_PACKAGES[@]}" "${VIRTUAL_DISPLAY_PACKAGES[@]}" xfonts-base)
# What the native player's end-to-end tests add: the tools that drive and watch it.
LIVE_PACKAGES=("${PLAYER_PACKAGES[@]}" "${X_TEST_PACKAGES[@]}")
# The benchmarks; ffmpeg for the capture's video figure, and OSMesa for the capture as it was
# built on it, which the capture figures are set beside.
BENCH_PACKAGES=(libbenchmark-dev ffmpeg libosmesa6-dev)
# The browser build served on this machine, by Python's web server.
WEB_SERVER_PACKAGES=("${WEB_BUILD_PACKAGES[@]}" python3)
# The browser build, and the headless browser that its tests and benchmarks drive.
WEB_PACKAGES=("${WEB_SERVER_PACKAGES[@]}" chromium-headless-shell "${PICTURE_PACKAGES[@]}")
# The release: the three builds, the capture tool's parts that the framework's archive carries,
# zip, and git, which names the version and gives the time that the archives record.
RELEASE_PACKAGES=("${WINDOWS_BUILD_PACKAGES[@]}" "${PLAYER_BUILD_PACKAGES[@]}" "${WEB_BUILD_PACKAGES[@]}"
                  "${CAPTURE_BUILD_PACKAGES[@]}" zip git)
# What the end-to-end tests drive the programs with, and the release that they make and unpack;
# git also lists the sources that the reproducible-build test copies.
E2E_PACKAGES=("${X_TEST_PACKAGES[@]}" icoutils unzip "${RELEASE_PACKAGES[@]}")
