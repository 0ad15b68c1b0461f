#!/usr/bin/env bash
# Under Wine, with the installed game running: the installer and the uninstaller find it before they
# change anything. Run silently they fail with a non-zero exit status and leave the program, its Start
# menu entry, its app entry and the high scores as they were; with their pages they ask the player (in
# the player's language, with the game's words) to close Zenkle: Cancel changes nothing, and Retry once the
# game is closed goes on to the end.
set -euo pipefail
e2e=$(dirname "$0")/../e2e
source "$e2e/lib.sh"
source "$(dirname "$0")/lib.sh"
installer_suite "$@"
wrapper=$(dirname "$0")/wine-zenkle.sh
export ZENKLE_WINDOWS_EXE="$PROGRAM_FOLDER/zenkle.exe"
locale=de_DE.UTF-8
running_text=$(translation de "Zenkle is running. Close Zenkle, then choose Retry. Cancel leaves everything as it is.")
play_text=$(translation de "&Play Zenkle now")
[ -n "$running_text" ] && [ -n "$play_text" ] || fail "zenkle_de.ts lacks the installer's texts"
# The message box's text (control 0xffff: -1 read as a signed id, 65535 otherwise) and its buttons.
message_id() { read_windows && awk -F'|' -v text="$running_text" '$1 == "child" && substr($0, length($0) - length(text) + 1) == text { print $2; exit }' <<<"$WINDOW_LINES"; }
wait_for_message() {
  local deadline=$((SECONDS + E2E_DEADLINE))
  until [ -n "$(message_id)" ]; do
    [ "$SECONDS" -lt "$deadline" ] || { echo "$WINDOW_LINES" >&2; fail "$1: no message asking to close Zenkle"; }
    sleep 0.2
  done
}
retry=4 cancel=2 next=1 run_check=1203

wine "$INSTALLER" /S >/dev/null 2>&1 || fail "the first silent install failed"
DISPLAY= wineserver -w
# A first run leaves the high scores at its exit; the second one runs through the checks.
start_game "$wrapper" 4242
press_keys alt+x
wait_for_exit "Alt+X on the first run"
start_game "$wrapper" 4242
install_state >"$E2E_WORK/before.txt"
grep -q '^Player1 PlayerName' "$E2E_WORK/before.txt" || fail "the running game left no high scores to keep"

# Silent: a non-zero exit status, nothing changed. The uninstaller runs in place (_?=), as the installer
# of a newer version runs it, so its own exit status is the one read.
status=0
wine "$INSTALLER" /S >/dev/null 2>&1 || status=$?
[ "$status" -ne 0 ] || fail "the silent install over the running game succeeded"
diff "$E2E_WORK/before.txt" <(install_state) >&2 || fail "the silent install over the running game changed the install"
status=0
wine "$PROGRAM_FOLDER/uninstall.exe" /S "_?=$(winepath -w "$PROGRAM_FOLDER")" >/dev/null 2>&1 || status=$?
[ "$status" -ne 0 ] || fail "the silent uninstall of the running game succeeded"
diff "$E2E_WORK/before.txt" <(install_state) >&2 || fail "the silent uninstall of the running game changed the install"
echo "silent, the installer and the uninstaller refused the running game (exit status $status) and changed nothing"

# With pages: the message, then Cancel.
start_with_pages "$locale" "$INSTALLER"
wait_for_message "the installer with its pages"
screenshot installer-running-de
click_control "$cancel"
wait_for_pages_exit "Cancel in the installer's message"
[ "$PAGES_STATUS" -ne 0 ] || fail "Cancel in the installer's message ended it with status 0"
diff "$E2E_WORK/before.txt" <(install_state) >&2 || fail "Cancel in the installer's message changed the install"
start_with_pages "$locale" "$PROGRAM_FOLDER/uninstall.exe"
wait_for_message "the uninstaller with its pages"
click_control "$cancel"
deadline=$((SECONDS + E2E_DEADLINE))
while read_windows && [ -n "$(message_id)" ]; do [ "$SECONDS" -lt "$deadline" ] || fail "the uninstaller's message stayed"; sleep 0.2; done
diff "$E2E_WORK/before.txt" <(install_state) >&2 || fail "Cancel in the uninstaller's message changed the install"
echo "with pages, both asked to close Zenkle: \"$running_text\"; Cancel changed nothing"

# Retry while the game still runs asks again; Retry once it is closed installs.
start_with_pages "$locale" "$INSTALLER"
wait_for_message "the installer with its pages"
click_control "$retry"
sleep 1
wait_for_message "Retry with the game still running"
close_game "closing the game"
scores=$(registry_values)
click_control "$retry"
wait_for_control "the welcome page after Retry" 1201 "$(nsis_text German MUI_TEXT_WELCOME_INFO_TITLE "$(translation de Zenkle) $VERSION")"
click_control "$next"
sleep 0.5
click_control "$next"
wait_for_control "the finish page" "$run_check" "$play_text"
screenshot installer-finish-de
click_control "$run_check"
click_control "$next"
wait_for_pages_exit "Finish"
[ "$PAGES_STATUS" -eq 0 ] || fail "the installer ended with status $PAGES_STATUS after Retry"
[ "$(registry_values)" = "$scores" ] || fail "the install after Retry changed the high scores"
echo "Retry after closing the game installed, and the finish page offers \"$play_text\""

# The uninstaller likewise: Retry once the game is closed removes the program and keeps the scores.
start_game "$wrapper" 4242
press_keys alt+x
wait_for_exit "Alt+X in the game"
scores=$(registry_values)
start_game "$wrapper" 4242
start_with_pages "$locale" "$PROGRAM_FOLDER/uninstall.exe"
wait_for_message "the uninstaller with its pages"
close_game "closing the game"
[ "$(registry_values)" = "$scores" ] || fail "the game's exit changed the high scores"
click_control "$retry"
wait_for_control "the uninstaller's confirmation page after Retry" 1037 "$(nsis_text German MUI_UNTEXT_CONFIRM_TITLE "$(translation de Zenkle) $VERSION")"
click_control "$next"
deadline=$((SECONDS + E2E_DEADLINE))
until [ ! -e "$PROGRAM_FOLDER/zenkle.exe" ] && read_windows && grep -q '^child|1|Button|' <<<"$WINDOW_LINES"; do
  [ "$SECONDS" -lt "$deadline" ] || fail "the uninstaller did not finish after Retry"
  sleep 0.2
done
click_control "$next"
DISPLAY= wineserver -w
[ ! -e "$PROGRAM_FOLDER" ] || { find "$PROGRAM_FOLDER" >&2; fail "the uninstaller left the program folder"; }
[ ! -e "$SHORTCUT" ] || fail "the uninstaller left the Start menu entry"
[ -z "$(app_entry DisplayName)" ] || fail "the uninstaller left the app entry"
[ "$(registry_values)" = "$scores" ] || fail "the uninstaller changed the high scores"
echo "Retry after closing the game uninstalled, and the high scores stayed"
