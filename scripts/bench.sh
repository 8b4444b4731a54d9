#!/usr/bin/env bash
# Builds and runs the benchmarks; they print, they never fail on a number.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh release
# The data-store benchmarks and bench/server_bench.js measure a test-mode server.
source scripts/test-server.sh
start_test_server "$PWD/build/bench-server-data"
./build/bench/quorvel_bench "$@"
./build/bench/quorvel_startup_bench "$@"
# The shared server's login, rival search and geo query at 1k, 10k and 100k schools.
node bench/server_bench.js "$QUORVEL_SERVER_SETTINGS" 1000 10000 100000
