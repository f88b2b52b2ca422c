#!/usr/bin/env bash
# Installs what is missing, builds the release program and starts it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
"$ROOT/scripts/install-deps.sh"
cd "$ROOT"
cmake --preset release >/dev/null
cmake --build --preset release -j "$JOBS" --target quv
exec "$ROOT/build/release/bin/quv" "$@"
