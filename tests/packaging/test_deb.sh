#!/usr/bin/env bash
# The Debian package made from this build tree: accepted by lintian, files in their places, a valid
# desktop entry, AppStream record and manual page, dependencies from the linked libraries, the same
# files from cmake --install under other prefixes, and the installed program opening its window.
set -euo pipefail
source "$(dirname "$0")/../e2e/lib.sh"
build=${1:?usage: test_deb.sh build-directory source-directory}
source_dir=${2:?usage: test_deb.sh build-directory source-directory}

# The package goes to a scratch directory, so runs of the test leave no packages in the build tree.
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$E2E_WORK/package" >"$E2E_WORK/cpack.log" 2>&1 ||
  { cat "$E2E_WORK/cpack.log"; fail "cpack could not make the package"; }
debs=("$E2E_WORK"/package/*.deb)
[ "${#debs[@]}" -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single .deb: ${debs[*]}"
deb=${debs[0]}
root=$E2E_WORK/root
dpkg -x "$deb" "$root"

# Debian's own judge. Errors and warnings are what the archive rejects or asks to fix; info and
# pedantic tags are shown for the log but are advice, and an upstream-built package follows some
# of it by choice only.
lintian --no-cfg --no-override --display-info --pedantic --tag-display-limit 0 \
  --fail-on error,warning "$deb" >"$E2E_WORK/lintian.log" 2>&1 ||
  { cat "$E2E_WORK/lintian.log"; fail "lintian rejects the package"; }
echo "lintian accepts the package; its advice:"
grep -E '^[IP]: ' "$E2E_WORK/lintian.log" || echo "  (none)"

binary=$root/usr/games/zenkle
desktop=$root/usr/share/applications/zenkle.desktop
doc=$root/usr/share/doc/zenkle
[ -x "$binary" ] || fail "no program at /usr/games/zenkle"
[ -f "$desktop" ] || fail "no desktop entry at /usr/share/applications/zenkle.desktop"
compgen -G "$root/usr/share/metainfo/*.metainfo.xml" >/dev/null || fail "no AppStream record in /usr/share/metainfo"
[ "$(dpkg-deb --field "$deb" Section)" = games ] || fail "the package is not in section games"
# The languages the game speaks (translations/languages.tsv): a column of the table, a row a line.
language_column() { "$source_dir/scripts/language-column" "$1"; }
languages=$(language_column code)
[ -n "$languages" ] || fail "translations/languages.tsv names no language"
for recommended in qt6-wayland qt6-translations-l10n fonts-liberation2 fonts-dejavu-core $(language_column fonts | tr ',' '\n' | grep -vx -- - | sed 's|/.*||'); do
  tr -s ', ' '\n' <<<"$(dpkg-deb --field "$deb" Recommends)" | grep -qxF -- "$recommended" || fail "the package does not recommend $recommended"
done

# The About box sends players to the README; the package brings it, with the licence and the changelog.
cmp -s "$doc/README.md" "$source_dir/README.md" || fail "/usr/share/doc/zenkle/README.md is not the project's README"
[ -f "$doc/copyright" ] || fail "no copyright file in /usr/share/doc/zenkle"
changelog_version=$(gzip -dc "$doc/changelog.gz" | dpkg-parsechangelog -l - -S Version)
[ "$changelog_version" = "$(dpkg-deb --field "$deb" Version)" ] ||
  fail "the changelog's latest entry is $changelog_version, the package $(dpkg-deb --field "$deb" Version)"
# Software centres show the AppStream record's newest release (listed first) as the version on offer.
appstream_version=$(grep -o -m1 '<release version="[^"]*"' "$root"/usr/share/metainfo/*.metainfo.xml | cut -d'"' -f2)
[ "$appstream_version" = "$(dpkg-deb --field "$deb" Version)" ] ||
  fail "the AppStream record's newest release is $appstream_version, the package $(dpkg-deb --field "$deb" Version)"

# The manual page renders without a complaint from groff, and names the program and where the scores live.
manual=$root/usr/share/man/man6/zenkle.6.gz
[ -f "$manual" ] || fail "no manual page at /usr/share/man/man6/zenkle.6.gz"
page=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$manual" 2>"$E2E_WORK/man.log") ||
  fail "man cannot show the manual page"
[ ! -s "$E2E_WORK/man.log" ] || { cat "$E2E_WORK/man.log"; fail "groff warns about the manual page"; }
for text in 'zenkle - ball puzzle' 'highscores.json' 'XDG_CONFIG_HOME' 'SDL_AUDIODRIVER' "Zenkle $(dpkg-deb --field "$deb" Version)"; do
  grep -qF -- "$text" <<<"$page" || fail "the manual page does not mention '$text'"
done

# The menu finds the program and the icon by the names the desktop entry gives.
exec_path=$(sed -n 's/^Exec=//p' "$desktop")
icon_name=$(sed -n 's/^Icon=//p' "$desktop")
[ "$exec_path" = /usr/games/zenkle ] || fail "the desktop entry starts '$exec_path', not /usr/games/zenkle"
for size in 16 32 48 64 128 256; do
  icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/$icon_name.png
  [ -f "$icon" ] || fail "no ${size} px icon '$icon_name' in the hicolor theme"
  cmp -s "$icon" "$source_dir/resources/icons/zenkle-$size.png" || fail "the ${size} px icon is not resources/icons/zenkle-$size.png"
done

desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the desktop entry"
# The menu and the software centre speak every language the game speaks: each language of the table has
# the desktop entry's texts and as many texts in the AppStream record as the language that has the most.
metainfo=$(echo "$root"/usr/share/metainfo/*.metainfo.xml)
most=$(grep -o 'xml:lang="[^"]*"' "$metainfo" | sort | uniq -c | sort -rn | awk 'NR == 1 {print $1}')
for language in $languages; do
  for key in GenericName Comment Keywords; do
    grep -q "^$key\[$language\]=" "$desktop" || fail "the desktop entry has no $key[$language]"
  done
  texts=$(grep -c "xml:lang=\"$language\"" "$metainfo" || true)
  [ "$texts" = "$most" ] || fail "the AppStream record has $texts texts in $language, not $most"
done
# The tree check validates each record and also finds the desktop entry its launchable names.
appstreamcli validate-tree --no-net "$root" || fail "appstreamcli rejects the installed AppStream record"

# Installing with apt pulls in every library the program links, and SDL, which it loads for its
# sounds: each one's package is in Depends.
depends=$(dpkg-deb --field "$deb" Depends)
echo "Depends: $depends"
depended=$(tr ',|' '\n\n' <<<"$depends" | awk '{print $1}')
for library in $(readelf -d "$binary" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p') libSDL2-2.0.so.0; do
  owners=$({ dpkg-query --search "*/$library" || true; } | sed 's/[:,].*//' | sort -u)
  [ -n "$owners" ] || fail "no installed Debian package provides $library"
  grep -qxF "$owners" <<<"$depended" ||
    fail "$library (from ${owners//$'\n'/ }) is not among the package's dependencies"
done

# cmake --install puts the package's files in the same places under any prefix, and the desktop
# entry names the program where it went, quoted where the path needs it. Cases: prefix, DESTDIR,
# and the Exec line expected.
files_under() { (cd "$1" && find . -type f -o -type l | sort); }
files_under "$root/usr" >"$E2E_WORK/package-files"
while IFS='|' read -r prefix destdir expected_exec; do
  DESTDIR=$destdir cmake --install "$build" --prefix "$prefix" >"$E2E_WORK/install.log" 2>&1 ||
    { cat "$E2E_WORK/install.log"; fail "cmake --install --prefix $prefix failed"; }
  installed=$destdir$prefix
  files_under "$installed" | diff -u "$E2E_WORK/package-files" - ||
    fail "cmake --install --prefix $prefix installs other files than the package"
  # The manifest lists every file where it ends up (without DESTDIR), so it can be found and removed again.
  sed "s|^$prefix/|./|" "$build/install_manifest.txt" | sort | diff -u "$E2E_WORK/package-files" - ||
    fail "install_manifest.txt does not list the files installed under $prefix"
  while read -r file; do
    case $file in ./games/zenkle | ./share/applications/zenkle.desktop) continue ;; esac
    cmp -s "$root/usr/$file" "$installed/$file" || fail "$file under $prefix differs from the package's"
  done <"$E2E_WORK/package-files"
  [ -x "$installed/games/zenkle" ] || fail "no program at $prefix/games/zenkle"
  entry=$installed/share/applications/zenkle.desktop
  [ "$(sed -n 's/^Exec=//p' "$entry")" = "$expected_exec" ] ||
    fail "installed under $prefix, the desktop entry says $(grep '^Exec=' "$entry"), not Exec=$expected_exec"
  desktop-file-validate "$entry" || fail "desktop-file-validate rejects the desktop entry installed under $prefix"
  echo "cmake --install --prefix '$prefix'${destdir:+ with DESTDIR}: the package's files, Exec=$expected_exec"
done <<EOF
$E2E_WORK/prefix||$E2E_WORK/prefix/games/zenkle
/opt/zenkle|$E2E_WORK/stage|/opt/zenkle/games/zenkle
$E2E_WORK/my games||"$E2E_WORK/my games/games/zenkle"
EOF

start_xvfb
export XDG_CONFIG_HOME=$E2E_WORK/config XDG_RUNTIME_DIR=$E2E_WORK/runtime SDL_AUDIODRIVER=dummy
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
"$binary" >"$E2E_WORK/game.log" 2>&1 &
E2E_PIDS+=($!)
# The limit only stops a program that never shows from hanging the suite.
timeout 60 xdotool search --sync --onlyvisible --limit 1 --name '^Zenkle! v1\.14$' >/dev/null ||
  { cat "$E2E_WORK/game.log"; fail "the installed program showed no window 'Zenkle! v1.14'"; }
echo "the installed program shows its window"
echo "1 passed, 0 failed"
