#!/usr/bin/env bash
# The real program in a real X server under a desktop in another language: the Game menu opens on its key
# in that language and its items lead where they should, and the name-entry dialog and the high-score tables
# come up under their titles in that language. The texts come from the language's translation file. A
# language written from right to left has its menu bar start at the right, over the board's right side.
# With ZENKLE_SCREENSHOTS set to a folder, the menu and both dialogs are kept there as PNG pictures.
# usage: test_language.sh path/to/zenkle language locale (test_language.sh build/zenkle de de_DE)
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/fill_board.sh"
binary=${1:?usage: test_language.sh path/to/zenkle language locale}
language=${2:?usage: test_language.sh path/to/zenkle language locale}
locale_name=${3:?usage: test_language.sh path/to/zenkle language locale}
ts="$(dirname "$0")/../../translations/zenkle_$language.ts"

# On this seed the moves of fill_board fill the board in few turns.
SEED=${ZENKLE_TEST_SEED:-4242}

desktop=$locale_name.UTF-8
locale -a 2>/dev/null | grep -qix "$locale_name\.utf-\?8" || fail "the $desktop locale is missing: scripts/install-deps generates it"

# The text of an English one (written as the translation file escapes it) in the language, as that file gives it.
translated() {
  local text
  text=$(grep -F -A3 "<source>$1</source>" "$ts" | sed -n 's:.*<translation>\(.*\)</translation>.*:\1:p' | head -n 1)
  [ -n "$text" ] || fail "no translation of '$1' in $ts"
  # As XML escapes them.
  sed -e "s/&apos;/'/g" -e 's/&quot;/"/g' -e 's/&lt;/</g' -e 's/&gt;/>/g' -e 's/&amp;/\&/g' <<<"$text"
}
# The key of a menu text, the letter after its '&', as xdotool names it.
menu_key() { local text=${1#*&}; echo "${text:0:1}" | tr '[:upper:]' '[:lower:]'; }
# A window title as a pattern that matches only itself.
title_pattern() { printf '^%s$' "$(sed 's/[][\.*^$()+?{}|]/\\&/g' <<<"$1")"; }
right_to_left=false
[ "$(translated QT_LAYOUT_DIRECTION)" != RTL ] || right_to_left=true

keep() {
  [ -z "${ZENKLE_SCREENSHOTS:-}" ] || { mkdir -p "$ZENKLE_SCREENSHOTS" && shot_png "$ZENKLE_SCREENSHOTS/$1.png"; }
}

game_key=$(menu_key "$(translated '&amp;Game')")
tables_key=$(menu_key "$(translated '&amp;High Scores...')")
expert_key=$(menu_key "$(translated '&amp;Expert (15x15)')")
tables_title=$(translated 'Zenkle! - High Score Tables')
winner_title=$(translated "Zenkle - You&apos;re a winner!")
WINNER_TITLE=$(sed 's/[][\.*^$()+?{}|]/\\&/g' <<<"$winner_title")

start_xvfb
beginner_table_anyone_enters
store=$STORE

LANG=$desktop LC_ALL=$desktop start_game "$binary" "$SEED"

# The menu drops under its title: at the left of the window, over the board's top-left corner, or in a
# right-to-left language at the right, over its top-right corner. Both corners are black grid lines.
board_right_corner_shown() {
  read_pixel "$(board_x $((BOARD_N * 27)))" "$BOARD_Y"
  [ "$PIXEL" = "#000000" ]
}
translated_menu_open() {
  if $right_to_left; then
    ! board_right_corner_shown && board_corner_shown
  else
    game_menu_open
  fi
}

# The Game menu opens on its key in the language.
press_keys "alt+$game_key"
wait_for "the Game menu to open on Alt+$game_key at the $($right_to_left && echo right || echo left)" translated_menu_open
keep menu
# Its item for Expert sets the 15 x 15 board: the window grows.
read_window_geometry
beginner_width=$WINDOW_W
xdotool key "$expert_key"
expert_shown() { read_window_geometry; [ "$WINDOW_W" -gt "$beginner_width" ]; }
wait_for "the Expert item to make the board 15 x 15" expert_shown
# Back to Beginner, the level the store's table is made for, through the same menu.
press_keys "alt+$game_key"
wait_for "the Game menu to open again" translated_menu_open
xdotool key "$(menu_key "$(translated '&amp;Beginner (9x9)')")"
beginner_shown() { read_window_geometry; [ "$WINDOW_W" -eq "$beginner_width" ]; }
wait_for "the Beginner item to make the board 9 x 9 again" beginner_shown
wait_for "the board to show" board_shown

press_keys F2
wait_for "F2 to deal five balls" ball_count_is 5
fill_board
wait_for "the new-high-score dialog under its title '$winner_title'" winner_shown
keep name-entry
# Letters of the test server's US keyboard: xdotool lends a letter it lacks (ü) a spare key only while
# it types it, and a game slowed down by the sanitizers reads that key after it was taken back.
enter_name 'Heinz'
grep -q '"PlayerName": "Heinz"' "$store" ||
  fail "the name typed in the dialog is not in the store file: $(grep -m 1 PlayerName "$store")"

# The tables, from the menu item, under their title in the language.
press_keys "alt+$game_key" "$tables_key"
# Looked for again until found: a search that meets the name-entry dialog as it closes ends on an X error.
tables_pattern=$(title_pattern "$tables_title")
tables_found() { tables=$(xdotool search --onlyvisible --name "$tables_pattern" 2>/dev/null | head -n 1) && [ -n "$tables" ]; }
wait_for "the high-score tables under the title '$tables_title'" tables_found
tables_painted() {
  local X Y
  eval "$(xdotool getwindowgeometry --shell "$tables" | grep -E '^[XY]=')"
  read_pixel $((X + 20)) $((Y + 60))
  [ "$PIXEL" != "#000000" ]
}
wait_for "the tables to show" tables_painted
keep tables
echo "the $language menu, name-entry dialog and tables work"
