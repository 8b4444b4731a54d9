#!/usr/bin/env bash
# Runs every fuzz harness of the sanitizer tree (scripts/build.sh asan) at once, each over its
# seed corpus in tests/fuzz/corpus/<name>/ for the given seconds:
#   scripts/fuzz.sh [seconds, default 60] [most inputs per harness, default no limit]
# Inputs that found new paths are kept in build-asan/fuzz/corpus/<name>/ for the next run. A
# crash, sanitizer report, broken invariant, leak or hang is written to build-asan/fuzz/findings/
# and fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
runs=${2:--1}
tree=build-asan
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
mkdir -p "$tree/fuzz/findings" "$tree/fuzz/logs"

names=()
for source in tests/fuzz/*Fuzz.cpp; do
  name=$(basename "$source" .cpp)
  [ -x "$tree/tests/fuzz/$name" ] || { echo "missing $tree/tests/fuzz/$name: run scripts/build.sh asan" >&2; exit 2; }
  names+=("$name")
done

pids=()
for name in "${names[@]}"; do
  mkdir -p "$tree/fuzz/corpus/$name"
  "$tree/tests/fuzz/$name" -max_total_time="$seconds" -runs="$runs" -timeout=25 -print_final_stats=1 \
    -artifact_prefix="$tree/fuzz/findings/$name-" "$tree/fuzz/corpus/$name" "tests/fuzz/corpus/$name" \
    >"$tree/fuzz/logs/$name.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!names[@]}"; do
  name=${names[$i]}
  if wait "${pids[$i]}"; then
    inputs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$tree/fuzz/logs/$name.log")
    echo "fuzz $name: ${inputs:-?} inputs, no finding"
  else
    failed=$((failed + 1))
    echo "fuzz $name: FINDING (log: $tree/fuzz/logs/$name.log)"
    tail -n 40 "$tree/fuzz/logs/$name.log"
  fi
done
echo "fuzz harnesses: ${#names[@]} run, $failed with findings"
[ "$failed" -eq 0 ]
