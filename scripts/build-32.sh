#!/usr/bin/env bash
# Builds the program for 32-bit x86 and runs its tests there.
#
# Debian's i386 development packages cannot all be installed beside the
# amd64 ones (some are not co-installable, and installing them would change
# the whole machine), so the build runs inside an i386 Debian system folder
# made once with debootstrap. Nothing outside that folder is changed.
#
#   scripts/build-32.sh            build, then run the tests
#   scripts/build-32.sh --build    build only
#   scripts/build-32.sh --shell    a shell in the i386 system folder
#
# Exit code 3: this machine cannot make or enter the system folder.
#
# FLORVANE_I386_ROOT names the system folder (default /var/cache/florvane/i386-root).
# The sources are copied to its /src; the build tree is its /src/build/i386,
# the compiler cache its /root/.ccache.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
# The script's own notes go to a folder of its own, not under fixed names
# into the shared temporary folder.
NOTES="$(mktemp -d)"
trap 'rm -rf "$NOTES"' EXIT

SYSROOT="${FLORVANE_I386_ROOT:-/var/cache/florvane/i386-root}"
MIRROR="${FLORVANE_DEBIAN_MIRROR:-http://deb.debian.org/debian}"
SUITE=bookworm
MODE="${1:-all}"

# The same libraries as scripts/install-deps.sh, in their i386 builds, and
# what the tests need to run without a display.
PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config python3
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev qt6-svg-dev qt6-image-formats-plugins
  libgl-dev libglu1-mesa-dev libgl1-mesa-dri libegl-dev
  libfreeimage-dev libjpeg-dev libwebp-dev zlib1g-dev libemf2svg-dev
  libmuparser-dev libpugixml-dev libzip-dev libcurl4-openssl-dev
  libshp-dev libexiv2-dev libpoppler-qt6-dev libxlsxwriter-dev libfreexl-dev libfontconfig-dev
  libgtest-dev libgmock-dev libnova-dev libproj-dev
  xvfb xauth fonts-liberation2 poppler-utils
)

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

in_root() {
  $SUDO env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
    CCACHE_MAXSIZE="$CCACHE_MAXSIZE" chroot "$SYSROOT" /bin/bash -c "$1"
}

# 1. The system folder.
if [ ! -x "$SYSROOT/usr/bin/apt-get" ]; then
  if ! command -v debootstrap >/dev/null; then
    $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends debootstrap
  fi
  $SUDO mkdir -p "$SYSROOT"
  echo "Making the i386 system folder $SYSROOT"
  if ! $SUDO debootstrap --arch=i386 --variant=minbase "$SUITE" "$SYSROOT" "$MIRROR" >"$NOTES/debootstrap.log" 2>&1; then
    tail -5 "$NOTES/debootstrap.log"
    $SUDO rm -rf "$SYSROOT"
    echo "The i386 system folder cannot be made on this machine."
    exit 3
  fi
fi
if ! in_root true; then
  echo "The i386 system folder cannot be entered on this machine (chroot is not allowed)."
  exit 3
fi
$SUDO cp /etc/resolv.conf "$SYSROOT/etc/resolv.conf" 2>/dev/null || true

# 2. Its packages: apt runs only when one is missing.
missing=$(in_root "for p in ${PACKAGES[*]}; do dpkg-query -W -f='\${Status}' \$p 2>/dev/null | grep -q 'install ok installed' || echo \$p; done")
if [ -n "$missing" ]; then
  echo "Installing in the i386 system folder:" $missing
  if ! in_root "export DEBIAN_FRONTEND=noninteractive; apt-get update -q >/dev/null && apt-get install -y -q --no-install-recommends $(echo $missing)"; then
    echo "The i386 packages cannot be installed in the system folder on this machine."
    exit 3
  fi
fi

if [ "$MODE" = "--shell" ]; then
  exec $SUDO chroot "$SYSROOT" /bin/bash
fi

# 3. The sources: the working tree's files (tracked and new, not ignored).
# A file the copy holds already, byte for byte, is left as it is, so that
# it is not compiled again; any other is written anew and takes the time of
# the copy (with the tree's time, a file changed while an earlier build ran
# looked older than what that build made from its old text, a precompiled
# header among them, and was not compiled again). Files gone from the tree
# are removed from the copy.
DEST="$SYSROOT/src"
$SUDO mkdir -p "$DEST"
cd "$ROOT"
git ls-files -co --exclude-standard -z | while IFS= read -r -d '' f; do
  [ -f "$f" ] || continue
  cmp -s "$f" "$DEST/$f" && continue
  $SUDO mkdir -p "$DEST/$(dirname "$f")"
  $SUDO cp "$f" "$DEST/$f"
done
git ls-files -co --exclude-standard | sort >"$NOTES/files"
( cd "$DEST" && $SUDO find . -path ./build -prune -o -type f -print | sed 's|^\./||' | sort ) >"$NOTES/copy"
comm -13 "$NOTES/files" "$NOTES/copy" | while IFS= read -r f; do $SUDO rm -f "$DEST/$f"; done

# 4. The build: the program and the test programs that run here (the
# window and OpenGL tests run in the 64-bit build, so they are not built).
TESTS_HERE='_ui|_gl|include_order|^scripts_'
start=$(date +%s)
in_root "cd /src && cmake --preset i386 >/dev/null"
targets=$(in_root "cd /src && ctest --test-dir build/i386 -N -E '$TESTS_HERE'" | sed -n 's/^ *Test *#[0-9]*: \([a-z0-9_]*\)$/\1/p' | grep -E '^(test_|fuzz_replay_)' | tr '\n' ' ')
in_root "cd /src && cmake --build --preset i386 -j $JOBS --target quv $targets"
echo "32-bit build finished in $(( $(date +%s) - start )) s"
[ "$MODE" = "--build" ] && exit 0

# 5. The tests: the model and file-format test programs (the window tests
# and the OpenGL ones need a desktop and run in the 64-bit build), then the
# cross check of the files both builds write.
# The tests look at /proc (a folder nobody may write, the program's own path).
if ! mountpoint -q "$SYSROOT/proc" && $SUDO mount -t proc proc "$SYSROOT/proc" 2>/dev/null; then
  trap '$SUDO umount "$SYSROOT/proc" 2>/dev/null || true; rm -rf "$NOTES"' EXIT
fi
start=$(date +%s)
in_root "cd /src && ctest --test-dir build/i386 --output-on-failure -j $JOBS -E '$TESTS_HERE'"
"$ROOT/scripts/cross-build-files.sh" "$SYSROOT"
echo "32-bit tests finished in $(( $(date +%s) - start )) s"
