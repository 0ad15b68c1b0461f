# Plays the game on screen until its board is full: sourced after lib.sh by the tests that need a finished game.

# A store whose Beginner table any finished game enters at place 1 (scores of -1, names NAME, blank by
# default), in the config folder of the game this test starts; sets STORE to its path.
beginner_table_anyone_enters() {
  local name=${1:-}
  export XDG_CONFIG_HOME="$E2E_WORK/config"
  STORE="$XDG_CONFIG_HOME/zenkle/highscores.json"
  mkdir -p "$(dirname "$STORE")"
  {
    echo '{ "RegCleared": {}'
    for k in $(seq 1 30); do
      printf ', "Player%d": { "PlayerName": "%s", "When": "1-Jan-2000", "Score": "%d" }\n' "$k" "$name" $((k <= 10 ? -1 : 100))
    done
    echo '}'
  } >"$STORE"
}

# The new-high-score dialog's window, if it is shown, found by its title; a test in another language
# puts that language's title here.
WINNER_TITLE="Zenkle - You're a winner!"
winner() { xdotool search --onlyvisible --name "^$WINNER_TITLE\$" 2>/dev/null | head -n 1; }
winner_shown() { [ -n "$(winner)" ]; }
winner_gone() { ! winner_shown; }
# Types a name into the new-high-score dialog's name box, as a player does.
type_name() {
  local dialog
  dialog=$(winner)
  xdotool windowfocus --sync "$dialog" 2>/dev/null || xdotool windowfocus "$dialog"
  xdotool type --delay 20 "$1"
}
# Types a name and presses Enter, and waits for the dialog to close.
enter_name() {
  type_name "$1"
  xdotool key Return
  wait_for "the new-high-score dialog to close on Enter" winner_gone
}

# A turn has ended once the click sent after the move has selected the moved ball; a run cleared by the
# move leaves both cells empty. A ball at the destination without its frame is a turn still running.
turn_over() {
  if is_ball "$to"; then
    is_framed "$to"
  else
    ! is_ball "$from"
  fi
}
# The turn that fills the board ends in the end-of-game dialog instead, which may cover part of the board.
board_filled() { ball_count_is $((BOARD_N * BOARD_N)) || winner_shown; }
turn_ended() { turn_over || { ((could_fill)) && board_filled; }; }

# Each turn: an empty cell next to a ball, and that ball moved into it, until the board is full; sets
# TURNS. On a fixed seed the game and so the turns are the same on every run.
fill_board() {
  local cells=$((BOARD_N * BOARD_N)) cell n move
  TURNS=0
  while :; do
    [ "$TURNS" -lt 120 ] || fail "the board never filled"
    count_balls
    could_fill=$((BALL_COUNT + 3 >= cells))
    move=""
    for ((cell = 0; cell < cells; cell++)); do
      is_ball "$cell" && continue
      for n in $((cell - BOARD_N)) $((cell + BOARD_N)) $((cell % BOARD_N > 0 ? cell - 1 : -1)) \
        $((cell % BOARD_N < BOARD_N - 1 ? cell + 1 : -1)); do
        ((n >= 0 && n < cells)) || continue
        if is_ball "$n"; then move="$n $cell"; break 2; fi
      done
    done
    [ -n "$move" ] || fail "no move found on a board that is not full"
    read -r from to <<<"$move"
    xdotool mousemove "$(cell_x "$from")" "$(cell_y "$from")" click 1 \
      mousemove "$(cell_x "$to")" "$(cell_y "$to")" click 1 click 1
    wait_for "turn $((TURNS + 1)), from $from to $to, to end" turn_ended
    TURNS=$((TURNS + 1))
    if ((could_fill)) && board_filled; then break; fi
  done
}
