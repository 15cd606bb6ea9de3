#!/usr/bin/env bash
# The command-line answers of the real program, with no display to fall back on.
# Usage: check-command-line.sh PROGRAM VERSION
set -uo pipefail
program=$1
version=$2
data=$(cd "$(dirname "$0")/../data" && pwd)
failures=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# What a call reads on standard input (a text, or else a file, or "closed"), where its
# standard output goes and the language of its desktop; set them for one call:
# stdin_text=... expect ...
stdin_text=''
stdin_from=''
stdout_file=''
desktop_language=''

# Whether a file matches an extended pattern; an empty pattern wants an empty file, a
# single * takes anything.
matches() { # file pattern
  if [ "$2" = '*' ]; then return 0; fi
  if [ -z "$2" ]; then [ ! -s "$1" ]; else grep -Eq -- "$2" "$1"; fi
}

run() { # arguments...
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES \
    LANG=C.UTF-8 $desktop_language timeout 20 "$program" "$@"
}

# Runs the program without a display, in English unless a language is given, and checks its
# exit code and what it printed.
expect() { # code stdout-pattern stderr-pattern arguments...
  local code=$1 out_pattern=$2 err_pattern=$3
  shift 3
  local out err status
  out=$(mktemp -p "$work") err=$(mktemp -p "$work")
  case $stdin_from in
    '') printf '%s' "$stdin_text" | run "$@" >"${stdout_file:-$out}" 2>"$err" ;;
    closed) run "$@" >"${stdout_file:-$out}" 2>"$err" <&- ;;
    *) run "$@" >"${stdout_file:-$out}" 2>"$err" <"$stdin_from" ;;
  esac
  status=$?
  if [ "$status" -ne "$code" ] || ! matches "$out" "$out_pattern" || ! matches "$err" "$err_pattern"; then
    echo "FAIL: ${desktop_language:+$desktop_language }ovelin-sudoku $* ${stdin_from:+<$stdin_from }${stdout_file:+>$stdout_file }exited $status (wanted $code)"
    echo "  stdout: $(cat "$out")"
    echo "  stderr: $(cat "$err")"
    failures=$((failures + 1))
  else
    echo "ok: ${desktop_language:+$desktop_language }ovelin-sudoku $* ${stdin_from:+<$stdin_from }${stdout_file:+>$stdout_file}"
  fi
}

T=$'\t'
# Puzzles: one solution (and that solution), none (two 4s in the first row), many (empty).
unique='4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......'
unique_solution='417369825632158947958724316825437169791586432346912758289643571573291684164875293'
clashing='4...4.8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......'
# Two solutions: the 1s and 3s of a rectangle of four cells can change places.
two_solutions='4.7.698256.2.58947958724316825437169791586432346912758289643571573291684164875293'
empty=$(printf '.%.0s' {1..81})
# Solved by hidden singles, the hardest one in a row or a column.
easy='873.95.4....3...5..5.2..8392........1.7....9.6.574...8318..9.6.7...2.5.45..876.13'
# Rated by a WXYZ-wing with the extended techniques, by a chain with the classic ones.
wing='..7...5......8....9...7...1.251.893...3...6....9...2.....5.3...7.......6.1.2.7.4.'
# A candidate grid whose only open cell is r1c1, which must hold 1.
solved_rows=(123456789 456789123 789123456 214365897 365897214 897214365 531642978 648971532 972538641)
candidate_grid="123456789 $(echo "${solved_rows[*]}" | sed 's/./& /g' | cut -c3-)"
mkdir "$work/directory"
printf '%s\n' "$unique" "$easy" >"$work/puzzles.txt"

# The help, the version and what a wrong command line gets.
expect 0 "^ovelin-sudoku ${version//./\\.}\$" '' --version
expect 0 '^Usage: ovelin-sudoku \[OPTION\]' '' --help
expect 0 '--version +show the version' '' -h
for option in --solve --generate --level --rating --max-tries --rate --explain --technique --techniques --jobs --progress --help --version; do
  expect 0 "^ +(-h, )?$option( |\$)" '' --help
