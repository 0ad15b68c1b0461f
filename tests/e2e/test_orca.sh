#!/usr/bin/env bash
# Debian's screen reader, Orca, reading the real program, heard through Orca's own debug log: a new game
# chosen with the menu's keys right after the start, and its deal, the cell under the pointer spoken alone,
# a click refused, a ball picked up and moved, a run cleared with its points and score, and the game's end
# with its final score, in the game's language, at the given scale.
# usage: test_orca.sh path/to/zenkle en|de 1|1.5|2
set -euo pipefail
# A session bus of its own, so that the accessibility bus, Orca and everything on them end with the test.
# Orca's settings, and everything else it or the bus write, live in the test's own folder, and its Orca takes
# no other Orca for its own (orca_unbuffered.py): Orca tests of other suites on the machine run beside it.
if [ -z "${ZENKLE_ORCA_SESSION:-}" ]; then
  ZENKLE_ORCA_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi
here=$(dirname "$0")
source "$here/lib.sh"
source "$here/fill_board.sh"
binary=${1:?usage: test_orca.sh path/to/zenkle en|de 1|1.5|2}
language=${2:?usage: test_orca.sh path/to/zenkle en|de 1|1.5|2}
SCALE=${3:?usage: test_orca.sh path/to/zenkle en|de 1|1.5|2}
# The seed a player's report was heard on.
SEED=${ZENKLE_TEST_SEED:-4242}
atspi() { /usr/bin/python3 "$here/atspi_game.py" "$@"; }
speech() { /usr/bin/python3 "$here/orca_speech.py" "$@"; }
SAID="$E2E_WORK/orca-debug.txt"
# The game's words as its translation gives them ("-": the English of the code), and the Game menu's
# mnemonic chord.
case $language in
  en) ts=- game_menu_chord=alt+g ;;
  de)
    ts="$here/../../translations/zenkle_de.ts" game_menu_chord=alt+s
    locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8' || fail "the de_DE.UTF-8 locale is missing: scripts/install-deps generates it"
    ;;
  *) fail "no language $language" ;;
esac
find_said() { speech find "$SAID" "$ts" "$@"; }

# Orca's settings in a home of its own, whatever the desktop's XDG folders are: mouse review on, and no speech
# server (there is no sound here, and the debug log records every utterance all the same); all else as Orca
# comes.
export HOME="$E2E_WORK/home"
export XDG_DATA_HOME="$HOME/.local/share" XDG_CONFIG_HOME="$HOME/.config" XDG_CACHE_HOME="$HOME/.cache" \
  XDG_STATE_HOME="$HOME/.local/state"
mkdir -p "$XDG_DATA_HOME/orca" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME"
cat >"$XDG_DATA_HOME/orca/user-settings.conf" <<'SETTINGS'
{"general": {"enableMouseReview": true, "enableSpeech": false},
 "profiles": {"default": {"enableMouseReview": true, "enableSpeech": false}},
 "keybindings": {}, "pronunciations": {}}
SETTINGS
start_xvfb
start_accessibility_bus
# Orca's mouse review finds the window under the pointer through the window manager's list of windows. The
# focus stays where it is put rather than following the pointer, which the test moves over the board.
echo ClickToFocus >"$E2E_WORK/ctwmrc"
ctwm -f "$E2E_WORK/ctwmrc" >>"$E2E_WORK/wm.log" 2>&1 &
E2E_PIDS+=($!)
WM_PID=$!
E2E_LOGS+=("$E2E_WORK/wm.log" "$E2E_WORK/orca.log")
# Orca speaks in the language of the test's own settings; only the game is told another.
/usr/bin/python3 "$here/orca_unbuffered.py" --debug-file="$SAID" >>"$E2E_WORK/orca.log" 2>&1 &
E2E_PIDS+=($!)
orca_up() { grep -q "ORCA: Startup complete" "$SAID" 2>/dev/null; }
deadline=$((SECONDS + E2E_DEADLINE))
until orca_up; do [ "$SECONDS" -lt "$deadline" ] || { cat "$E2E_WORK/orca.log" >&2; grep -a "ORCA|Traceback|Error" "$SAID" | tail -8 >&2; fail "Orca did not start"; }; sleep 0.05; done
# Without the window manager, mouse review finds no window under the pointer and stays silent.
still_running "$WM_PID" || fail "the window manager ended: $(cat "$E2E_WORK/wm.log")"

