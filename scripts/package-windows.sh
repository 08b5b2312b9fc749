#!/usr/bin/env bash
# Makes the Windows zip and installer from a Windows build (scripts/build-windows.sh), in the build
# folder, named after the version:
#   QuorvelX-<version>-windows-x64.zip   the program with what it needs; runs from any folder
#   QuorvelX-<version>-setup.exe         a per-user installer (NSIS)
#   scripts/package-windows.sh [BUILD FOLDER]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build-windows}" && pwd)"
qt="${QT_WINDOWS_DIR:-$build/qt}"
version="$(sed -n 's/^project(QuorvelX VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")"
name="QuorvelX-$version-windows-x64"
stage="$build/package/$name"
mingw_gcc=/usr/lib/gcc/x86_64-w64-mingw32/12-posix
mingw_lib=/usr/x86_64-w64-mingw32/lib

[ -f "$build/src/app/quorvelx.exe" ] || { echo "No Windows build in $build" >&2; exit 1; }
rm -rf "$build/package"
mkdir -p "$stage/platforms" "$stage/styles"

# The program without its debugging sections, the Qt modules it links, the window-system and
# style plugins Qt loads from beside it, and the MinGW runtime.
x86_64-w64-mingw32-strip -o "$stage/quorvelx.exe" "$build/src/app/quorvelx.exe"
for module in Core Gui Widgets Network SerialPort; do
    cp "$qt/bin/Qt6$module.dll" "$stage/"
done
cp "$qt/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"
cp "$mingw_gcc/libstdc++-6.dll" "$mingw_gcc/libgcc_s_seh-1.dll" "$mingw_lib/libwinpthread-1.dll" \
    "$stage/"
cp "$root"/sounds/*.mp3 "$stage/"
# Qt's own texts (the standard buttons, the file dialogs) in both of the window's languages, where
# the program looks for them beside itself; the tool's own English is built into the program.
mkdir -p "$stage/translations"
cp /usr/share/qt6/translations/qtbase_ja.qm /usr/share/qt6/translations/qtbase_en.qm \
    "$stage/translations/"
# The read-me with Windows line ends and a byte-order mark, so that every Notepad reads it as UTF-8.
{
    printf '\xef\xbb\xbf'
    sed 's/$/\r/' "$root/packaging/windows/README.txt"
} >"$stage/README.txt"

# Every DLL the program or a plugin imports is either shipped or part of Windows.
missing="$(
    for binary in "$stage"/*.exe "$stage"/*.dll "$stage"/*/*.dll; do
        x86_64-w64-mingw32-objdump -p "$binary" | sed -n 's/^\tDLL Name: //p'
    done | sort -u | while read -r dll; do
        [ -e "$stage/$dll" ] && continue
        case "${dll,,}" in
            qt6*|libstdc++*|libgcc*|libwinpthread*) echo "$dll" ;;
        esac
    done
)"
[ -z "$missing" ] || { echo "Not shipped: $missing" >&2; exit 1; }

zip="$build/$name.zip"
rm -f "$zip"
(cd "$build/package" && cmake -E tar cf "$zip" --format=zip "$name")

setup="$build/QuorvelX-$version-setup.exe"
makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DOUTFILE="$setup" \
    "$root/packaging/windows/installer.nsi"

ls -l "$stage/quorvelx.exe" "$zip" "$setup" | awk '{print $5, $NF}'
