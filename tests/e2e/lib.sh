# Shared helpers for driving the real program in a private X server: start it, look at its pixels, click its board.
# Sourced by the end-to-end tests, the package test and scripts/make-screenshot. Needs Xvfb, xdotool, ImageMagick
# and xxd.
#
# Waiting is always for a state the test expects, polled on fresh screenshots until a deadline; a test never
# sleeps a fixed time and never takes a quiet screen for a finished turn.

E2E_WORK=$(mktemp -d)
E2E_PIDS=()
# Seconds a wait may take before it counts as a failure: far more than any step needs on a busy machine.
E2E_DEADLINE=${E2E_DEADLINE:-30}

# Whether a process still runs: one that ended but was not yet waited for is no longer running.
still_running() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  [ "$(echo "${stat##*) }" | cut -d' ' -f1)" != Z ]
}

e2e_cleanup() {
  local status=$?
  # Processes that already ended are no failure of the test.
  # A process a test stopped must be continued to receive the signal. The last started ends first, each
  # before the next is asked: the game ends on its own terms while its display server is still there,
  # rather than dying with the lost connection halfway through its exit.
  # A process that has not ended after a generous while is killed: Orca was seen hanging for minutes in its
  # own shutdown, after every check had passed.
  local i waited
  for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
    kill "${E2E_PIDS[i]}" 2>/dev/null && kill -CONT "${E2E_PIDS[i]}" 2>/dev/null || true
    for ((waited = 0; waited < 100; waited++)); do
      still_running "${E2E_PIDS[i]}" || break
      sleep 0.1
    done
    kill -KILL "${E2E_PIDS[i]}" 2>/dev/null || true
    wait "${E2E_PIDS[i]}" 2>/dev/null || true
  done
  wait 2>/dev/null || true
  sanitizer_reports || status=1
  rm -rf "$E2E_WORK"
  # exit, not return: only an exit in the trap changes the status the script ends with.
  exit "$status"
}

# In the sanitizer build UndefinedBehaviorSanitizer reports on the program's output whatever it is told, and
# so does every sanitizer where a script runs without the sanitizer build's judge (tests/sanitizer), also when
# the program ends after the test's last check or by the cleanup's signal, where no exit status is looked at.
# Every log of the test's programs is read once they have all ended; a report fails the test and is shown.
# Under the judge, AddressSanitizer's reports go to files of their own, which it reads once the test has ended.
sanitizer_reports() {
  local log found=0
  for log in "$E2E_WORK"/*.log; do
    [ -f "$log" ] || continue
    if grep -Eq '^==[0-9]+==ERROR: [A-Za-z]+Sanitizer|^SUMMARY: [A-Za-z]+Sanitizer|: runtime error: ' "$log"; then
      echo "FAIL: a sanitizer reported in $(basename "$log"):" >&2
      cat "$log" >&2
      found=1
    fi
  done
  [ "$found" -eq 0 ]
}
trap e2e_cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# Starts Xvfb on a free display and exports DISPLAY; the screen is 640x560 unless a WIDTHxHEIGHT is given.
# An X server resets when its last client leaves, and closes every connection that comes meanwhile: the
# accessibility bus's launcher leaves at once, and a window manager that connected then was seen to die of
# it, on a busy machine. The server here never resets.
start_xvfb() {
  local size=${1:-640x560} file="$E2E_WORK/display.$RANDOM"
  Xvfb -displayfd 4 -screen 0 "${size}x24" -nolisten tcp -noreset 4>"$file" >/dev/null 2>&1 &
  E2E_PIDS+=($!)
  local deadline=$((SECONDS + E2E_DEADLINE))
  until [ -s "$file" ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "Xvfb did not start"
    sleep 0.05
  done
  export DISPLAY=":$(head -n 1 "$file")"
  SCREEN_WIDTH=${size%x*} SCREEN_HEIGHT=${size#*x}
}
SCREEN_WIDTH=640 SCREEN_HEIGHT=560

# Starts the desktop's accessibility bus and its registry, on the session bus the test runs in: the bus
# launcher publishes the bus on the X display and the session bus; the registry on it tells the game
# which events someone listens to. The launcher names the bus's socket after the display's number alone, in
# the runtime folder: the test's own, never one shared with another suite.
start_accessibility_bus() {
  export XDG_RUNTIME_DIR="$E2E_WORK/runtime"
  mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
  /usr/libexec/at-spi-bus-launcher --launch-immediately >>"$E2E_WORK/bus.log" 2>&1 &
  E2E_PIDS+=($!)
  E2E_LOGS+=("$E2E_WORK/bus.log")
  local deadline=$((SECONDS + E2E_DEADLINE))
  # Asked without starting it: the session bus would start a launcher of its own for the name.
  until dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q "boolean true"; do
    [ "$SECONDS" -lt "$deadline" ] || fail "no accessibility bus"
    sleep 0.05
  done
  /usr/libexec/at-spi2-registryd >>"$E2E_WORK/bus.log" 2>&1 &
  E2E_PIDS+=($!)
}

# Starts a private PulseAudio server with one null output, and points SDL in the game at it
# (SDL_AUDIODRIVER, PULSE_SERVER). Its output is loaded before its socket, so a socket means a server
# ready to play; nothing of a desktop session around it.
start_pulseaudio() {
  command -v pulseaudio >/dev/null || fail "needs pulseaudio (Debian package pulseaudio)"
  local pulse="$E2E_WORK/pulse"
  mkdir -p "$pulse/runtime" && chmod 700 "$pulse/runtime"
  env -u DISPLAY HOME="$pulse" XDG_RUNTIME_DIR="$pulse/runtime" XDG_CONFIG_HOME="$pulse/config" \
    XDG_STATE_HOME="$pulse/state" DBUS_SESSION_BUS_ADDRESS=disabled: \
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --log-target=stderr \
    -L "module-null-sink sink_name=zenkle rate=48000 format=s16le channels=2 norewinds=1" \
    -L "module-native-protocol-unix auth-anonymous=1 socket=$pulse/native" 2>"$E2E_WORK/pulseaudio.log" &
  E2E_PIDS+=($!)
  local deadline=$((SECONDS + E2E_DEADLINE))
  until [ -S "$pulse/native" ]; do
    [ "$SECONDS" -lt "$deadline" ] || { cat "$E2E_WORK/pulseaudio.log" >&2; fail "no PulseAudio server"; }
    sleep 0.05
  done
  export PULSE_SERVER="unix:$pulse/native" SDL_AUDIODRIVER=pulseaudio
}

# Qt's scale factor for the game, a whole number or one with up to two decimals (1.5, 1.25); every board
# position below is in device pixels of that scale.
SCALE=1
# Set when the desktop itself scales the game by SCALE (Windows' display scale), so that Qt is not asked to
# scale it again.
SCREEN_SCALES=
# SCALE in hundredths, in SCALE_HUNDREDTHS, for bash's whole-number arithmetic: a logical length L is
# about L * SCALE_HUNDREDTHS / 100 device pixels (at a fractional scale the board's cells share the
# rounding, so a position may be a pixel off: aim at a cell's middle, not its edge).
scale_hundredths() {
  local whole=${SCALE%.*} fraction=
  [[ $SCALE == *.* ]] && fraction=${SCALE#*.}
  fraction=${fraction}00
  SCALE_HUNDREDTHS=$((10#$whole * 100 + 10#${fraction:0:2}))
}

# Starts the game with a private config directory; sets GAME_PID, WINDOW and the board's screen origin.
# With a seed, the game deals the same balls on every run (ZENKLE_SEED); without one, it seeds from the clock.
start_game() {
  local binary=$1 seed=${2:-}
  export XDG_CONFIG_HOME="$E2E_WORK/config" XDG_RUNTIME_DIR="$E2E_WORK/runtime"
  mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
  local settings=()
  [ -z "$seed" ] || settings+=("ZENKLE_SEED=$seed")
  [ "$SCALE" = 1 ] || [ -n "$SCREEN_SCALES" ] || settings+=("QT_SCALE_FACTOR=$SCALE")
  env "${settings[@]}" "$binary" >>"$E2E_WORK/game.log" 2>&1 &
  GAME_PID=$!
  E2E_PIDS+=("$GAME_PID")
  # Looked for again and again rather than with --sync: xdotool gives up at the X error of a window that
  # closes while it looks, as Wine's and an installer's passing windows do.
  local deadline=$((SECONDS + E2E_DEADLINE))
  until WINDOW=$(xdotool search --all --onlyvisible --limit 1 --pid "$GAME_PID" --name '^Zenkle! v1\.14$' 2>/dev/null) &&
    [ -n "$WINDOW" ]; do
    if [ "$SECONDS" -ge "$deadline" ] || ! still_running "$GAME_PID"; then
      cat "$E2E_WORK/game.log" >&2
      fail "no main window"
    fi
    sleep 0.1
  done
  BOARD_N=9
  # The window is mapped; it is painted once the grid's top-left pixel shows black.
  wait_for "the board to show" board_shown
  # The window centres itself as it is first shown, and a window system may carry the move out late (Wine
  # does): clicks and pixels wait until the board has stayed where it is over a few screenshots.
  BOARD_STILL=0
  wait_for "the board to stay where it is" board_settled
}

# Whether the board shows at the place it showed at the last few times this was asked.
board_settled() {
  local x=$BOARD_X y=$BOARD_Y
  board_shown || return 1
  if [ "$BOARD_X,$BOARD_Y" = "$x,$y" ]; then BOARD_STILL=$((BOARD_STILL + 1)); else BOARD_STILL=0; fi
  [ "$BOARD_STILL" -ge 3 ]
}

# Context switches of each thread of the game, voluntary or not: one "tid name count" line a thread, the
# name with its spaces made underscores. A thread that is switched in has woken; reading the counts wakes
# none of them.
thread_switches() {
  local task name key value count
  for task in /proc/"$GAME_PID"/task/*; do
    name="" count=0
    while read -r key value; do
      case $key in
        Name:) name=${value// /_} ;;
        voluntary_ctxt_switches: | nonvoluntary_ctxt_switches:) count=$((count + value)) ;;
      esac
    done 2>/dev/null <"$task/status" || continue
    if [ -n "$name" ]; then echo "${task##*/} $name $count"; fi
  done
}

