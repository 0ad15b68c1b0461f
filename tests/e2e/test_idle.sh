#!/usr/bin/env bash
# The real program, with a real sound server, sleeps while it stands idle: once its start, a deal and a
# sound have come to rest, none of its threads wakes over a few seconds. A wake-up is a context switch of
# a thread, so the test counts events, not time: a timer, a poll or an animation left running shows
# however slow or busy the machine is.
# usage: test_idle.sh path/to/zenkle
set -euo pipefail
# A session bus of its own, as a desktop has, that nothing else on the machine talks on.
if [ -z "${ZENKLE_IDLE_SESSION:-}" ]; then
  ZENKLE_IDLE_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"
binary=${1:?usage: test_idle.sh path/to/zenkle}
SEED=${ZENKLE_TEST_SEED:-20261215}
# Long enough for any timer a player's laptop would notice (one of a second wakes three times), short
# enough for the suite.
IDLE_SECONDS=3

# Whether a thread of the game has a name matching the pattern.
has_thread() {
  local task name
  for task in /proc/"$GAME_PID"/task/*; do
    read -r name 2>/dev/null <"$task/comm" || continue
    # shellcheck disable=SC2254 # a pattern, not a word
    case $name in $1) return 0 ;; esac
  done
  return 1
}

# The sound device is closed and stays so: SDL has reached the server (its hotplug thread listens to
# it, and only it, while no device is open), and neither a device's thread nor an opening or closing
# of one runs.
sound_at_rest() { has_thread PulseHotplug && ! has_thread 'SDLAudio*' && ! has_thread ZenkleAudioOpen; }

# No thread has been switched in since the last look: the GUI thread has taken the closed device, and
# the sound server's word of it has been read. The looks are wait_for's, a twentieth of a second apart.
LAST_SWITCHES=""
standing_still() {
  local now
  now=$(thread_switches)
  [ "$now" = "$LAST_SWITCHES" ] && return 0
  LAST_SWITCHES=$now
  return 1
}

# Waits, within the deadline, until the sound has come to rest and the threads stand still; these are
# read from /proc, so no screenshot is taken.
wait_for_rest() {
  at_rest() { sound_at_rest && standing_still; }
  SHOT_COMMAND=true wait_for "$1" at_rest
}

# Fails when any thread of the game is switched in over IDLE_SECONDS, and prints each thread's count. A
# thread that starts meanwhile counts all its switches, one that ends meanwhile at least one.
expect_asleep() {
  local what=$1 before after woken
  before=$(thread_switches)
  sleep "$IDLE_SECONDS"
  after=$(thread_switches)
  woken=$(awk '
    FNR == NR { name[$1] = $2; count[$1] = $3; next }
    { if ($1 in count) { n = $3 - count[$1]; delete count[$1] } else { n = $3; note = " (started meanwhile)" }
      printf "    %s %s: %d%s\n", $2, $1, n, note > "/dev/stderr"; total += n; note = "" }
    END {
      for (tid in count) { printf "    %s %s: ended meanwhile\n", name[tid], tid > "/dev/stderr"; total++ }
      print total + 0
    }' <(echo "$before") <(echo "$after"))
  echo "$what: $woken wake-ups over $IDLE_SECONDS s" >&2
  [ "$woken" -eq 0 ] || fail "$what, the game woke $woken times over $IDLE_SECONDS s"
}

start_xvfb
start_pulseaudio
start_game "$binary" "$SEED"
# The board is painted; the store is read on the GUI thread right after that first paint, before the
# event loop takes the opened sound device, which is then closed as nothing plays.
wait_for_rest "the sound device to open and close after the first paint, and the threads to stand still"
expect_asleep "idle after start"

shot
blank_preview=$(preview_text)
press_keys F2
# The deal's turn ends with the preview of the next three balls.
dealt() { ball_count_is 5 && [ "$(preview_text)" != "$blank_preview" ]; }
wait_for "F2 to deal five balls and show the next three" dealt
wait_for_rest "the threads to stand still after the deal"
expect_asleep "idle after a deal"

# A click on an empty cell with no ball selected is refused with the knock: the device opens again for it
# and closes a second after it.
shot
for ((cell = 0; cell < BOARD_N * BOARD_N; cell++)); do is_ball "$cell" || break; done
click_cell "$cell"
SHOT_COMMAND=true wait_for "the device to open for the knock" has_thread 'SDLAudio*'
wait_for_rest "the device to close after the knock, and the threads to stand still"
expect_asleep "idle after a sound"
