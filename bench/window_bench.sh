#!/usr/bin/env bash
# The window's start-up time and its memory across 1000 clicks of "Next pos.", under a
# private Xvfb. Run from the project root after a build: bench/window_bench.sh
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD:-$root/build}"
cmake --build "$build" --target quorvale quorvale_window_start quorvale_layout >/dev/null
eval "$("$build/quorvale_layout")"  # the buttons' positions: next_x, buttons_y, ...

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/runtime" && chmod 700 "$work/runtime"
export HOME="$work" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/runtime"

"$root/tools/with-xvfb" bash -c '
  set -euo pipefail
  "'"$build"'/bench/quorvale_window_start" "'"$build"'/quorvale" 20 | tail -n 1

  "'"$build"'/quorvale" & pid=$!
  win=""
  until [ -n "$win" ]; do
    win=$(xdotool search --onlyvisible --name "^ Quorvale$" 2>/dev/null | head -n1 || true)
    sleep 0.05
  done
  sleep 0.5
  rss() { awk "/^$1:/ {print \$2}" /proc/$pid/status; }
  echo "after start:       VmRSS $(rss VmRSS) kB, VmHWM $(rss VmHWM) kB"
  xdotool mousemove --window "$win" '"$next_x"' '"$buttons_y"'
  for round in 1 2; do
    xdotool click --repeat 1000 --delay 1 1
    sleep 1
    echo "after $((round * 1000)) clicks: VmRSS $(rss VmRSS) kB, VmHWM $(rss VmHWM) kB"
  done
  kill $pid; wait $pid 2>/dev/null || true
'
