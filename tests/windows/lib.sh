# Wine prefixes for the tests, reading and preparing the game's high scores in a prefix's registry, and
# driving the installer and reading its windows. wine_prefix_make is for every script of the tests that runs
# Wine; the other helpers are for the Windows end-to-end tests, which source this file after tests/e2e/lib.sh.

# wine_prefix_make DIR: points Wine at a prefix of its own in DIR (WINEPREFIX), with a home and XDG
# folders inside it, so that nothing of the user's own is read or changed, no window of Wine's own
# shows and neither of the browser or .NET runtimes a new prefix offers is installed; then makes the
# prefix unless it is made already. Scripts started at once may name the same DIR: the first makes
# it while the others wait. What Wine says while making it stays in DIR/wineboot.log and is shown
# when it fails.
wine_prefix_make() {
  local dir=$1
  mkdir -p "$dir/home"
  export WINEPREFIX=$dir HOME=$dir/home XDG_CONFIG_HOME=$dir/home/.config XDG_DATA_HOME=$dir/home/.local/share \
    XDG_CACHE_HOME=$dir/home/.cache WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d"
  (
    flock 9
    [ ! -f "$dir/system.reg" ] || exit 0
    local attempt
    for attempt in 1 2; do
      # Wine's errors are kept for the log; its notes of what it has not implemented would bury them.
      if DISPLAY='' WINEDEBUG=fixme-all wine wineboot -i >"$dir/wineboot.log" 2>&1 && DISPLAY='' wineserver -w; then
        exit 0
      fi
      # Now and then, on a busy machine, the process's random layout has put something where Wine's
      # start must map the data it shares with its server; the next process is laid out anew.
      grep -q 'failed to map the shared user data' "$dir/wineboot.log" || break
      cp "$dir/wineboot.log" "$dir/wineboot-$attempt.log"
      DISPLAY='' wineserver -k >/dev/null 2>&1 || true
    done
    echo "Wine could not make the prefix $dir:" >&2
    cat "$dir"/wineboot*.log >&2
    exit 1
  ) 9>"$dir.lock"
}

# Makes the test's own Wine prefix, in its work folder.
new_wine_prefix() {
  local started=$SECONDS
  wine_prefix_make "$E2E_WORK/wine" || fail "Wine could not make the test's prefix"
  echo "a new Wine prefix in $((SECONDS - started)) s"
}

# Puts the stand-in of UI Automation's core (tests/windows/uia/) in the test's prefix, in the system folder
# where Qt's bridge loads it from, taken before Wine's own; it records what the program raises, and the tree a
# client asks for, in the folder UIA_DIR, which the program finds through UIA_STANDIN_DIR.
use_uia_standin() {
  cp "$1" "$WINEPREFIX/drive_c/windows/system32/uiautomationcore.dll" || fail "the stand-in of UI Automation did not reach the prefix"
  wine reg add 'HKCU\Software\Wine\DllOverrides' /v uiautomationcore /d native /f >"$E2E_WORK/override.log" 2>&1 || {
    cat "$E2E_WORK/override.log" >&2
    fail "Wine was not told to take the stand-in of UI Automation"
  }
  UIA_DIR=$E2E_WORK/uia
  mkdir -p "$UIA_DIR"
  UIA_STANDIN_DIR=$(winepath -w "$UIA_DIR") || fail "Wine has no name for $UIA_DIR"
  export UIA_STANDIN_DIR
}

# Every value under HKCU\Zenkle, one "key name type value" a line, as `wine reg query` reads them back,
# and every key below it, as "key": the registry as the program left it, not as the program reads it.
registry_values() {
  wine reg query 'HKCU\Zenkle' /s 2>/dev/null | tr -d '\r' | awk '
    /^HKEY_CURRENT_USER\\Zenkle\\/ { key = $0; sub(/^HKEY_CURRENT_USER\\Zenkle\\/, "", key); print key; next }
    /^    / { line = $0; sub(/^    /, "", line); n = split(line, part, /    /)
      value = part[3]; for (i = 4; i <= n; i++) value = value "    " part[i]
      print key " " part[1] " " part[2] " " value }' | LC_ALL=C sort
}

# The layout of a first run's exit: the empty marker key, and thirty entries of the default player.
first_run_layout() {
  local k
  {
    echo RegCleared
    for k in $(seq 1 30); do
      echo "Player$k"
      echo "Player$k PlayerName REG_SZ Quib!"
      echo "Player$k Score REG_SZ 100"
      echo "Player$k When REG_SZ 29-Nov-2000"
    done
  } | LC_ALL=C sort
}

