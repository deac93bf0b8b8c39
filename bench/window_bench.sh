#!/usr/bin/env bash
# The window's start-up time, side by side with a bare Qt 6 window of the same controls
# (bare_window.cpp), and its memory across 2000 clicks of "Next pos.", under a private
# Xvfb. Then, when the Windows build is there (tools/build-windows) and Wine is
# installed, quorvale.exe's start-up side by side with a bare Win32 window of the same
# controls (bare_window_win32.cpp), in a Wine prefix of its own. Run from the project
# root after a build: bench/window_bench.sh
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD:-$root/build}"
"$root/tools/quiet-build" "$build" quorvale quorvale_window_start quorvale_bare_window \
  quorvale_layout
# The buttons' positions, read as data from the layout program's NAME=NUMBER lines.
declare -A layout
while IFS='=' read -r name value; do
  [[ "$name" =~ ^[a-z_]+$ && "$value" =~ ^[0-9]+$ ]] || {
    echo "window_bench: not a layout line: $name=$value" >&2
    exit 1
  }
  layout[$name]="$value"
done < <("$build/quorvale_layout")

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/runtime" && chmod 700 "$work/runtime"
export HOME="$work" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/runtime"

# The measuring runs inside the private X server; the build folder and the button's
# position are its arguments, never part of its text, so any checkout path works.
# shellcheck disable=SC2016  # the script's $ are its own, for the inner bash
"$root/tools/with-xvfb" bash -c '
  set -euo pipefail
  build="$1" next_x="$2" buttons_y="$3"
  "$build/bench/quorvale_window_start" "$build/quorvale" 20 \
    "$build/bench/quorvale_bare_window" | tail -n 3

  "$build/quorvale" & pid=$!
  fail() { echo "window_bench: $1" >&2; kill $pid 2>/dev/null; exit 1; }
  win=""
  for _ in $(seq 200); do
    win=$(xdotool search --onlyvisible --name "^ Quorvale$" 2>/dev/null | head -n1 || true)
    [ -n "$win" ] && break
    kill -0 $pid 2>/dev/null || fail "the program ended before its window showed"
    sleep 0.05
  done
  [ -n "$win" ] || fail "no window \" Quorvale\" within 10 s"
  # Measures once the program has used no CPU for 200 ms: it is done with what it got.
  cpu() { awk "{print \$14 + \$15}" /proc/$pid/stat; }
  settle() {
    local before
    for _ in $(seq 150); do
      before=$(cpu)
      sleep 0.2
      [ "$(cpu)" = "$before" ] && return 0
    done
    fail "the program did not come to rest within 30 s"
  }
  settle
  rss() { awk "/^$1:/ {print \$2}" /proc/$pid/status; }
  echo "after start:       VmRSS $(rss VmRSS) kB, VmHWM $(rss VmHWM) kB"
  xdotool mousemove --window "$win" "$next_x" "$buttons_y"
  for round in 1 2; do
    xdotool click --repeat 1000 --delay 1 1
    settle
    echo "after $((round * 1000)) clicks: VmRSS $(rss VmRSS) kB, VmHWM $(rss VmHWM) kB"
  done
  kill $pid; wait $pid 2>/dev/null || true
' window_bench "$build" "${layout[next_x]}" "${layout[buttons_y]}"

windows="${BUILD_WINDOWS:-$root/build-windows}"
if [ -x "$windows/quorvale.exe" ] && [ -f "$windows/bench/quorvale_bare_window.exe" ] &&
  command -v wine >/dev/null; then
  export WINEPREFIX="$work/wine" WINEDEBUG=-all WINEDLLOVERRIDES=winemenubuilder.exe=d
  wineboot -i >/dev/null 2>&1
  wineserver -w  # the prefix's server ends: the benchmark's is started in its X server
  # One Wine server for all the runs, as a desktop session keeps one: each start then
  # pays for the program, not for the server's own start.
  # The script's $ are its own, for the inner bash.
  # shellcheck disable=SC2016
  "$root/tools/with-xvfb" bash -c '
    set -euo pipefail
    wineserver -p || true  # a server already running is fine
    "$1" "$2" 20 "$3" | tail -n 3
    wineserver -k || true
  ' window-bench "$build/bench/quorvale_window_start" "$windows/quorvale.exe" \
    "$windows/bench/quorvale_bare_window.exe"
fi
