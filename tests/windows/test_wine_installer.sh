#!/usr/bin/env bash
# The Windows installer under Wine, in a private X server and a private Wine prefix: installed silently
# (/S) for the user alone, it puts the program, its Start menu entry and its entry in the user's list of
# apps in place; the program starts from where it landed; the uninstaller removes all of that and leaves
# the player's high scores.
set -euo pipefail
e2e=$(dirname "$0")/../e2e
source "$e2e/lib.sh"
source "$(dirname "$0")/lib.sh"
installer_suite "$@"
installer=$INSTALLER folder=$PROGRAM_FOLDER shortcut=$SHORTCUT app_key=$APP_KEY

started=$SECONDS
wine "$installer" /S >/dev/null 2>&1 || fail "the silent install failed"
DISPLAY= wineserver -w
echo "installed in $((SECONDS - started)) s"
[ -f "$folder/zenkle.exe" ] || fail "no zenkle.exe in the user's programs folder"
[ -f "$folder/plugins/platforms/qwindows.dll" ] || fail "the install lacks Qt's Windows plugin"
[ -f "$shortcut" ] || fail "no Start menu entry"
# The user's list of apps: name, version, publisher and icon, value by value (every value: the upgrade's suite).
[ "$(app_entry DisplayName)" = "Zenkle" ] || fail "the app entry's name is \"$(app_entry DisplayName)\""
[ "$(app_entry DisplayVersion)" = "$VERSION" ] || fail "the app entry's version is \"$(app_entry DisplayVersion)\""
[ "$(app_entry Publisher)" = "Zenkle developers" ] || fail "the app entry's publisher is \"$(app_entry Publisher)\""
[[ "$(app_entry DisplayIcon)" == *'\Programs\Zenkle\zenkle.exe,0' ]] || fail "the app entry's icon is \"$(app_entry DisplayIcon)\""
uninstaller=$(app_entry UninstallString)
[[ "$uninstaller" == *'\Programs\Zenkle\uninstall.exe"' ]] || fail "the app entry's uninstaller is \"$uninstaller\""
echo "the program, its Start menu entry and its app entry are in place"

# Started from where it landed, it shows its board and leaves its high scores at its exit.
export ZENKLE_WINDOWS_EXE="$folder/zenkle.exe"
start_game "$(dirname "$0")/wine-zenkle.sh" 4242
press_keys alt+x
wait_for_exit "Alt+X in the installed program"
[ "$(registry_values | grep -c '^Player[0-9]* PlayerName ')" -eq 30 ] || fail "the installed program left no high scores"
registry_values >"$E2E_WORK/scores-before.txt"
echo "the installed program showed its board and left its high scores"

wine "$folder/uninstall.exe" /S >/dev/null 2>&1 || fail "the silent uninstall failed"
# The uninstaller runs on from a copy of itself; the prefix's processes end with it.
DISPLAY= wineserver -w
[ ! -e "$folder" ] || { find "$folder" >&2; fail "the uninstaller left the program folder"; }
[ ! -e "$shortcut" ] || fail "the uninstaller left the Start menu entry"
! wine reg query "$app_key" >/dev/null 2>&1 || fail "the uninstaller left the app entry"
diff "$E2E_WORK/scores-before.txt" <(registry_values) >&2 || fail "the uninstaller changed the high scores"
echo "the uninstaller removed the program and kept the high scores"
