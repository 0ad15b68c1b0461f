#!/usr/bin/env bash
# What the Windows program hands to UI Automation, which Windows' screen readers read, under Wine: a stand-in of
# UI Automation's core in the test's prefix records it (tests/windows/uia/). The tree below the window: the board
# a table with a 9 x 9 grid whose every GetItem(row, column) names its place and what the screen shows there, the
# score as text. And each turn told exactly once, as a notification from the window with the turn's words, all
# checked against the screen: a deal, a refused click, a selection, moves with the balls they bring, a run with
# its points, and the game's end with its score. The notifications of the game are printed at the end.
# usage: test_wine_uia.sh zenkle.exe uiautomationcore.dll ask_window.exe
set -euo pipefail
here=$(dirname "$0")
source "$here/../e2e/lib.sh"
source "$here/lib.sh"
usage="usage: test_wine_uia.sh zenkle.exe uiautomationcore.dll ask_window.exe"
export ZENKLE_WINDOWS_EXE=${1:?$usage}
standin=${2:?$usage} ask=${3:?$usage}
SEED=4242
TITLE='Zenkle! v1.14'

# The colour of each ball at its cell's middle on screen, from the ball pictures (drawn 2 pixels into the cell,
# the middle 13), named as the design names the colours of sprites 0 to 6.
declare -A BALL_AT
colour_names=(black blue green grey purple red yellow)
for index in "${!colour_names[@]}"; do
  middle=$(convert "$here/../../resources/sprites/ball$index.png" -crop 1x1+11+11 -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}')
  BALL_AT[$middle]="${colour_names[index]} ball"
done
[ "${#BALL_AT[@]}" -eq 7 ] || fail "two balls share the colour at their middle: the screen cannot tell them apart"

# What a cell holds on the last screenshot, in words: "empty" or "red ball".
shown_content() {
  cell_colour "$1"
  if [ "$PIXEL" = "#FFFFFF" ]; then
    CONTENT=empty
  else
    CONTENT=${BALL_AT[$PIXEL]:-"a ball of no colour ($PIXEL)"}
  fi
}
place() { echo "row $(($1 / 9 + 1)), column $(($1 % 9 + 1))"; }

# Asks the window for its element, as a client does: the stand-in has written the tree anew once it answers,
# which the window does between turns or inside one, never before a turn's notification is out.
TREE=""
ask_tree() {
  TREE=$UIA_DIR/tree.txt
  rm -f "$TREE"
  wine "$ask" "$TITLE" >>"$E2E_WORK/ask.log" 2>&1 || { cat "$E2E_WORK/ask.log" >&2; fail "the window did not answer UI Automation"; }
  [ -s "$TREE" ] || fail "the window answered UI Automation without its tree"
}

# The board's cells as GetItem(row, column) names them, one "item row column type name" a line, and the same as
# the last screenshot shows it.
tree_items() { grep '^item' "$TREE"; }
screen_items() {
  local cell
  for ((cell = 0; cell < 81; cell++)); do
    shown_content "$cell"
    printf 'item\t%d\t%d\tDataItem\t%s: %s\n' $((cell / 9)) $((cell % 9)) "$(place "$cell")" "$CONTENT"
  done
}
tree_shows_screen() { [ "$(tree_items)" = "$(screen_items)" ]; }
# The text of the tree's one Text element whose name starts so.
tree_text() {
  local texts
  texts=$(awk -F'\t' -v start="$1" '$1 == "node" && $3 == "Text" && index($4, start) == 1 { print $6 }' "$TREE")
  [ "$(wc -l <<<"$texts")" -eq 1 ] && [ -n "$texts" ] || fail "no one text starting '$1' in the tree: $texts"
  echo "$texts"
}

# The board is a table holding one 9 x 9 grid, named cell by cell as the screen shows it (waited for: the screen
# may follow the program a moment late); SHOWN holds the board as "cell:content" words, one a line.
check_tree() {
  local grid
  grid=$(awk -F'\t' '$1 == "grid" { print prev "\t" $2 "x" $3 } { prev = $3 }' "$TREE")
  [ "$grid" = $'Table\t9x9' ] || fail "the tree's grids are '$grid', not one table of 9 x 9"
  local deadline=$((SECONDS + E2E_DEADLINE))
  until shot && tree_shows_screen; do
    if [ "$SECONDS" -ge "$deadline" ]; then
      diff <(screen_items) <(tree_items) >&2 || true
      fail "GetItem names the cells otherwise than the screen shows them (<: the screen, >: GetItem)"
    fi
    sleep 0.05
  done
  local cell
  SHOWN=""
  for ((cell = 0; cell < 81; cell++)); do
    shown_content "$cell"
    [ "$CONTENT" = empty ] || SHOWN+="$cell:$CONTENT"$'\n'
  done
}

