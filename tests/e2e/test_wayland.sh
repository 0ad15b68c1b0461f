#!/usr/bin/env bash
# The real program on Qt's Wayland platform under Weston's headless compositor: it opens its fixed-size
# window with the empty board, stays up without a word from Qt or SDL, and closes cleanly on SIGTERM.
set -euo pipefail
source "$(dirname "$0")/../e2e/lib.sh"
binary=${1:?usage: test_wayland.sh path-to-zenkle}

# A private runtime folder holds the compositor's socket, so runs beside other tests never meet.
export XDG_RUNTIME_DIR=$E2E_WORK/runtime XDG_CONFIG_HOME=$E2E_WORK/config
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" && chmod 700 "$XDG_RUNTIME_DIR"
export WAYLAND_DISPLAY=zenkle-wayland-test
# A plain background, no panel and no animations, so every pixel that is not the background is the game's.
background='#336699'
cat >"$E2E_WORK/weston.ini" <<EOF
[core]
idle-time=0
[shell]
background-image=
background-color=0xff${background#\#}
panel-position=none
locking=false
startup-animation=none
close-animation=none
[input-method]
path=
EOF
screen_width=640 screen_height=560
# --debug opens the screenshot protocol and the protocol log to clients; the pixman renderer makes
# the pixels that screenshots read.
weston --backend=headless-backend.so --use-pixman --width=$screen_width --height=$screen_height \
  --socket="$WAYLAND_DISPLAY" --config="$E2E_WORK/weston.ini" --debug --log="$E2E_WORK/weston.log" \
  >"$E2E_WORK/weston.out" 2>&1 &
E2E_PIDS+=($!)

# A screenshot of the whole output, as PNG and as raw RGB bytes for pixel look-ups.
wayland_shot() {
  local dir=$E2E_WORK/shots
  rm -rf "$dir" && mkdir -p "$dir"
  (cd "$dir" && weston-screenshooter) >/dev/null 2>&1 || return 1
  local png
  png=$(compgen -G "$dir/*.png" | head -n 1) || return 1
  cp "$png" "$E2E_WORK/shot.png"
  /usr/bin/convert "$E2E_WORK/shot.png" -depth 8 "rgb:$E2E_WORK/shot.rgb"
  load_shot
}
SCREEN_WIDTH=$screen_width SCREEN_HEIGHT=$screen_height

# Every wait below looks at the compositor's screenshots.
SHOT_COMMAND=wayland_shot

# The compositor is ready once a screenshot shows its background.
weston_ready() {
  read_pixel 1 1
  [ "$PIXEL" = "$background" ]
}
E2E_LOGS=("$E2E_WORK/weston.log")
wait_for "Weston to show its background" weston_ready

# Every request and event between the compositor and its clients, to see what the game asks for.
weston-debug proto >"$E2E_WORK/proto.log" 2>&1 &
E2E_PIDS+=($!)

# Only Wayland: without DISPLAY the game cannot fall back to X11.
env -u DISPLAY QT_QPA_PLATFORM=wayland "$binary" >"$E2E_WORK/game.log" 2>&1 &
GAME_PID=$!
E2E_PIDS+=("$GAME_PID")

# What the game told the compositor about its window, from the protocol log.
toplevel_request() { sed -n "s/.* rq xdg_toplevel@[0-9]*\.$1(\(.*\))\$/\1/p" "$E2E_WORK/proto.log" | tail -n 1; }

# Shown: the compositor has the window, and the screen shows the empty 9 x 9 board: black grid lines
# every 27 pixels around white cells. Wayland leaves the window's place to the compositor, so the
# board is looked for within the part of the screen that is not background.
find_board() {
  local box bw bh bx by x y
  box=$(/usr/bin/convert "$E2E_WORK/shot.png" -bordercolor "$background" -border 1 -trim -format '%w %h %X %Y' info: 2>/dev/null) ||
    return 1
  read -r bw bh bx by <<<"${box//+/}"
  [ "$bw" -gt 244 ] && [ "$bw" -lt "$screen_width" ] || return 1
  bx=$((bx - 1)) by=$((by - 1))
  # The board's top-left corner is the first black pixel, in reading order, with the last grid line
  # of a 9 x 9 board 243 pixels to its right and white in the first cell.
  while IFS=, read -r x y; do
    x=$((bx + x)) y=$((by + y))
    [ "$(pixel $((x + 243)) $((y + 242)))" = "#000000" ] && [ "$(pixel $((x + 13)) $((y + 13)))" = "#FFFFFF" ] || continue
    BOARD_X=$x BOARD_Y=$y
    return 0
  done < <(/usr/bin/convert "$E2E_WORK/shot.png" -crop "${bw}x${bh}+${bx}+${by}" +repage txt:- |
    sed -n 's/^\([0-9]*,[0-9]*\):.* #000000 .*/\1/p')
  return 1
}
window_with_board() { [ -n "$(toplevel_request set_title)" ] && find_board; }
E2E_LOGS=("$E2E_WORK/game.log")
wait_for "the game's board on the Wayland screen" window_with_board
echo "the board shows at ($BOARD_X, $BOARD_Y)"

# The window as the compositor knows it: its caption, an app id that names the desktop entry (so the
# desktop shows the entry's icon and name), and one fixed size that cannot be resized or maximised.
title=$(toplevel_request set_title)
[ "$title" = '"Zenkle! v1.14"' ] || fail "the window's title is $title, not \"Zenkle! v1.14\""
app_id=$(toplevel_request set_app_id)
[ "$app_id" = '"zenkle"' ] || fail "the window's app id is $app_id, not the desktop entry's name \"zenkle\""
min_size=$(toplevel_request set_min_size) max_size=$(toplevel_request set_max_size)
[ -n "$min_size" ] && [ "$min_size" = "$max_size" ] ||
  fail "the window is resizable: smallest size ($min_size), largest ($max_size)"
echo "title $title, app id $app_id, fixed size ($min_size)"

# The empty board, cell by cell, and the score display: a dark red digit on white.
check_board() {
  # One pass over the board's pixels: every grid line black beside each cell, every cell white.
  local faults
  faults=$(/usr/bin/convert "$E2E_WORK/shot.png" -crop "244x244+$BOARD_X+$BOARD_Y" +repage -depth 8 txt:- | awk -F'[,: ]+' '
    NR > 1 { colour[$1 "," $2] = $0 ~ /#000000 / ? "black" : $0 ~ /#FFFFFF / ? "white" : "other" }
    END {
      for (line = 0; line <= 9; line++)
        for (cell = 0; cell <= 8; cell++) {
          if (colour[line * 27 "," cell * 27 + 13] != "black") print "no vertical grid line " line " beside cell row " cell
          if (colour[cell * 27 + 13 "," line * 27] != "black") print "no horizontal grid line " line " above cell column " cell
          if (line < 9 && colour[cell * 27 + 13 "," line * 27 + 13] != "white") print "cell " cell ", " line " of the new board is not empty"
        }
    }')
  [ -z "$faults" ] || fail "$faults"
  # The score display sits under the board, at the left of the status panel.
  local maroon
  maroon=$(/usr/bin/convert "$E2E_WORK/shot.png" -crop "74x32+$((BOARD_X + 8))+$((BOARD_Y + 244 + 4 + 5))" +repage \
    -fill black +opaque '#800000' -fill white -opaque '#800000' -format '%[fx:round(mean*w*h)]' info:)
  [ "$maroon" -gt 20 ] || fail "the score display shows no digit ($maroon dark red pixels)"
}
check_board

# It stays up, and still shows its board, a few seconds on.
sleep 3
kill -0 "$GAME_PID" 2>/dev/null || { cat "$E2E_WORK/game.log"; fail "the game ended by itself"; }
wayland_shot || fail "no screenshot"
check_board
echo "the game stays up with its board on screen"

# Asked to end as a session asks it (the headless compositor has no seat, so no close box can be
# clicked): the window goes away through the protocol and the high scores are saved on the way out.
# The file written at start-up is removed first, so only the save at the end can bring it back.
scores=$XDG_CONFIG_HOME/zenkle/highscores.json
rm -f "$scores"
kill -TERM "$GAME_PID"
status=0
timeout 30 tail --pid="$GAME_PID" -f /dev/null || fail "the game did not end within 30 s of SIGTERM"
wait "$GAME_PID" || status=$?
[ "$status" -eq 0 ] || { cat "$E2E_WORK/game.log"; fail "the game ended with status $status after SIGTERM"; }
grep -q ' rq xdg_toplevel@[0-9]*\.destroy()' "$E2E_WORK/proto.log" || fail "the game did not take down its window"
grep -q '"Player30"' "$scores" 2>/dev/null || fail "the high scores were not saved to $scores at the end"
[ ! -e "$scores.lock" ] || fail "the high scores stay locked after the game ended"
echo "SIGTERM closed the game cleanly, high scores saved"

# Not a word from Qt or SDL on the way: no warning about the platform, the window or the sound.
[ ! -s "$E2E_WORK/game.log" ] || { cat "$E2E_WORK/game.log"; fail "the game wrote the output above"; }
! grep -i 'error' "$E2E_WORK/weston.log" || fail "Weston reported the errors above"
echo "the game said nothing on its output"
