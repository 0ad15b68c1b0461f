#!/usr/bin/env bash
# The Windows program under Wine at a display scale of Windows (LogPixels: 120 is 125 %, 144 is 150 %,
# 192 is 200 %), in a private X server and a private Wine prefix: every grid line equally wide on
# screen, the cells equal to a device pixel, and each dealt ball in the middle of its cell.
set -euo pipefail
e2e=$(dirname "$0")/../e2e
source "$e2e/lib.sh"
source "$(dirname "$0")/lib.sh"
export ZENKLE_WINDOWS_EXE=${1:?usage: test_wine_scale.sh path/to/zenkle.exe LOGPIXELS LINE_WIDTH}
log_pixels=${2:?the display scale as Windows keeps it, in dots per inch}
line_width=${3:?the width of the grid lines in device pixels}
wrapper=$(dirname "$0")/wine-zenkle.sh

start_xvfb 1000x900
new_wine_prefix
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$log_pixels" /f >/dev/null 2>&1 ||
  fail "the display scale did not reach the prefix's registry"
DISPLAY= wineserver -w
# Windows' scale as the end-to-end helpers place the board: 1.25 for 120 dots per inch.
SCALE=$((log_pixels / 96)).$(printf '%02d' $((log_pixels % 96 * 100 / 96))) SCREEN_SCALES=yes

start_game "$wrapper" 4242
check_board_at_scale "$line_width"
[ -z "${ZENKLE_SCREENSHOT:-}" ] || shot_png "$ZENKLE_SCREENSHOT"

press_keys alt+x
wait_for_exit "Alt+X"
echo "1 passed, 0 failed"
