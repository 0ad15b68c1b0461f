#!/usr/bin/env bash
# Start-up time to a visible window and peak resident memory of the game, against a minimal Qt window
# with a menu, measured alternately in one run under a private Xvfb; prints the medians and the ratios.
# The minimal window is measured once more with SDL's library loaded into it, which shows how much of
# the game's memory is that library and the libraries it brings, before it plays or converts anything.
# The game with its sound ready is held against the floor of its stack: the least window that loads
# SDL, opens the device and converts the same three sounds. Every program runs with SDL's dummy audio
# driver, so the figures do not depend on a sound server.
# usage: bench/startup-and-memory.sh [build-dir] [runs]
set -euo pipefail
build=${1:-build}
runs=${2:-15}
game="$build/zenkle"
minimal="$build/bench/bench_minimal_window"
floor="$build/bench/bench_sound_floor_window"
[ -x "$game" ] && [ -x "$minimal" ] && [ -x "$floor" ] || { echo "build $game, $minimal and $floor first" >&2; exit 1; }
command -v /usr/bin/time >/dev/null || { echo "needs GNU time (Debian package time)" >&2; exit 1; }

source "$(dirname "$0")/../tests/e2e/lib.sh"
work=$E2E_WORK
start_xvfb
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
export SDL_AUDIODRIVER=dummy

sdl=$(ldconfig -p | awk '$1 == "libSDL2-2.0.so.0" && /x86-64|64bit/ { print $NF; exit }')
[ -n "$sdl" ] || { echo "needs SDL 2 (Debian package libsdl2-2.0-0)" >&2; exit 1; }

# One launch: milliseconds until a window with the title is mapped, the resident memory in KiB at that
# moment (before the game's sound loads, which waits for its first paint), then the peak RSS in KiB
# once it has closed. Further arguments are set in the program's environment.
measure() {
  local binary=$1 title=$2
  shift 2
  local start end pid
  start=$(date +%s%N)
  env "$@" /usr/bin/time -f '%M' -o "$work/rss" "$binary" >/dev/null 2>&1 &
  pid=$!
  local deadline=$(( $(date +%s) + 30 ))
  until xdotool search --onlyvisible --name "$title" >/dev/null 2>&1; do
    [ "$(date +%s)" -lt "$deadline" ] || { echo "no window from $binary" >&2; exit 1; }
  done
  end=$(date +%s%N)
  local shown_kb
  shown_kb=$(awk '$1 == "VmRSS:" { print $2 }' "/proc/$(pgrep -P "$pid")/status" 2>/dev/null || echo 0)
  # Let it settle, as a player would see it, before closing it: the game loads its sound a moment
  # after it shows, and that belongs in its figure.
  sleep 1
  kill "$(pgrep -P "$pid")" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  # GNU time notes the kill on a line of its own before the figure.
  echo "$(( (end - start) / 1000000 )) $(tail -n 1 "$work/rss") $shown_kb"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

: >"$work/game" ; : >"$work/minimal" ; : >"$work/minimal-sdl" ; : >"$work/floor"
for _ in $(seq "$runs"); do
  measure "$minimal" '^Minimal$' >>"$work/minimal"
  measure "$game" '^Zenkle! v1\.14$' >>"$work/game"
  measure "$minimal" '^Minimal$' LD_PRELOAD="$sdl" >>"$work/minimal-sdl"
  measure "$floor" '^Floor$' >>"$work/floor"
done

game_ms=$(cut -d' ' -f1 "$work/game" | median); minimal_ms=$(cut -d' ' -f1 "$work/minimal" | median)
game_kb=$(cut -d' ' -f2 "$work/game" | median); minimal_kb=$(cut -d' ' -f2 "$work/minimal" | median)
printf 'runs: %d each, alternating\n' "$runs"
printf 'start-up to a visible window (median): zenkle %s ms, minimal window %s ms, ratio %.3f\n' \
  "$game_ms" "$minimal_ms" "$(echo "$game_ms / $minimal_ms" | bc -l)"
printf 'peak resident memory (median): zenkle %s KiB, minimal window %s KiB, ratio %.3f\n' \
  "$game_kb" "$minimal_kb" "$(echo "$game_kb / $minimal_kb" | bc -l)"
sdl_kb=$(cut -d' ' -f2 "$work/minimal-sdl" | median)
printf 'SDL'"'"'s libraries alone: minimal window with %s loaded %s KiB, ratio %.3f\n' \
  "$(basename "$sdl")" "$sdl_kb" "$(echo "$sdl_kb / $minimal_kb" | bc -l)"
floor_kb=$(cut -d' ' -f2 "$work/floor" | median)
printf 'sound ready, peak resident memory (median): zenkle %s KiB, floor window %s KiB, ratio %.3f\n' \
  "$game_kb" "$floor_kb" "$(echo "$game_kb / $floor_kb" | bc -l)"
game_shown_kb=$(cut -d' ' -f3 "$work/game" | median); minimal_shown_kb=$(cut -d' ' -f3 "$work/minimal" | median)
printf 'resident memory as the window appears (median): zenkle %s KiB, minimal window %s KiB, ratio %.3f\n' \
  "$game_shown_kb" "$minimal_shown_kb" "$(echo "$game_shown_kb / $minimal_shown_kb" | bc -l)"
