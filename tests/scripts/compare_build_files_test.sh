#!/usr/bin/env bash
# The comparison of the two builds' files passes only when every file is
# there, holds bytes and is the same on both sides: two empty folders, a
# missing or empty file on either side and one changed byte all fail.
set -uo pipefail
ROOT="$1"
cmpr="$ROOT/scripts/compare-build-files.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
FILES=("Vsechny druhy.prj" "Config.dat" "Vykres.dis" "Dreviny.dat")
fill() {
  rm -rf "$work/a" "$work/b"; mkdir -p "$work/a" "$work/b"
  for f in "${FILES[@]}"; do
    printf 'obsah %s\n' "$f" > "$work/a/$f"
    cp "$work/a/$f" "$work/b/$f"
  done
}
fails=0
expect() {  # expect PASS|FAIL what
  local want="$1" what="$2" got=PASS
  "$cmpr" "$work/a" "$work/b" >/dev/null 2>&1 || got=FAIL
  [ "$got" = "$want" ] || { echo "$what: $got, expected $want"; fails=1; }
}
fill; expect PASS "the same files"
rm -rf "$work/a" "$work/b"; mkdir -p "$work/a" "$work/b"; expect FAIL "two empty folders"
for f in "${FILES[@]}"; do
  fill; rm "$work/b/$f"; expect FAIL "$f missing on the 32-bit side"
  fill; rm "$work/a/$f"; rm "$work/b/$f"; expect FAIL "$f missing on both sides"
  fill; : > "$work/a/$f"; : > "$work/b/$f"; expect FAIL "$f empty on both sides"
done
fill; printf 'X' | dd of="$work/b/Config.dat" bs=1 seek=2 conv=notrunc status=none; expect FAIL "one byte changed"
fill; echo navic > "$work/b/navic.dat"; expect FAIL "a file only on one side"
exit "$fails"
