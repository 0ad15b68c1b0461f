# A private Wine prefix, and reading and preparing the game's high scores in its registry: sourced by the
# Windows end-to-end tests after tests/e2e/lib.sh.

# Makes the test's own Wine prefix, in its work folder, with no window of Wine's own on the test's display.
new_wine_prefix() {
  export WINEPREFIX="$E2E_WORK/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d"
  local started=$SECONDS
  # Wine's own words stay in a log, shown only when it could not make the prefix.
  DISPLAY= wine wineboot -i >"$E2E_WORK/wineboot.log" 2>&1 || {
    cat "$E2E_WORK/wineboot.log" >&2
    fail "Wine could not make the test's prefix"
  }
  DISPLAY= wineserver -w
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
