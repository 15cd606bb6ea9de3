#!/usr/bin/env bash
# Builds the Debian package ovelin-sudoku_<version>_<arch>.deb into the project root and
# shows lintian's verdict on it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target ovelin-sudoku manual-page debian-changelog -j "$(nproc)"
# A package of an earlier version left there would be taken for this one.
rm -rf build/package
cpack --config build/CPackConfig.cmake -B build/package
deb=$(ls build/package/ovelin-sudoku_*.deb)
cp "$deb" .
echo "lintian:"
lintian --fail-on error "$(basename "$deb")"
echo "Made $(basename "$deb"); install it with: sudo apt install ./$(basename "$deb")"
