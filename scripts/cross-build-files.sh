#!/usr/bin/env bash
# The 32-bit and the 64-bit program write the same files: each build writes a
# project, "Dreviny.dat", "Config.dat" and a drawing's cache from the same
# input, the two folders must be byte-identical, and each build opens the
# other's files and writes them again to the same bytes.
#
#   scripts/cross-build-files.sh [i386 system folder]
#
# The 64-bit side is the debug build (brought up to date here); the 32-bit
# side the build scripts/build-32.sh made in the system folder.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
SYSROOT="${1:-${FLORVANE_I386_ROOT:-/var/cache/florvane/i386-root}}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

cd "$ROOT"
# Built every time: the build tool does nothing when the program is newer
# than its sources, and an older one would compare stale files.
cmake --preset debug >/dev/null
cmake --build --preset debug -j "$JOBS" --target test_shell
FILTER=--gtest_filter=CrossBuildFiles.*
out64="$(mktemp -d)"
logs="$(mktemp -d)"
out32="$SYSROOT/tmp/cross32"
$SUDO rm -rf "$out32" "$SYSROOT/tmp/cross64"
$SUDO mkdir -p "$out32"

run64() {
  env HOME="$(mktemp -d)" QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 "$@" \
    build/debug/tests/test_shell "$FILTER" >"$logs/64.log" 2>&1 ||
    { cat "$logs/64.log"; echo "the 64-bit build failed"; exit 1; }
}
run32() {
  $SUDO env -i HOME=/tmp PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen "$@" \
    chroot "$SYSROOT" /src/build/i386/tests/test_shell "$FILTER" >"$logs/32.log" 2>&1 ||
    { cat "$logs/32.log"; echo "the 32-bit build failed"; exit 1; }
}

run64 FLORVANE_CROSS_WRITE="$out64"
run32 FLORVANE_CROSS_WRITE=/tmp/cross32
"$ROOT/scripts/compare-build-files.sh" "$out64" "$out32"
$SUDO cp -r "$out64" "$SYSROOT/tmp/cross64"
run64 FLORVANE_CROSS_CHECK="$out32"
run32 FLORVANE_CROSS_CHECK=/tmp/cross64
rm -rf "$out64" "$logs"
echo "the 32-bit and the 64-bit build write the same files and open each other's"
