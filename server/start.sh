#!/usr/bin/env bash
# Starts the shared server for DATA_DIR: a PostgreSQL 15 cluster with PostGIS there (made when
# absent, run by an unprivileged user: the "quorvel" system user when called as root), and
# Parse Server with the cloud code, both on 127.0.0.1 and free ports. Writes the address, app id
# and keys to DATA_DIR/settings.json (mode 0600). Stop with server/stop.sh DATA_DIR.
#   server/start.sh DATA_DIR [--test] [--processes N]
#     --test: the master-key test functions are on
#     --processes N: N server processes on the one database, each on its own port (default 1)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
usage() { echo "usage: server/start.sh DATA_DIR [--test] [--processes N]" >&2; exit 2; }
[ $# -ge 1 ] || usage
mkdir -p "$1"
data="$(cd "$1" && pwd)"
shift
test_mode=0
processes=1
while [ $# -gt 0 ]; do
  case "$1" in
    --test) test_mode=1 ;;
    --processes) [[ "${2:-}" =~ ^[1-9][0-9]?$ ]] || usage; processes="$2"; shift ;;
    *) usage ;;
  esac
  shift
done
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
server_db_password="$(read_setting serverDatabasePassword)"; server_db_password="${server_db_password:-$(secret)}"
server_role=quorvel_server
pg_port="$(free_port)"
server_ports=()
while [ "${#server_ports[@]}" -lt "$processes" ]; do
  port="$(free_port)"
  [[ " $pg_port ${server_ports[*]} " == *" $port "* ]] || server_ports+=("$port")
done

if [ ! -f "$cluster/PG_VERSION" ]; then
  # Readable by its owner alone from the first byte: the database user reads it as that owner.
  pwfile="$(umask 077 && mktemp)"
  printf '%s\n' "$db_password" > "$pwfile"
  [ "$(id -u)" -eq 0 ] && chown quorvel "$pwfile"
  # From / : the database user may not reach the caller's folder.
  (cd / && "${as_db[@]}" "$pgbin/initdb" -D "$cluster" -U "$db_user" --pwfile="$pwfile" --auth-local=peer \
    --auth-host=scram-sha-256 -E UTF8 --locale=C.UTF-8) >"$data/initdb.log"
  rm -f "$pwfile"
fi
(cd / && "${as_db[@]}" "$pgbin/pg_ctl" -D "$cluster" -l "$cluster/server.log" -w -t 60 \
  -o "-p $pg_port -c listen_addresses=127.0.0.1 -k $cluster" start) >/dev/null

psql_run() { PGOPTIONS="-c client_min_messages=warning" PGPASSWORD="$db_password" psql -h 127.0.0.1 -p "$pg_port" -U "$db_user" -v ON_ERROR_STOP=1 -qtA "$@"; }
psql_server() { PGOPTIONS="-c client_min_messages=warning" PGPASSWORD="$server_db_password" psql -h 127.0.0.1 -p "$pg_port" -U "$server_role" -v ON_ERROR_STOP=1 -qtA "$@"; }
# The server's own role: no superuser, and no statement or open transaction holds the database
# for long. Its password goes in on standard input, never on a command line.
[ "$(psql_run -d postgres -c "SELECT 1 FROM pg_roles WHERE rolname = '$server_role'")" = "1" ] ||
  psql_run -d postgres -c "CREATE ROLE $server_role LOGIN NOSUPERUSER NOCREATEDB NOCREATEROLE" >/dev/null
printf "ALTER ROLE %s WITH LOGIN NOSUPERUSER NOCREATEDB NOCREATEROLE PASSWORD '%s';\n" "$server_role" "$server_db_password" |
  psql_run -d postgres >/dev/null
psql_run -d postgres -c "ALTER ROLE $server_role SET statement_timeout = '5s'" \
  -c "ALTER ROLE $server_role SET idle_in_transaction_session_timeout = '10s'" >/dev/null
[ "$(psql_run -d postgres -c "SELECT 1 FROM pg_database WHERE datname = 'quorvel'")" = "1" ] ||
  psql_run -d postgres -c "CREATE DATABASE quorvel OWNER $server_role" >/dev/null
