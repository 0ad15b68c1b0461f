#!/usr/bin/env bash
# The real program on a real accessibility bus (AT-SPI) that the test starts itself, read the way a screen
# reader reads it: the board a table of the level's size whose cells name their place and ball, matching the
# balls on screen; the cell under the pointer; and, at Beginner, moves played with the mouse towards a run
# until the score changes, each seen in the cells' names and states and in the events the game sends.
# usage: test_accessibility.sh path/to/zenkle beginner|expert
set -euo pipefail
# A session bus of its own, so that the accessibility bus and everything on it end with the test.
if [ -z "${ZENKLE_A11Y_SESSION:-}" ]; then
  ZENKLE_A11Y_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi
here=$(dirname "$0")
source "$here/lib.sh"
binary=${1:?usage: test_accessibility.sh path/to/zenkle beginner|expert}
level=${2:?usage: test_accessibility.sh path/to/zenkle beginner|expert}
SEED=${ZENKLE_TEST_SEED:-20261216}
atspi() { /usr/bin/python3 "$here/atspi_game.py" "$@"; }

start_xvfb
start_accessibility_bus
E2E_LOGS+=("$E2E_WORK/events.log")

# The listener registers before the game starts, so the game sends its events from the first one on.
/usr/bin/python3 "$here/atspi_game.py" watch "$E2E_WORK/events.log" 2>>"$E2E_WORK/bus.log" &
E2E_PIDS+=($!)
deadline=$((SECONDS + E2E_DEADLINE))
until grep -qx ready "$E2E_WORK/events.log" 2>/dev/null; do
  [ "$SECONDS" -lt "$deadline" ] || fail "the event listener did not start"
  sleep 0.05
done

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_game "$binary" "$SEED"
[ "$(atspi score)" = "Score: 0" ] || fail "the score reads '$(atspi score)' before the first game"
[ "$(atspi preview)" = "Next balls: none yet" ] || fail "the blank preview reads '$(atspi preview)'"

case $level in
  beginner) n=9 length=5 ;;
  expert)
    n=15 length=8
    # The keyboard's way, while Qt hands each key to the accessibility bus and back: the Game menu that
    # G opens at once must still be open when the chord's Alt press comes back late, for the E.
    open_game_menu_by_keys alt+g
    xdotool key e
    expert_shown() {
      read_window_geometry
      [ "$WINDOW_W" -eq $((8 + 15 * 27 + 1 + 9)) ] && board_shown
    }
    wait_for "the Expert board" expert_shown
    BOARD_N=15
    ;;
  *) fail "no level $level" ;;
esac
press_keys F2
wait_for "the first five balls" ball_count_is 5

# CELL_NAMES and CELL_SELECTED from the bus, after a check that the table has the board's size.
read_cells() {
  local size index name selected
  atspi board >"$E2E_WORK/board.txt"
  size=$(head -n 1 "$E2E_WORK/board.txt")
  [ "$size" = "${n}x${n}" ] || fail "the board's table is $size, not ${n}x${n}"
  CELL_NAMES=() CELL_SELECTED=()
  while IFS=$'\t' read -r index name selected; do
    CELL_NAMES[index]=$name CELL_SELECTED[index]=$selected
  done < <(tail -n +2 "$E2E_WORK/board.txt")
  [ "${#CELL_NAMES[@]}" -eq $((n * n)) ] || fail "${#CELL_NAMES[@]} cells on the bus, not $((n * n))"
}
declare -a CELL_NAMES CELL_SELECTED

# A cell's pixels as one text: two cells showing the same ball show the same pixels.
cell_pixels() {
  local x=$(((($1 % n) * 27 + 2) * 6)) y=$((BOARD_Y + ($1 / n) * 27 + 2)) row text=""
  for ((row = y; row < y + 24; row++)); do text+=${SHOT_ROWS[row]:$((BOARD_X * 6 + x)):144}; done
  CELL_PIXELS=$(md5sum <<<"$text")
}

