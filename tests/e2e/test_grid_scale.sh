#!/usr/bin/env bash
# The real program at a scale factor of its screen, whole or fractional (QT_SCALE_FACTOR): every grid
# line equally wide on screen, the cells equal to a device pixel, and each dealt ball in the middle of
# its cell. At 1.25 and 1.5, lines placed by rounding each logical pixel alone come out 1 and 2 pixels.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
binary=${1:?usage: test_grid_scale.sh path/to/zenkle SCALE LINE_WIDTH}
SCALE=${2:?the scale factor}
line_width=${3:?the width of the grid lines in device pixels}

start_xvfb 900x800
start_game "$binary" 4242
check_board_at_scale "$line_width"

press_keys alt+x
wait_for_exit "Alt+X"
echo "1 passed, 0 failed"
