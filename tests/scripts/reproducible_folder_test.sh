#!/bin/bash
# A generator of delivered content writes the same files byte for byte when
# run twice, in two time zones as on two builders' machines.
#
#   reproducible_folder_test.sh <generator> [arguments...]
#
# The argument @OUT@ stands for the (empty) folder the generator writes into.
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: $0 <generator> [arguments with @OUT@...]" >&2; exit 2; }
export ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for zona in UTC0 JST-9; do
    mkdir -p "$tmp/$zona"
    argumenty=()
    for a in "${@:2}"; do argumenty+=("${a//@OUT@/$tmp/$zona}"); done
    TZ=$zona "$1" "${argumenty[@]}" > /dev/null
done
if ! diff -r "$tmp/UTC0" "$tmp/JST-9"; then
    echo "FAIL: $(basename "$1") writes other bytes on a second run" >&2
    exit 1
fi
echo "OK: $(basename "$1") is reproducible ($(find "$tmp/UTC0" -type f | wc -l) files)"
