#!/usr/bin/env bash
# The real program at QT_SCALE_FACTOR=2 in a real X server: after F2 the balls on screen are drawn
# at device resolution, the grid lines are one logical pixel (two device pixels) wide and sharp,
# and the selection frame shows around a clicked ball.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/scaled.sh"
binary=${1:?usage: test_hidpi.sh path/to/zenkle}

start_xvfb
start_scaled_game "$binary" 2
[ -z "$(scaled_balls)" ] || fail "the board is not empty at start"

# The first inner grid line, across the board's middle: two black device pixels between white ones.
row=$(scaled_y 40)
for dx in 26 27; do
  for half in 0 1; do
    [ "$(pixel $((BOARD_X + 2 * dx + half)) "$row")" = "$([ "$dx" = 27 ] && echo '#000000' || echo '#FFFFFF')" ] \
      || fail "the grid line at logical x $((dx + half / 2)) is not two sharp device pixels"
  done
done

press_keys F2
settle
mapfile -t dealt < <(scaled_balls)
[ "${#dealt[@]}" -eq 5 ] || fail "F2 dealt ${#dealt[@]} balls, not 5"
for cell in "${dealt[@]}"; do
  detail=$(ball_detail "$cell")
  # A ball blown up from its 1x picture differs from that picture in no pixel at all.
  [ "$detail" -gt 100 ] || fail "the ball on cell $cell is drawn in 2 x 2 blocks ($detail finer pixels)"
  echo "ball on cell $cell: $detail device pixels finer than its 1x picture"
done

# The selection frame: the ring at logical offset 1 is red in both of its device pixels.
first=${dealt[0]}
xdotool mousemove --sync "$(scaled_cell_x "$first")" "$(scaled_cell_y "$first")" click 1
settle
ring_left=$(scaled_x $(( (first % BOARD_N) * 27 + 1 )))
for half in 0 1; do
  [ "$(pixel $((ring_left + half)) "$(scaled_cell_y "$first")")" = "#FF0000" ] || fail "no frame around the selected ball"
done
[ "$(pixel $((ring_left + 2)) "$(scaled_cell_y "$first")")" != "#FF0000" ] || fail "the frame is wider than one logical pixel"

press_keys alt+x
for _ in $(seq 50); do
  kill -0 "$GAME_PID" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$GAME_PID" 2>/dev/null && fail "Alt+X did not end the program"
echo "1 passed, 0 failed"
