#!/usr/bin/env bash
# Runs our benchmark and qqwing side by side on the same machine and prints the ratios:
# Hard generation against qqwing's generator, counting solutions against qqwing's
# counting solver on qqwing's own puzzles and on the top95 collection, rating (on the
# classic and the extended scale) against qqwing's solving. The two sides take turns,
# several runs each, and every figure is the median of its runs, since one run on a shared
# machine can be far off.
#
#   bench/compare-qqwing.sh [PUZZLES] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON >/dev/null
cmake --build build --target sudoku_bench ovelin-sudoku -j2 >/dev/null
if ! command -v qqwing >/dev/null; then
  sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq qqwing
fi

count=${1:-1000}
runs=${2:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
top95=tests/data/top95.txt
program=build/app/ovelin-sudoku

# The same files for every run: qqwing's puzzles and our own Hard ones.
qqwing --generate "$count" --one-line --difficulty any > "$work/qqwing.txt"
"$program" --generate "$count" --level hard > "$work/hard.txt"

# Milliseconds per item of a command run over a batch.
per_item_ms() { # items command...
  local items=$1; shift
  local start end
  start=$(date +%s%N)
  "$@"
  end=$(date +%s%N)
  awk -v ns=$((end - start)) -v items="$items" 'BEGIN { printf "%.4f", ns / 1e6 / items }'
}

# The column of a benchmark's counter, in microseconds, as milliseconds.
ours_ms() { # benchmark counter
  awk -F, -v name="$1" -v counter="$2" '
    { gsub(/"/, "") }
    NR == 1 { for (i = 1; i <= NF; i++) column[$i] = i; next }
    index($1, name) { print $column[counter] / 1000 }' "$work/ours.csv"
}

# Appends one run's figure to its series.
record() { echo "$2" >> "$work/series-$1"; }

for run in $(seq "$runs"); do
  record qq_generate "$(per_item_ms "$count" sh -c "qqwing --generate $count --one-line --difficulty any > /dev/null")"
  OVELIN_BENCH_PUZZLES=$work/qqwing.txt build/bench/sudoku_bench \
    --benchmark_filter='BM_Generate/2|BM_CountPuzzleFile|BM_CountTop95|BM_SolveBoards' \
    --benchmark_format=csv 2>/dev/null > "$work/ours.csv"
  record hard_mean "$(ours_ms BM_Generate/2 mean_us)"
  record hard_median "$(ours_ms BM_Generate/2 median_us)"
  record count_qq "$(ours_ms BM_CountPuzzleFile mean_us)"
  record count_top95 "$(ours_ms BM_CountTop95 mean_us)"
  record worst_board "$(ours_ms BM_SolveBoards max_us)"
  record qq_count "$(per_item_ms "$count" sh -c "qqwing --solve --count-solutions --one-line < $work/qqwing.txt > /dev/null")"
  record qq_top95 "$(per_item_ms 95 sh -c "qqwing --solve --count-solutions --one-line < $top95 > /dev/null")"
  # A puzzle that logic cannot finish is reported and costs its time too.
  record rate_hard "$(per_item_ms "$count" sh -c "$program --rate $work/hard.txt > /dev/null 2>&1 || true")"
  record qq_hard "$(per_item_ms "$count" sh -c "qqwing --solve --one-line < $work/hard.txt > /dev/null")"
  record rate_top95 "$(per_item_ms 95 sh -c "$program --rate $top95 > /dev/null 2>&1 || true")"
  record rate_hard_extended "$(per_item_ms "$count" sh -c "$program --rate --techniques extended $work/hard.txt > /dev/null 2>&1 || true")"
  record rate_top95_extended "$(per_item_ms 95 sh -c "$program --rate --techniques extended $top95 > /dev/null 2>&1 || true")"
  record qq_solve_top95 "$(per_item_ms 95 sh -c "qqwing --solve --one-line < $top95 > /dev/null")"
done

median() { # series
  sort -g "$work/series-$1" |
    awk '{ v[NR] = $1 } END { printf "%.4f", NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", a / b }'; }
# A line of ours against qqwing: label, our series, qqwing's series.
compare() {
  local ours theirs
  ours=$(median "$2"); theirs=$(median "$3")
  printf '%-44s %12s %12s %8s\n' "$1" "$ours" "$theirs" "$(ratio "$theirs" "$ours")"
}

echo "Medians of $runs runs, the sides taking turns:"
printf '%-44s %12s %12s %8s\n' "" "ours (ms)" "qqwing (ms)" "ratio"
compare "Hard generation, mean per puzzle" hard_mean qq_generate
printf '%-44s %12s\n' "Hard generation, median per puzzle" "$(median hard_median)"
compare "Counting solutions, qqwing's $count puzzles" count_qq qq_count
compare "Counting solutions, top95" count_top95 qq_top95
printf '%-44s %12s\n' "Boards without a place for a digit, worst" "$(median worst_board)"
compare "--rate against --solve, $count Hard puzzles" rate_hard qq_hard
compare "--rate against --solve, top95" rate_top95 qq_solve_top95
compare "--rate --techniques extended, $count Hard" rate_hard_extended qq_hard
compare "--rate --techniques extended, top95" rate_top95_extended qq_solve_top95