NOTES=""
notification_lines() { grep '^UiaRaiseNotificationEvent' "$NOTES" 2>/dev/null || true; }
notification_count() { notification_lines | wc -l; }
# Sends a turn's input (a command), waits for a notification, then asks for the tree, and checks that the turn
# raised exactly one, from the window, of the kind Qt gives a text value: SAID holds its words, and BEFORE and
# SHOWN the board before and after, as check_tree gives it.
turn() {
  local what=$1
  shift
  local before deadline
  before=$(notification_count)
  BEFORE=$SHOWN
  "$@"
  deadline=$((SECONDS + E2E_DEADLINE))
  until [ "$(notification_count)" -gt "$before" ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "$what raised no notification"
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended during $what"
    sleep 0.05
  done
  ask_tree
  local raised
  raised=$(notification_lines | tail -n +$((before + 1)))
  [ "$(wc -l <<<"$raised")" -eq 1 ] || fail "$what raised $(wc -l <<<"$raised") notifications:"$'\n'"$raised"
  [ "$(cut -f 2-5 <<<"$raised")" = $'Window\t'"$TITLE"$'\tOther\tImportantMostRecent' ] ||
    fail "$what was not raised from the window as Qt raises a text value: $raised"
  SAID=$(cut -f 6 <<<"$raised")
  # The end's box waits for the player over the board, told before it: the board is read once it has gone.
  if [[ $SAID == *"Game over. Final score: "* ]]; then
    wait_for "the box that tells the game's end" box_shown
    xdotool windowfocus --sync "$BOX" key Return 2>/dev/null || xdotool windowfocus "$BOX" key Return
    wait_for "the end's box to close on Enter" box_gone
  fi
  check_tree
}
box_shown() {
  BOX=$(xdotool search --onlyvisible --name '^Information$' 2>/dev/null | head -n 1)
  [ -n "$BOX" ]
}
box_gone() { ! box_shown; }

# The balls that the board after the turn holds and the board before did not, as the words name them.
arrived() { comm -13 <(sort <<<"$BEFORE") <(sort <<<"$SHOWN") | grep . | sed -E 's/^([0-9]+):(.*)$/\1 \2/'; }
# "row 1, column 2: red ball; ..." as "cell content" lines, in the order told.
told_balls() {
  local item
  while read -r item; do
    [[ $item =~ ^row\ ([1-9]),\ column\ ([1-9]):\ (.*)$ ]] || fail "a ball told as '$item'"
    echo "$(((BASH_REMATCH[1] - 1) * 9 + BASH_REMATCH[2] - 1)) ${BASH_REMATCH[3]}"
  done < <(sed 's/; /\n/g' <<<"$1")
}
# The colours of told balls in their order, as the preview names them: "red, blue, yellow".
told_colours() { cut -d' ' -f 2- <<<"$1" | sed 's/ ball$//' | paste -sd, - | sed 's/,/, /g'; }

# A deal's words, "New balls: ...", told after the sentences already checked: its balls (as many as the second
# argument, or the board's last free cells) are the ones that arrived on screen, in the colours the last turn
# told as next; then the next colours, unless the game ended.
check_deal() {
  local words=$1 dealt=$2 new next
  [[ $words =~ ^New\ balls:\ ([^.]*)\.(\ (.*))?$ ]] || fail "the deal was told as '$words'"
  new=$(told_balls "${BASH_REMATCH[1]}")
  DEAL_REST=${BASH_REMATCH[3]}
  diff <(sort <<<"$new") <(arrived | grep -v "^$MOVED_TO " | sort) >&2 ||
    fail "the deal told other balls than the screen shows arriving: ${BASH_REMATCH[1]}"
  # The board's last free cells take fewer balls than three, in the first of the next colours.
  local count
  count=$(grep -c . <<<"$new")
  [ "$count" -eq "$dealt" ] || [ "$(grep -c . <<<"$SHOWN")" -eq 81 ] || fail "$count balls dealt, not $dealt, on a board that is not full"
  [ -z "$NEXT" ] || [ "$(told_colours "$new")" = "$(sed 's/, /\n/g' <<<"$NEXT" | head -n "$count" | paste -sd, - | sed 's/,/, /g')" ] ||
    fail "the balls dealt, $(told_colours "$new"), are not the colours told as next, $NEXT"
  if [[ $DEAL_REST =~ ^Next\ balls:\ ([a-z]+,\ [a-z]+,\ [a-z]+)\.$ ]]; then
    NEXT=${BASH_REMATCH[1]}
    [ "$(tree_text 'Next balls: ')" = "Next balls: $NEXT" ] || fail "the preview reads '$(tree_text 'Next balls: ')' after '$words'"
    DEAL_REST=""
  fi
}

start_xvfb
new_wine_prefix
use_uia_standin "$standin"
NOTES=$UIA_DIR/raised.log
start_game "$here/wine-zenkle.sh" "$SEED"
echo "the game runs with the stand-in of UI Automation in its prefix"

# A client's first question makes Qt's bridge active: the empty board, nothing told yet.
ask_tree
check_tree
[ -z "$SHOWN" ] || fail "the board shows balls before a game"
[ "$(tree_text 'Score: ')" = "Score: 0" ] || fail "the score reads '$(tree_text 'Score: ')' before a game"
[ "$(notification_count)" -eq 0 ] || fail "a notification before any turn: $(notification_lines)"
echo "the tree: a table of 9 x 9 named cells, all empty as on screen, and 'Score: 0'"

# The deal: a new game, its five balls as the screen shows them, the next colours as the preview reads them.
NEXT="" MOVED_TO=none SCORE=0
turn "Game > New" press_keys F2
[ "$(grep -c . <<<"$SHOWN")" -eq 5 ] || fail "F2 dealt $(grep -c . <<<"$SHOWN") balls on screen"
[[ $SAID == "New game. "* ]] || fail "the deal was told as '$SAID'"
check_deal "${SAID#New game. }" 5
[ -z "$DEAL_REST" ] || fail "the deal was told with more: '$DEAL_REST'"
echo "the deal: $SAID"

# A click on an empty cell with no ball selected.
empty=0
while grep -q "^$empty:" <<<"$SHOWN"; do empty=$((empty + 1)); done
turn "a click on the empty cell $empty" click_cell "$empty"
[ "$SAID" = "No ball selected: choose a ball first." ] || fail "the refused click was told as '$SAID'"
echo "the refused click: $SAID"

# One turn of a move: the ball picked up, then moved; after the move its words as the screen shows it.
play_move() {
  local from=$1 to=$2 ball
  ball=$(grep "^$from:" <<<"$SHOWN" | cut -d: -f2)
  [ -n "$ball" ] || fail "no ball at $from to move"
  turn "picking up the ball at $from" click_cell "$from"
  [ "$SAID" = "Selected: $(place "$from"): $ball." ] || fail "picking up the $ball at $(place "$from") was told as '$SAID'"
  MOVED_TO=$to
  turn "the move from $from to $to" click_cell "$to"
  local moved="$ball moved from $(place "$from") to $(place "$to"). "
  [[ $SAID == "$moved"* ]] || fail "the move from $(place "$from") to $(place "$to") was told as '$SAID'"
  local rest=${SAID#"$moved"} balls_before balls_after
  balls_before=$(grep -c . <<<"$BEFORE") balls_after=$(grep -c . <<<"$SHOWN")
  RUN=0
  if [[ $rest =~ ^([0-9]+)\ balls\ cleared\.\ ([0-9]+)\ points,\ score\ ([0-9]+)\.(.*)$ ]]; then
    # A run through the moved ball: the balls gone from the screen, 10 points for five, added to the score.
    local cleared=${BASH_REMATCH[1]} points=${BASH_REMATCH[2]} score=${BASH_REMATCH[3]}
    rest=${BASH_REMATCH[4]# }
    [ "$cleared" -eq $((balls_before - balls_after)) ] ||
      fail "the run was told as $cleared balls cleared; the screen shows $((balls_before - balls_after)) gone"
    [ "$cleared" -ne 5 ] || [ "$points" -eq 10 ] || fail "a run of five was told as $points points"
    SCORE=$((SCORE + points))
    [ "$score" -eq "$SCORE" ] || fail "the run was told as score $score, after points adding up to $SCORE"
    [ "$(tree_text 'Score: ')" = "Score: $SCORE" ] || fail "the score reads '$(tree_text 'Score: ')' after '$SAID'"
    RUN=1
  else
    check_deal "$rest" 3
    rest=$DEAL_REST
  fi
  ENDED=0
  if [ -n "$rest" ]; then
    [ "$rest" = "Game over. Final score: $SCORE." ] || fail "the move was told with '$rest'"
    [ "$(grep -c . <<<"$SHOWN")" -eq 81 ] || fail "the game's end was told on a board that is not full"
    ENDED=1
  fi
}

# Moves towards five balls of one colour in a line, planned from the names GetItem gives, until one clears.
for ((moves = 1; ; moves++)); do
  [ "$moves" -le 40 ] || fail "no run cleared in 40 moves"
  read -r from to < <(/usr/bin/python3 "$here/uia_board.py" plan "$TREE" 5) || fail "no move towards a run"
  play_move "$from" "$to"
  ((RUN)) && break
done
echo "the run, after $moves moves: $SAID"

# The game's end: balls moved beside others until the board is full.
for ((moves = 1; ; moves++)); do
  [ "$moves" -le 60 ] || fail "the board never filled"
  read -r from to < <(/usr/bin/python3 "$here/uia_board.py" step "$TREE") || fail "no move on a board that is not full"
  play_move "$from" "$to"
  ((ENDED)) && break
done
echo "the game's end, after $moves more moves: $SAID"

echo "the notifications of the game, as the stand-in of UI Automation recorded them:"
notification_lines | cut -f 2-
stop_game
