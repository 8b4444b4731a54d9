# Sourced by the test and bench scripts: starts a test-mode server for DATA_DIR (two processes
# on one database, so the attack tests reach both), points
# QUORVEL_SERVER_SETTINGS at it, and stops it when the calling script ends.
#   start_test_server DATA_DIR
start_test_server() {
  local data="$1"
  (cd server && npm ci --no-audit --no-fund --loglevel=error)
  bash server/stop.sh "$data"
  trap "bash server/stop.sh '$data'" EXIT
  # The suite signs many schools up from one address; the take-over limit stays as shipped.
  QUORVEL_SIGNUP_PER_MINUTE=100000 bash server/start.sh "$data" --test --processes 2
  export QUORVEL_SERVER_SETTINGS="$data/settings.json"
}
