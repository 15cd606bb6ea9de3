#!/usr/bin/env bash
# The game's start-up against a bare Qt MDI program (bench/BareMdiWindow.cpp): the time from
# launch to the first window on the screen, the two taking turns, the median of each, and the
# median of the runs' ratios.
# Runs on an X server of its own with no window manager, so nothing but the programs
# themselves decides when a window is mapped, with a session bus as on a desktop, and with
# empty settings and kept games.
#
#   bench/compare-startup.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh dbus-daemon
bash scripts/build.sh -DBUILD_TESTING=ON >/dev/null
runs=${1:-21}
work=$(mktemp -d)
server=""
trap '[ -n "$server" ] && kill "$server" 2>/dev/null; rm -rf "$work"' EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
server=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
for folder in runtime config data cache; do mkdir -m 700 "$work/$folder"; done
export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config"
export XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"

echo "Launch to first window, median of $runs runs each:"
dbus-run-session -- build/bench/launch_timer "$runs" window /dev/null \
  build/bench/bare_mdi_window build/app/ovelin-sudoku | tee "$work/medians"
awk '$2 == "x" { printf "ratio: %.2f\n", $1 }' "$work/medians"
