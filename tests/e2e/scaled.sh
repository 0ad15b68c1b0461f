# Helpers for the real program at a Qt scale factor, on top of lib.sh: start it, find its board in
# device pixels, look at a ball's pixels. Sourced after lib.sh by the HiDPI test and the screenshot script.

# Starts the game with QT_SCALE_FACTOR=$2, moves its window to the screen's top-left corner (the
# scaled window is taller than the test screen, and centred it would start above it) and finds the
# board; sets GAME_PID, WINDOW, WINDOW_X/Y/W/H, SCALE, and BOARD_X/BOARD_Y in device pixels.
start_scaled_game() {
  local binary=$1
  SCALE=$2
  export XDG_CONFIG_HOME="$E2E_WORK/config" XDG_RUNTIME_DIR="$E2E_WORK/runtime"
  mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
  QT_SCALE_FACTOR=$SCALE "$binary" >"$E2E_WORK/game.log" 2>&1 &
  GAME_PID=$!
  E2E_PIDS+=("$GAME_PID")
  WINDOW=$(xdotool search --sync --limit 1 --name '^Zenkle! v1\.14$') || fail "no main window"
  xdotool windowmove --sync "$WINDOW" 0 0 2>/dev/null || xdotool windowmove "$WINDOW" 0 0
  # The board's top-left grid line lies 8 logical pixels in from the client's left edge.
  local geometry dy
  for _ in $(seq 50); do
    geometry=$(xdotool getwindowgeometry --shell "$WINDOW")
    eval "$geometry"
    WINDOW_X=$X WINDOW_Y=$Y WINDOW_W=$WIDTH WINDOW_H=$HEIGHT
    shot
    BOARD_X=$((WINDOW_X + 8 * SCALE))
    BOARD_Y=""
    for dy in $(seq $((8 * SCALE)) $((60 * SCALE))); do
      if [ "$(pixel "$BOARD_X" $((WINDOW_Y + dy)))" = "#000000" ]; then BOARD_Y=$((WINDOW_Y + dy)); break; fi
    done
    [ -n "$BOARD_Y" ] && return 0
    sleep 0.1
  done
  fail "the board never showed at scale $SCALE"
}

# Device position of a logical offset from the board's top-left, and of a cell's centre.
scaled_x() { echo $((BOARD_X + $1 * SCALE)); }
scaled_y() { echo $((BOARD_Y + $1 * SCALE)); }
scaled_cell_x() { scaled_x $(( ($1 % BOARD_N) * 27 + 13 )); }
scaled_cell_y() { scaled_y $(( ($1 / BOARD_N) * 27 + 13 )); }

# The cells that show a ball in the last screenshot.
scaled_balls() {
  local cell
  for cell in $(seq 0 $((BOARD_N * BOARD_N - 1))); do
    [ "$(pixel "$(scaled_cell_x "$cell")" "$(scaled_cell_y "$cell")")" != "#FFFFFF" ] && echo "$cell"
  done
  return 0
}

# How many device pixels of a cell's 24 x 24 logical ball square differ from the picture that the
# same square would show if it were drawn at 1x and blown up (each logical pixel one colour).
ball_detail() {
  local cell=$1 side=$((24 * SCALE))
  local left top
  left=$(scaled_x $(( ($cell % BOARD_N) * 27 + 2 )))
  top=$(scaled_y $(( ($cell / BOARD_N) * 27 + 2 )))
  /usr/bin/convert -size "${SCREEN_WIDTH}x${SCREEN_HEIGHT}" -depth 8 "rgb:$E2E_WORK/shot.rgb" -crop "${side}x${side}+${left}+${top}" +repage \
    \( +clone -sample 24x24 -sample "${side}x${side}" \) \
    -compose difference -composite -colorspace gray -threshold 0 -format '%[fx:round(mean*w*h)]' info:
}
