#!/usr/bin/env bash
# Installs the game into an empty folder as a package would (prefix /usr, DESTDIR) and
# compares what arrived with the expected list; every PNG icon has its folder's size.
# Usage: check-install.sh BUILD_DIR EXPECTED_LIST
set -euo pipefail
build=$1
expected=$2
destdir=$(mktemp -d)
trap 'rm -rf "$destdir"' EXIT

DESTDIR=$destdir cmake --install "$build" --prefix /usr --component game >/dev/null
(cd "$destdir" && find . ! -type d | sed 's|^\./||' | sort) >"$destdir.list"
trap 'rm -rf "$destdir" "$destdir.list"' EXIT
if ! diff -u <(sort "$expected") "$destdir.list"; then
  echo "FAIL: the installed files differ from $expected (- expected, + installed)"
  exit 1
fi

for png in "$destdir"/usr/share/icons/hicolor/*/apps/*.png; do
  size=$(basename "$(dirname "$(dirname "$png")")")
  if ! file "$png" | grep -q "PNG image data, ${size/x/ x },"; then
    echo "FAIL: $(file "$png") is not $size"
    exit 1
  fi
done
echo "ok: $(wc -l <"$destdir.list") files installed, as listed"
