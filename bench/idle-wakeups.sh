#!/usr/bin/env bash
# Wake-ups of each of the game's threads while it stands idle, with a real PulseAudio server: over
# 10 s after start, and over 10 s after a sound has played (the device rests from a second after its
# last sound). A wake-up is a context switch, voluntary or not, from /proc/PID/task/*/status. The game
# runs in a private Xvfb against a private server with one null output; the sound is the knock of a
# click on the empty board, and whether the server received it is printed too. Prints figures and
# asserts nothing.
# usage: bench/idle-wakeups.sh [build-dir] [seconds]
set -euo pipefail
build=${1:-build}
seconds=${2:-10}
game="$build/zenkle"
[ -x "$game" ] || { echo "build $game first" >&2; exit 1; }
for program in pulseaudio parec; do
  command -v "$program" >/dev/null || { echo "needs $program (Debian packages pulseaudio, pulseaudio-utils)" >&2; exit 1; }
done

source "$(dirname "$0")/../tests/e2e/lib.sh"
work=$E2E_WORK
start_xvfb

start_pulseaudio

# Wake-ups a second of each thread over the given seconds, and the threads that came or went meanwhile.
report() {
  local what=$1 before after
  before=$(thread_switches)
  sleep "$seconds"
  after=$(thread_switches)
  printf '%s, wake-ups a second over %d s (load average %s):\n' "$what" "$seconds" "$(cut -d' ' -f1-3 /proc/loadavg)"
  join -a 1 -a 2 -e gone -o 0,1.2,2.2,1.3,2.3 <(sort <<<"$before") <(sort <<<"$after") |
    awk -v s="$seconds" '{
      name = ($2 == "gone") ? $3 : $2
      if ($4 == "gone") printf "    %-28s     started meanwhile\n", name " " $1
      else if ($5 == "gone") printf "    %-28s     ended meanwhile\n", name " " $1
      else { printf "    %-28s %8.1f\n", name " " $1, ($5 - $4) / s; total += $5 - $4 }
    } END { printf "    %-28s %8.1f\n", "all threads", total / s }'
}

start_game "$game"
# The sound gets ready just after the first paint; it has long finished two seconds on.
sleep 2
report "idle after start"

# The knock of a click on the empty board, recorded at the server's output to show it was played.
parec --device=zenkle.monitor --format=s16le --rate=48000 --channels=2 --raw --latency-msec=20 >"$work/heard.raw" 2>/dev/null &
recorder=$!
E2E_PIDS+=("$recorder")
sleep 0.5
click_cell 40
sleep 2
kill "$recorder" 2>/dev/null || true
heard=$(tr -d '\0' <"$work/heard.raw" | wc -c)
echo "the knock at the server: $heard bytes of sound"
report "idle from 2 s after a sound"
