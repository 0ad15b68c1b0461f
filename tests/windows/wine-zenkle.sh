#!/usr/bin/env bash
# Starts the Windows program under Wine as the process an end-to-end test watches (Wine runs the program
# in the process it was started as): the test's binary, in the Wine prefix the test names, made on first use.
set -euo pipefail
: "${WINEPREFIX:?the test names its Wine prefix}"
: "${ZENKLE_WINDOWS_EXE:?the test names the program, zenkle.exe}"
source "$(dirname "$0")/lib.sh"
wine_prefix_make "$WINEPREFIX"
# Wine's errors go where the test keeps the program's output, so a start that fails says why; its
# notes of what it has not implemented would bury them.
export WINEDEBUG=fixme-all
exec wine "$ZENKLE_WINDOWS_EXE" "$@"
