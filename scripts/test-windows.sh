#!/usr/bin/env bash
# Builds the Windows program and its test programs (scripts/build-windows.sh) and runs them under
# Wine, in a Wine prefix of the build folder (never the user's), on a virtual X server:
#   - every test program that builds for Windows (the core logic, the virtual-clock sequences);
#   - the Win32 serial port against the simulator program, through a Wine COM port linked to the
#     simulator's pseudo-terminal;
#   - the whole program against the simulator, over that COM port and over TCP;
#   - the sound cues through the media control interface, and the folders, COM names and echo.
# Then the zip and the installer (scripts/package-windows.sh), which are tried under Wine too.
#   scripts/test-windows.sh [BUILD FOLDER]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-windows}"
mkdir -p "$build"
build="$(cd "$build" && pwd)"
"$root/scripts/build-windows.sh" "$build"
# The simulator is a Linux program.
"$root/scripts/bootstrap.sh"
"$root/scripts/build.sh" "$root/build" quorvelx-sim
sim_program="$root/build/sim/quorvelx-sim"

source "$root/scripts/wine-env.sh" "$build"
results="$build/test-results"
rm -rf "$results"
mkdir -p "$results"

passed=0
failed=0
failed_names=()
sim_pid=""
cleanup() {
    [ -n "$sim_pid" ] && kill "$sim_pid" 2>/dev/null || true
    wine_stop
}
trap cleanup EXIT

# Runs one Qt Test program under Wine; its results go to a file, since its output does not reach
# the terminal, and its exit code counts the failed tests.
run_test() {
    local exe="$1"
    shift
    local name
    name="$(basename "$exe" .exe)"
    local out="$results/$name.txt"
    local code=0
    (cd "$(dirname "$exe")" && env "$@" timeout 600 wine "$exe" -o "$(winepath -w "$out"),txt" \
        >"$results/$name.log" 2>&1) || code=$?
    local totals
    totals="$(grep -m1 '^Totals:' "$out" 2>/dev/null || echo "no results")"
    if [ "$code" -eq 0 ] && grep -q '^Totals:' "$out"; then
        passed=$((passed + 1))
        echo "PASS  $name  ($totals)"
    else
        failed=$((failed + 1))
        failed_names+=("$name")
        echo "FAIL  $name  (exit $code; $totals)"
        grep -E '^(FAIL!|XPASS|   Loc:|QWARN|QFATAL)' "$out" 2>/dev/null | head -n 40 || true
        tail -n 20 "$results/$name.log" || true
    fi
}

# Starts the simulator program with the given options; sets sim_pty to its pseudo-terminal.
start_simulator() {
    local log="$results/simulator-$RANDOM.out"
    "$sim_program" "$@" >"$log" 2>&1 &
    sim_pid=$!
    for _ in $(seq 100); do
        sim_pty="$(awk '/^pty /{print $2; exit}' "$log")"
        [ -n "$sim_pty" ] && return 0
        sleep 0.1
    done
    echo "the simulator did not start: $(cat "$log")" >&2
    return 1
}

stop_simulator() {
    kill "$sim_pid" 2>/dev/null || true
    wait "$sim_pid" 2>/dev/null || true
    sim_pid=""
}

# A COM port of the Wine prefix is a link to a device: here, to the simulator's pseudo-terminal.
link_com_port() {
    ln -sfn "$2" "$WINEPREFIX/dosdevices/com$1"
}

wine_start

echo "== Test programs of the core logic and the virtual-clock sequences"
for exe in "$build"/tests/core/*.exe "$build"/tests/mount/*.exe; do
    run_test "$exe"
done

echo "== The Win32 adapters"
start_simulator --no-tcp --fault ':GXE4#=split:150,2' --fault ':GXE5#=drop'
link_com_port 3 "$sim_pty"
run_test "$build/tests/win/win_serial_port.exe" QX_TEST_COM_NUMBER=3
stop_simulator
run_test "$build/tests/win/win_sound.exe" QX_TEST_SOUNDS="$(winepath -w "$build/src/app")"
run_test "$build/tests/win/win_platform.exe"

echo "== The program end to end against the simulator (COM10 and TCP)"
lan_address=127.0.0.23
sim_log="$results/simulator-commands.log"
start_simulator --listen "$lan_address" --log "$sim_log"
link_com_port 10 "$sim_pty"
run_test "$build/tests/win/win_e2e.exe" QX_TEST_COM_NUMBER=10 \
    QX_TEST_SIM_LOG="$(winepath -w "$sim_log")" QX_TEST_LAN_ADDRESS=$lan_address
stop_simulator

echo "== The zip and the installer"
if "$root/scripts/package-windows.sh" "$build" && "$root/scripts/test-windows-package.sh" "$build"; then
    passed=$((passed + 1))
else
    failed=$((failed + 1))
    failed_names+=("package")
fi

[ "$failed" -eq 0 ] || echo "Failed: ${failed_names[*]}"
echo "Windows: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
