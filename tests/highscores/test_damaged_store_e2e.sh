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
box_shown() { [ -n "$(boxes)" ]; }
no_box() { [ -z "$(boxes)" ]; }
wait_for "an error box at start" box_shown
[ "$(boxes | wc -l)" -eq 1 ] || fail "expected one error box at start, saw $(boxes | wc -l)"
box=$(boxes)
WINDOW=$(timeout "$E2E_DEADLINE" xdotool search --sync --onlyvisible --limit 1 --pid "$GAME_PID" --name '^Zenkle! v1\.14$') ||
  fail "no main window"

# The box's place and size, in BOX_X, BOX_Y, BOX_W and BOX_H.
read_box_geometry() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$box")"
  BOX_X=$X BOX_Y=$Y BOX_W=$WIDTH BOX_H=$HEIGHT
}
# Painted: the box is mostly the plain colour of its inner corner, which is not the black of the bare screen
# around the main window, with its text, icon and button drawn on it. Until the box paints, its part of the
# screen may still show what lay there: black screen, the board's white cells and black lines.
box_painted() {
  read_box_geometry
  read_pixel $((BOX_X + 2)) $((BOX_Y + 2))
  local plain=$PIXEL share
  [ "$plain" != "#000000" ] || return 1
  share=$(/usr/bin/convert -size "${SCREEN_WIDTH}x${SCREEN_HEIGHT}" -depth 8 "rgb:$E2E_WORK/shot.rgb" \
    -crop "${BOX_W}x${BOX_H}+${BOX_X}+${BOX_Y}" +repage \
    -fill black +opaque "$plain" -fill white -opaque "$plain" -format '%[fx:round(100*mean)]' info:)
  [ "$share" -ge 70 ] && [ "$share" -lt 100 ]
}
wait_for "the error box to paint" box_painted
[ -z "$keep_shot" ] || shot_png "$keep_shot"

# The box stands over the main window.
read_window_geometry
centre_x=$((BOX_X + BOX_W / 2)) centre_y=$((BOX_Y + BOX_H / 2))
[ "$centre_x" -gt "$WINDOW_X" ] && [ "$centre_x" -lt $((WINDOW_X + WINDOW_W)) ] &&
  [ "$centre_y" -gt "$WINDOW_Y" ] && [ "$centre_y" -lt $((WINDOW_Y + WINDOW_H)) ] ||
  fail "the box is not over the window"

# Nothing is written before the player has read the box: the broken file is already set aside.
aside=$(ls "$XDG_CONFIG_HOME/zenkle" | grep -E '^highscores\.json\.unreadable-[0-9]{8}-[0-9]{6}$') \
  || fail "the broken file was not set aside: $(ls "$XDG_CONFIG_HOME/zenkle")"
cmp "$E2E_WORK/original.json" "$XDG_CONFIG_HOME/zenkle/$aside" || fail "the kept-aside file differs from the original"

xdotool windowfocus --sync "$box" 2>/dev/null || xdotool windowfocus "$box"
xdotool key Return
wait_for "the box to close on Enter" no_box
# No second box: the board shows again, uncovered (the new game's 81 empty cells), and the Game menu opens
# and closes, which a modal box would not let it do.
board_uncovered() { board_shown && ball_count_is 0; }
wait_for "the board to show again once the box closed" board_uncovered
settle
no_box || fail "a second box came"

# A box at exit would be modal and hold the program open, so its ending shows that none came.
press_keys alt+x
wait_for_exit "Alt+X"

cmp "$E2E_WORK/original.json" "$XDG_CONFIG_HOME/zenkle/$aside" || fail "the kept-aside file changed by the exit"
[ "$(grep -c '"PlayerName": "Quib!"' "$store")" -eq 30 ] || fail "the new store does not hold thirty defaults"
grep -q '"RegCleared": {' "$store" || fail "the new store lacks the marker"
echo "the broken store was kept as $aside, told once, and a fresh store of defaults written"