# Reads the main window's place and size into WINDOW_X, WINDOW_Y, WINDOW_W, WINDOW_H.
read_window_geometry() {
  local X Y WIDTH HEIGHT SCREEN
  eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
  WINDOW_X=$X WINDOW_Y=$Y WINDOW_W=$WIDTH WINDOW_H=$HEIGHT
}

# Finds the board's top-left corner below the menu bar, in the last screenshot: the first black pixel
# that the grid's left line continues downwards. (Windows underlines the menu title's mnemonic, a short
# thin black line in the same column.)
board_shown() {
  read_window_geometry
  scale_hundredths
  BOARD_X=$((WINDOW_X + 8 * SCALE_HUNDREDTHS / 100))
  local y below=$((3 * SCALE_HUNDREDTHS / 100))
  for ((y = WINDOW_Y + 8 * SCALE_HUNDREDTHS / 100; y <= WINDOW_Y + 60 * SCALE_HUNDREDTHS / 100; y++)); do
    read_pixel "$BOARD_X" "$y"
    [ "$PIXEL" = "#000000" ] || continue
    read_pixel "$BOARD_X" $((y + below))
    if [ "$PIXEL" = "#000000" ]; then BOARD_Y=$y; return 0; fi
  done
  return 1
}

# Takes a screenshot of the whole screen in one ImageMagick process, as raw RGB bytes, and turns them into
# one line of hex digits per screen row, so that reading a pixel starts no process.
shot() {
  import -window root -depth 8 "rgb:$E2E_WORK/shot.rgb" || fail "no screenshot"
  load_shot
}
# Takes $E2E_WORK/shot.rgb, made by shot or by another screenshot tool, as the last screenshot.
load_shot() {
  xxd -p -c $((SCREEN_WIDTH * 3)) "$E2E_WORK/shot.rgb" >"$E2E_WORK/shot.hex"
  # From a file, not a pipe: bash reads a pipe one byte at a time.
  mapfile -t SHOT_ROWS <"$E2E_WORK/shot.hex"
  [ "${#SHOT_ROWS[@]}" -eq "$SCREEN_HEIGHT" ] || fail "a screenshot of ${#SHOT_ROWS[@]} rows, not $SCREEN_HEIGHT"
  CELL_COLOURS=()
}
declare -a CELL_COLOURS SHOT_ROWS