# Every cell is named by its place and what the screen shows there: "empty" where the cell is white, a
# colour's ball where a ball is, and the same colour's name exactly where the same ball picture shows.
names_match_screen() {
  local cell row column name content
  declare -A name_of_picture=() picture_of_name=()
  shot
  read_cells
  for ((cell = 0; cell < n * n; cell++)); do
    row=$((cell / n + 1)) column=$((cell % n + 1)) name=${CELL_NAMES[cell]}
    [ "${name%%:*}" = "row $row, column $column" ] || fail "cell $cell is named '$name'"
    content=${name#*: }
    if is_ball "$cell"; then
      [[ $content =~ ^(black|blue|green|grey|purple|red|yellow)\ ball$ ]] || fail "the ball at $cell is named '$name'"
      cell_pixels "$cell"
      # The selected ball wears a frame that changes its picture.
      [ "${CELL_SELECTED[cell]}" = 1 ] && continue
      [ "${name_of_picture[$CELL_PIXELS]:-$content}" = "$content" ] ||
        fail "the same ball is named '${name_of_picture[$CELL_PIXELS]}' and '$content' (cell $cell)"
      [ "${picture_of_name[$content]:-$CELL_PIXELS}" = "$CELL_PIXELS" ] || fail "two different balls are named '$content'"
      name_of_picture[$CELL_PIXELS]=$content picture_of_name[$content]=$CELL_PIXELS
    else
      [ "$content" = empty ] || fail "the empty cell $cell is named '$name'"
    fi
  done
}
names_match_screen
echo "the ${n}x${n} table names every cell as the screen shows it: ${CELL_NAMES[*]:0:3} ..."

# Mouse review: the thing under the pointer's place is the cell there.
for cell in 0 $((n + 1)) $((n * n - 1)) $((n * n / 2)); do
  under=$(atspi at "$(cell_x "$cell")" "$(cell_y "$cell")")
  [ "$under" = "${CELL_NAMES[cell]}" ] || fail "under cell $cell the bus finds '$under', not '${CELL_NAMES[cell]}'"
done
echo "the cell under a point is the one there"

if [ "$level" = beginner ]; then
  events_before=$(wc -l <"$E2E_WORK/events.log")
  moves=0
  while [ "$(atspi score)" = "Score: 0" ]; do
    [ "$moves" -lt 40 ] || fail "no run in 40 moves"
    read -r from to < <(atspi plan "$length")
    before_from=${CELL_NAMES[from]#*: } before_to=${CELL_NAMES[to]#*: }
    [ "$before_to" = empty ] || fail "the plan moves onto '${CELL_NAMES[to]}'"
    preview_before=$(atspi preview)
    click_cell "$from"
    from_selected() { read_cells && [ "${CELL_SELECTED[from]}" = 1 ]; }
    wait_for "the ball at $from marked selected" from_selected
    [ "$(printf '%s' "${CELL_SELECTED[@]}" | tr -d 0)" = 1 ] || fail "more than one cell is marked selected"
    click_cell "$to"
    # A turn ends with the status: a new score, or the preview of the balls after those just dealt.
    turn_told() { [ "$(atspi preview)" != "$preview_before" ] || [ "$(atspi score)" != "Score: 0" ]; }
    wait_for "the end of the move $from to $to" turn_told
    names_match_screen
    [ "${CELL_NAMES[from]#*: }" = empty ] || fail "the ball moved away from $from, which is named '${CELL_NAMES[from]}'"
    # The ball arrived, unless it completed a run and left with it.
    [ "${CELL_NAMES[to]#*: }" = "$before_from" ] || [ "$(atspi score)" != "Score: 0" ] ||
      fail "after the move $from to $to, cell $to is named '${CELL_NAMES[to]}'"
    [ "${CELL_SELECTED[to]}" = 0 ] || fail "the moved ball is still marked selected"
    moves=$((moves + 1))
  done
  score=$(atspi score)
  [[ $score =~ ^Score:\ [1-9][0-9]*$ ]] || fail "the score reads '$score'"
  echo "after $moves moves the score reads '$score'"
  # Each change came with its event: names of cells, the selection, the score's text.
  told() { tail -n +$((events_before + 1)) "$E2E_WORK/events.log" | grep -c "$1" || true; }
  deadline=$((SECONDS + E2E_DEADLINE))
  until [ "$(told "^object:text-changed:insert"$'\t'"label"$'\t'"$score"$'\t')" -gt 0 ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "no event told the score '$score'"
    sleep 0.05
  done
  [ "$(told "^object:property-change:accessible-name"$'\t'"table cell"$'\t'"row [0-9]*, column [0-9]*: empty")" -gt 0 ] ||
    fail "no event told a cell that became empty"
  [ "$(told "^object:state-changed:selected"$'\t'"table cell"$'\t'".*"$'\t'"1$")" -gt 0 ] ||
    fail "no event told a selected ball"
  echo "events told the cells, the selection and the score: $(told .) in all"
fi
stop_game
