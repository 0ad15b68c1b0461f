#!/usr/bin/env bash
# Start-up time to a visible window and resident memory of the game, against a minimal Qt window
# with a menu, measured alternately in one run under a private Xvfb; prints the medians and the ratios.
# Three goals, each against the yardstick of its own stack:
# - start-up: the game's window mapped, against the minimal window's;
# - the window before its sound loads: the game's peak memory up to the moment it loads SDL (noted by
#   bench_rss_at_sdl_load, preloaded, which the game reaches after its first paint), against the
#   minimal window's peak;
# - sound ready: the game's peak, a second after its window shows, against the floor of its stack:
#   the least window that loads SDL, opens the device and converts the same three sounds.
# The minimal window is measured once more with SDL's library loaded into it, which shows how much of
# the game's memory that library and the libraries it brings take before anything plays. Every program
# runs with SDL's dummy audio driver, so the figures do not depend on a sound server. The moment a
# window maps is told by the X server (bench_window_watch), so nothing polls beside the program.
# With an earlier build of the game as a third argument, that build is measured in the same
# alternation and shown beside, for a before-and-after from one run.
# usage: bench/startup-and-memory.sh [build-dir] [runs] [earlier-zenkle]
set -euo pipefail
build=${1:-build}
runs=${2:-15}
earlier=${3:-}
game="$build/zenkle"
minimal="$build/bench/bench_minimal_window"
floor="$build/bench/bench_sound_floor_window"
watch="$build/bench/bench_window_watch"
note="$(realpath "$build/bench/libbench_rss_at_sdl_load.so")"
for program in "$game" "$minimal" "$floor" "$watch" "$note" ${earlier:+"$earlier"}; do
  [ -e "$program" ] || { echo "build $program first" >&2; exit 1; }
done

source "$(dirname "$0")/../tests/e2e/lib.sh"
work=$E2E_WORK
start_xvfb
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
export SDL_AUDIODRIVER=dummy

sdl=$(ldconfig -p | awk '$1 == "libSDL2-2.0.so.0" && /x86-64|64bit/ { print $NF; exit }')
[ -n "$sdl" ] || { echo "needs SDL 2 (Debian package libsdl2-2.0-0)" >&2; exit 1; }

# One launch: milliseconds until a window with the title is mapped, the resident KiB at that moment,
# the peak KiB a second later (the game has loaded its sound by then), and the peak KiB up to SDL's
# load, or 0 where the program does not load it. Further arguments are set in the program's
# environment; every program gets the preloaded note, so that its own few pages count alike.
measure() {
  local binary=$1 title=$2
  shift 2
  rm -f "$work/at-sdl-load"
  local figures
  figures=$(env LD_PRELOAD="$note" ZENKLE_RSS_AT_SDL_LOAD="$work/at-sdl-load" "$@" \
    "$watch" "$title" 1000 "$binary" 2>/dev/null) || { echo "no window from $binary" >&2; exit 1; }
  local before_sound=0
  [ ! -s "$work/at-sdl-load" ] || before_sound=$(cut -d' ' -f1 "$work/at-sdl-load")
  echo "$figures $before_sound"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# column N of a figures file, as its median
col() { cut -d' ' -f"$2" "$work/$1" | median; }
ratio() { echo "$1 / $2" | bc -l; }

load_before=$(cut -d" " -f1-3 /proc/loadavg)
names=(minimal game minimal-sdl floor)
[ -z "$earlier" ] || names+=(earlier)
for name in "${names[@]}"; do : >"$work/$name"; done
for _ in $(seq "$runs"); do
  measure "$minimal" 'Minimal' >>"$work/minimal"
  measure "$game" 'Zenkle! v1.14' >>"$work/game"
  [ -z "$earlier" ] || measure "$earlier" 'Zenkle! v1.14' >>"$work/earlier"
  measure "$minimal" 'Minimal' LD_PRELOAD="$note $sdl" >>"$work/minimal-sdl"
  measure "$floor" 'Floor' >>"$work/floor"
done

printf 'runs: %d each, alternating; load average before and after: %s | %s\n' "$runs" "$load_before" "$(cut -d' ' -f1-3 /proc/loadavg)"
# One block for the game, and one for the earlier build where it was given.
report() {
  local label=$1 file=$2
  local ms minimal_ms kb minimal_kb floor_kb before minimal_before
  ms=$(col "$file" 1); minimal_ms=$(col minimal 1)
  kb=$(col "$file" 3); minimal_kb=$(col minimal 3); floor_kb=$(col floor 3)
  before=$(col "$file" 4)
  printf '%s\n' "$label"
  printf '  start-up to a visible window (median): %s ms, minimal window %s ms, ratio %.3f (goal 1.10)\n' \
    "$ms" "$minimal_ms" "$(ratio "$ms" "$minimal_ms")"
  printf '  window before its sound loads, peak resident memory (median): %s KiB, minimal window %s KiB, ratio %.3f (goal 1.07)\n' \
    "$before" "$minimal_kb" "$(ratio "$before" "$minimal_kb")"
  printf '  sound ready, peak resident memory (median): %s KiB, floor window %s KiB, ratio %.3f (goal 1.05)\n' \
    "$kb" "$floor_kb" "$(ratio "$kb" "$floor_kb")"
  printf '  resident memory as the window maps (median): %s KiB, minimal window %s KiB\n' "$(col "$file" 2)" "$(col minimal 2)"
}
report "zenkle ($game)" game
[ -z "$earlier" ] || report "earlier zenkle ($earlier)" earlier
sdl_kb=$(col minimal-sdl 3)
printf 'SDL'"'"'s libraries alone: minimal window with %s loaded %s KiB, ratio %.3f to the minimal window\n' \
  "$(basename "$sdl")" "$sdl_kb" "$(ratio "$sdl_kb" "$(col minimal 3)")"
