#!/usr/bin/env bash
# Tries the Windows zip and installer (scripts/package-windows.sh) under Wine, in the build
# folder's Wine prefix:
#   - the zip, unpacked into a folder of its own, starts and writes its settings beside itself;
#   - the installer runs silently (/S), the installed program starts, its sound cues are beside it,
#     and it writes its settings in %APPDATA%\QuorvelX;
#   - the uninstaller removes the program and its Start-menu entry and leaves the settings.
#   scripts/test-windows-package.sh [BUILD FOLDER]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build-windows}" && pwd)"
version="$(sed -n 's/^project(QuorvelX VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")"
zip="$build/QuorvelX-$version-windows-x64.zip"
setup="$build/QuorvelX-$version-setup.exe"

source "$root/scripts/wine-env.sh" "$build"
trap wine_stop EXIT
wine_start
# Without the build's DLL folders: the packages must bring what they need.
unset WINEPATH QT_PLUGIN_PATH

check() {
    if eval "$2"; then
        echo "  ok: $1"
    else
        echo "  FAILED: $1" >&2
        exit 1
    fi
}

# Starts a program, lets its window come up and its start-up blink pass, then closes it as the
# operator does (the window gets WM_CLOSE), so that it saves its settings on the way out.
run_and_close() {
    local exe="$1"
    (cd "$(dirname "$exe")" && wine "$exe" >/dev/null 2>&1) &
    local pid=$!
    sleep 12
    wine taskkill /im quorvelx.exe >/dev/null 2>&1 || true
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        kill "$pid" 2>/dev/null || true
        echo "  FAILED: $exe did not end when its window was closed" >&2
        exit 1
    fi
}

user_dir="$WINEPREFIX/drive_c/users/${USER:-$(id -un)}"
[ -d "$user_dir" ] || user_dir="$(ls -d "$WINEPREFIX"/drive_c/users/*/ | grep -v Public | head -n 1)"
appdata="$user_dir/AppData/Roaming/QuorvelX"
installed="$user_dir/AppData/Local/Programs/QuorvelX"
start_menu="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/QuorvelX"
rm -rf "$appdata" "$installed" "$start_menu"

echo "== The zip"
unpacked="$build/package-test/zip"
rm -rf "$unpacked"
mkdir -p "$unpacked"
(cd "$unpacked" && cmake -E tar xf "$zip")
program="$unpacked/QuorvelX-$version-windows-x64/quorvelx.exe"
check "the zip holds the program" "[ -f '$program' ]"
run_and_close "$program"
check "the settings are written beside the program" \
    "[ -f '$(dirname "$program")/comm.DAT' ]"
check "nothing is written in %APPDATA%" "[ ! -e '$appdata' ]"

echo "== The installer"
wine "$setup" /S
wineserver -w
check "the program is installed per user" "[ -f '$installed/quorvelx.exe' ]"
check "the uninstaller is beside it" "[ -f '$installed/Uninstall.exe' ]"
check "the Start-menu entry is there" "[ -f '$start_menu/QuorvelX.lnk' ]"
check "Qt's own Japanese and English texts are beside it" \
    "[ -f '$installed/translations/qtbase_ja.qm' ] && [ -f '$installed/translations/qtbase_en.qm' ]"
for cue in connect Deconnect yomikomiend kakikomistart kakikomiend IP IPno; do
    check "the sound cue $cue.mp3 is beside the program" "[ -f '$installed/$cue.mp3' ]"
done
run_and_close "$installed/quorvelx.exe"
check "the installed program writes its settings in %APPDATA%\\QuorvelX" "[ -f '$appdata/comm.DAT' ]"
check "and none beside itself" "[ ! -e '$installed/comm.DAT' ]"

echo "== The uninstaller"
wine "$installed/Uninstall.exe" /S
wineserver -w
check "the program is removed" "[ ! -e '$installed/quorvelx.exe' ]"
check "the Start-menu entry is removed" "[ ! -e '$start_menu/QuorvelX.lnk' ]"
check "the settings stay" "[ -f '$appdata/comm.DAT' ]"
echo "The zip and the installer work under Wine."