# The last screenshot as a PNG file, whole or cropped to WIDTHxHEIGHT+X+Y.
shot_png() {
  local file=$1 crop=${2:-}
  /usr/bin/convert -size "${SCREEN_WIDTH}x${SCREEN_HEIGHT}" -depth 8 "rgb:$E2E_WORK/shot.rgb" \
    ${crop:+-crop "$crop" +repage} "$file"
}

# The colour of a screen pixel in the last screenshot, as #RRGGBB: in PIXEL, or printed by pixel.
read_pixel() {
  local bytes=${SHOT_ROWS[$2]:$(($1 * 6)):6}
  PIXEL="#${bytes^^}"
}
pixel() {
  read_pixel "$1" "$2"
  echo "$PIXEL"
}

# The board's grid lines along one screen row (or, with "down", one screen column), in the last
# screenshot: one "start width" line, in screen pixels, for each run of black pixels from the board's
# left (top) edge to the first white pixel past its last line.
grid_runs() {
  local at=$1 direction=${2:-across} i from end start=-1 width=0
  scale_hundredths
  from=$BOARD_X
  [ "$direction" = down ] && from=$BOARD_Y
  end=$((from + (BOARD_N * 27 + 4) * SCALE_HUNDREDTHS / 100))
  for ((i = from; i <= end; i++)); do
    if [ "$direction" = down ]; then read_pixel "$at" "$i"; else read_pixel "$i" "$at"; fi
    if [ "$PIXEL" = "#000000" ]; then
      ((width == 0)) && start=$i
      width=$((width + 1))
    elif ((width > 0)); then
      echo "$start $width"
      width=0
    fi
  done
}

