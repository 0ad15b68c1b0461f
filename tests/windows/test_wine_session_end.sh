#!/usr/bin/env bash
# The Windows program under Wine, in a private X server and a private Wine prefix: the end of the Windows
# session (wineboot --end-session) straight after a new high-score entry loses nothing.
set -euo pipefail
e2e=$(dirname "$0")/../e2e
source "$e2e/lib.sh"
source "$e2e/fill_board.sh"
source "$(dirname "$0")/lib.sh"
export ZENKLE_WINDOWS_EXE=${1:?usage: test_wine_session_end.sh path/to/zenkle.exe}
wrapper=$(dirname "$0")/wine-zenkle.sh
SEED=4242

start_xvfb
new_wine_prefix
beginner_registry_anyone_enters

# A new entry, and at once the end of the Windows session.
start_game "$wrapper" "$SEED"
press_keys F2
wait_for "F2 to deal five balls" ball_count_is 5
fill_board
wait_for "the new-high-score dialog" winner_shown
enter_name 'Grace'
wine wineboot --end-session >/dev/null 2>&1 || true
wait_for_exit "the end of the session"
DISPLAY= wineserver -w
registry_values >"$E2E_WORK/after-session.txt"
grep -qx 'Player1 PlayerName REG_SZ Grace' "$E2E_WORK/after-session.txt" ||
  fail "the end of the session lost the new entry"
[ "$(grep -c '^Player[0-9]* [A-Za-z]* REG_SZ' "$E2E_WORK/after-session.txt")" -eq 90 ] ||
  fail "the end of the session left the entries incomplete"
echo "the end of the session kept every entry"
