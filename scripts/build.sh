#!/usr/bin/env bash
# Configures and builds one build tree: scripts/build.sh [release|asan|debug] [target...]
# With targets named, only those and what they need are built (scripts/play.sh builds the game alone).
# The sanitizer tree is built with clang, with the fuzz harnesses; the others with the default
# compiler (gcc).
set -euo pipefail
cd "$(dirname "$0")/.."
kind=${1:-release}
shift || true
case "$kind" in
  # Line tables only (-g1) here too: gcc's code is the same at every debug level, profiles and
  # backtraces keep their functions and lines, and each unit compiles about a fifth faster.
  release) dir=build;      flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG") ;;
  # The sanitizer tree is optimised a little (-O1, as the sanitizers' makers advise): its tests
  # run in less than half the time of -O0 and the reports keep their lines.
  asan)    dir=build-asan; flags=(-DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g" -DQUORVEL_SANITIZE=ON -DQUORVEL_BENCH=OFF
                                  -DCMAKE_CXX_COMPILER=clang++ -DQUORVEL_FUZZ=ON) ;;
  # Line tables only (-g1): backtraces keep their files and lines, the objects are less than half
  # the size and compile and link faster; only the sanitizer tree keeps full debug information.
  debug)   dir=build-debug; flags=(-DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DQUORVEL_DEBUG_TOOLS=ON
                                  -DQUORVEL_BENCH=OFF) ;;
  *) echo "unknown build kind: $kind" >&2; exit 2 ;;
esac
# A tree configured with another compiler starts afresh: CMake cannot switch compilers in place.
if [ "$kind" = asan ] && [ -f "$dir/CMakeCache.txt" ] && ! grep -q '^CMAKE_CXX_COMPILER:.*clang++' "$dir/CMakeCache.txt"; then
  rm -rf "$dir/CMakeCache.txt" "$dir/CMakeFiles"
fi
# Compiles go through ccache when it is there. Paths under the clone are hashed relative to it, so
# another clone, such as CI's, reuses these objects (their debug info then names the first clone).
if command -v ccache >/dev/null 2>&1; then
  flags+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}" CCACHE_NOHASHDIR=1
  export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-include_file_mtime,include_file_ctime}"
fi
cmake -S . -B "$dir" -G Ninja "${flags[@]}" >/dev/null
if [ $# -gt 0 ]; then
  cmake --build "$dir" --target "$@"
else
  cmake --build "$dir"
fi
