#!/usr/bin/env bash
# Builds and runs every test. Without a display the window tests get a private Xvfb server.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh -DBUILD_TESTING=ON
ctest=(ctest --test-dir build --output-on-failure -j "$(nproc)")
if [ -n "${DISPLAY:-}" ]; then
  "${ctest[@]}"
else
  xvfb-run -a -s "-screen 0 1280x1024x24" "${ctest[@]}"
fi