done
expect 0 '^Usage: ovelin-sudoku' '' --solve --help
expect 0 '^ovelin-sudoku ' '' -platform offscreen --version
expect 0 '^ovelin-sudoku ' '' --style=fusion --version
expect 0 '^ovelin-sudoku ' '' -session 1234 --reverse -platform=offscreen --version
expect 0 "^$unique_solution${T}1\$" '' -platform offscreen --solve "$work/puzzles.txt"
expect 2 '' "^ovelin-sudoku: unknown option '--bogus'\$" --bogus
expect 2 '' "^Try 'ovelin-sudoku --help' for more information\.\$" --bogus
expect 2 '' "^ovelin-sudoku: unknown option '--bogus'\$" --version --bogus
expect 2 '' "^ovelin-sudoku: unknown option '--bogus'\$" --bogus --version
expect 2 '' "^ovelin-sudoku: unknown option '--bogus'\$" --help --bogus
expect 2 '' "^ovelin-sudoku: unknown option '-x'\$" -x
expect 2 '' "^ovelin-sudoku: unexpected argument 'puzzle.txt'\$" puzzle.txt
expect 2 '' "^ovelin-sudoku: unexpected argument 'puzzle.txt'\$" --version puzzle.txt
expect 2 '' "^ovelin-sudoku: unexpected argument 'more.txt'\$" --solve one.txt more.txt
expect 2 '' "^ovelin-sudoku: unexpected argument '3'\$" --generate 2 3
expect 2 '' "^ovelin-sudoku: option '-platform' needs a value\$" -platform
expect 2 '' "^ovelin-sudoku: option '--generate' needs a value\$" --generate
expect 2 '' "^ovelin-sudoku: option '--level' needs a value\$" --generate 1 --level
expect 2 '' "^ovelin-sudoku: unknown option '--bogus=3'\$" --solve --bogus=3
expect 2 '' "^ovelin-sudoku: unknown option '--bogus'\$" --bogus --generate
expect 2 '' "^ovelin-sudoku: option '--rate' takes no value\$" --rate=x --generate
expect 2 '' "^ovelin-sudoku: unexpected argument 'two'\$" --explain - two
expect 2 '' "^ovelin-sudoku: option '--solve' takes no value\$" --solve=file.txt
expect 2 '' "^ovelin-sudoku: option '--version' takes no value\$" --version=2
expect 2 '' "^ovelin-sudoku: 'x' is not a number of puzzles\$" --generate x
expect 2 '' "^ovelin-sudoku: '0' is not a number of puzzles\$" --generate=0
expect 2 '' "^ovelin-sudoku: unknown level 'extreme'" --generate 1 --level extreme
expect 2 '' "^ovelin-sudoku: unknown technique 'guessing'\$" --explain --technique guessing
expect 2 '' "^ovelin-sudoku: '--solve' and '--rate' cannot be used together\$" --solve --rate
expect 2 '' "^ovelin-sudoku: '--version' and '--generate' cannot be used together\$" --version --generate 1
expect 2 '' "^ovelin-sudoku: '--level' goes only with '--generate'\$" --solve --level hard
expect 2 '' "^ovelin-sudoku: '--technique' goes only with '--explain'\$" --rate --technique x-wing
expect 2 '' "^ovelin-sudoku: unknown set of techniques 'sukaku' \(classic or extended\)\$" --rate --techniques sukaku
expect 2 '' "^ovelin-sudoku: option '--techniques' needs a value\$" --rate --techniques
expect 2 '' "^ovelin-sudoku: '--techniques' goes only with '--rate' or '--explain'\$" --solve --techniques extended
# Bands of ratings --rating refuses: no dash, no low end, an end off the scale, more than one
# decimal, a comma, two dashes, the ends the wrong way round, words.
for band in '' 6.0 -7.9 0.5-0.9 13- 6-12.5 6.05-7.9 '6,0-7,9' 6.0-7.9-8.0 7.9-6.0 hard-extreme ' 6-7'; do
  expect 2 '' "^ovelin-sudoku: '$band' is not a band of ratings \(LOW-HIGH or LOW-" --generate 1 --rating "$band"
done
expect 2 '' "^ovelin-sudoku: option '--rating' needs a value\$" --generate 1 --rating
expect 2 '' "^ovelin-sudoku: '--rating' goes only with '--generate'\$" --rate --rating 6.0-7.9
expect 2 '' "^ovelin-sudoku: '--level' and '--rating' cannot be used together\$" --generate 1 --level hard --rating 8.0-
for tries in x 0 -3 2.5 ''; do
  expect 2 '' "^ovelin-sudoku: '$tries' is not a number of tries\$" --generate 1 --rating 6.0- --max-tries "$tries"
