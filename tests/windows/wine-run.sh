#!/usr/bin/env bash
# Runs a Windows Qt Test program under Wine for CTest: in the build's own Wine prefix, made on first use,
# with the Windows Qt and SDL and the compiler's libraries on the program's search path.
set -euo pipefail
: "${WINEPREFIX:?the test names its Wine prefix}"
: "${ZENKLE_WINDOWS_PREFIX:?the test names the prefix of the Windows Qt and SDL}"
source "$(dirname "$0")/lib.sh"
# No window of Wine's own: the suites are display-free.
unset DISPLAY WAYLAND_DISPLAY
# Wine hides the Unix environment's QT_ variables from Windows programs (they are the Linux Qt's) and hands a
# WINEQT_ one on as QT_: so the platform CTest gives the suites, QT_QPA_PLATFORM=offscreen, reaches them.
# Without it Qt took its Windows platform, which cannot make a window here.
for name in ${!QT_@}; do export "WINE$name=${!name}"; done
gcc_dir=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
export WINEPATH="Z:$ZENKLE_WINDOWS_PREFIX/bin;Z:$gcc_dir;Z:/usr/x86_64-w64-mingw32/lib"
wine_prefix_make "$WINEPREFIX"
# The test's log goes through a file: what a Qt Test program writes to a pipe under Wine was seen lost.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
wine "$@" -o "$log,txt" || status=$?
tr -d '\r' <"$log"
exit "$status"
