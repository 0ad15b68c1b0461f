#!/usr/bin/env bash
# The installer and the uninstaller under Wine speak the player's Windows language without asking: the
# first page's texts, read from the window, are NSIS's own for that language with the game's name from its
# translations; Arabic is laid out from right to left; a language the game speaks but NSIS does not
# (Bengali) gets English.
set -euo pipefail
e2e=$(dirname "$0")/../e2e
source "$e2e/lib.sh"
source "$(dirname "$0")/lib.sh"
installer_suite "$@"

# locale | the NSIS language it must get | the game's translation | right to left
cases=(
  "de_DE.UTF-8|German|de|no"
  "ar_EG.UTF-8|Arabic|ar|yes"
  "bn_BD.UTF-8|English|-|no"
  "C.UTF-8|English|-|no"
)
# The welcome and finish pages' picture (control 1200) lies at the left edge, or at the right one when the
# page is mirrored; the texts read from right to left (WS_EX_RTLREADING) only then.
check_layout() {
  local what=$1 rtl=$2 left width exstyle
  left=$(control_field 1200 4) width=$(control_field 1200 5)
  exstyle=$(control_field 1201 6)
  if [ "$rtl" = yes ]; then
    [ "$left" -gt "$width" ] || fail "$what: the picture is at $left, not on the right"
    (((exstyle & 0x2000) != 0)) || fail "$what: the title does not read from right to left ($exstyle)"
  else
    [ "$left" -eq 0 ] || fail "$what: the picture is at $left, not on the left"
    (((exstyle & 0x2000) == 0)) || fail "$what: the title reads from right to left ($exstyle)"
  fi
}

for row in "${cases[@]}"; do
  IFS='|' read -r locale language code rtl <<<"$row"
  name=Zenkle
  [ "$code" = - ] || name=$(translation "$code" Zenkle)
  title=$(nsis_text "$language" MUI_TEXT_WELCOME_INFO_TITLE "$name $VERSION")
  [ -n "$title" ] || fail "NSIS's $language has no welcome title"
  start_with_pages "$locale" "$INSTALLER"
  wait_for_control "the installer's first page under $locale" 1201 "$title"
  check_layout "the first page under $locale" "$rtl"
  intro=$(nsis_text "$language" MUI_TEXT_WELCOME_INFO_TEXT "$name $VERSION" | sed 's/\$_CLICK/\\n\\n/')
  [[ "$(control_text 1202)" == "${intro%%\\n*}"* ]] || fail "the first page under $locale reads \"$(control_text 1202)\""
  screenshot "installer-${locale%%.*}-welcome"
  echo "under $locale the installer's first page is $language: \"$title\""
  end_prefix_processes
  wait_for_pages_exit "the installer under $locale"
done

# The uninstaller, run with its pages from the app entry: its confirmation page in the language too.
wine "$INSTALLER" /S >/dev/null 2>&1 || fail "the silent install failed"
DISPLAY= wineserver -w
for row in "${cases[@]:0:3}"; do
  IFS='|' read -r locale language code rtl <<<"$row"
  name=Zenkle
  [ "$code" = - ] || name=$(translation "$code" Zenkle)
  title=$(nsis_text "$language" MUI_UNTEXT_CONFIRM_TITLE "$name $VERSION")
  start_with_pages "$locale" "$PROGRAM_FOLDER/uninstall.exe"
  # The header's title.
  wait_for_control "the uninstaller's first page under $locale" 1037 "$title"
  screenshot "uninstaller-${locale%%.*}-confirm"
  echo "under $locale the uninstaller's first page is $language: \"$title\""
  end_prefix_processes
done