done
expect 2 '' "^ovelin-sudoku: option '--max-tries' needs a value\$" --generate 1 --rating 6.0- --max-tries
expect 2 '' "^ovelin-sudoku: '--max-tries' goes only with '--generate'\$" --solve --max-tries 5
expect 2 '' "^ovelin-sudoku: '--level' and '--max-tries' cannot be used together\$" --generate 1 --level hard --max-tries 5

# Copied away from the command line's module and the game's program, the program says which
# one it cannot start, instead of looking elsewhere for them.
cp "$program" "$work/alone"
for call in "--version:command line" ":game"; do
  status=0
  "$work/alone" ${call%%:*} >/dev/null 2>"$work/alone.txt" || status=$?
  if [ "$status" -ne 127 ] || ! grep -q "^ovelin-sudoku: cannot start the ${call#*:}" "$work/alone.txt"; then
    echo "FAIL: alone, ovelin-sudoku ${call%%:*} exited $status and said: $(cat "$work/alone.txt")"
    failures=$((failures + 1))
  else
    echo "ok: alone, ovelin-sudoku ${call%%:*} cannot start the ${call#*:}"
  fi
done

# Without the plain commands, the command line's module answers the commands they answer.
mkdir -p "$work/partial/bin" "$work/partial/libexec/ovelin-sudoku"
cp "$program" "$work/partial/bin/"
cp "$(dirname "$program")/../libexec/ovelin-sudoku/libovelin-sudoku-commands.so" \
  "$work/partial/libexec/ovelin-sudoku/"
whole_program=$program
program="$work/partial/bin/$(basename "$whole_program")"
stdin_text="$unique" expect 0 "^$unique_solution${T}1\$" '' --solve
stdin_text="$easy" expect 0 "^$easy${T}1\\.5${T}hidden-single\$" '' --rate
program=$whole_program

# Both read the arguments by the one table of options: with or without the plain commands,
# each of these lines gets the same answer, the same messages and the same exit status.
wing_file="$work/wing.txt"
printf '%s\n%s\n' "$easy" "$wing" >"$wing_file"
answer() { # program arguments... ; prints the exit status, the output and the messages
  local status=0
  env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 "$@" <"$wing_file" >"$work/answer.out" \
    2>"$work/answer.err" || status=$?
  echo "$status"
  cat "$work/answer.out" "$work/answer.err"
}
for line in "--version" "--solve $wing_file" "--solve -" "--rate --pearl-diamond $wing_file" \
  "--rate --techniques extended -" "--rate $wing_file --techniques classic --pearl-diamond" \
  "--rate --techniques" "--rate --techniques sukaku" "--rate --pearl-diamond --pearl-diamond" \
  "--rate --techniques classic --techniques extended" "--version $wing_file" \
  "--solve $wing_file $wing_file" "--solve --pearl-diamond" "--rate --level hard" "--rate --" \
  "--rate --jobs 2 $wing_file" "--solve --jobs 1 --progress -" "--rate --jobs 0" "--solve --jobs x" \
  "--rate --progress --progress"; do
  # shellcheck disable=SC2086 # each line is its words
  if [ "$(answer "$program" $line)" != "$(answer "$work/partial/bin/$(basename "$program")" $line)" ]; then
    echo "FAIL: ovelin-sudoku $line answers otherwise without the plain commands"
    failures=$((failures + 1))
  else
    echo "ok: ovelin-sudoku $line answers alike with and without the plain commands"
  fi
done

# Qt's own options go on to the game, which is still running when it is stopped.
env -u DISPLAY -u WAYLAND_DISPLAY timeout 3 "$program" -platform offscreen -session 1234 \
  -style Fusion --reverse >/dev/null 2>"$work/game.txt"
status=$?
if [ "$status" -ne 124 ]; then
  echo "FAIL: ovelin-sudoku with Qt's options exited $status instead of playing"
  cat "$work/game.txt"
  failures=$((failures + 1))
else
  echo "ok: ovelin-sudoku -platform offscreen -session 1234 -style Fusion --reverse plays"
fi

