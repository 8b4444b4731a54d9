# Sourced by the test and bench scripts: starts one test-mode server for DATA_DIR, points
# QUORVEL_SERVER_SETTINGS at it, and stops it when the calling script ends.
#   start_test_server DATA_DIR
start_test_server() {
  local data="$1"
  (cd server && npm ci --no-audit --no-fund --loglevel=error)
  bash server/stop.sh "$data"
  trap "bash server/stop.sh '$data'" EXIT
  bash server/start.sh "$data" --test
  export QUORVEL_SERVER_SETTINGS="$data/settings.json"
}
