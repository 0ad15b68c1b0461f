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
shot
check_even_grid "$line_width"
echo "at scale $SCALE the empty board's $((BOARD_N + 1)) lines each way are $line_width device pixels wide"

press_keys F2
wait_for "F2 to deal five balls" ball_count_is 5
shot
check_even_grid "$line_width"
for cell in $(balls); do
  offset=$(ball_offset "$cell")
  [ "${offset#-}" -le 1 ] || fail "the ball on cell $cell lies $offset device pixels off its cell's middle"
done
echo "the five dealt balls lie in the middle of their cells"

press_keys alt+x
wait_for_exit "Alt+X"
echo "1 passed, 0 failed"