# The texts follow the desktop's language.
desktop_language=LANGUAGE=fr expect 0 '^Utilisation.*ovelin-sudoku' '' --help
desktop_language=LANG=de_DE.UTF-8 expect 0 '^Aufruf: ovelin-sudoku' '' --help
desktop_language=LANG=de_DE.UTF-8 expect 2 '' '^ovelin-sudoku: unbekannte Option „--bogus“$' --version --bogus
desktop_language=LC_ALL=es_ES.UTF-8 expect 2 '' '^ovelin-sudoku: argumento inesperado «puzzle.txt»$' puzzle.txt
desktop_language=LANGUAGE=fr stdin_text="x$unique" expect 1 '' '^ovelin-sudoku: ligne 1.{1,2}: une lettre x .* 1$' --solve
desktop_language=LANGUAGE=fr stdin_text=$'4\xff'"${unique:2}" \
  expect 1 '' '^ovelin-sudoku: ligne 1.{1,2}: quelque chose .* \(\\xff\) .* 2$' --solve

# Output that cannot be written is an error, whatever was asked.
stdout_file=/dev/full expect 1 '' '^ovelin-sudoku: cannot write the output: ' --help
stdout_file=/dev/full expect 1 '' '^ovelin-sudoku: cannot write the output: ' --version
stdout_file=/dev/full expect 1 '' '^ovelin-sudoku: cannot write the output: ' --generate 2
stdout_file=/dev/full stdin_text="$unique" expect 1 '' '^ovelin-sudoku: cannot write the output: ' --solve
desktop_language=LANG=de_DE.UTF-8 stdout_file=/dev/full expect 1 '' 'Ausgabe kann nicht geschrieben' --help

# Solving: the solution (or the puzzle) and the count; a malformed line is reported with its
# number and the others are still answered.
stdin_text="$unique" expect 0 "^$unique_solution${T}1\$" '' --solve
stdin_text="$clashing" expect 0 "^$clashing${T}0\$" '' --solve
stdin_text="$empty" expect 0 "^[1-9]{81}${T}many\$" '' --solve
stdin_text=$'\n'"${unique//./0}"$'\r\n\n' expect 0 "^$unique_solution${T}1\$" '' --solve
stdin_text=$'abc\n'"$unique"$'\n'"${unique:1}"$'\n' expect 1 "^$unique_solution${T}1\$" \
  '^ovelin-sudoku: line 1: a letter a at position 1$' --solve
stdin_text=$'abc\n'"$unique"$'\n'"${unique:1}"$'\n' expect 1 '*' \
  '^ovelin-sudoku: line 3: line has 80 characters, expected 81$' --solve
stdin_text=$'\x01\x02' expect 1 '' '^ovelin-sudoku: line 1: a control character at position 1$' --solve
stdin_text="４${unique:1}" expect 1 '' '^ovelin-sudoku: line 1: the character ４ at position 1$' --solve
stdin_text="${unique:0:40} ${unique:40}" expect 1 '' '^ovelin-sudoku: line 1: a space at position 41$' --solve
expect 0 "^$unique_solution${T}1\$" '' --solve "$work/puzzles.txt"
expect 0 "^[1-9]{81}${T}1\$" '' --solve "$data/top95.txt"
expect 1 '' "^ovelin-sudoku: cannot read '$work/missing.txt': No such file or directory\$" --solve "$work/missing.txt"
expect 1 '' "^ovelin-sudoku: cannot read '$work/directory': Is a directory\$" --rate "$work/directory"

# Input as editors write it: a byte-order mark before it, lines ended by CR, LF or CRLF.
bom=$'\xef\xbb\xbf'
stdin_text="$bom$unique"$'\n' expect 0 "^$unique_solution${T}1\$" '' --solve
stdin_text="$bom$easy" expect 0 "^$easy${T}1\\.5${T}hidden-single\$" '' --rate
stdin_text="$bom$easy" expect 0 "^[a-z-]+${T}r[1-9]c[1-9]=[1-9]" '' --explain
stdin_text="$bom"$'x\r' expect 1 '' '^ovelin-sudoku: line 1: a letter x at position 1$' --solve
stdin_text="$unique"$'\r'"$unique"$'\r'"${unique:1}"$'\r' expect 1 "^$unique_solution${T}1\$" \
  '^ovelin-sudoku: line 3: line has 80 characters, expected 81$' --solve