# Waits until Orca has said something holding the text, from line FROM of its log on.
heard() {
  local from=$1
  shift
  [ -n "$(find_said "$@" "$from")" ]
}
wait_heard() {
  local what=$1 from=$2 deadline=$((SECONDS + E2E_DEADLINE))
  shift 2
  until heard "$from" "$@"; do
    if [ "$SECONDS" -ge "$deadline" ]; then
      speech said "$SAID" "$from" >&2
      fail "Orca never said $what"
    fi
    sleep 0.05
  done
}
log_line() { wc -l <"$SAID"; }

[ "$language" = en ] || export LANGUAGE=$language
# The game's end opens the new-high-score dialog, whose focus once crowded out the end's words.
beginner_table_anyone_enters
start_game "$binary" "$SEED"

# A new game, from the Game menu that its mnemonic opens right after the start, when Orca is slowest to
# let the chord's Alt press through: the menu stays open, and N chooses New. Its words and the five
# balls it dealt, each where the screen shows one.
open_game_menu_by_keys "$game_menu_chord"
from=$(log_line)
game_from=$from
xdotool key n
# The open menu covers cells with colours of its own; the balls are counted once it has closed.
first_deal_shown() { board_corner_shown && ball_count_is 5; }
wait_for "the menu to close on the first five balls" first_deal_shown
wait_heard "the new game" "$from" "New game."
wait_heard "the deal" "$from" "New balls: %1."
wait_heard "the next colours" "$from" "Next balls: %1, %2, %3"
dealt=$(find_said "New balls: %1." "$from")
places=$(grep -oE '[0-9]+, [^0-9]*[0-9]+' <<<"$dealt" | sed -E 's/^([0-9]+), [^0-9]*([0-9]+)$/\1 \2/')
[ "$(wc -l <<<"$places")" -eq 5 ] || fail "the deal was told as '$dealt'"
while read -r row column; do
  is_ball $(((row - 1) * 9 + column - 1)) || fail "the deal told a ball at row $row, column $column, where none shows"
done <<<"$places"
echo "the deal was heard: $dealt"

# The pointer over a cell: that cell's name, and no other cell's, from the first cell until the second
# is heard; the second lies in another row, so a row read whole names other cells either way.
atspi board | tail -n +2 | cut -f 2 >"$E2E_WORK/names.txt"
names=()
mapfile -t names <"$E2E_WORK/names.txt"
from=$(log_line)
for cell in 31 50; do
  xdotool mousemove "$(cell_x "$cell")" "$(cell_y "$cell")"
  cell_heard() { speech said "$SAID" "$from" | grep -qxF "${names[$1]}."; }
  deadline=$((SECONDS + E2E_DEADLINE))
  until cell_heard "$cell"; do
    [ "$SECONDS" -lt "$deadline" ] || { speech said "$SAID" "$from" >&2; fail "Orca never said '${names[cell]}' under the pointer"; }
    sleep 0.05
  done
done
heard_cells=$(speech said "$SAID" "$from" | grep -xF -f <(sed 's/$/./' "$E2E_WORK/names.txt") || true)
[ "$heard_cells" = "${names[31]}."$'\n'"${names[50]}." ] ||
  fail "the pointer over two cells made Orca say: $(tr '\n' '|' <<<"$heard_cells")"
echo "the pointer over a cell is heard alone: ${names[31]}, then ${names[50]}"

# Orca's review click presses the middle of the object's extents: each cell's middle lies in that cell on
# screen, at every scale.
scale_hundredths
while read -r cell x y; do
  column=$(((x - BOARD_X) * 100 / SCALE_HUNDREDTHS / 27)) row=$(((y - BOARD_Y) * 100 / SCALE_HUNDREDTHS / 27))
  [ $((row * 9 + column)) -eq "$cell" ] && [ "$column" -lt 9 ] ||
    fail "the middle of ${names[cell]}'s extents, $x,$y, is on screen in row $((row + 1)), column $((column + 1))"
done < <(atspi centres)
echo "the middle of every cell's extents lies in that cell"

