#!/usr/bin/env bash
# Under Wine, this version's installer over an older one that shipped more (a library, a plugin in a
# folder of its own, another in a folder the player also uses, a readme): the files the older version
# listed and this one does not ship are gone, with the folders they leave empty; the player's own files
# in the program folder stay, and so does the folder that holds one; the high scores stay byte for byte;
# the folder holds exactly this version's files besides the player's. The app entry carries every value
# Windows reads. The uninstaller then removes this version's files and leaves the player's.
set -euo pipefail
e2e=$(dirname "$0")/../e2e
source "$e2e/lib.sh"
source "$(dirname "$0")/lib.sh"
installer_suite "$@"
# The folder the installer packs, as the zip holds it: what an install must leave, no more, no less.
shipped="$(dirname "$INSTALLER")/zenkle-$VERSION-win64"
[ -f "$shipped/zenkle.exe" ] || fail "no program folder $shipped to compare with"

# The older version's installer, made here by CPack from this build with an older version number and
# the files it shipped then.
old_version=1.13
extra="$E2E_WORK/extra"
mkdir -p "$extra/plugins/imageformats" "$extra/plugins/iconengines"
# Libraries of their own make: copies of one this version ships.
for file in Qt6Network.dll plugins/imageformats/qgif.dll plugins/iconengines/qsvgicon.dll; do
  cp "$shipped/libwinpthread-1.dll" "$extra/$file"
done
printf 'Zenkle %s\r\n' "$old_version" >"$extra/README-1.13.txt"
cpack --config "$CPACK_CONFIG" -G NSIS -B "$E2E_WORK/old" -D CPACK_PACKAGE_VERSION=$old_version \
  -D CPACK_PACKAGE_VERSION_MINOR=13 -D "CPACK_INSTALLED_DIRECTORIES=$extra;." >"$E2E_WORK/old-cpack.log" 2>&1 ||
  { cat "$E2E_WORK/old-cpack.log" >&2; fail "CPack could not make the older version's installer"; }
old_installer="$E2E_WORK/old/zenkle-$old_version-setup.exe"

wine "$old_installer" /S >/dev/null 2>&1 || fail "the older version's silent install failed"
DISPLAY= wineserver -w
[ "$(app_entry DisplayVersion)" = "$old_version" ] || fail "the older version's app entry says $(app_entry DisplayVersion)"
for file in Qt6Network.dll plugins/imageformats/qgif.dll plugins/iconengines/qsvgicon.dll README-1.13.txt; do
  [ -f "$PROGRAM_FOLDER/$file" ] || fail "the older version did not install $file"
done
# The player's own files: one beside the program, one in the plugin folder the older version made.
player_files=(my-notes.txt plugins/imageformats/my-plugin.dll)
for file in "${player_files[@]}"; do printf 'the player put %s here\r\n' "$file" >"$PROGRAM_FOLDER/$file"; done
# High scores of every kind of name, as a finished game leaves them.
beginner_registry_anyone_enters
wine reg add 'HKCU\Zenkle\Player1' /v PlayerName /t REG_SZ /d 'Ada Lovelace' /f >/dev/null 2>&1
wine reg export 'HKCU\Zenkle' "$(winepath -w "$E2E_WORK/scores-before.reg")" /y >/dev/null 2>&1 || fail "no high scores to export"
echo "the older version $old_version installed with its extra files; the player's files and high scores added"

wine "$INSTALLER" /S >/dev/null 2>&1 || fail "the silent install over the older version failed"
DISPLAY= wineserver -w
expected() {
  (cd "$shipped" && find . -type f)
  printf './%s\n' installed-files.txt uninstall.exe "${player_files[@]}"
}
diff <(expected | LC_ALL=C sort) <(cd "$PROGRAM_FOLDER" && find . -type f | LC_ALL=C sort) >&2 ||
  fail "after the upgrade the folder does not hold exactly this version's files and the player's"
[ ! -e "$PROGRAM_FOLDER/plugins/iconengines" ] || fail "the upgrade left the older version's empty plugin folder"
for file in "${player_files[@]}"; do
  [ "$(cat "$PROGRAM_FOLDER/$file")" = "$(printf 'the player put %s here\r\n' "$file")" ] || fail "the upgrade changed the player's $file"
done
# Byte for byte where the packing is: each package strips its programs and libraries anew, and the strip
# stamps the time into them.
(cd "$shipped" && find . -type f ! -name '*.exe' ! -name '*.dll' -print0 | xargs -0 sha256sum) |
  (cd "$PROGRAM_FOLDER" && sha256sum --quiet -c) >&2 || fail "the upgrade left files that differ from this version's"
wine reg export 'HKCU\Zenkle' "$(winepath -w "$E2E_WORK/scores-after.reg")" /y >/dev/null 2>&1 || fail "no high scores to export"
cmp "$E2E_WORK/scores-before.reg" "$E2E_WORK/scores-after.reg" >&2 || fail "the upgrade changed the high scores"
echo "the upgrade left exactly $VERSION's files and the player's, and the high scores byte for byte"

# The app entry: every value, as Windows reads them.
folder_windows=$(winepath -w "$PROGRAM_FOLDER")
# Windows' estimate is in KiB of the files the version ships.
shipped_kib=$(cd "$shipped" && find . -type f -printf '%s\n' | awk '{ bytes += $1 } END { printf "%d", (bytes + 1023) / 1024 }')
today=$(date +%Y%m%d)
while IFS='|' read -r name expected_value; do
  actual=$(app_entry "$name")
  [ "$actual" = "$expected_value" ] || fail "the app entry's $name is \"$actual\", not \"$expected_value\""
done <<EOF_VALUES
DisplayName|Zenkle
DisplayVersion|$VERSION
VersionMajor|0x${VERSION%%.*}
VersionMinor|$(printf '0x%x' "${VERSION#*.}")
Publisher|Zenkle developers
DisplayIcon|$folder_windows\\zenkle.exe,0
InstallLocation|$folder_windows
InstallDate|$today
EstimatedSize|$(printf '0x%x' "$shipped_kib")
URLInfoAbout|https://zenkle.invalid/
HelpLink|https://zenkle.invalid/help/
UninstallString|"$folder_windows\\uninstall.exe"
QuietUninstallString|"$folder_windows\\uninstall.exe" /S
NoModify|0x1
NoRepair|0x1
StartMenuShortcut|$(winepath -w "$SHORTCUT")
EOF_VALUES
[ -f "$SHORTCUT" ] || fail "no Start menu entry after the upgrade"
echo "the app entry holds every value, $shipped_kib KiB among them"

wine "$PROGRAM_FOLDER/uninstall.exe" /S >/dev/null 2>&1 || fail "the silent uninstall failed"
DISPLAY= wineserver -w
diff <(printf './%s\n' "${player_files[@]}" | LC_ALL=C sort) <(cd "$PROGRAM_FOLDER" && find . -type f | LC_ALL=C sort) >&2 ||
  fail "the uninstaller did not leave exactly the player's files"
[ ! -e "$SHORTCUT" ] || fail "the uninstaller left the Start menu entry"
[ -z "$(app_entry DisplayName)" ] || fail "the uninstaller left the app entry"
wine reg export 'HKCU\Zenkle' "$(winepath -w "$E2E_WORK/scores-after.reg")" /y >/dev/null 2>&1 || fail "no high scores to export"
cmp "$E2E_WORK/scores-before.reg" "$E2E_WORK/scores-after.reg" >&2 || fail "the uninstaller changed the high scores"
echo "the uninstaller removed $VERSION's files and left the player's and the high scores"
