#!/usr/bin/env bash
# Start-up time to a visible window and peak resident memory of the game, against a minimal Qt window
# with a menu, measured alternately in one run under a private Xvfb; prints the medians and the ratios.
# The minimal window is measured once more with SDL's library loaded into it, which shows how much of
# the game's memory is that library and the libraries it brings, before it plays or converts anything.
# usage: bench/startup-and-memory.sh [build-dir] [runs]
set -euo pipefail
build=${1:-build}
runs=${2:-15}
game="$build/zenkle"
minimal="$build/bench/bench_minimal_window"
[ -x "$game" ] && [ -x "$minimal" ] || { echo "build $game and $minimal first" >&2; exit 1; }
command -v /usr/bin/time >/dev/null || { echo "needs GNU time (Debian package time)" >&2; exit 1; }

source "$(dirname "$0")/../tests/e2e/lib.sh"
work=$E2E_WORK
start_xvfb
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

sdl=$(ldconfig -p | awk '$1 == "libSDL2-2.0.so.0" && /x86-64|64bit/ { print $NF; exit }')
[ -n "$sdl" ] || { echo "needs SDL 2 (Debian package libsdl2-2.0-0)" >&2; exit 1; }

# One launch: milliseconds until a window with the title is mapped, then the peak RSS in KiB once it has
# closed. Further arguments are set in the program's environment.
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
  # Let it settle, as a player would see it, before closing it: the game loads its sound a moment
  # after it shows, and that belongs in its figure.
  sleep 1
  kill "$(pgrep -P "$pid")" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  # GNU time notes the kill on a line of its own before the figure.
  echo "$(( (end - start) / 1000000 )) $(tail -n 1 "$work/rss")"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

: >"$work/game" ; : >"$work/minimal" ; : >"$work/minimal-sdl"
for _ in $(seq "$runs"); do
  measure "$minimal" '^Minimal$' >>"$work/minimal"
  measure "$game" '^Zenkle! v1\.14$' >>"$work/game"
  measure "$minimal" '^Minimal$' LD_PRELOAD="$sdl" >>"$work/minimal-sdl"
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