stdin_text="$unique"$'\r\n\r'"$unique"$'\n\r\n'"${unique:1}" expect 1 "^$unique_solution${T}1\$" \
  '^ovelin-sudoku: line 5: line has 80 characters, expected 81$' --solve
stdin_text=$'\r'"${unique:1}"$'\r' expect 1 '' \
  '^ovelin-sudoku: line 2: line has 80 characters, expected 81$' --explain
if [ "$(printf '%s\r%s\r' "$unique" "$easy" | "$program" --solve | wc -l)" -ne 2 ]; then
  echo "FAIL: ovelin-sudoku --solve answered other than two lines ended by CR"
  failures=$((failures + 1))
else
  echo "ok: ovelin-sudoku --solve answers two lines ended by CR"
fi
# Bytes that are no text are shown escaped, not written as they are.
stdin_text=$'4\xff'"${unique:2}" expect 1 '' \
  '^ovelin-sudoku: line 1: something that is not text \(\\xff\) at position 2$' --solve
stdin_text=$'4\xe2\x94'"${unique:2}" expect 1 '' \
  '^ovelin-sudoku: line 1: something that is not text \(\\xe2\\x94\) at position 2$' --explain
# Standard input that cannot be read is told as a file that cannot be read is.
for command in --solve --rate --explain; do
  stdin_from=/ expect 1 '' '^ovelin-sudoku: cannot read the standard input: Is a directory$' $command
  stdin_from=closed expect 1 '' '^ovelin-sudoku: cannot read the standard input: Bad file descriptor$' $command
done
desktop_language=LANGUAGE=fr stdin_from=/ expect 1 '' '^ovelin-sudoku: impossible de lire ' --solve
desktop_language=LANGUAGE=fr stdin_from=closed expect 1 '' '^ovelin-sudoku: impossible de lire ' --rate
stdin_from=/dev/null expect 0 '' '' --solve

# Generating: new puzzles, each with one solution.
expect 0 '^[.1-9]{81}$' '' --generate 3 --level hard
"$program" --generate 4 --level medium >"$work/generated.txt" 2>&1
"$program" --solve "$work/generated.txt" >"$work/generated-solved.txt" 2>&1
if [ "$(grep -c "${T}1\$" "$work/generated-solved.txt")" -ne 4 ] ||
  [ "$(sort -u "$work/generated.txt" | wc -l)" -ne 4 ]; then
  echo "FAIL: --generate 4 --level medium gave other than four different puzzles with one solution each"
  cat "$work/generated.txt" "$work/generated-solved.txt"
  failures=$((failures + 1))
else
  echo "ok: ovelin-sudoku --generate 4 --level medium gives four puzzles with one solution each"
fi

# Rating: the puzzle, its rating and its hardest technique; a puzzle without one solution
# has no rating.
stdin_text="$easy" expect 0 "^$easy${T}1\\.5${T}hidden-single\$" '' --rate
stdin_text="$unique_solution" expect 0 "^$unique_solution${T}0\\.0${T}\$" '' --rate
stdin_text="$empty"$'\n'"$easy"$'\n'"$clashing" expect 1 "^$easy${T}1\\.5${T}hidden-single\$" \
  '^ovelin-sudoku: line 1: the puzzle has more than one solution$' --rate
stdin_text="$empty"$'\n'"$easy"$'\n'"$clashing" expect 1 '*' \
  '^ovelin-sudoku: line 3: the puzzle has no solution$' --rate
desktop_language=LANGUAGE=fr stdin_text="$clashing" expect 1 '' '^ovelin-sudoku: ligne 1.{1,2}: la grille' --rate
# A file's name is said as it was typed, whatever it holds.
expect 1 '' "^ovelin-sudoku: cannot read 'no%2such': " --solve no%2such
desktop_language=LANGUAGE=fr expect 1 '' "^ovelin-sudoku: impossible de lire .*no%2such.*: " --solve no%2such

