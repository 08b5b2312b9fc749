# Sourced by the scripts that run the Windows build under Wine:
#   source scripts/wine-env.sh BUILD_FOLDER; wine_start; ...; wine_stop
# A Wine prefix of the build folder's own (never the user's), the Qt and MinGW DLLs found through
# WINEPATH, and a virtual X server for the windows platform plugin (the offscreen plugin does not
# end its programs under Wine).
wine_build="$(cd "$1" && pwd)"
export WINEPREFIX="$wine_build/wineprefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="  # no Mono or Gecko installer dialogs
export QT_QPA_PLATFORM=windows
wine_qt="${QT_WINDOWS_DIR:-$wine_build/qt}"
wine_xvfb_pid=""

wine_start() {
    local display
    for display in $(seq 90 140); do
        [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ] && continue
        Xvfb ":$display" -screen 0 1366x768x24 -nolisten tcp >/dev/null 2>&1 &
        wine_xvfb_pid=$!
        sleep 0.5
        kill -0 "$wine_xvfb_pid" 2>/dev/null && break
    done
    export DISPLAY=":$display"
    if [ ! -e "$WINEPREFIX/system.reg" ]; then
        mkdir -p "$WINEPREFIX"
        wineboot -i >/dev/null 2>&1
        wineserver -w
    fi
    # The Wine server these start keeps their standard error: what it prints (a dump of its
    # objects at times) stays out of the log.
    WINEPATH="$(winepath -w "$wine_qt/bin" 2>/dev/null);$(winepath -w /usr/lib/gcc/x86_64-w64-mingw32/12-posix 2>/dev/null);$(winepath -w /usr/x86_64-w64-mingw32/lib 2>/dev/null)"
    QT_PLUGIN_PATH="$(winepath -w "$wine_qt/plugins" 2>/dev/null)"
    export WINEPATH QT_PLUGIN_PATH
}

wine_stop() {
    wineserver -k >/dev/null 2>&1 || true
    [ -n "$wine_xvfb_pid" ] && kill "$wine_xvfb_pid" 2>/dev/null || true
    wine_xvfb_pid=""
}
