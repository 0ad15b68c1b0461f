#!/usr/bin/env bash
# Runs the registry check under Wine in a fresh private prefix, and compares what HKCU holds afterwards.
# Usage: run-registry-check.sh DRIVER.exe WORK_FOLDER EXPECTED_LISTING EXPECTED_USER_REG
set -euo pipefail
driver=$1 work=$2 expected_listing=$3 expected_user_reg=$4

source "$(dirname "$0")/../../windows/lib.sh"
rm -rf "$work"
export DISPLAY=
unset WAYLAND_DISPLAY
started=$(date +%s%N)
wine_prefix_make "$work/prefix"
trap 'wineserver -k >/dev/null 2>&1 || true' EXIT
booted=$(date +%s%N)
echo "new Wine prefix: $(( (booted - started) / 1000000 )) ms"

wine "$driver" edge | tr -d '\r'
wine "$driver" exit | tr -d '\r'
wine "$driver" list | tr -d '\r' >"$work/listing.txt"
echo "checks in Wine: $(( ($(date +%s%N) - booted) / 1000000 )) ms"
diff -u "$expected_listing" "$work/listing.txt"

# Once the server has written the registry to disk, HKCU must hold the same in the prefix's user.reg,
# every value a properly terminated REG_SZ (any other type or length shows as hex(...) or str(...)).
wineserver -w
awk '
  /^\[/ { key = ""; if ($1 ~ /^\[Zenkle(\\\\|\])/) { key = $1; print key } ; next }
  key != "" && /^"/ { print key " " $0 }
' "$WINEPREFIX/user.reg" | LC_ALL=C sort >"$work/user-reg.txt"
diff -u "$expected_user_reg" "$work/user-reg.txt"
echo "HKEY_CURRENT_USER\\Zenkle holds exactly the expected keys and values"