# Every core: however many threads answer, the output is byte for byte what one thread
# prints, in the input's order, with nothing else on standard error when it is no terminal.
# The file of 5,000 lines holds the bank's heading, whose lines are no puzzles, in its middle.
"$program" --generate 4900 --level medium >"$work/dealt.txt"
{
  head -n 2450 "$work/dealt.txt"
  cat "$data/top95.txt"
  head -n 5 "$data/sudoku-exchange-diabolical.txt"
  tail -n +2451 "$work/dealt.txt"
} >"$work/many.txt"
for file in "$data/top95.txt" "$data/sudoku-exchange-diabolical.txt" "$work/many.txt"; do
  for call in "--solve" "--rate --pearl-diamond" "--rate --techniques extended --pearl-diamond"; do
    # shellcheck disable=SC2086 # each call is its words
    "$program" $call --jobs 1 "$file" >"$work/one.out" 2>"$work/one.err"
    one_status=$?
    # shellcheck disable=SC2086
    "$program" $call --jobs 3 "$file" >"$work/three.out" 2>"$work/three.err"
    three_status=$?
    if [ "$one_status" -ne "$three_status" ] || [ ! -s "$work/one.out" ] ||
      ! cmp -s "$work/one.out" "$work/three.out" || ! cmp -s "$work/one.err" "$work/three.err"; then
      echo "FAIL: ovelin-sudoku $call --jobs 3 $(basename "$file") answered otherwise than --jobs 1"
      cat "$work/three.err"
      failures=$((failures + 1))
    else
      echo "ok: ovelin-sudoku $call --jobs 3 $(basename "$file") answers as --jobs 1"
    fi
  done
done
# A bad line in the middle is reported with its number, and the lines around it answered.
stdin_text="$easy"$'\n'"${unique:1}"$'\n'"$wing"$'\n'"$clashing" expect 1 \
  "^$easy${T}1\\.5${T}hidden-single\$" '^ovelin-sudoku: line 2: line has 80 characters, expected 81$' --rate --jobs 3
stdin_text="$easy"$'\n'"${unique:1}"$'\n'"$wing"$'\n'"$clashing" expect 1 \
  "^$wing${T}7\\.2${T}xy-chain\$" '^ovelin-sudoku: line 4: the puzzle has no solution$' --rate --jobs 3
stdin_text="$unique"$'\n'"x$unique"$'\n'"$unique" expect 1 "^$unique_solution${T}1\$" \
  '^ovelin-sudoku: line 2: a letter x at position 1$' --solve --jobs 2 --progress
expect 2 '' "^ovelin-sudoku: '0' is not a number of jobs \(1 to 1024\)\$" --rate --jobs 0
expect 2 '' "^ovelin-sudoku: 'two' is not a number of jobs \(1 to 1024\)\$" --solve --jobs two
expect 2 '' "^ovelin-sudoku: option '--jobs' needs a value\$" --rate --jobs
expect 2 '' "^ovelin-sudoku: '--jobs' goes only with '--solve', '--rate' or '--generate'\$" --explain --jobs 2
expect 2 '' "^ovelin-sudoku: '--progress' goes only with '--solve', '--rate' or '--generate'\$" --version --progress
expect 0 '^[.1-9]{81}$' '' --generate 3 --level easy --jobs 2
# A closed pipe ends the program as it ends any other, its first lines whole.
first=$("$program" --solve --jobs 2 "$work/many.txt" 2>"$work/pipe.err" | head -n 1; echo "${PIPESTATUS[0]}")
if ! grep -Eq "^[1-9]{81}${T}1\$" <<<"${first%$'\n'*}" || [ "${first##*$'\n'}" -ne 141 ] ||
  [ -s "$work/pipe.err" ]; then
  echo "FAIL: ovelin-sudoku --solve --jobs 2 | head -n 1 gave: $first $(cat "$work/pipe.err")"
  failures=$((failures + 1))
else
  echo "ok: ovelin-sudoku --solve --jobs 2 | head -n 1 ends on the closed pipe"