psql_run -d quorvel -c "CREATE EXTENSION IF NOT EXISTS postgis" >/dev/null
# A database made before the server had its own role moves to it, tables and all.
psql_run -d quorvel >/dev/null <<SQL
ALTER DATABASE quorvel OWNER TO $server_role;
ALTER SCHEMA public OWNER TO $server_role;
DO \$\$ DECLARE t record; BEGIN
  FOR t IN SELECT tablename FROM pg_tables WHERE schemaname = 'public' AND tableowner <> '$server_role'
      AND tablename <> 'spatial_ref_sys' LOOP
    EXECUTE format('ALTER TABLE public.%I OWNER TO $server_role', t.tablename);
  END LOOP;
  -- Parse replaces its helper functions at every start: they must be the role's too.
  FOR t IN SELECT p.oid::regprocedure AS f FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
      WHERE n.nspname = 'public' AND pg_get_userbyid(p.proowner) <> '$server_role'
      AND NOT EXISTS (SELECT 1 FROM pg_depend d WHERE d.objid = p.oid AND d.deptype = 'e') LOOP
    EXECUTE format('ALTER ROUTINE %s OWNER TO $server_role', t.f);
  END LOOP;
END \$\$;
SQL

umask 077
cat > "$settings" <<JSON
{
  "mode": "server",
  "serverUrl": "http://127.0.0.1:${server_ports[0]}/parse",
  "serverUrls": [$(printf '"http://127.0.0.1:%s/parse",' "${server_ports[@]}" | sed 's/,$//')],
  "appId": "$app_id",
  "masterKey": "$master_key",
  "maintenanceKey": "$maintenance_key",
  "codeKey": "$code_key",
  "databasePassword": "$db_password",
  "databasePort": $pg_port,
  "databaseUser": "$db_user",
  "serverDatabaseUser": "$server_role",
  "serverDatabasePassword": "$server_db_password",
  "cluster": "$cluster",
  "testMode": $test_mode
}
JSON
chmod 600 "$settings"

# From the data folder: whatever the server writes beside itself stays there. Each process
# logs through log.js, which appends (a restart keeps the log) and rotates at a size bound.
cd "$data"
log_of() { if [ "$1" -eq 1 ]; then echo "$data/server.log"; else echo "$data/server-$1.log"; fi; }
: > "$data/server.pid"
for i in $(seq 1 "$processes"); do
  echo "--- start $(date -u +%FT%TZ) ---" | node "$here/log.js" "$(log_of "$i")"
  QUORVEL_SERVER_PORT="${server_ports[$((i - 1))]}" \
  QUORVEL_DATABASE_URI="postgres://$server_role:$server_db_password@127.0.0.1:$pg_port/quorvel" \
  QUORVEL_APP_ID="$app_id" QUORVEL_MASTER_KEY="$master_key" QUORVEL_MAINTENANCE_KEY="$maintenance_key" \
  QUORVEL_CODE_KEY="$code_key" QUORVEL_SERVER_TEST="$test_mode" \
    nohup node "$here/index.js" > >(node "$here/log.js" "$(log_of "$i")" >/dev/null 2>&1) 2>&1 </dev/null &
  echo $! >> "$data/server.pid"
  # The first process makes Parse's tables; the others start on them.
  [ "$i" -eq 1 ] || continue
  wait_listening() {
    local log="$1" pid="$2"
    for _ in $(seq 1 300); do
      # Only what this start wrote: the log keeps the earlier runs.
      if awk '/^--- start /{f=0} /listening on/{f=1} END{exit !f}' "$log" 2>/dev/null; then return 0; fi
      if ! kill -0 "$pid" 2>/dev/null; then
        echo "start.sh: the server stopped; see $log" >&2
        tail -20 "$log" >&2
        exit 1
      fi
      sleep 0.1
    done
    echo "start.sh: the server did not start in time" >&2
    exit 1
  }
  wait_listening "$(log_of 1)" "$(head -1 "$data/server.pid")"
  node -e "for (const sql of require(process.argv[1]).serverSql) console.log(sql + ';')" "$here/cloud/schema.js" |
    psql_server -d quorvel >/dev/null
done
for i in $(seq 2 "$processes"); do wait_listening "$(log_of "$i")" "$(sed -n "${i}p" "$data/server.pid")"; done
echo "start.sh: $processes server process(es) from http://127.0.0.1:${server_ports[0]}/parse (settings in $settings)"