# A click on an empty cell with no ball selected is refused, and told so.
empty=0
while is_ball "$empty"; do empty=$((empty + 1)); done
from=$(log_line)
click_cell "$empty"
wait_heard "the refusal" "$from" "No ball selected: choose a ball first."

# A move: the ball picked up, then its way from cell to cell, each told once the click is taken.
move=""
for ((cell = 0; cell < 81; cell++)); do
  is_ball "$cell" && continue
  for n in $((cell - 9)) $((cell + 9)); do
    if ((n >= 0 && n < 81)) && is_ball "$n"; then move="$n $cell"; break 2; fi
  done
done
read -r from_cell to_cell <<<"$move"
from=$(log_line)
click_cell "$from_cell"
wait_heard "the ball picked up" "$from" "Selected: %1."
[ "$(find_said "Selected: %1." "$from")" = "${names[from_cell]}" ] ||
  fail "picking up the ball at ${names[from_cell]} was told as '$(find_said "Selected: %1." "$from")'"
from=$(log_line)
click_cell "$to_cell"
wait_heard "the move" "$from" "%1 moved from row %2, column %3 to row %4, column %5."
place() { echo "$(($1 / 9 + 1))"$'\t'"$(($1 % 9 + 1))"; }
told=$(find_said "%1 moved from row %2, column %3 to row %4, column %5." "$from" | cut -f 2-)
[ "$told" = "$(place "$from_cell")"$'\t'"$(place "$to_cell")" ] || fail "the move $from_cell to $to_cell was told as '$told'"
wait_heard "the balls the move brought" "$from" "New balls: %1."
echo "the move was heard:"
speech said "$SAID" "$from" | grep -F "$(speech text "$ts" "New balls: %1." | cut -d% -f1)"

# A turn played as a player who listens plays it: the ball picked up, then moved once Orca has said so,
# and the next turn only once Orca has told this one. (Clicks sent faster than Orca reads fill its
# queue, and past fifty waiting events Orca drops the notifications it has not read.)
turn() {
  TURN_FROM=$(log_line)
  click_cell "$1"
  wait_heard "the ball at $1 picked up" "$TURN_FROM" "Selected: %1."
  click_cell "$2"
  wait_heard "the move from $1 to $2" "$TURN_FROM" "%1 moved from row %2, column %3 to row %4, column %5."
}
empty_word=$(speech text "$ts" "empty")

# A run: moves towards five balls of one colour in a line, until Orca tells the run cleared, its points
# and the new score, in the move's own announcement.
for ((moves = 0; ; moves++)); do
  [ "$moves" -lt 40 ] || fail "no run cleared in 40 moves"
  move=$(atspi plan 5 "$empty_word") || fail "no move builds a run"
  read -r from_cell to_cell <<<"$move"
  turn "$from_cell" "$to_cell"
  heard "$TURN_FROM" "%n balls cleared." && break
done
cleared=$(find_said "%n balls cleared." "$TURN_FROM")
earned=$(find_said "%n points, score %1." "$TURN_FROM")
[ "$cleared" -ge 5 ] || fail "the run was told as $cleared balls cleared"
# The game's first run: its points are the whole score.
[[ $earned =~ ^([1-9][0-9]*)$'\t'([1-9][0-9]*)$ ]] && [ "${BASH_REMATCH[1]}" = "${BASH_REMATCH[2]}" ] ||
  fail "the first run's points and score were told as '$(tr '\t' ' ' <<<"$earned")'"
echo "the run was heard after $moves moves: $cleared balls cleared, points and score $(tr '\t' ' ' <<<"$earned")"

# The game's end: balls moved beside others until the board is full, and the end told with the score
# last told, before the new-high-score dialog takes the focus.
for ((turns = 0; ; turns++)); do
  [ "$turns" -lt 60 ] || fail "the board never filled"
  move=$(atspi step "$empty_word" 2>/dev/null) || fail "the board is full and Orca never said the game's end"
  read -r from_cell to_cell <<<"$move"
  turn "$from_cell" "$to_cell"
  heard "$TURN_FROM" "Game over. Final score: %1." && break
done
final=$(find_said "Game over. Final score: %1." "$game_from")
score=$(find_said "%n points, score %1." "$game_from" | tail -n 1 | cut -f 2)
[ "$final" = "$score" ] || fail "the game's end was told as '$final' after the score $score"
echo "the game's end was heard after $turns more turns: final score $final"
