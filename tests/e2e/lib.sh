# Shared helpers for driving the real program in a private X server: start it, look at its pixels, click its board.
# Sourced by the end-to-end tests and by scripts/make-screenshot. Needs Xvfb, xdotool and ImageMagick.

E2E_WORK=$(mktemp -d)
E2E_PIDS=()

e2e_cleanup() {
  local status=$?
  # Processes that already ended are no failure of the test.
  for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$E2E_WORK"
  return "$status"
}
trap e2e_cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# Starts Xvfb on a free display and exports DISPLAY.
start_xvfb() {
  local file="$E2E_WORK/display"
  Xvfb -displayfd 4 -screen 0 640x560x24 -nolisten tcp 4>"$file" >/dev/null 2>&1 &
  E2E_PIDS+=($!)
  for _ in $(seq 100); do
    [ -s "$file" ] && break
    sleep 0.1
  done
  [ -s "$file" ] || fail "Xvfb did not start"
  export DISPLAY=":$(head -n 1 "$file")"
}

# Starts the game with a private config directory; sets GAME_PID, WINDOW and the board's screen origin.
start_game() {
  local binary=$1
  export XDG_CONFIG_HOME="$E2E_WORK/config" XDG_RUNTIME_DIR="$E2E_WORK/runtime"
  mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
  "$binary" >"$E2E_WORK/game.log" 2>&1 &
  GAME_PID=$!
  E2E_PIDS+=("$GAME_PID")
  WINDOW=$(xdotool search --sync --limit 1 --name '^Zenkle! v1\.14$') || fail "no main window"
  # Wait until the window is mapped and painted: the grid's top-left pixel turns black.
  local geometry
  for _ in $(seq 50); do
    geometry=$(xdotool getwindowgeometry --shell "$WINDOW")
    eval "$geometry"
    WINDOW_X=$X WINDOW_Y=$Y WINDOW_W=$WIDTH WINDOW_H=$HEIGHT
    shot
    BOARD_X=$((WINDOW_X + 8))
    BOARD_Y=""
    for dy in $(seq 8 60); do
      if [ "$(pixel $((BOARD_X)) $((WINDOW_Y + dy)))" = "#000000" ]; then BOARD_Y=$((WINDOW_Y + dy)); break; fi
    done
    [ -n "$BOARD_Y" ] && return 0
    sleep 0.1
  done
  fail "the board never showed"
}

# Takes a screenshot of the whole screen, kept as PNG and as raw RGB bytes for pixel look-ups.
shot() {
  import -window root "$E2E_WORK/shot.png"
  /usr/bin/convert "$E2E_WORK/shot.png" -depth 8 "rgb:$E2E_WORK/shot.rgb"
  CELL_COLOURS=()
}
declare -a CELL_COLOURS

# The colour of a screen pixel in the last screenshot, as #RRGGBB.
pixel() {
  local bytes
  bytes=$(od -An -tx1 -j $(( ($2 * SCREEN_WIDTH + $1) * 3 )) -N3 "$E2E_WORK/shot.rgb" | tr -d ' \n')
  echo "#${bytes^^}"
}
SCREEN_WIDTH=640

# Screen position of a board cell's centre, and of a point on its frame ring.
cell_x() { echo $((BOARD_X + ($1 % BOARD_N) * 27 + 13)); }
cell_y() { echo $((BOARD_Y + ($1 / BOARD_N) * 27 + 13)); }
ring_x() { echo $((BOARD_X + ($1 % BOARD_N) * 27 + 1)); }
BOARD_N=9

# Whether a cell shows a ball, looked up once per screenshot.
is_ball() {
  [ -n "${CELL_COLOURS[$1]:-}" ] || CELL_COLOURS[$1]=$(pixel "$(cell_x "$1")" "$(cell_y "$1")")
  [ "${CELL_COLOURS[$1]}" != "#FFFFFF" ]
}
is_framed() { [ "$(pixel "$(ring_x "$1")" "$(cell_y "$1")")" = "#FF0000" ]; }

# Lists the cells that hold a ball, from the last screenshot.
balls() {
  local cell
  for cell in $(seq 0 $((BOARD_N * BOARD_N - 1))); do is_ball "$cell" && echo "$cell"; done
}

click_cell() {
  xdotool mousemove --sync "$(cell_x "$1")" "$(cell_y "$1")" click 1
}

# Waits until the game has nothing left to do: two screenshots a quarter second apart agree.
settle() {
  local before=""
  for _ in $(seq 40); do
    sleep 0.25
    shot
    local now
    now=$(md5sum <"$E2E_WORK/shot.rgb")
    [ "$now" = "$before" ] && return 0
    before=$now
  done
  fail "the screen never settled"
}

# Real key presses to the game's window (events sent to a window directly are marked as synthetic and ignored).
press_keys() {
  xdotool windowfocus --sync "$WINDOW" 2>/dev/null || xdotool windowfocus "$WINDOW"
  xdotool key "$@"
}
