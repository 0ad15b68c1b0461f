#!/usr/bin/env bash
# The real program started on a store file that a hand edit broke (one trailing comma): one error box
# over its window naming both files, and after OK and Alt+X the broken file is kept byte for byte
# beside a fresh store of defaults.
# Usage: test_damaged_store_e2e.sh path/to/zenkle [where to keep a screenshot of the box]
set -euo pipefail
source "$(dirname "$0")/../e2e/lib.sh"
binary=${1:?usage: test_damaged_store_e2e.sh path/to/zenkle [shot.png]}
keep_shot=${2:-}

start_xvfb
export XDG_CONFIG_HOME="$E2E_WORK/config" XDG_RUNTIME_DIR="$E2E_WORK/runtime"
mkdir -p "$XDG_CONFIG_HOME/zenkle" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
store="$XDG_CONFIG_HOME/zenkle/highscores.json"
{
  echo '{ "RegCleared": {}'
  for k in $(seq 1 30); do
    printf ', "Player%d": { "PlayerName": "Ada %d", "When": "1-Jan-2001", "Score": "%d" }\n' "$k" "$k" $((1000 - k))
  done
  echo ', }'
} >"$store"
cp "$store" "$E2E_WORK/original.json"

"$binary" >"$E2E_WORK/game.log" 2>&1 &
GAME_PID=$!
E2E_PIDS+=("$GAME_PID")
boxes() { xdotool search --onlyvisible --name '^Zenkle$' 2>/dev/null || true; }
for _ in $(seq 100); do [ -n "$(boxes)" ] && break; sleep 0.1; done
[ "$(boxes | wc -l)" -eq 1 ] || fail "expected one error box at start, saw $(boxes | wc -l)"
box=$(boxes)
WINDOW=$(xdotool search --onlyvisible --name '^Zenkle! v1\.14$' | head -n 1)
[ -n "$WINDOW" ] || fail "no main window"
sleep 0.5
shot
[ -z "$keep_shot" ] || shot_png "$keep_shot"

# The box stands over the main window. (The geometry's shell text sets WINDOW too.)
main_window=$WINDOW
eval "$(xdotool getwindowgeometry --shell "$main_window")"; wx=$X wy=$Y ww=$WIDTH wh=$HEIGHT
eval "$(xdotool getwindowgeometry --shell "$box")"
WINDOW=$main_window
centre_x=$((X + WIDTH / 2)) centre_y=$((Y + HEIGHT / 2))
[ "$centre_x" -gt "$wx" ] && [ "$centre_x" -lt $((wx + ww)) ] && [ "$centre_y" -gt "$wy" ] && [ "$centre_y" -lt $((wy + wh)) ] \
  || fail "the box is not over the window"

# Nothing is written before the player has read the box: the broken file is already set aside.
aside=$(ls "$XDG_CONFIG_HOME/zenkle" | grep -E '^highscores\.json\.unreadable-[0-9]{8}-[0-9]{6}$') \
  || fail "the broken file was not set aside: $(ls "$XDG_CONFIG_HOME/zenkle")"
cmp "$E2E_WORK/original.json" "$XDG_CONFIG_HOME/zenkle/$aside" || fail "the kept-aside file differs from the original"

xdotool windowfocus --sync "$box" 2>/dev/null || xdotool windowfocus "$box"
xdotool key Return
for _ in $(seq 50); do [ -z "$(boxes)" ] && break; sleep 0.1; done
[ -z "$(boxes)" ] || fail "the box did not close on Enter"
sleep 1
[ -z "$(boxes)" ] || fail "a second box came"

press_keys alt+x
for _ in $(seq 50); do kill -0 "$GAME_PID" 2>/dev/null || break; sleep 0.1; done
kill -0 "$GAME_PID" 2>/dev/null && fail "Alt+X did not end the program"
[ -z "$(boxes)" ] || fail "a box came at exit"

cmp "$E2E_WORK/original.json" "$XDG_CONFIG_HOME/zenkle/$aside" || fail "the kept-aside file changed by the exit"
[ "$(grep -c '"PlayerName": "Quib!"' "$store")" -eq 30 ] || fail "the new store does not hold thirty defaults"
grep -q '"RegCleared": {' "$store" || fail "the new store lacks the marker"
echo "the broken store was kept as $aside, told once, and a fresh store of defaults written"
