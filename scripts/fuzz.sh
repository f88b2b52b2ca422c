#!/usr/bin/env bash
# Fuzzes the readers of outside bytes with libFuzzer (clang, AddressSanitizer
# and UBSan; build folder build/fuzz).
#
#   scripts/fuzz.sh                 every target for 60 s each, one after another
#   scripts/fuzz.sh TARGET [SECONDS] one target (e.g. project_draw), default 60 s
#   scripts/fuzz.sh list            the targets
#   scripts/fuzz.sh kill [RUNS]     the save kill test with more runs (default 200)
#
# FUZZ_JOBS=n runs n fuzzing processes of a target side by side (default 1);
# their logs go to build/fuzz/logs/TARGET/.
# A finding is written to build/fuzz/findings/TARGET/ (crash-*, timeout-*,
# oom-*): once it is fixed, copy it to tests/fuzz/regressions/TARGET/ so the
# replay in scripts/test.sh keeps it fixed. The grown corpus stays in
# build/fuzz/corpus/TARGET/ between runs.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
cd "$ROOT"

if [ "${1:-}" = "kill" ]; then
  runs="${2:-200}"
  "$ROOT/scripts/install-deps.sh"
  cmake --preset debug >/dev/null
  cmake --build build/debug -j "$JOBS" --target test_shell save_kill_driver
  FLORVANE_KILL_RUNS="$runs" QT_QPA_PLATFORM=offscreen \
    build/debug/tests/test_shell --gtest_filter='SaveKill.*'
  exit 0
fi

FLORVANE_FUZZ_DEPS=1 "$ROOT/scripts/install-deps.sh"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$JOBS"

targets=()
for f in build/fuzz/fuzz/*.seeds; do targets+=("$(basename "$f" .seeds)"); done
if [ "${1:-}" = "list" ]; then printf '%s\n' "${targets[@]}"; exit 0; fi

run_target() {
  local name="$1" seconds="$2"
  local work="$ROOT/build/fuzz/corpus/$name" findings="$ROOT/build/fuzz/findings/$name"
  local logs="$ROOT/build/fuzz/logs/$name"  # the workers' fuzz-N.log with FUZZ_JOBS
  mkdir -p "$work" "$findings" "$logs"
  local seeds
  seeds=$(cat "build/fuzz/fuzz/$name.seeds")
  local existing=()
  for d in $seeds "$ROOT/tests/fuzz/regressions/$name"; do [ -d "$d" ] && existing+=("$d"); done
  echo "== $name ($seconds s)"
  # A target that draws in OpenGL needs an X display: a virtual one when
  # there is none.
  local display=()
  if [ "$name" = "project_3d" ] && [ -z "${DISPLAY:-}" ]; then
    display=(xvfb-run -a -s "-screen 0 640x480x24")
  fi
  # The readers' files go to a private folder in memory where there is one:
  # a target that writes its input to a file runs about twenty times faster.
  local tmp rc=0
  tmp=$(mktemp -d -p /dev/shm florvane-fuzz-XXXXXX 2>/dev/null || mktemp -d)
  (cd "$logs" && TMPDIR="$tmp" QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0:allocator_may_return_null=1 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "${display[@]}" "$ROOT/build/fuzz/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -max_len=65536 -print_final_stats=1 ${FUZZ_JOBS:+-jobs=$FUZZ_JOBS -workers=$FUZZ_JOBS} \
      -artifact_prefix="$findings/" "$work" "${existing[@]}") || rc=$?
  rm -rf "$tmp"
  return "$rc"
}

if [ $# -ge 1 ]; then
  run_target "$1" "${2:-60}"
else
  for t in "${targets[@]}"; do run_target "$t" 60; done
fi
