#!/usr/bin/env bash
# The Windows program's sounds heard through Wine's own audio path: the game under Wine, in a private X
# server and a private Wine prefix, plays through Wine's PulseAudio driver into a private PulseAudio
# server with one null output, whose monitor is recorded. A refused click's knock and the chime of a run
# the test plays towards must be heard there, each whole and in that order, and nothing else.
# usage: test_wine_sound.sh path/to/zenkle.exe path/to/recognise_sounds
set -euo pipefail
e2e=$(dirname "$0")/../e2e
source "$e2e/lib.sh"
source "$(dirname "$0")/lib.sh"
export ZENKLE_WINDOWS_EXE=${1:?usage: test_wine_sound.sh zenkle.exe recognise_sounds}
recognise=${2:?usage: test_wine_sound.sh zenkle.exe recognise_sounds}
wrapper=$(dirname "$0")/wine-zenkle.sh
SEED=4242
LENGTH=5

start_xvfb
start_pulseaudio
# SDL chooses among Windows' own audio back ends, as on a player's machine; Wine's is PulseAudio's.
unset SDL_AUDIODRIVER
new_wine_prefix
wine reg add 'HKCU\Software\Wine\Drivers' /v Audio /d pulse /f >/dev/null 2>&1 || fail "Wine's audio driver could not be chosen"
parec --device=zenkle.monitor --format=s16le --rate=48000 --channels=2 --raw >"$E2E_WORK/heard.raw" 2>"$E2E_WORK/parec.log" &
E2E_PIDS+=($!)

# The cells of a ball's colour, and those it can reach through empty cells, in COLOURS and REACH.
read_colours() {
  local cell
  COLOURS=()
  for ((cell = 0; cell < BOARD_N * BOARD_N; cell++)); do
    cell_colour "$cell"
    COLOURS[cell]=$PIXEL
  done
}
reach_from() {
  local cell next head=0
  local -a queue=("$1")
  REACH=()
  while ((head < ${#queue[@]})); do
    cell=${queue[head]}
    head=$((head + 1))
    for next in $((cell - BOARD_N)) $((cell + BOARD_N)) $((cell % BOARD_N > 0 ? cell - 1 : -1)) \
      $((cell % BOARD_N < BOARD_N - 1 ? cell + 1 : -1)); do
      ((next >= 0 && next < BOARD_N * BOARD_N)) || continue
      [ -z "${REACH[next]:-}" ] && [ "${COLOURS[next]}" = "#FFFFFF" ] || continue
      REACH[next]=1
      queue+=("$next")
    done
  done
}
# A move towards LENGTH balls of one colour in a line, from the last screenshot: FROM and TO. The lines
# that hold the most balls of one colour and no other come first; the move brings another ball of that
# colour to an empty cell of the line.
plan_move() {
  local row column dr dc dr_dc k cell want count colour ball target line entry
  local -a lines=()
  read_colours
  for ((row = 0; row < BOARD_N; row++)); do
    for ((column = 0; column < BOARD_N; column++)); do
      for dr_dc in "0 1" "1 0" "1 1" "1 -1"; do
        read -r dr dc <<<"$dr_dc"
        ((row + dr * (LENGTH - 1) < BOARD_N && column + dc * (LENGTH - 1) >= 0 && column + dc * (LENGTH - 1) < BOARD_N)) || continue
        colour="" count=0 line=""
        for ((k = 0; k < LENGTH; k++)); do
          cell=$(((row + dr * k) * BOARD_N + column + dc * k))
          line+="$cell "
          [ "${COLOURS[cell]}" = "#FFFFFF" ] && continue
          if [ -z "$colour" ]; then colour=${COLOURS[cell]}; elif [ "${COLOURS[cell]}" != "$colour" ]; then count=-1; break; fi
          count=$((count + 1))
        done
        ((count > 0)) && lines+=("$count $colour $line")
      done
    done
  done
  for ((want = LENGTH - 1; want > 0; want--)); do
    for entry in "${lines[@]}"; do
      read -r count colour line <<<"$entry"
      ((count == want)) || continue
      for ((ball = 0; ball < BOARD_N * BOARD_N; ball++)); do
        [ "${COLOURS[ball]}" = "$colour" ] && [[ " $line" != *" $ball "* ]] || continue
        reach_from "$ball"
        for target in $line; do
          if [ "${COLOURS[target]}" = "#FFFFFF" ] && [ -n "${REACH[target]:-}" ]; then
            FROM=$ball TO=$target
            return 0
          fi
        done
      done
    done
  done
  fail "no move builds a run"
}
declare -a COLOURS REACH

# A turn has ended when the board has stood still for a few screenshots, with the moved ball and three
# dealt ones, or with fewer balls than before: a run cleared.
LAST_BOARD="" STILL=0
turn_ended() {
  local board
  board=$(board_text)
  if [ "$board" = "$LAST_BOARD" ]; then STILL=$((STILL + 1)); else STILL=0 LAST_BOARD=$board; fi
  ((STILL >= 5)) || return 1
  count_balls
  if ((BALL_COUNT < BALLS_BEFORE)); then return 0; fi
  cell_colour "$TO"
  [ "$PIXEL" = "$MOVED" ] && ((BALL_COUNT == BALLS_BEFORE + 3))
}

start_game "$wrapper" "$SEED"
# A click on the empty board, with no ball selected, is refused with the knock.
click_cell $((BOARD_N * BOARD_N / 2))
press_keys F2
wait_for "F2 to deal five balls" ball_count_is 5
moves=0
while :; do
  [ "$moves" -lt 60 ] || fail "no run in 60 moves"
  shot
  count_balls
  BALLS_BEFORE=$BALL_COUNT
  plan_move
  cell_colour "$FROM"
  MOVED=$PIXEL
  click_cell "$FROM"
  wait_for "a frame on the selected ball at $FROM" is_framed "$FROM"
  click_cell "$TO"
  LAST_BOARD="" STILL=0
  wait_for "the move $FROM to $TO to end" turn_ended
  moves=$((moves + 1))
  ((BALL_COUNT >= BALLS_BEFORE)) || break
done
echo "a run after $moves moves"

# Both sounds, each ended, whole and in order: the recording is read until they are, within the deadline.
deadline=$((SECONDS + E2E_DEADLINE))
until "$recognise" "$E2E_WORK/heard.raw" refused.wav line-cleared.wav >"$E2E_WORK/recognised.txt"; do
  if [ "$SECONDS" -ge "$deadline" ]; then
    cat "$E2E_WORK/recognised.txt" "$E2E_WORK/parec.log" >&2
    fail "the knock and the run's chime were not heard, each whole, and nothing else"
  fi
  sleep 0.2
done
cat "$E2E_WORK/recognised.txt"
press_keys alt+x
wait_for_exit "Alt+X after the run"
