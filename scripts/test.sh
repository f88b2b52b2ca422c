#!/usr/bin/env bash
# Installs what is missing, builds the debug configuration (AddressSanitizer +
# UBSan) and runs every test headless under a virtual X server.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
"$ROOT/scripts/install-deps.sh"
cd "$ROOT"
start=$(date +%s)
cmake --preset debug >/dev/null
cmake --build --preset debug -j "$JOBS"
export LP_NUM_THREADS=2
xvfb-run -a -s "-screen 0 1920x1080x24" \
  ctest --test-dir build/debug --output-on-failure -j "$JOBS" "$@"
echo "scripts/test.sh finished in $(( $(date +%s) - start )) s"
