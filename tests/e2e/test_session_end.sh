#!/usr/bin/env bash
# The real program in a real X server, ended by its session (SIGTERM) while the new-high-score dialog waits
# for a name: the entry is saved under the name in the box, and the program ends of its own accord.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/fill_board.sh"
binary=${1:?usage: test_session_end.sh path/to/zenkle}

# The seed on which the end-to-end high-score test fills the board.
SEED=${ZENKLE_TEST_SEED:-4242}

start_xvfb
beginner_table_anyone_enters Old
store=$STORE

start_game "$binary" "$SEED"
press_keys F2
wait_for "F2 to deal five balls" ball_count_is 5
fill_board
wait_for "the new-high-score dialog" winner_shown
dialog=$(winner)

# A name typed, then selected: the selection shows only once every key before it has reached the box.
type_name 'Grace'
xdotool key shift+Home
eval "$(xdotool getwindowgeometry --shell "$dialog" | grep -E '^[XY]=')"
# The name box lies at 40,100 of the dialog's white panel, which lies at 8,8; it is 249 x 21.
name_selected() {
  local x y
  for ((y = Y + 108 + 4; y < Y + 108 + 17; y += 2)); do
    for ((x = X + 48 + 2; x < X + 48 + 120; x += 2)); do
      read_pixel "$x" "$y"
      # The selection's highlight: far more blue than red.
      (( 16#${PIXEL:5:2} - 16#${PIXEL:1:2} > 60 )) && return 0
    done
  done
  return 1
}
wait_for "the typed name to be selected in the name box" name_selected

kill -TERM "$GAME_PID"
wait_for_exit "SIGTERM with the name dialog open"
[ "$GAME_STATUS" -eq 0 ] || { cat "$E2E_WORK/game.log" >&2; fail "the program ended with status $GAME_STATUS, not 0"; }

grep -q '"PlayerName": "Grace"' "$store" || { cat "$store" >&2; fail "the entry was not saved under the name in the box"; }
# The new entry took place 1 and pushed the last of the ten old Beginner entries out.
[ "$(grep -c '"Score": "-1"' "$store")" -eq 9 ] || { cat "$store" >&2; fail "the Beginner table did not gain one entry"; }
echo "SIGTERM with the name dialog open saved the entry as \"Grace\" and ended the program"