# Checks the grid of the last screenshot: BOARD_N + 1 lines across and down, each of them WIDTH device
# pixels wide, the cells between them equal to a device pixel. Fails the test with the widths it saw.
check_even_grid() {
  local width=$1 direction runs starts widths pitches
  for direction in across down; do
    if [ "$direction" = down ]; then
      runs=$(grid_runs "$(board_x 13)" down)
    else
      runs=$(grid_runs "$(board_y 13)")
    fi
    widths=$(awk '{ print $2 }' <<<"$runs" | sort -un | tr '\n' ' ')
    [ "$(wc -l <<<"$runs")" -eq $((BOARD_N + 1)) ] ||
      fail "$(wc -l <<<"$runs") grid lines $direction the board, not $((BOARD_N + 1)): $(tr '\n' ',' <<<"$runs")"
    [ "$widths" = "$width " ] || fail "the grid lines $direction the board are ${widths}device pixels wide, not $width"
    pitches=$(awk 'NR > 1 { print $1 - last } { last = $1 }' <<<"$runs" | sort -un)
    [ $(( $(tail -n 1 <<<"$pitches") - $(head -n 1 <<<"$pitches") )) -le 1 ] ||
      fail "the cells $direction the board are $(tr '\n' ' ' <<<"$pitches")device pixels apart"
  done
}

# How far a cell's ball lies from the middle of its cell, in the last screenshot, along the screen row
# through the cell's middle: the white pixels left of it less those right of it (0 or 1 for a centred ball).
ball_offset() {
  local cell=$1 y x left right first=-1 last=-1
  y=$(cell_y "$cell") x=$(cell_x "$cell")
  for ((left = x; ; left--)); do read_pixel "$left" "$y"; [ "$PIXEL" != "#000000" ] || break; done
  for ((right = x; ; right++)); do read_pixel "$right" "$y"; [ "$PIXEL" != "#000000" ] || break; done
  for ((x = left + 1; x < right; x++)); do
    read_pixel "$x" "$y"
    [ "$PIXEL" = "#FFFFFF" ] && continue
    ((first < 0)) && first=$x
    last=$x
  done
  echo $(( (first - left - 1) - (right - 1 - last) ))
}

