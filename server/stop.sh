#!/usr/bin/env bash
# Stops what server/start.sh DATA_DIR started: the server processes and the database cluster.
set -uo pipefail
[ $# -ge 1 ] || { echo "usage: server/stop.sh DATA_DIR" >&2; exit 2; }
data="$(cd "$1" 2>/dev/null && pwd)" || exit 0
if [ -f "$data/server.pid" ]; then
  # One line per server process.
  while read -r pid; do
    [ -n "$pid" ] || continue
    kill "$pid" 2>/dev/null
    for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null
  done < "$data/server.pid"
  rm -f "$data/server.pid"
fi
cluster="$data/pg"
if [ -f "$data/settings.json" ]; then
  cluster="$(node -e "process.stdout.write(require(process.argv[1]).cluster||'')" "$data/settings.json" 2>/dev/null || echo "$cluster")"
fi
if [ -f "$cluster/postmaster.pid" ]; then
  if [ "$(id -u)" -eq 0 ]; then
    (cd / && runuser -u quorvel -- /usr/lib/postgresql/15/bin/pg_ctl -D "$cluster" -m fast -w stop) >/dev/null
  else
    /usr/lib/postgresql/15/bin/pg_ctl -D "$cluster" -m fast -w stop >/dev/null
  fi
fi
exit 0
