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
built=$(date +%s)
echo "build finished in $(( built - start )) s"
export LP_NUM_THREADS=2
# The printing test prints to a CUPS PDF queue "PDF": start the scheduler and
# add the queue when they are missing (and the machine lets us).
if command -v cupsd >/dev/null && ! lpstat -r >/dev/null 2>&1; then
  cupsd >/dev/null 2>&1 || true
  sleep 1
fi
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
if lpstat -r >/dev/null 2>&1 && ! lpstat -p PDF >/dev/null 2>&1 && [ -f "$ppd" ]; then
  lpadmin -p PDF -v cups-pdf:/ -E -P "$ppd" >/dev/null 2>&1 || true
fi
xvfb-run -a -s "-screen 0 1920x1080x24" \
  ctest --test-dir build/debug --output-on-failure -j "$JOBS" "$@"
echo "scripts/test.sh finished in $(( $(date +%s) - start )) s (build $(( built - start )) s, tests $(( $(date +%s) - built )) s)"
