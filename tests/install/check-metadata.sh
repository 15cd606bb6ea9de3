#!/usr/bin/env bash
# The desktop entry and the AppStream metadata pass the validators that distributions and
# software centres use; any warning fails as well.
# Usage: check-metadata.sh DESKTOP_ENTRY METAINFO
set -euo pipefail
desktop_entry=$1
metainfo=$2

report=$(desktop-file-validate "$desktop_entry" 2>&1) || true
if [ -n "$report" ]; then
  echo "FAIL: desktop-file-validate $desktop_entry"
  echo "$report"
  exit 1
fi
echo "ok: desktop-file-validate $(basename "$desktop_entry")"

appstreamcli validate --no-net --explain "$metainfo"
echo "ok: appstreamcli validate --no-net $(basename "$metainfo")"
