#!/usr/bin/env bash
# What one call of a batch command costs as a process, against qqwing's: the version, and one
# puzzle solved, from launch to exit, the programs taking turns, the median of each, and the
# median of the runs' ratios.
#
#   bench/compare-command-line.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh qqwing
bash scripts/build.sh -DBUILD_TESTING=ON >/dev/null
runs=${1:-51}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
head -n 1 tests/data/top95.txt > "$work/puzzle"

echo "Launch to exit, median of $runs runs each:"
build/bench/launch_timer "$runs" exit "$work/puzzle" \
  "qqwing --version" "build/app/ovelin-sudoku --version" \
  "qqwing --solve" "build/app/ovelin-sudoku --solve" | tee "$work/medians"
awk '$2 == "x" && $3 ~ /ovelin-sudoku$/ { printf "ratio %s: %.2f\n", $4, $1 }' "$work/medians"
