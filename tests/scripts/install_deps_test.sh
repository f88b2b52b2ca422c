#!/usr/bin/env bash
# The package installer names real packages only, and when everything is
# installed it touches nothing: apt-get and sudo are replaced by stand-ins
# that record any call, and the script must leave no record.
set -euo pipefail
ROOT="$1"
stubs="$(mktemp -d)"
trap 'rm -rf "$stubs"' EXIT
for tool in apt-get sudo; do
  printf '#!/bin/sh\necho "%s $*" >> "%s/called"\n' "$tool" "$stubs" > "$stubs/$tool"
  chmod +x "$stubs/$tool"
done

# Every listed name is a package dpkg knows as installed (a virtual name never is).
mapfile -t packages < <(sed -n '/^PACKAGES=(/,/^)/p' "$ROOT/scripts/install-deps.sh" | sed '1d;$d' | tr ' ' '\n' | sed '/^$/d')
[ "${#packages[@]}" -gt 10 ] || { echo "package list not found"; exit 1; }
bad=0
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    echo "not an installed package: $p"
    bad=1
  fi
done
[ "$bad" -eq 0 ] || exit 1

PATH="$stubs:$PATH" bash "$ROOT/scripts/install-deps.sh"
if [ -e "$stubs/called" ]; then
  echo "a second run called: $(cat "$stubs/called")"
  exit 1
fi
echo "ok: ${#packages[@]} packages, nothing run"
