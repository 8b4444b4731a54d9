#!/usr/bin/env bash
# Sets up, builds and runs every test: as a normal build, under ASan and UBSan (built with clang,
# which also runs the fuzz harnesses briefly), and with the developer tools compiled in (they
# exist only in that build, so it is tested too).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export QUORVEL_HEADLESS=1 SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
jobs=$(nproc)

# The shared server: one test-mode server under build/ serves the server tests of every build
# tree (they run one at a time under a ctest resource lock) and stops when this ends. It starts
# (packages, database cluster, two processes) while the first tree builds.
source scripts/test-server.sh
bash scripts/build.sh release &
release_build=$!
start_test_server "$PWD/build/server-data"
wait "$release_build"
bash scripts/build.sh asan

# The fuzz pass is a few processes for a few seconds: it runs beside the developer tools build.
echo "== fuzz harnesses (a few seconds each over their seed corpora), beside the developer tools build"
bash scripts/fuzz.sh 5 2000000 > build-asan/fuzz-pass.log 2>&1 &
fuzz_pass=$!
bash scripts/build.sh debug || { kill "$fuzz_pass"; exit 1; }
fuzz_status=0
wait "$fuzz_pass" || fuzz_status=$?
cat build-asan/fuzz-pass.log
[ "$fuzz_status" -eq 0 ]

echo "== tests (release)"
ctest --test-dir build --output-on-failure -j "$jobs"
echo "== tests (address and undefined-behaviour sanitizers, clang)"
ctest --test-dir build-asan --output-on-failure -j "$jobs"
echo "== tests (developer tools build)"
ctest --test-dir build-debug --output-on-failure -j "$jobs"
