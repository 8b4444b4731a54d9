#!/usr/bin/env bash
# Builds and runs the benchmarks; they print, they never fail on a number.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh release
# The data-store benchmarks also measure a test-mode server.
source scripts/test-server.sh
start_test_server "$PWD/build/bench-server-data"
./build/bench/quorvel_bench "$@"
./build/bench/quorvel_startup_bench "$@"
