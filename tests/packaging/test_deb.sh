#!/usr/bin/env bash
# The Debian package made from this build tree: files in their places, a valid desktop entry and
# AppStream record, dependencies from the linked libraries, and the installed program opening its window.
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

binary=$root/usr/bin/zenkle
desktop=$root/usr/share/applications/zenkle.desktop
[ -x "$binary" ] || fail "no program at /usr/bin/zenkle"
[ -f "$desktop" ] || fail "no desktop entry at /usr/share/applications/zenkle.desktop"
compgen -G "$root/usr/share/metainfo/*.metainfo.xml" >/dev/null || fail "no AppStream record in /usr/share/metainfo"

# The menu finds the program and the icon by the names the desktop entry gives.
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
icon_name=$(sed -n 's/^Icon=//p' "$desktop")
[ -x "$root/usr/bin/$exec_name" ] || fail "the desktop entry starts '$exec_name', which the package does not install"
for size in 16 32 48 64 128 256; do
  icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/$icon_name.png
  [ -f "$icon" ] || fail "no ${size} px icon '$icon_name' in the hicolor theme"
  cmp -s "$icon" "$source_dir/resources/icons/zenkle-$size.png" || fail "the ${size} px icon is not resources/icons/zenkle-$size.png"
done

desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the desktop entry"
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
