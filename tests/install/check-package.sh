#!/usr/bin/env bash
# Builds the Debian package into an empty folder and checks its name, its control fields,
# its file list and lintian's verdict.
# Usage: check-package.sh BUILD_DIR EXPECTED_LIST VERSION
set -euo pipefail
build=$1
expected=$2
version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log"
  exit 1
}
deb=$work/ovelin-sudoku_${version}_$(dpkg --print-architecture).deb
if [ ! -f "$deb" ]; then
  echo "FAIL: no $(basename "$deb"); cpack made: $(cd "$work" && ls ./*.deb)"
  exit 1
fi

failures=0
field() { dpkg-deb --field "$deb" "$1"; }
check_field() { # field pattern
  if field "$1" | grep -E -- "$2" >/dev/null; then
    echo "ok: $1: $(field "$1" | head -1)"
  else
    echo "FAIL: $1 is '$(field "$1")', wanted /$2/"
    failures=$((failures + 1))
  fi
}
check_field Package '^ovelin-sudoku$'
check_field Version "^${version//./\\.}\$"
check_field Section '^games$'
check_field Maintainer '^[^<]+ <[^@>]+@[^>]+>$'
check_field Depends 'libc6 .*libqt6widgets6|libqt6widgets6.*libc6 '
check_field Depends 'libqt6multimedia6'
check_field Description '^Sudoku game'
check_field Description '^ Ovelin Sudoku deals new Sudoku puzzles'

# Every file of the game, plus the copyright and changelog every Debian package carries
# and the lintian override.
{
  cat "$expected"
  printf '%s\n' usr/share/doc/ovelin-sudoku/changelog.gz usr/share/doc/ovelin-sudoku/copyright \
    usr/share/lintian/overrides/ovelin-sudoku
} | sort >"$work/expected.list"
dpkg-deb --contents "$deb" | awk '{ print $6 }' | grep -v '/$' | sed 's|^\./||' | sort \
  >"$work/contents.list"
if diff -u "$work/expected.list" "$work/contents.list"; then
  echo "ok: the package holds $(wc -l <"$work/contents.list") files, as listed"
else
  echo "FAIL: the package's files differ (- expected, + in the package)"
  failures=$((failures + 1))
fi

if lintian --fail-on error --info "$deb" >"$work/lintian.log" 2>&1; then
  echo "ok: lintian reports no error"
else
  echo "FAIL: lintian reports errors"
  failures=$((failures + 1))
fi
cat "$work/lintian.log"

[ "$failures" -eq 0 ]