# A store whose Beginner table any finished game enters at place 1: scores of -1 and blank names there,
# the default elsewhere, with the marker that says the entries are the game's own.
beginner_registry_anyone_enters() {
  local k file="$E2E_WORK/anyone.reg"
  {
    printf 'Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Zenkle\\RegCleared]\r\n'
    for k in $(seq 1 30); do
      if ((k <= 10)); then
        printf '\r\n[HKEY_CURRENT_USER\\Zenkle\\Player%d]\r\n"PlayerName"=""\r\n"When"="1-Jan-2000"\r\n"Score"="-1"\r\n' "$k"
      else
        printf '\r\n[HKEY_CURRENT_USER\\Zenkle\\Player%d]\r\n"PlayerName"="Quib!"\r\n"When"="29-Nov-2000"\r\n"Score"="100"\r\n' "$k"
      fi
    done
  } >"$file"
  wine regedit /s "$(winepath -w "$file")" >/dev/null 2>&1 || fail "the prepared high scores did not reach the registry"
}

# One value as the registry holds it: registry_value Player1 PlayerName.
registry_value() {
  registry_values | awk -v key="$1" -v name="$2" '$1 == key && $2 == name { sub(/^[^ ]+ [^ ]+ [^ ]+ /, ""); print; exit }'
}

# The installer's suites: test_wine_installer*.sh <setup.exe> <window-texts.exe> <CPackConfig.cmake> <source folder>.
# Sets INSTALLER, WINDOW_TEXTS, CPACK_CONFIG, SOURCE_DIR, VERSION (from the installer's name) and the places
# a per-user install lands in: PROGRAM_FOLDER, SHORTCUT; starts the private X server and Wine prefix, and
# ends the prefix's processes (its own wineserver) with the test.
APP_KEY='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zenkle'
installer_suite() {
  INSTALLER=${1:?usage: $0 setup.exe window-texts.exe CPackConfig.cmake source-folder}
  WINDOW_TEXTS=${2:?} CPACK_CONFIG=${3:?} SOURCE_DIR=${4:?}
  VERSION=$(basename "$INSTALLER" | sed -n 's/^zenkle-\(.*\)-setup\.exe$/\1/p')
  [ -n "$VERSION" ] || fail "$INSTALLER is not named zenkle-<version>-setup.exe"
  start_xvfb 800x600
  new_wine_prefix
  trap 'status=$?; end_prefix_processes; (exit $status); e2e_cleanup' EXIT
  local user_folder="$WINEPREFIX/drive_c/users/$(id -un)"
  PROGRAM_FOLDER="$user_folder/AppData/Local/Programs/Zenkle"
  SHORTCUT="$user_folder/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Zenkle.lnk"
}

# One value of the app entry, as `wine reg query` reads it: app_entry DisplayName.
app_entry() {
  wine reg query "$APP_KEY" /v "$1" 2>/dev/null | tr -d '\r' |
    awk -v name="$1" '$1 == name { sub(/^ *[^ ]+ +[^ ]+ +/, ""); print }'
}

# Everything an install, upgrade or uninstall may change, to compare before and after: each file of the
# program folder with its checksum, the Start menu entry, the app entry and the high scores.
install_state() {
  if [ -d "$PROGRAM_FOLDER" ]; then
    (cd "$PROGRAM_FOLDER" && find . -type f -print0 | LC_ALL=C sort -z | xargs -0 sha256sum)
  else
    echo "no program folder"
  fi
  [ -e "$SHORTCUT" ] && echo "Start menu entry" || echo "no Start menu entry"
  wine reg query "$APP_KEY" 2>/dev/null | tr -d '\r' | LC_ALL=C sort
  registry_values
}

# The installer's (or uninstaller's) windows as window_texts lists them, in WINDOW_LINES: "top|class|text"
# and "child|id|class|left|width|exstyle|text".
read_windows() {
  wine "$WINDOW_TEXTS" list "$(winepath -w "$E2E_WORK/windows.txt")" >/dev/null 2>&1 || return 1
  WINDOW_LINES=$(cat "$E2E_WORK/windows.txt")
}
# The text of the control with this id, from WINDOW_LINES.
control_text() {
  awk -F'|' -v id="$1" '$1 == "child" && $2 == id {
    line = $0; for (i = 0; i < 6; i++) line = substr(line, index(line, "|") + 1); print line; exit }' <<<"$WINDOW_LINES"
}
control_field() { awk -F'|' -v id="$1" -v field="$2" '$1 == "child" && $2 == id { print $field; exit }' <<<"$WINDOW_LINES"; }
has_control_text() { read_windows && [ "$(control_text "$1")" = "$2" ]; }
# Waits until the control with id $2 shows the text $3.
wait_for_control() {
  local what=$1 deadline=$((SECONDS + E2E_DEADLINE))
  until has_control_text "$2" "$3"; do
    [ "$SECONDS" -lt "$deadline" ] || { echo "$WINDOW_LINES" >&2; fail "gave up waiting for $what: control $2 showing \"$3\""; }
    sleep 0.2
  done
}
# Clicks the button with this control id in the window that takes input, once it is there and enabled
# (the uninstaller's Close only once it is done).
click_control() {
  local deadline=$((SECONDS + E2E_DEADLINE))
  until wine "$WINDOW_TEXTS" click "$1" >/dev/null 2>&1; do
    [ "$SECONDS" -lt "$deadline" ] || fail "no button $1 to click"
    sleep 0.2
  done
}

