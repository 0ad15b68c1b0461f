#!/usr/bin/env bash
# Every translation is complete and current: lupdate, run on copies of the .ts files against the code as it
# stands, leaves no entry unfinished (a new or changed text) and none obsolete (a text the code no longer has).
# usage: test_translations_complete.sh path/to/lupdate file.ts... -- [lupdate-option...] source...
set -euo pipefail
lupdate=$1
shift
ts_files=()
while [ "$1" != "--" ]; do ts_files+=("$1"); shift; done
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
for ts in "${ts_files[@]}"; do
  copy="$work/$(basename "$ts")"
  cp "$ts" "$copy"
  "$lupdate" "$@" -ts "$copy" >"$work/lupdate.log" 2>&1 || { cat "$work/lupdate.log" >&2; exit 1; }
  # lupdate warns of texts it cannot take, such as tr() on a variable.
  if grep -i "warning" "$work/lupdate.log" >&2; then status=1; fi
  for kind in unfinished obsolete vanished; do
    count=$(grep -c "type=\"$kind\"" "$copy" || true)
    if [ "$count" -gt 0 ]; then
      echo "FAIL: $(basename "$ts") has $count $kind entries after lupdate:" >&2
      grep -B3 "type=\"$kind\"" "$copy" | grep '<source>' >&2 || true
      status=1
    fi
  done
done
[ "$status" -eq 0 ] && echo "${#ts_files[@]} translations complete and current"
exit "$status"
