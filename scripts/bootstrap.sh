#!/usr/bin/env bash
# Installs what building, testing and the demo need on Debian 12. Safe to run again: when every
# package is already there it returns at once.
#   --fuzz     also what the fuzz targets need (clang and its libFuzzer runtime; scripts/fuzz.sh)
#   --windows  also what the Windows build, its tests under Wine and its installer need
#              (scripts/build-windows.sh, test-windows.sh, package-windows.sh)
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-serialport-dev qt6-multimedia-dev
    # The offscreen and X11 window-system plugins (only recommended by the Qt packages).
    qt6-qpa-plugins
    # QMediaPlayer's constructor crashes without the base plugins; -good brings the mp3 decoder.
    gstreamer1.0-plugins-base gstreamer1.0-plugins-good
    # The demo on a machine without a display, and the screenshots.
    xvfb xauth
    # Japanese text renders as boxes without a Japanese font.
    fonts-ipafont-gothic
    # Pseudo-terminal pairs for the serial tests; the ping of the controller's address.
    socat iputils-ping
    # The English translation: lupdate and lrelease, their CMake functions (qt6_add_lrelease),
    # and Qt's own texts in Japanese and English (qtbase_ja.qm, qtbase_en.qm).
    qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
    # The check of the software centres' metadata (appstreamcli validate).
    appstream
)
for option in "$@"; do
    case "$option" in
        --fuzz) packages+=(clang-14 libclang-rt-14-dev) ;;
        # MinGW-w64 with POSIX threads (the Qt for Windows was built with it), Wine to run the
        # Windows programs, NSIS for the installer.
        --windows) packages+=(g++-mingw-w64-x86-64-posix wine64 wine nsis) ;;
        *) echo "bootstrap.sh: unknown option $option" >&2; exit 2 ;;
    esac
done

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
