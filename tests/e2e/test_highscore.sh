#!/usr/bin/env bash
# The real program in a real X server, played by reading its board from screenshots until the board is
# full; the name typed into the new-high-score dialog reaches the store file, and after a restart the
# high-score tables show it.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
binary=${1:?usage: test_highscore.sh path/to/zenkle}

start_xvfb
export XDG_CONFIG_HOME="$E2E_WORK/config"
store="$XDG_CONFIG_HOME/zenkle/highscores.json"
mkdir -p "$(dirname "$store")"
# A Beginner table of blank names and scores of -1, so that any finished game enters it at place 1.
{
  echo '{ "RegCleared": {}'
  for k in $(seq 1 30); do
    printf ', "Player%d": { "PlayerName": "", "When": "1-Jan-2000", "Score": "%d" }\n' "$k" $((k <= 10 ? -1 : 100))
  done
  echo '}'
} >"$store"

start_game "$binary"
press_keys F2
settle

winner() { xdotool search --onlyvisible --name "^Zenkle - You're a winner!\$" 2>/dev/null | head -n 1; }

# Each turn: an empty cell next to a ball, and that ball moved into it.
turns=0
while [ -z "$(winner)" ]; do
  [ "$turns" -lt 120 ] || fail "the board never filled"
  move=""
  for cell in $(seq 0 80); do
    is_ball "$cell" && continue
    for n in $((cell - 9)) $((cell + 9)) $((cell - 1)) $((cell + 1)); do
      [ "$n" -ge 0 ] && [ "$n" -lt 81 ] || continue
      if [ $((n / 9)) -ne $((cell / 9)) ] && [ $((n % 9)) -ne $((cell % 9)) ]; then continue; fi
      if is_ball "$n"; then move="$n $cell"; break 2; fi
    done
  done
  [ -n "$move" ] || fail "no move found on a board that is not full"
  read -r from to <<<"$move"
  click_cell "$from"
  click_cell "$to"
  settle
  turns=$((turns + 1))
done
echo "the board filled after $turns turns"

dialog=$(winner)
xdotool windowfocus --sync "$dialog" 2>/dev/null || xdotool windowfocus "$dialog"
xdotool type --delay 20 'Ada & <b>Lovelace</b>'
xdotool key Return
for _ in $(seq 50); do [ -z "$(winner)" ] && break; sleep 0.1; done
[ -z "$(winner)" ] || fail "the dialog did not close on Enter"

# Saved at once, before the program ends.
grep -q '"PlayerName": "Ada & <b>Lovelace</b>"' "$store" || fail "the new entry is not in the store file"

press_keys alt+x
for _ in $(seq 50); do kill -0 "$GAME_PID" 2>/dev/null || break; sleep 0.1; done
kill -0 "$GAME_PID" 2>/dev/null && fail "Alt+X did not end the program"
grep -q '"PlayerName": "Ada & <b>Lovelace</b>"' "$store" || fail "the exit save lost the new entry"

# After a restart the tables show the entry on the Beginner tab: row 1's name cell holds text,
# row 2's (a blank name) does not.
start_game "$binary"
press_keys alt+g h
tables=$(xdotool search --sync --onlyvisible --name '^Zenkle! - High Score Tables$' | head -n 1)
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$tables")"
shot
# How many colours a row's name cell shows (the cell is 165 x 13 at x = 16 of the group box): one means blank.
colours_in_row() {
  local y0=$1 x y
  for y in $(seq "$y0" 2 $((y0 + 12))); do
    for x in $(seq 0 3 150); do
      pixel $((X + 8 + 8 + 16 + x)) $((Y + y))
    done
  done | sort -u | wc -l
}
# Page at 8,8; sheet contents below its tab row; the group box at 8,12 in the sheet; rows at 48 + 16(r-1).
row_y() { echo $((8 + 22 + 12 + 48 + 16 * ($1 - 1))); }
first=$(colours_in_row "$(row_y 1)")
second=$(colours_in_row "$(row_y 2)")
[ "$first" -gt 1 ] || fail "row 1 of the Beginner table shows no name"
[ "$second" -eq 1 ] || fail "row 2 of the Beginner table is not blank"
echo "1 passed, 0 failed"
