#!/usr/bin/env bash
# Runs one of the Linux end-to-end tests against the Windows program under Wine: the test drives
# wine-zenkle.sh as its program, in a Wine prefix made for this run alone and ended with it.
# usage: wine-e2e.sh tests/e2e/test_NAME.sh path/to/zenkle.exe [the test's other arguments]
set -euo pipefail
script=${1:?usage: wine-e2e.sh TEST.sh zenkle.exe [arguments]}
export ZENKLE_WINDOWS_EXE=${2:?usage: wine-e2e.sh TEST.sh zenkle.exe [arguments]}
shift 2
here=$(dirname "$0")
source "$here/lib.sh"
work=$(mktemp -d)
cleanup() {
  # Only this run's prefix: its server and whatever Windows process the test left in it.
  [ -z "${WINEPREFIX:-}" ] || wineserver -k >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT
wine_prefix_make "$work/wine"
bash "$script" "$here/wine-zenkle.sh" "$@"
