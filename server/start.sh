#!/usr/bin/env bash
# Starts the shared server for DATA_DIR: a PostgreSQL 15 cluster with PostGIS there (made when
# absent, run by an unprivileged user: the "quorvel" system user when called as root), and
# Parse Server with the cloud code, both on 127.0.0.1 and free ports. Writes the address, app id
# and keys to DATA_DIR/settings.json (mode 0600). Stop with server/stop.sh DATA_DIR.
#   server/start.sh DATA_DIR [--test]     --test: the master-key test functions are on
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
[ $# -ge 1 ] || { echo "usage: server/start.sh DATA_DIR [--test]" >&2; exit 2; }
mkdir -p "$1"
data="$(cd "$1" && pwd)"
test_mode=0
[ "${2:-}" = "--test" ] && test_mode=1
pgbin=/usr/lib/postgresql/15/bin
[ -x "$pgbin/initdb" ] || { echo "start.sh: PostgreSQL 15 is not installed (scripts/setup.sh)" >&2; exit 1; }
command -v node >/dev/null || { echo "start.sh: node is not installed (scripts/setup.sh)" >&2; exit 1; }
[ -d "$here/node_modules/parse-server" ] || (cd "$here" && npm ci --no-audit --no-fund >/dev/null)

if [ "$(id -u)" -eq 0 ]; then
  # PostgreSQL refuses to run as root.
  id quorvel >/dev/null 2>&1 || useradd --system --no-create-home --shell /usr/sbin/nologin quorvel
  as_db=(runuser -u quorvel --)
  db_user=quorvel
else
  as_db=()
  db_user="$(id -un)"
fi

cluster="$data/pg"
mkdir -p "$cluster"
if [ "$(id -u)" -eq 0 ]; then
  chown quorvel "$cluster"
  if ! "${as_db[@]}" test -w "$cluster"; then
    # The data folder's parents are closed to the database user: keep the cluster where it can reach.
    cluster="/var/lib/quorvel/$(echo -n "$data" | sha256sum | cut -c1-16)"
    mkdir -p "$cluster" && chown quorvel "$cluster"
  fi
fi
chmod 700 "$cluster"

settings="$data/settings.json"
secret() { node -e "process.stdout.write(require('crypto').randomBytes(24).toString('hex'))"; }
free_port() { node -e "const s=require('net').createServer();s.listen(0,'127.0.0.1',()=>{process.stdout.write(String(s.address().port));s.close()})"; }
read_setting() { [ -f "$settings" ] && node -e "const s=require(process.argv[1]);process.stdout.write(String(s[process.argv[2]]||''))" "$settings" "$1" || true; }

app_id="$(read_setting appId)"; app_id="${app_id:-quorvel}"
master_key="$(read_setting masterKey)"; master_key="${master_key:-$(secret)}"
maintenance_key="$(read_setting maintenanceKey)"; maintenance_key="${maintenance_key:-$(secret)}"
code_key="$(read_setting codeKey)"; code_key="${code_key:-$(secret)}"
db_password="$(read_setting databasePassword)"; db_password="${db_password:-$(secret)}"
pg_port="$(free_port)"
server_port="$(free_port)"
while [ "$server_port" = "$pg_port" ]; do server_port="$(free_port)"; done

if [ ! -f "$cluster/PG_VERSION" ]; then
  pwfile="$(mktemp)"
  printf '%s\n' "$db_password" > "$pwfile"
  chmod 644 "$pwfile"
  # From / : the database user may not reach the caller's folder.
  (cd / && "${as_db[@]}" "$pgbin/initdb" -D "$cluster" -U "$db_user" --pwfile="$pwfile" --auth-local=peer \
    --auth-host=scram-sha-256 -E UTF8 --locale=C.UTF-8) >"$data/initdb.log"
  rm -f "$pwfile"
fi
(cd / && "${as_db[@]}" "$pgbin/pg_ctl" -D "$cluster" -l "$cluster/server.log" -w -t 60 \
  -o "-p $pg_port -c listen_addresses=127.0.0.1 -k $cluster" start) >/dev/null

psql_run() { PGOPTIONS="-c client_min_messages=warning" PGPASSWORD="$db_password" psql -h 127.0.0.1 -p "$pg_port" -U "$db_user" -v ON_ERROR_STOP=1 -qtA "$@"; }
[ "$(psql_run -d postgres -c "SELECT 1 FROM pg_database WHERE datname = 'quorvel'")" = "1" ] ||
  psql_run -d postgres -c "CREATE DATABASE quorvel" >/dev/null
psql_run -d quorvel -c "CREATE EXTENSION IF NOT EXISTS postgis" >/dev/null

umask 077
cat > "$settings" <<JSON
{
  "mode": "server",
  "serverUrl": "http://127.0.0.1:$server_port/parse",
  "appId": "$app_id",
  "masterKey": "$master_key",
  "maintenanceKey": "$maintenance_key",
  "codeKey": "$code_key",
  "databasePassword": "$db_password",
  "databasePort": $pg_port,
  "databaseUser": "$db_user",
  "cluster": "$cluster",
  "testMode": $test_mode
}
JSON
chmod 600 "$settings"

# From the data folder: whatever the server writes beside itself stays there.
cd "$data"
QUORVEL_SERVER_PORT="$server_port" \
QUORVEL_DATABASE_URI="postgres://$db_user:$db_password@127.0.0.1:$pg_port/quorvel" \
QUORVEL_APP_ID="$app_id" QUORVEL_MASTER_KEY="$master_key" QUORVEL_MAINTENANCE_KEY="$maintenance_key" \
QUORVEL_CODE_KEY="$code_key" QUORVEL_SERVER_TEST="$test_mode" \
  nohup node "$here/index.js" >"$data/server.log" 2>&1 </dev/null &
echo $! > "$data/server.pid"

for _ in $(seq 1 300); do
  if grep -q "listening on" "$data/server.log" 2>/dev/null; then break; fi
  if ! kill -0 "$(cat "$data/server.pid")" 2>/dev/null; then
    echo "start.sh: the server stopped; see $data/server.log" >&2
    tail -20 "$data/server.log" >&2
    exit 1
  fi
  sleep 0.1
done
grep -q "listening on" "$data/server.log" || { echo "start.sh: the server did not start in time" >&2; exit 1; }
node -e "for (const sql of require(process.argv[1]).uniqueIndexes) console.log(sql + ';')" "$here/cloud/schema.js" |
  psql_run -d quorvel >/dev/null
echo "start.sh: server on http://127.0.0.1:$server_port/parse (settings in $settings)"
