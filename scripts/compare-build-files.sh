#!/usr/bin/env bash
# Compares the files the two builds wrote (tests/shell/cross_build_files_test.cpp):
# each of them must be there and hold bytes on both sides, and the two
# folders must be byte-identical. Two empty folders are a failure: a writer
# that was skipped or failed writes nothing.
#
#   scripts/compare-build-files.sh FOLDER_64 FOLDER_32
set -uo pipefail
a="${1:?usage: compare-build-files.sh FOLDER_64 FOLDER_32}"
b="${2:?usage: compare-build-files.sh FOLDER_64 FOLDER_32}"
FILES=("Vsechny druhy.prj" "Config.dat" "Vykres.dis" "Dreviny.dat")
bad=0
for side in "$a" "$b"; do
  for f in "${FILES[@]}"; do
    if [ ! -f "$side/$f" ]; then
      echo "missing: $side/$f"; bad=1
    elif [ ! -s "$side/$f" ]; then
      echo "empty: $side/$f"; bad=1
    fi
  done
done
[ "$bad" -eq 0 ] || { echo "the builds did not both write their files"; exit 1; }
if ! diff -r "$a" "$b" >/dev/null; then
  diff -r "$a" "$b" | grep -v '^Binary files' || true
  for f in "${FILES[@]}"; do cmp "$a/$f" "$b/$f" || true; done
  echo "the 32-bit and the 64-bit build wrote different files"
  exit 1
fi
