#!/usr/bin/env bash
# The command-line answers of the real program, with no display to fall back on.
# Usage: check-command-line.sh PROGRAM VERSION
set -uo pipefail
program=$1
version=$2
failures=0

# Whether a file matches an extended pattern; an empty pattern wants an empty file.
matches() { # file pattern
  if [ -z "$2" ]; then [ ! -s "$1" ]; else grep -Eq -- "$2" "$1"; fi
}

# Runs the program without a display and checks its exit code and what it printed.
expect() { # code stdout-pattern stderr-pattern arguments...
  local code=$1 out_pattern=$2 err_pattern=$3
  shift 3
  local out err status
  out=$(mktemp) err=$(mktemp)
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@" >"$out" 2>"$err"
  status=$?
  if [ "$status" -ne "$code" ] || ! matches "$out" "$out_pattern" || ! matches "$err" "$err_pattern"; then
    echo "FAIL: ovelin-sudoku $* exited $status (wanted $code)"
    echo "  stdout: $(cat "$out")"
    echo "  stderr: $(cat "$err")"
    failures=$((failures + 1))
  else
    echo "ok: ovelin-sudoku $*"
  fi
  rm -f "$out" "$err"
}

expect 0 "^ovelin-sudoku ${version//./\\.}\$" '' --version
expect 0 '^Usage: ovelin-sudoku \[OPTION\]' '' --help
expect 0 '--version +show the version' '' -h
expect 0 '^ovelin-sudoku ' '' -platform offscreen --version
expect 2 '' "^ovelin-sudoku: unknown option '--bogus'\$" --bogus
expect 2 '' "^Try 'ovelin-sudoku --help' for more information\.\$" --bogus
expect 2 '' "unknown option 'puzzle.txt'" puzzle.txt
expect 2 '' "unknown option '-platform'" -platform

[ "$failures" -eq 0 ]
