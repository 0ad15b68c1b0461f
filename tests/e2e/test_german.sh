#!/usr/bin/env bash
# The real program in a real X server under a German desktop: the Game menu opens on its German key and its
# German items lead where they should, and the name-entry dialog and the high-score tables come up under
# their German titles. The German texts come from the German translation file.
# With ZENKLE_SCREENSHOTS set to a folder, the menu and both dialogs are kept there as PNG pictures.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/fill_board.sh"
binary=${1:?usage: test_german.sh path/to/zenkle}
ts="$(dirname "$0")/../../translations/zenkle_de.ts"

# On this seed the moves of fill_board fill the board in few turns.
SEED=${ZENKLE_TEST_SEED:-4242}

german=de_DE.UTF-8
locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8' || fail "the $german locale is missing: scripts/install-deps generates it"

# The German text of an English one (written as the translation file escapes it), as that file gives it.
german() {
  local text
  text=$(grep -F -A1 "<source>$1</source>" "$ts" | sed -n 's:.*<translation>\(.*\)</translation>.*:\1:p' | head -n 1)
  [ -n "$text" ] || fail "no German for '$1' in $ts"
  # As XML escapes them.
  sed -e "s/&apos;/'/g" -e 's/&quot;/"/g' -e 's/&lt;/</g' -e 's/&gt;/>/g' -e 's/&amp;/\&/g' <<<"$text"
}
# The key of a menu text, the letter after its '&', as xdotool names it.
menu_key() { local text=${1#*&}; echo "${text:0:1}" | tr '[:upper:]' '[:lower:]'; }

keep() {
  [ -z "${ZENKLE_SCREENSHOTS:-}" ] || { mkdir -p "$ZENKLE_SCREENSHOTS" && shot_png "$ZENKLE_SCREENSHOTS/$1.png"; }
}

game_key=$(menu_key "$(german '&amp;Game')")
tables_key=$(menu_key "$(german '&amp;High Scores...')")
expert_key=$(menu_key "$(german '&amp;Expert (15x15)')")
tables_title=$(german 'Zenkle! - High Score Tables')
WINNER_TITLE=$(german "Zenkle - You&apos;re a winner!")
# The English keys would open the menu on G and the tables on H: in German they must not.
[ "$game_key" != g ] && [ "$tables_key" != h ] || fail "the German menu keys are the English ones"

start_xvfb
beginner_table_anyone_enters
store=$STORE

LANG=$german LC_ALL=$german start_game "$binary" "$SEED"

# The Game menu opens on its German key.
press_keys "alt+$game_key"
wait_for "the Game menu to open on Alt+$game_key" game_menu_open
keep menu
# Its German item for Expert sets the 15 x 15 board: the window grows.
read_window_geometry
beginner_width=$WINDOW_W
xdotool key "$expert_key"
expert_shown() { read_window_geometry; [ "$WINDOW_W" -gt "$beginner_width" ]; }
wait_for "the German Expert item to make the board 15 x 15" expert_shown
# Back to Beginner, the level the store's table is made for, through the same menu.
press_keys "alt+$game_key"
wait_for "the Game menu to open again" game_menu_open
xdotool key "$(menu_key "$(german '&amp;Beginner (9x9)')")"
beginner_shown() { read_window_geometry; [ "$WINDOW_W" -eq "$beginner_width" ]; }
wait_for "the German Beginner item to make the board 9 x 9 again" beginner_shown
wait_for "the board to show" board_shown

press_keys F2
wait_for "F2 to deal five balls" ball_count_is 5
fill_board
wait_for "the German new-high-score dialog" winner_shown
keep name-entry
# Letters of the test server's US keyboard: xdotool lends a letter it lacks (ü) a spare key only while
# it types it, and a game slowed down by the sanitizers reads that key after it was taken back.
enter_name 'Heinz'
grep -q '"PlayerName": "Heinz"' "$store" ||
  fail "the name typed in the German dialog is not in the store file: $(grep -m 1 PlayerName "$store")"

# The tables, from the German menu item, under their German title.
press_keys "alt+$game_key" "$tables_key"
tables=$(timeout "$E2E_DEADLINE" xdotool search --sync --onlyvisible --name "^$tables_title\$" | head -n 1) ||
  fail "the high-score tables did not open under the title '$tables_title'"
tables_painted() {
  local X Y
  eval "$(xdotool getwindowgeometry --shell "$tables" | grep -E '^[XY]=')"
  read_pixel $((X + 20)) $((Y + 60))
  [ "$PIXEL" != "#000000" ]
}
wait_for "the tables to show" tables_painted
keep tables
echo "the German menu, name-entry dialog and tables work"