# The board of a started game at SCALE, before and after F2 deals: its grid even (check_even_grid WIDTH)
# and each dealt ball in the middle of its cell, to a device pixel.
check_board_at_scale() {
  local width=$1 cell offset
  shot
  check_even_grid "$width"
  echo "at scale $SCALE the empty board's $((BOARD_N + 1)) lines each way are $width device pixels wide"
  press_keys F2
  wait_for "F2 to deal five balls" ball_count_is 5
  shot
  check_even_grid "$width"
  for cell in $(balls); do
    offset=$(ball_offset "$cell")
    [ "${offset#-}" -le 1 ] || fail "the ball on cell $cell lies $offset device pixels off its cell's middle"
  done
  echo "the five dealt balls lie in the middle of their cells"
}

# Screen position of a logical offset from the board's top-left corner.
board_x() { scale_hundredths; echo $((BOARD_X + $1 * SCALE_HUNDREDTHS / 100)); }
board_y() { scale_hundredths; echo $((BOARD_Y + $1 * SCALE_HUNDREDTHS / 100)); }
# Screen position of a board cell's centre, and of a point on its frame ring.
cell_x() { board_x $(( ($1 % BOARD_N) * 27 + 13 )); }
cell_y() { board_y $(( ($1 / BOARD_N) * 27 + 13 )); }
ring_x() { board_x $(( ($1 % BOARD_N) * 27 + 1 )); }
BOARD_N=9

# The colour at a cell's centre in the last screenshot, in PIXEL; white is an empty cell.
cell_colour() {
  if [ -z "${CELL_COLOURS[$1]:-}" ]; then
    scale_hundredths
    read_pixel $((BOARD_X + (($1 % BOARD_N) * 27 + 13) * SCALE_HUNDREDTHS / 100)) $((BOARD_Y + (($1 / BOARD_N) * 27 + 13) * SCALE_HUNDREDTHS / 100))
    CELL_COLOURS[$1]=$PIXEL
  fi
  PIXEL=${CELL_COLOURS[$1]}
}
is_ball() {
  cell_colour "$1"
  [ "$PIXEL" != "#FFFFFF" ]
}
is_framed() {
  scale_hundredths
  read_pixel $((BOARD_X + (($1 % BOARD_N) * 27 + 1) * SCALE_HUNDREDTHS / 100)) $((BOARD_Y + (($1 / BOARD_N) * 27 + 13) * SCALE_HUNDREDTHS / 100))
  [ "$PIXEL" = "#FF0000" ]
}

# Fills BALL_CELLS with the cells that hold a ball, in board order, from the last screenshot: the one scan
# the helpers below share. It fills an array rather than printing, so it needs no subshell and the colours
# it reads stay cached for the caller.
scan_balls() {
  local cell
  BALL_CELLS=()
  for ((cell = 0; cell < BOARD_N * BOARD_N; cell++)); do
    if is_ball "$cell"; then BALL_CELLS+=("$cell"); fi
  done
}
declare -a BALL_CELLS

# Lists the cells that hold a ball, one a line, from the last screenshot.
balls() {
  scan_balls
  [ "${#BALL_CELLS[@]}" -eq 0 ] || printf '%s\n' "${BALL_CELLS[@]}"
}

# The board as text, one "cell:colour" per ball, from the last screenshot: equal texts, equal boards.
board_text() {
  local cell text=""
  scan_balls
  for cell in "${BALL_CELLS[@]}"; do
    cell_colour "$cell"
    text+="$cell:$PIXEL "
  done
  echo "$text"
}

# The colours at the centres of the preview's three balls in the last screenshot, as one text.
preview_text() {
  local slot text=""
  # The preview strip sits 4 + 9 pixels below the board and 86 pixels into the panel; its balls are 24 wide.
  for slot in 0 1 2; do
    read_pixel $((BOARD_X + 86 + slot * 24 + 12)) $((BOARD_Y + BOARD_N * 27 + 1 + 4 + 9 + 12))
    text+="$PIXEL "
  done
  echo "$text"
}

