#!/usr/bin/env bash
# The real program in a real X server, on a fixed seed so that every check runs: a new game, a selection, a move,
# and input sent while a ball travels: a click, F2, a level change and Alt+X each wait until the ball has arrived
# and the turn has ended, and are then carried out. Everything is checked on screen pixels.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
binary=${1:?usage: test_play.sh path/to/zenkle}

# Its opening deal leaves a ball beside a free cell and, after that move, a ball with a long way to go.
SEED=${ZENKLE_TEST_SEED:-20261215}
LONG_MOVE=7

# Path lengths from a ball through empty cells, in DIST (-1: a ball or out of reach), from the last screenshot.
distances_from() {
  local cells=$((BOARD_N * BOARD_N)) cell next head=0
  local -a queue=("$1")
  DIST=()
  for ((cell = 0; cell < cells; cell++)); do DIST[cell]=-1; done
  DIST[$1]=0
  while ((head < ${#queue[@]})); do
    cell=${queue[head]}
    head=$((head + 1))
    for next in $((cell - BOARD_N)) $((cell + BOARD_N)) $((cell % BOARD_N > 0 ? cell - 1 : -1)) \
      $((cell % BOARD_N < BOARD_N - 1 ? cell + 1 : -1)); do
      ((next >= 0 && next < cells)) || continue
      ((DIST[next] < 0)) || continue
      is_ball "$next" && continue
      DIST[next]=$((DIST[cell] + 1))
      queue+=("$next")
    done
  done
}

# arrived_with_deal CELL COLOUR BALLS: the ball shows at the cell and the board holds that many balls.
arrived_with_deal() {
  cell_colour "$1"
  [ "$PIXEL" = "$2" ] && ball_count_is "$3"
}
board_is() { [ "$(board_text)" = "$1" ]; }

# The first ball with an empty cell beside it, on the last screenshot: sets BALL, TARGET and COLOUR.
pick_short_move() {
  local -a current
  mapfile -t current < <(balls)
  BALL="" TARGET=""
  local b n
  for b in "${current[@]}"; do
    distances_from "$b"
    for n in $((b - 9)) $((b + 9)) $((b - 1)) $((b + 1)); do
      if ((n >= 0 && n < 81)) && ((DIST[n] == 1)); then BALL=$b TARGET=$n; break 2; fi
    done
  done
  [ -n "$BALL" ] || fail "no ball can move one step"
  cell_colour "$BALL"
  COLOUR=$PIXEL
}

# The longest move any ball can make on the last screenshot, and another ball to click while it goes:
# sets MOVER, FAR, COLOUR (the mover's), OTHER and STEPS.
pick_long_move() {
  local -a current
  mapfile -t current < <(balls)
  MOVER="" FAR="" OTHER="" STEPS=0
  local b cell
  for b in "${current[@]}"; do
    distances_from "$b"
    for ((cell = 0; cell < 81; cell++)); do
      if ((DIST[cell] > STEPS)); then STEPS=${DIST[cell]} MOVER=$b FAR=$cell; fi
    done
  done
  ((STEPS >= LONG_MOVE)) || fail "the longest move is $STEPS steps, not $LONG_MOVE or more: choose another seed"
  for b in "${current[@]}"; do [ "$b" != "$MOVER" ] && OTHER=$b && break; done
  cell_colour "$MOVER"
  COLOUR=$PIXEL
}

# Selects the ball of the next long move, and notes the preview before the move: the selection shows only
# once the turn before has ended, when the preview is final.
select_mover() {
  pick_long_move
  click_cell "$MOVER"
  wait_for "a frame on the selected ball at $MOVER" is_framed "$MOVER"
  PREVIEW_BEFORE=$(preview_text)
}

# Sends a click on FAR, which starts the move, and then, while the ball travels, the given xdotool commands.
move_and_send() {
  xdotool mousemove "$(cell_x "$FAR")" "$(cell_y "$FAR")" click 1 "$@"
}

# The part both runs share: a new game, a one-step move, and a far ball selected for a long move.
opening() {
  start_game "$binary" "$SEED"
  # Awaited, not taken from one screenshot: Wine may show the window's first paint in pieces, the grid's
  # corner before the cells, on a busy machine.
  wait_for "the empty board at start" ball_count_is 0

  press_keys F2
  wait_for "F2 to deal five balls" ball_count_is 5

  pick_short_move
  local ball=$BALL target=$TARGET colour=$COLOUR
  click_cell "$ball"
  wait_for "a frame on the selected ball at $ball" is_framed "$ball"
  click_cell "$target"
  wait_for "the ball at $target and three balls dealt" arrived_with_deal "$target" "$colour" 8
  is_ball "$ball" && fail "the ball is still at $ball"
  local cell
  for ((cell = 0; cell < 81; cell++)); do is_framed "$cell" && fail "cell $cell is still framed after the move"; done
  select_mover
}

start_xvfb

# First run: each command after the turn has ended, which is what it must also do when sent during the move.
opening
echo "move: a ball moved one step, 8 balls on the board; long move: $STEPS steps from $MOVER to $FAR"
# A click on another ball sent while the ball travels selects that ball once the turn has ended.
move_and_send mousemove "$(cell_x "$OTHER")" "$(cell_y "$OTHER")" click 1
selected_after_turn() {
  cell_colour "$FAR"
  [ "$PIXEL" = "$COLOUR" ] && is_framed "$OTHER" && ! is_framed "$FAR" && ball_count_is 11
}
wait_for "the ball at $FAR, three balls dealt, then the click selecting $OTHER" selected_after_turn
echo "a click during the move selected $OTHER after the turn"
# F2 after the turn: the new game that F2 sent during the move must show too.
press_keys F2
wait_for "F2 to deal five balls" ball_count_is 5
new_game=$(board_text)
# In that game, a long move and the preview it leaves: the level change sent during it must keep that preview.
select_mover
second_move="$MOVER to $FAR"
# A click on the moved ball selects it after the turn, so the preview is read once the turn is over.
move_and_send click 1
moved_and_selected() { arrived_with_deal "$FAR" "$COLOUR" 8 && is_framed "$FAR"; }
wait_for "the ball at $FAR, three balls dealt, then the ball selected" moved_and_selected
preview_after=$(preview_text)
[ "$preview_after" != "$PREVIEW_BEFORE" ] || fail "the move's deal left the preview as it was: choose another seed"

# Alt+X sent while the ball travels: the ball arrives, then the program ends. The moment between is short,
# so the game runs in slices of a tenth of a second and is stopped for each screenshot: its pauses pass
# only while it runs, so the ball's stay, three deals long, spans several screenshots however slow they are.
pick_short_move
click_cell "$BALL"
wait_for "a frame on the selected ball at $BALL" is_framed "$BALL"
exec {never}<> <(:)
kill -STOP "$GAME_PID"
xdotool mousemove "$(cell_x "$TARGET")" "$(cell_y "$TARGET")" click 1 key alt+x
arrived=""
deadline=$((SECONDS + E2E_DEADLINE))
while kill -0 "$GAME_PID" 2>/dev/null; do
  [ "$SECONDS" -lt "$deadline" ] || fail "Alt+X did not end the program"
  kill -CONT "$GAME_PID" 2>/dev/null || break
  read -rt 0.1 -u "$never" || true
  kill -STOP "$GAME_PID" 2>/dev/null || break
  shot
  cell_colour "$TARGET"
  [ "$PIXEL" = "$COLOUR" ] && arrived=yes
done
[ -n "$arrived" ] || fail "the program ended before the ball arrived at $TARGET"
echo "Alt+X during the move ended the program after the ball arrived"

# Second run, the same game: F2 sent while the ball travels. The turn ends with its deal, then the new
# game is dealt: the same five balls as F2 after the turn, since both come after the turn's draws.
opening
move_and_send key F2
wait_for "the new game of F2, dealt after the turn: $new_game" board_is "$new_game"
echo "F2 during the move started the new game after the turn"

# A level change sent while the ball travels: the turn ends, then the board is the empty Intermediate one,
# with the preview the turn left.
select_mover
[ "$MOVER to $FAR" = "$second_move" ] || fail "the same game offers the move $MOVER to $FAR, not $second_move"
move_and_send key alt+g m
intermediate_after_turn() {
  read_window_geometry
  [ "$WINDOW_W" -eq $((8 + 11 * 27 + 1 + 9)) ] || return 1
  BOARD_N=11
  CELL_COLOURS=()
  ball_count_is 0 && [ "$(preview_text)" = "$preview_after" ]
}
wait_for "the empty Intermediate board with the preview after the turn" intermediate_after_turn
echo "a level change during the move emptied the board after the turn"
stop_game
