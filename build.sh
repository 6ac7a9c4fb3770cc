#!/usr/bin/env bash
# One entry point for a fresh Debian 12 machine: installs what is missing, then builds and
# either installs and starts Mivora ("run") or runs the whole test suite ("test").
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
packages=(
    g++ cmake ninja-build pkg-config sqlite3
    qt6-base-dev qt6-declarative-dev qt6-svg-dev libqt6svg6 libqt6sql6-sqlite libgl-dev
    fonts-dejavu-core fonts-noto-core fonts-noto-cjk
    qml6-module-qtquick qml6-module-qtquick-window qml6-module-qtqml-workerscript
    qml6-module-qttest qt6-declarative-dev-tools qml6-module-qtqml qml6-module-qtqml-models
    ffmpeg procps dbus-daemon
    libcdio-dev libiso9660-dev libdvdread-dev dvdauthor genisoimage
    wodim growisofs dvd+rw-tools
)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_missing() {
    local missing=()
    for package in "${packages[@]}"; do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q "ok installed" ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
}

configure() {
    local build_dir=$1
    shift
    cmake -S "$root" -B "$build_dir" -G Ninja "$@" >/dev/null
}

case "${1:-}" in
run)
    shift
    install_missing
    configure "$root/build" -DCMAKE_BUILD_TYPE=Release
    # Only what gets installed; the tests and benchmarks are the test command's business.
    cmake --build "$root/build" --target mivora tamsel ripper wrappers pristine_database theme_icons
    prefix="${MIVORA_PREFIX:-$HOME/.local}"
    cmake --install "$root/build" --prefix "$prefix" >/dev/null
    exec "$prefix/bin/mivora" "$@"
    ;;
test)
    install_missing
    # Qt splits some of its generated file lists at commas: "address,undefined" names a folder
    # "address-undefined".
    build_dir="$root/build-test${MIVORA_SANITIZE:+-${MIVORA_SANITIZE//,/-}}"
    configure "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMIVORA_SANITIZE="${MIVORA_SANITIZE:-}"
    cmake --build "$build_dir"
    QT_QPA_PLATFORM=offscreen ctest --test-dir "$build_dir" --output-on-failure \
        -j "$(nproc)" --timeout 900
    ;;
*)
    echo "usage: $0 run [FILE...] | test" >&2
    exit 2
    ;;
esac
