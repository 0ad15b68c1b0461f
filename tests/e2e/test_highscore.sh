#!/usr/bin/env bash
# The real program in a real X server, under a French locale, played by reading its board from screenshots
# until the board is full; the name typed into the new-high-score dialog reaches the store file with the
# day's date in French, and after a restart the high-score tables show it.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/fill_board.sh"
binary=${1:?usage: test_highscore.sh path/to/zenkle}

# On this seed the moves below fill the board in few turns.
SEED=${ZENKLE_TEST_SEED:-4242}

# A player whose desktop keeps French dates and reads the game in English (LANGUAGE; scripts/install-deps
# generates the locale); the test's own tools keep the suite's locale.
french=fr_FR.UTF-8
[ "$(LC_ALL=$french date -d 2026-12-03 +%b 2>/dev/null)" = "déc." ] ||
  fail "the $french locale is missing: scripts/install-deps generates it"
# Months as French writes them abbreviated (the common locale data), January first.
french_months=(janv. févr. mars avr. mai juin juil. août sept. oct. nov. déc.)
french_today() {
  local day month year
  read -r day month year < <(date '+%-d %-m %Y')
  echo "$day-${french_months[month - 1]}-$year"
}
day_before=$(french_today)

start_xvfb
beginner_table_anyone_enters
store=$STORE

LANGUAGE=en LC_ALL=$french start_game "$binary" "$SEED"
press_keys F2
wait_for "F2 to deal five balls" ball_count_is 5

fill_board
wait_for "the new-high-score dialog" winner_shown
echo "the board filled after $TURNS turns"

enter_name 'Ada & <b>Lovelace</b>'

# Saved at once, before the program ends.
grep -q '"PlayerName": "Ada & <b>Lovelace</b>"' "$store" || fail "the new entry is not in the store file"
day_after=$(french_today)
grep -qF -e "\"When\": \"$day_before\"" -e "\"When\": \"$day_after\"" "$store" ||
  { grep '"When"' "$store" | sort | uniq -c >&2; fail "the new entry's date is not $day_after, the day in French"; }

press_keys alt+x
wait_for_exit "Alt+X"
grep -q '"PlayerName": "Ada & <b>Lovelace</b>"' "$store" || fail "the exit save lost the new entry"

# After a restart the tables show the entry on the Beginner tab: row 1's name cell holds text,
# row 2's (a blank name) does not.
LANGUAGE=en LC_ALL=$french start_game "$binary"
press_keys alt+g h
tables=$(timeout "$E2E_DEADLINE" xdotool search --sync --onlyvisible --name '^Zenkle! - High Score Tables$' | head -n 1) ||
  fail "the high-score tables did not open"
# Only its place: the shell text also names the window, which must stay the game's.
eval "$(xdotool getwindowgeometry --shell "$tables" | grep -E '^[XY]=')"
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
first_row_named() { [ "$(colours_in_row "$(row_y 1)")" -gt 1 ]; }
wait_for "row 1 of the Beginner table to show a name" first_row_named
[ "$(colours_in_row "$(row_y 2)")" -eq 1 ] || fail "row 2 of the Beginner table is not blank"
echo "the entry is stored, dated $day_after, and shown after a restart"
