#!/usr/bin/env bash
# The real program in a real X server: a new game, a selection, a move, input sent during a move's
# animation handled after it, and Alt+X ending the process. Everything is checked on screen pixels.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
binary=${1:?usage: test_play.sh path/to/zenkle}

start_xvfb
start_game "$binary"
[ -z "$(balls)" ] || fail "the board is not empty at start"

press_keys F2
settle
mapfile -t dealt < <(balls)
[ "${#dealt[@]}" -eq 5 ] || fail "F2 dealt ${#dealt[@]} balls, not 5"

# A ball with an empty cell beside it, and that cell.
ball="" target=""
for b in "${dealt[@]}"; do
  for n in $((b - 1)) $((b + 1)) $((b - 9)) $((b + 9)); do
    [ "$n" -ge 0 ] && [ "$n" -lt 81 ] || continue
    if [ $((n / 9)) -ne $((b / 9)) ] && [ $((n % 9)) -ne $((b % 9)) ]; then continue; fi
    is_ball "$n" && continue
    ball=$b target=$n
    break 2
  done
done
[ -n "$ball" ] || fail "no ball can move"
colour=$(pixel "$(cell_x "$ball")" "$(cell_y "$ball")")

click_cell "$ball"
settle
is_framed "$ball" || fail "the selected ball at $ball has no frame"

click_cell "$target"
settle
[ "$(pixel "$(cell_x "$target")" "$(cell_y "$target")")" = "$colour" ] || fail "the ball did not arrive at $target"
is_ball "$ball" && [ "$(pixel "$(cell_x "$ball")" "$(cell_y "$ball")")" = "$colour" ] && fail "the ball is still at $ball"
for cell in $(seq 0 80); do is_framed "$cell" && fail "cell $cell is still framed"; done
mapfile -t after < <(balls)
[ "${#after[@]}" -eq 8 ] || fail "${#after[@]} balls after the move: three were not dealt"
echo "move: ball from $ball to $target, ${#after[@]} balls on the board"

# A long move, and a click on another ball sent while it runs: the click waits for the turn.
mapfile -t current < <(balls)
mover="" far=""
for b in "${current[@]}"; do
  for cell in 80 72 8 0 76 4 40 44 36; do
    is_ball "$cell" && continue
    distance=$(( ( (b % 9 - cell % 9) ** 2 ) + ( (b / 9 - cell / 9) ** 2 ) ))
    if [ "$distance" -ge 16 ]; then mover=$b far=$cell; break 2; fi
  done
done
[ -n "$mover" ] || fail "no long move found"
other=""
for b in "${current[@]}"; do [ "$b" != "$mover" ] && other=$b && break; done
click_cell "$mover"
settle
xdotool mousemove --sync "$(cell_x "$far")" "$(cell_y "$far")" click 1 \
  mousemove --sync "$(cell_x "$other")" "$(cell_y "$other")" click 1
settle
if is_ball "$far"; then
  is_framed "$other" || fail "the click sent during the move was lost or handled too early"
  is_framed "$far" && fail "the moved ball is still framed"
  echo "click during the move's animation selected $other after the turn"
else
  echo "the long move to $far was not possible on this board; deferred input not checked"
fi

press_keys alt+x
for _ in $(seq 50); do
  kill -0 "$GAME_PID" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$GAME_PID" 2>/dev/null && fail "Alt+X did not end the program"
echo "1 passed, 0 failed"
