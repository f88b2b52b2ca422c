#!/usr/bin/env bash
# "cmake --install" makes a whole base folder: the program (with its
# libraries when they are shared), the delivered "Textury" and "Data", the
# marker "Post403.dat" and the desktop files. The installed program puts its
# desktop entry below the user's data folder pointing at itself, and
# installing it again after the base folder moved points the entry at the
# new place.
set -euo pipefail
BUILD="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
base="$work/opt/florvane"
cmake --install "$BUILD" --prefix "$base" > "$work/install.log"

fail=0
for f in bin/quv Post403.dat Data/Dreviny.dat Textury/Srafy Textury/Cary desktop/quv.desktop desktop/quv.xml desktop/florvane.svg; do
  [ -e "$base/$f" ] || { echo "missing in the install: $f"; fail=1; }
done
[ "$fail" -eq 0 ] || exit 1

export HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" XDG_CONFIG_HOME="$work/home/.config"
export XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
entry="$XDG_DATA_HOME/applications/quv.desktop"

"$base/bin/quv" --install-desktop-entry
grep -qx "Exec=\"$base/bin/quv\" %f" "$entry" || { echo "Exec after the install:"; grep Exec "$entry"; exit 1; }
grep -q "^Categories=" "$entry" || { echo "no Categories"; exit 1; }
[ -f "$XDG_DATA_HOME/mime/packages/quv.xml" ] || { echo "no MIME type"; exit 1; }

mv "$work/opt/florvane" "$work/opt/florvane-moved"
moved="$work/opt/florvane-moved"
"$moved/bin/quv" --install-desktop-entry
grep -qx "Exec=\"$moved/bin/quv\" %f" "$entry" || { echo "Exec after the move:"; grep Exec "$entry"; exit 1; }
echo "ok"