# Closes the game as its title bar's close button does, whichever window has the keyboard.
close_game() {
  wine "$WINDOW_TEXTS" close 'Zenkle! v1.14' >/dev/null 2>&1 || fail "no game window to close"
  wait_for_exit "$1"
}

# Starts the installer (or uninstaller) with its pages, in the locale $1 (a glibc locale; Wine takes the
# display language from it), in the background; its process in PAGES_PID.
start_with_pages() {
  local locale=$1
  shift
  env LC_ALL="$locale" LANGUAGE= wine "$@" >>"$E2E_WORK/installer.log" 2>&1 &
  PAGES_PID=$!
  E2E_PIDS+=("$PAGES_PID")
}
# Waits for the program started by start_with_pages to end; its exit status in PAGES_STATUS.
wait_for_pages_exit() {
  process_exit "$PAGES_PID" "$1"
  PAGES_STATUS=$EXIT_STATUS
}

# A translation of the installer's texts (context Installer) from the game's .ts file: translation de "Zenkle".
translation() {
  python3 - "$SOURCE_DIR/translations/zenkle_$1.ts" "$2" <<'PY'
import sys, xml.etree.ElementTree as tree
for context in tree.parse(sys.argv[1]).getroot().iter("context"):
    if context.findtext("name") == "Installer":
        for message in context.iter("message"):
            if message.findtext("source") == sys.argv[2]:
                print(message.findtext("translation"))
PY
}
# A text of NSIS's own language file, with the installer's name in place of $(^NameDA) and line breaks as
# window_texts shows them: nsis_text German MUI_TEXT_WELCOME_INFO_TITLE "Zenkle 1.14".
nsis_text() {
  sed -n "s/^[[:space:]]*\${LangFileString} $2 \"\(.*\)\"\r\?$/\1/p" "/usr/share/nsis/Contrib/Language files/$1.nsh" |
    sed 's/\$\\r\$\\n/\\n/g; s/\$(^NameDA)/'"$3"'/g'
}
# With ZENKLE_SCREENSHOTS set, the screen as a picture there, to look at: screenshot <name>.
screenshot() {
  [ -z "${ZENKLE_SCREENSHOTS:-}" ] || { mkdir -p "$ZENKLE_SCREENSHOTS" && import -window root "$ZENKLE_SCREENSHOTS/$1.png"; }
}
# Ends every process of the test's Wine prefix (and only of it): wineserver -k fails where none runs.
end_prefix_processes() { DISPLAY= wineserver -k 2>/dev/null || true; }

# The text of one value as regedit exports it (UTF-16, every letter whole, where `wine reg query`
# prints in the console's code page): registry_text Player1 PlayerName.
registry_text() {
  local file="$E2E_WORK/export.reg"
  rm -f "$file"
  wine regedit /e "$(winepath -w "$file")" 'HKEY_CURRENT_USER\Zenkle' >/dev/null 2>&1 || fail "regedit exported no high scores"
  iconv -f UTF-16 -t UTF-8 "$file" | tr -d '\r' | awk -v key="[HKEY_CURRENT_USER\\Zenkle\\$1]" -v name="\"$2\"=\"" '
    /^\[/ { here = ($0 == key); next }
    here && index($0, name) == 1 { text = substr($0, length(name) + 1); print substr(text, 1, length(text) - 1); exit }'
}

# Puts the keysyms given (U5C71 for 山) on the keys 1, 2 and so on of the X server's keymap, so that
# `xdotool key U5C71` presses a key that carries the letter. Wine reads the keymap as the program starts:
# a letter that xdotool maps to a spare key only while it types comes out as the one mapped there first.
keys_for_letters() {
  local keymap="$E2E_WORK/keymap.xkb" key=1 keysym
  xkbcomp "$DISPLAY" "$keymap" >/dev/null 2>&1 || fail "no keymap from the X server"
  for keysym in "$@"; do
    sed -i -E "s/key <AE0$key> *\{[^}]*\};/key <AE0$key> { [ $keysym ] };/" "$keymap"
    key=$((key + 1))
  done
  xkbcomp "$keymap" "$DISPLAY" >/dev/null 2>&1 || fail "the X server did not take the keymap"
}
