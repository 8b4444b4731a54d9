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
for kind in release asan debug; do
  bash scripts/build.sh "$kind"
done

# The shared server: one test-mode server under build/ serves the server tests of every build
# tree (they run one at a time under a ctest resource lock) and stops when this ends.
source scripts/test-server.sh
start_test_server "$PWD/build/server-data"
echo "== tests (release)"
ctest --test-dir build --output-on-failure -j "$jobs"
echo "== tests (address and undefined-behaviour sanitizers, clang)"
ctest --test-dir build-asan --output-on-failure -j "$jobs"
echo "== fuzz harnesses (a few seconds each over their seed corpora)"
bash scripts/fuzz.sh 5 2000000
echo "== tests (developer tools build)"
ctest --test-dir build-debug --output-on-failure -j "$jobs"
