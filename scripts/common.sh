# Shared by the README's two commands: installs what is missing and builds.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build}"

PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-multimedia-dev qt6-httpserver-dev qt6-websockets-dev qtkeychain-qt6-dev
    gnome-keyring libsecret-1-0 dbus-daemon
    xvfb xauth fonts-liberation
    gstreamer1.0-plugins-base gstreamer1.0-plugins-good
    libfontconfig-dev libcups2-dev libzxing-dev libdmtx-dev libzint-dev libbenchmark-dev
    poppler-utils cups printer-driver-cups-pdf
    dpkg-dev lintian xdotool
)

install_packages() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# JOBS caps the build and CTest's parallelism (default: every core).
JOBS="${JOBS:-$(nproc)}"

build() {
    cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "$@"
    cmake --build "$BUILD_DIR" -j"$JOBS"
}

# Runs every test of $BUILD_DIR headless, with a private D-Bus session and an unlocked keyring for the
# secret-store tests. A fresh HOME keeps the keyring and the stores of the tests away from the user's own.
# Extra environment assignments (NAME=value) may be passed as arguments.
run_ctest() {
    local sandbox
    sandbox="$(mktemp -d)"
    trap 'rm -rf "'"$sandbox"'"' EXIT
    mkdir -p "$sandbox/home" "$sandbox/runtime"
    chmod 700 "$sandbox/runtime"
    env HOME="$sandbox/home" XDG_RUNTIME_DIR="$sandbox/runtime" XDG_CONFIG_HOME="$sandbox/home/.config" \
        TRELWICK_AUDIO=off QT_QPA_PLATFORM=offscreen "$@" \
        dbus-run-session -- bash -c '
            printf %s "trelwick-test-keyring" | gnome-keyring-daemon --unlock --components=secrets >/dev/null
            ctest --test-dir "'"$BUILD_DIR"'" --output-on-failure -j"'"$JOBS"'"
        ' </dev/null
}
