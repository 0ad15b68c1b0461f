#!/usr/bin/env bash
# Starts the Windows program under Wine as the process an end-to-end test watches (Wine runs the program
# in the process it was started as): the test's binary, in the Wine prefix the test names, made on first use.
set -euo pipefail
: "${WINEPREFIX:?the test names its Wine prefix}"
: "${ZENKLE_WINDOWS_EXE:?the test names the program, zenkle.exe}"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d"
mkdir -p "$(dirname "$WINEPREFIX")"
(
  flock 9
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    DISPLAY= wine wineboot -i >/dev/null 2>&1
    DISPLAY= wineserver -w
  fi
) 9>"$WINEPREFIX.lock"
exec wine "$ZENKLE_WINDOWS_EXE" "$@"
