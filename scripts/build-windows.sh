#!/usr/bin/env bash
# Builds the Windows program and its Windows test programs on Linux, into build-windows/ (or the
# folder given first), with MinGW-w64 and a Qt for Windows:
#   QT_WINDOWS_DIR=<Qt's MinGW kit>  scripts/build-windows.sh [FOLDER [TARGET...]]
# Without QT_WINDOWS_DIR, the Qt tarball of ../shared/windows is unpacked into the build folder.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-windows}"
mkdir -p "$build"
build="$(cd "$build" && pwd)"
targets=("${@:2}")
"$root/scripts/bootstrap.sh" --windows

if [ -z "${QT_WINDOWS_DIR:-}" ]; then
    tarball="$(ls "$root"/../shared/windows/qt-*-mingw-w64-x86_64.tar.xz 2>/dev/null | head -n 1)"
    [ -n "$tarball" ] || { echo "No QT_WINDOWS_DIR and no Qt tarball in ../shared/windows" >&2; exit 1; }
    QT_WINDOWS_DIR="$build/qt"
    stamp="$QT_WINDOWS_DIR/.unpacked-$(basename "$tarball")"
    if [ ! -e "$stamp" ]; then
        rm -rf "$QT_WINDOWS_DIR"
        mkdir -p "$QT_WINDOWS_DIR"
        tar -xJf "$tarball" -C "$QT_WINDOWS_DIR" --strip-components=1
        touch "$stamp"
    fi
fi

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DQT_WINDOWS_DIR="$QT_WINDOWS_DIR" -DCMAKE_PREFIX_PATH="$QT_WINDOWS_DIR" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    "${launcher[@]}" >/dev/null
if [ ${#targets[@]} -eq 0 ]; then
    cmake --build "$build" -j "$(nproc)"
else
    cmake --build "$build" -j "$(nproc)" --target "${targets[@]}"
fi