fi
# Ctrl+C stops a batch between lines: what it printed ends with a whole line.
for call in "--rate --jobs 2 $work/many.txt" "--generate 1000000 --level easy --jobs 2"; do
  # shellcheck disable=SC2086 # each call is its words
  env --default-signal=INT "$program" $call >"$work/stopped.txt" 2>&1 &
  batch=$!
  for _ in $(seq 400); do
    [ -s "$work/stopped.txt" ] && break
    sleep 0.05
  done
  kill -INT "$batch"
  wait "$batch"
  status=$?
  if [ "$status" -ne 130 ] || [ -n "$(tail -c 1 "$work/stopped.txt")" ] ||
    grep -Evq "^[.1-9]{81}(${T}[0-9]+\.[0-9]${T}|\$)" "$work/stopped.txt"; then
    echo "FAIL: ovelin-sudoku $call stopped by Ctrl+C exited $status, its output ending: $(tail -c 100 "$work/stopped.txt")"
    failures=$((failures + 1))
  else
    echo "ok: ovelin-sudoku ${call%% $work*} stops on Ctrl+C after whole lines"
  fi
done

# The extended techniques rate a puzzle by a WXYZ-wing where the classic ones need a chain.
stdin_text="$wing" expect 0 "^$wing${T}7\.2${T}xy-chain\$" '' --rate --techniques classic
stdin_text="$wing" expect 0 "^$wing${T}5\.5${T}wxyz-wing\$" '' --rate --techniques extended
stdin_text="$wing" expect 0 "^wxyz-wing${T}${T}r[1-9]c[1-9]<>[1-9]" '' --explain --techniques extended

# Generating in a band of ratings: each puzzle rates within it.
"$program" --generate 3 --rating 6.0-7.9 >"$work/rated.txt" 2>&1
"$program" --rate "$work/rated.txt" >"$work/rated-rates.txt" 2>&1
if [ "$(grep -cE "^[.1-9]{81}${T}([67]\.[0-9])${T}" "$work/rated-rates.txt")" -ne 3 ]; then
  echo "FAIL: --generate 3 --rating 6.0-7.9 gave other than three puzzles rated 6.0 to 7.9"
  cat "$work/rated.txt" "$work/rated-rates.txt"
  failures=$((failures + 1))
else
  echo "ok: ovelin-sudoku --generate 3 --rating 6.0-7.9 gives three puzzles rated 6.0 to 7.9"
fi

# A band in which no step of a technique is rated (between a full house and a hidden single,
# a naked single and a hidden triple, a hidden quad and a BUG, aligned pairs and chains) is
# refused at once; one that no puzzle dealt reaches in practice ends after the tries allowed.
for band in 1.1-1.1 2.4-2.4 2.1-2.2 5.5-5.5 6.3-6.4; do
  expect 1 '' "^ovelin-sudoku: no puzzle can be rated in this band: no step of any technique is rated there\$" \
    --generate 2 --rating "$band"
done
for band in 1.0-1.0 11.0- 12.0-; do
  expect 1 '' "^ovelin-sudoku: no puzzle rated in the band among 3 candidates; --max-tries allows more\$" \
    --generate 2 --rating "$band" --max-tries 3
done
# Progress goes only to a terminal: a search long enough to report it says nothing else here.
"$program" --generate 1 --rating 12.0- --max-tries 1000 >/dev/null 2>"$work/given-up.txt"
if [ "$(wc -l <"$work/given-up.txt")" -ne 1 ] || grep -q $'\r' "$work/given-up.txt"; then
  echo "FAIL: --generate 1 --rating 12.0- --max-tries 1000 wrote more than its message to a file"
  cat -A "$work/given-up.txt"
  failures=$((failures + 1))
else
  echo "ok: ovelin-sudoku --generate 1 --rating 12.0- --max-tries 1000 writes its message alone to a file"
fi

# Explaining: one step a line, of the first puzzle or candidate grid only.
stdin_text="$easy" expect 0 "^[a-z-]+${T}r[1-9]c[1-9]=[1-9](${T}| ).*${T}[A-Z].*\$" '' --explain
stdin_text="$easy"$'\nnonsense' expect 0 "^hidden-single${T}r[1-9]c[1-9]=[1-9]${T}${T}In (box|row|column) [1-9] " '' \
  --explain --technique hidden-single
# The reasoning is the game's, in the desktop's language.
desktop_language=LANGUAGE=fr stdin_text="$easy" \
  expect 0 "^hidden-single${T}r[1-9]c[1-9]=[1-9]${T}${T}Dans (le bloc|la ligne|la colonne) [1-9], " '' \
  --explain --technique hidden-single
