# Wine prefixes for the tests, and reading and preparing the game's high scores in a prefix's registry.
# wine_prefix_make is for every script of the tests that runs Wine; the other helpers are for the Windows
# end-to-end tests, which source this file after tests/e2e/lib.sh.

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
