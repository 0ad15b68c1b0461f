#!/usr/bin/env bash
# The real program at QT_SCALE_FACTOR=2 in a real X server: after F2 the balls on screen are the 2x
# drawings of the sprites, the grid lines are one logical pixel (two device pixels) wide and sharp,
# and the selection frame shows around a clicked ball.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
binary=${1:?usage: test_hidpi.sh path/to/zenkle}

sprites="$(cd "$(dirname "$0")/../../resources/sprites" && pwd)"

# How many device pixels of a cell's 24 x 24 logical ball square differ from the closest of the seven
# sprites' drawings at the scale, as the picture files hold them (their last row and column are background).
ball_difference() {
  local cell=$1 side=$((24 * SCALE)) left top sprite
  left=$(board_x $(( ($cell % BOARD_N) * 27 + 2 )))
  top=$(board_y $(( ($cell / BOARD_N) * 27 + 2 )))
  /usr/bin/convert -size "${SCREEN_WIDTH}x${SCREEN_HEIGHT}" -depth 8 "rgb:$E2E_WORK/shot.rgb" \
    -crop "${side}x${side}+${left}+${top}" +repage "$E2E_WORK/ball.png"
  for sprite in "$sprites"/ball[0-6]@"${SCALE}"x.png; do
    /usr/bin/convert "$E2E_WORK/ball.png" \( "$sprite" -alpha off -crop "${side}x${side}+0+0" +repage \) \
      -compose difference -composite -colorspace gray -threshold 0 -format '%[fx:round(mean*w*h)]\n' info:
  done | sort -n | head -n 1
}

# A screen tall enough for the whole window at scale 2.
start_xvfb 800x720
SCALE=2
start_game "$binary" 4242
count_balls
[ "$BALL_COUNT" -eq 0 ] || fail "the board is not empty at start"

# The first inner grid line, across the board's middle: two black device pixels between white ones.
row=$(board_y 40)
for dx in 26 27; do
  for half in 0 1; do
    read_pixel $((BOARD_X + 2 * dx + half)) "$row"
    [ "$PIXEL" = "$([ "$dx" = 27 ] && echo '#000000' || echo '#FFFFFF')" ] \
      || fail "the grid line at logical x $((dx + half / 2)) is not two sharp device pixels"
  done
done

press_keys F2
wait_for "F2 to deal five balls" ball_count_is 5
mapfile -t dealt < <(balls)
for cell in "${dealt[@]}"; do
  difference=$(ball_difference "$cell")
  # The 1x sprite blown up, however smoothly, differs from the 2x drawing in many pixels.
  [ "$difference" -eq 0 ] || fail "the ball on cell $cell is not a ${SCALE}x sprite drawing ($difference pixels differ)"
done
echo "the ${#dealt[@]} balls are the ${SCALE}x sprite drawings, pixel for pixel"

# The selection frame: the ring at logical offset 1 is red in both of its device pixels, not in a third.
first=${dealt[0]}
click_cell "$first"
wait_for "a frame on the selected ball" is_framed "$first"
ring_left=$(ring_x "$first")
for offset in 0 1 2; do
  read_pixel $((ring_left + offset)) "$(cell_y "$first")"
  if [ "$offset" -lt 2 ]; then
    [ "$PIXEL" = "#FF0000" ] || fail "no frame around the selected ball"
  else
    [ "$PIXEL" != "#FF0000" ] || fail "the frame is wider than one logical pixel"
  fi
done

press_keys alt+x
wait_for_exit "Alt+X"
echo "1 passed, 0 failed"
