#!/usr/bin/env bash
# The Windows program under Wine, in a private X server and a private Wine prefix, played through the
# helpers of the Linux end-to-end tests: its first run leaves the registry laid out as the game's high
# scores are; a game played to its end asks for the name, typed in Japanese letters, which reaches
# HKCU\Zenkle whole at once, while a second copy that runs beside it keeps it at its own exit; and the
# tables open after a restart.
set -euo pipefail
e2e=$(dirname "$0")/../e2e
source "$e2e/lib.sh"
source "$e2e/fill_board.sh"
source "$(dirname "$0")/lib.sh"
export ZENKLE_WINDOWS_EXE=${1:?usage: test_wine_game.sh path/to/zenkle.exe}
wrapper=$(dirname "$0")/wine-zenkle.sh
SEED=4242
today() { LC_ALL=C date '+%-d-%b-%Y'; }

start_xvfb
# The player's name, 山田, and the keys it is typed with.
NAME=山田
keys_for_letters U5C71 U7530
new_wine_prefix

# First run: the board, then the exit writes the whole layout.
started=$SECONDS
start_game "$wrapper" "$SEED"
echo "the window showed the board $((SECONDS - started)) s after the start"
press_keys alt+x
wait_for_exit "Alt+X on the first run"
diff <(first_run_layout) <(registry_values) >&2 || fail "the first run's exit left another registry layout"
echo "the first run left RegCleared and Player1..Player30 with the default entries"

# A game to its end beside a second copy started before it.
beginner_registry_anyone_enters
start_game "$wrapper"
other=$GAME_PID other_window=$WINDOW
day_before=$(today)
start_game "$wrapper" "$SEED"
press_keys F2
wait_for "F2 to deal five balls" ball_count_is 5
fill_board
wait_for "the new-high-score dialog" winner_shown
echo "the board filled after $TURNS turns"
xdotool windowfocus --sync "$(winner)" key --delay 50 U5C71 U7530 Return
wait_for "the new-high-score dialog to close on Enter" winner_gone
# Saved at once, before the program ends.
[ "$(registry_text Player1 PlayerName)" = "$NAME" ] ||
  fail "the new entry's name is \"$(registry_text Player1 PlayerName)\" in the registry, not $NAME"
when=$(registry_value Player1 When)
[ "$when" = "$day_before" ] || [ "$when" = "$(today)" ] || fail "the new entry is dated $when, not $(today)"
score=$(registry_value Player1 Score)
[[ $score =~ ^[0-9]+$ ]] || fail "the new entry's score is \"$score\", not a number"
# The entry it pushed down is the one that was at place 1.
[ "$(registry_value Player2 Score)" = "-1" ] && [ "$(registry_value Player2 PlayerName)" = "" ] ||
  fail "the entry at place 1 did not move down to place 2"
[ "$(registry_value Player10 Score)" = "-1" ] && [ "$(registry_value Player11 Score)" = "100" ] ||
  fail "the new entry reached beyond the Beginner table"
echo "Player1 holds $NAME, $when, $score"
press_keys alt+x
wait_for_exit "Alt+X after the game"
[ "$(registry_text Player1 PlayerName)" = "$NAME" ] || fail "the exit save lost the new entry"
# The second copy read the tables before the entry was placed; its exit keeps it.
GAME_PID=$other WINDOW=$other_window
press_keys alt+x
wait_for_exit "Alt+X on the second copy"
[ "$(registry_text Player1 PlayerName)" = "$NAME" ] || fail "the second copy's exit lost the first copy's entry"
echo "two copies at once kept each other's entries"

# After a restart the tables show the entry: its name on row 1 of the Beginner table.
start_game "$wrapper"
press_keys alt+g h
# Looked for again and again rather than with --sync: xdotool's search fails outright when a window it
# looks at goes away meanwhile, as Wine's short-lived windows do while the dialog opens.
tables_shown() { xdotool search --onlyvisible --name '^Zenkle! - High Score Tables$' >/dev/null 2>&1; }
SHOT_COMMAND=true wait_for "the high-score tables to open" tables_shown
echo "the tables opened"
xdotool key Escape
stop_game