stdin_text="$candidate_grid" expect 0 "^(full-house|naked-single|hidden-single)${T}r1c1=1${T}${T}" '' --explain
stdin_text="$candidate_grid" expect 0 '' '' --explain --technique x-wing
stdin_text=$'\n\n' expect 1 '' '^ovelin-sudoku: no puzzle in the input$' --explain
stdin_text=$'\n'"${unique:1}" expect 1 '' '^ovelin-sudoku: line 2: line has 80 characters, expected 81$' --explain
stdin_text="${candidate_grid:0:100}" expect 1 '' '^ovelin-sudoku: not a candidate grid: ' --explain
stdin_text="$clashing" expect 1 '' '^ovelin-sudoku: line 1: the puzzle has no solution$' --explain
# Logic alone finishes no puzzle without one solution: the cause is named, not the logic.
stdin_text="$two_solutions" expect 1 '' '^ovelin-sudoku: line 1: the puzzle has more than one solution$' --explain
stdin_text="$two_solutions" expect 1 '' '^ovelin-sudoku: line 1: the puzzle has more than one solution$' \
  --explain --technique hidden-single
stdin_text=$'\n'"23 ${candidate_grid#* }" expect 1 '' \
  '^ovelin-sudoku: line 2: the candidates leave no solution$' --explain
stdin_text="$(printf '123456789 %.0s' {1..81})" expect 1 '' \
  '^ovelin-sudoku: line 1: the puzzle has more than one solution$' --explain
stdin_text="${candidate_grid/ 2 / 1 }" expect 1 '' \
  '^ovelin-sudoku: not a candidate grid: the digit 1 is placed twice, at row 1, column 2 and at row 4, column 2$' --explain
stdin_text="$two_solutions" expect 0 "${T}many\$" '' --solve

# What the commands print can be read again: a puzzle is the first field of its line, the
# blanks around it are no part of it, and - stands for standard input.
rated="$easy${T}1.5${T}hidden-single"
stdin_text="$rated" expect 0 "^$easy${T}1\\.5${T}hidden-single\$" '' --rate
stdin_text="$rated" expect 0 "^[1-9]{81}${T}1\$" '' --solve
stdin_text="$unique_solution${T}1" expect 0 "^$unique_solution${T}0\\.0${T}\$" '' --rate
stdin_text="$rated" expect 0 "^[a-z-]+${T}r[1-9]c[1-9]=" '' --explain
stdin_text="  $unique ${T}x"$'\r' expect 0 "^$unique_solution${T}1\$" '' --solve
stdin_text=$'\t'"$unique" expect 1 '' '^ovelin-sudoku: line 1: line is empty$' --solve
stdin_text="$unique" expect 0 "^$unique_solution${T}1\$" '' --solve -
stdin_text="$easy" expect 0 "^$easy${T}1\\.5${T}hidden-single\$" '' --rate -
stdin_text="$easy" expect 0 "^[a-z-]+${T}r[1-9]c[1-9]=" '' --explain -

# Input is bounded: a line longer than 1 KiB is refused without being kept, and the next one is
# still answered; --explain reads no further than its first puzzle.
long_line=$(printf '.%.0s' {1..2048})
stdin_text="$long_line"$'\n'"$unique" expect 1 "^$unique_solution${T}1\$" \
  '^ovelin-sudoku: line 1: the line is longer than 1024 characters$' --solve
stdin_text="$easy"$'\n'"$long_line" expect 1 "^$easy${T}1\\.5${T}" \
  '^ovelin-sudoku: line 2: the line is longer than 1024 characters$' --rate
stdin_text=$'\n'"$long_line" expect 1 '' \
  '^ovelin-sudoku: line 2: the line is longer than 1024 characters$' --explain
stdin_text="$easy"$'\n'"$long_line" expect 0 "^[a-z-]+${T}r[1-9]c[1-9]=" '' --explain
expect 1 '' '^ovelin-sudoku: line 1: the line is longer than 1024 characters$' --explain /dev/zero
desktop_language=LANG=de_DE.UTF-8 stdin_text="$long_line" expect 1 '' \
  '^ovelin-sudoku: Zeile 1: die Zeile ist länger als 1024 Zeichen$' --solve

# A named pipe is read like a file.
mkfifo "$work/pipe"
printf '%s\n' "$unique" >"$work/pipe" &
expect 0 "^$unique_solution${T}1\$" '' --solve "$work/pipe"
wait

[ "$failures" -eq 0 ]
