#!/usr/bin/env bash
# Sets up, builds and starts the game. Extra arguments go to the program (see --help).
# Without a display it says so and makes a short headless run that writes a screenshot.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# The game alone and its start's pictures: the test suites and benchmarks are not needed to play.
bash scripts/build.sh release quorvel quorvel_baked_art
if [[ $# -eq 0 && -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  shot="$PWD/build/play-screenshot.png"
  echo "play.sh: no display here; running 300 headless frames instead (about 5 s of game time)"
  ./build/quorvel --headless --frames 300 --screenshot "$shot"
  echo "play.sh: look at $shot to see the last frame"
  exit 0
fi
exec ./build/quorvel "$@"