# How many balls the last screenshot shows, in BALL_COUNT.
count_balls() {
  scan_balls
  BALL_COUNT=${#BALL_CELLS[@]}
}
ball_count_is() {
  count_balls
  [ "$BALL_COUNT" -eq "$1" ]
}

# The X server takes the move and the click in the order sent, so the click lands on the cell. (mousemove
# --sync would wait many seconds when the pointer is already there.)
click_cell() {
  xdotool mousemove "$(cell_x "$1")" "$(cell_y "$1")" click 1
}

# The command that wait_for takes its screenshots with. A test on another display server puts its own here;
# it loads the screen through load_shot, and returns non-zero while no screenshot can be had yet.
SHOT_COMMAND=shot
# Logs that a wait shows when it gives up, so the failure says what the programs beside the game said.
E2E_LOGS=()

# Takes screenshots until a check passes on one of them, and fails once the deadline has passed:
# wait_for "what is awaited" command [arguments...]
wait_for() {
  local what=$1
  shift
  local deadline=$((SECONDS + E2E_DEADLINE)) log
  while :; do
    if "$SHOT_COMMAND" && "$@"; then return 0; fi
    if [ "$SECONDS" -ge "$deadline" ]; then
      for log in "${E2E_LOGS[@]}"; do [ ! -s "$log" ] || cat "$log" >&2; done
      fail "gave up waiting for $what"
    fi
    if [ -n "${GAME_PID:-}" ] && ! kill -0 "$GAME_PID" 2>/dev/null; then
      cat "$E2E_WORK/game.log" >&2
      fail "the game ended while waiting for $what"
    fi
    sleep 0.05
  done
}

# Waits until the game has handled every input sent before, so the screen shows where that input led.
# The game takes no input while a turn runs, so the Game menu, asked for now, opens only after the turn.
settle() {
  press_keys alt+g
  wait_for "the Game menu to open once earlier input was handled" game_menu_open
  xdotool key Escape
  wait_for "the Game menu to close" board_corner_shown
}
# The menu drops over the board's top-left corner, which is otherwise always a black grid line.
board_corner_shown() {
  read_pixel "$BOARD_X" "$BOARD_Y"
  [ "$PIXEL" = "#000000" ]
}
game_menu_open() { ! board_corner_shown; }

# The first screen row of the open menu's highlighted item, in HIGHLIGHT_Y, from the last screenshot;
# fails while no item is highlighted. The column lies in the menu, right of its title in the menu bar.
menu_highlighted() {
  local x y bottom=$((WINDOW_Y + WINDOW_H))
  # A large scale can put the window's foot below the screen's.
  [ "$bottom" -le "$SCREEN_HEIGHT" ] || bottom=$SCREEN_HEIGHT
  x=$(board_x 100)
  for ((y = WINDOW_Y; y < bottom; y++)); do
    read_pixel "$x" "$y"
    if [ "$PIXEL" = "#308CC6" ]; then HIGHLIGHT_Y=$y; return 0; fi
  done
  return 1
}
# Opens the Game menu by its mnemonic chord (alt+g) and shows that it stays open: Down, typed after the
# chord, reaches the window after every key of the chord, and moves the highlight from the first item to
# the next only in a menu still open.
open_game_menu_by_keys() {
  press_keys "$1"
  wait_for "the Game menu to open on its first item" menu_highlighted
  local first=$HIGHLIGHT_Y
  highlight_moved() { menu_highlighted && [ "$HIGHLIGHT_Y" -gt "$first" ]; }
  xdotool key Down
  wait_for "Down to move to the menu's second item" highlight_moved
}

# Waits until a process the test started has ended: process_exit PID WHAT; its exit status is then in
# EXIT_STATUS.
process_exit() {
  local pid=$1 what=$2 deadline=$((SECONDS + E2E_DEADLINE))
  while still_running "$pid"; do
    [ "$SECONDS" -lt "$deadline" ] || fail "$what: the program is still running"
    sleep 0.05
  done
  EXIT_STATUS=0
  wait "$pid" 2>/dev/null || EXIT_STATUS=$?
}
# Waits until the game's process has ended; its exit status is then in GAME_STATUS.
wait_for_exit() {
  process_exit "$GAME_PID" "$1"
  GAME_STATUS=$EXIT_STATUS
}

# Ends the game without asking it.
stop_game() {
  kill "$GAME_PID" 2>/dev/null || true
  wait "$GAME_PID" 2>/dev/null || true
  GAME_PID=""
}

# Real key presses to the game's window (events sent to a window directly are marked as synthetic and ignored).
press_keys() {
  xdotool windowfocus --sync "$WINDOW" key "$@" 2>/dev/null || xdotool windowfocus "$WINDOW" key "$@"
}
