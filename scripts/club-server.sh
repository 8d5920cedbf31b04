#!/usr/bin/env bash
# A local club database server for trying Zvarne's club features and for the
# tests: a PostgreSQL cluster in DIR that listens only on a Unix socket in
# DIR/socket, with the database "zvarne" and four users: "coach" (owns the
# database, runs `zvarne-cli club init`), "station" and "station2" (what two
# trainer PCs use, each with a login of its own) and "web" (what zvarne-web
# reads the results with). Local connections are trusted: the socket is the
# only way in.
#
#   scripts/club-server.sh DIR          create (first time) and start; prints the URLs
#   scripts/club-server.sh DIR stop     stop it (the data stays in DIR)
#
# As root the server runs as the "postgres" user that Debian's postgresql
# package creates (initdb refuses root).
set -euo pipefail

if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: $0 DIR [start|stop]" >&2
  exit 2
fi
dir=$(realpath -m "$1")
action=${2:-start}

bindir=""
if command -v initdb >/dev/null 2>&1 && command -v pg_ctl >/dev/null 2>&1; then
  bindir=$(dirname "$(command -v pg_ctl)")
else
  for candidate in $(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V -r); do
    if [ -x "$candidate/initdb" ] && [ -x "$candidate/pg_ctl" ]; then bindir=$candidate; break; fi
  done
fi
if [ -z "$bindir" ]; then
  echo "$0: the PostgreSQL server programs (initdb, pg_ctl) are not installed: install Debian's postgresql package (scripts/install-deps.sh does)" >&2
  exit 3
fi

as_owner=()
if [ "$(id -u)" -eq 0 ]; then
  if ! id postgres >/dev/null 2>&1; then
    echo "$0: run as root, the server needs the 'postgres' user of Debian's postgresql package" >&2
    exit 3
  fi
  as_owner=(runuser -u postgres --)
fi

data="$dir/data"
socket="$dir/socket"
log="$dir/server.log"

case "$action" in
  stop)
    if [ -f "$data/postmaster.pid" ]; then
      "${as_owner[@]}" "$bindir/pg_ctl" -D "$data" -m fast -w stop >/dev/null
    fi
    exit 0
    ;;
  start) ;;
  *)
    echo "usage: $0 DIR [start|stop]" >&2
    exit 2
    ;;
esac

mkdir -p "$dir"
if [ ${#as_owner[@]} -gt 0 ]; then chown postgres "$dir"; fi
"${as_owner[@]}" mkdir -p "$socket"

created=0
if [ ! -f "$data/PG_VERSION" ]; then
  "${as_owner[@]}" "$bindir/initdb" -D "$data" -U postgres --auth-local=trust --auth-host=scram-sha-256 \
    -E UTF8 --locale=C.UTF-8 >"$dir/initdb.log" 2>&1 || {
    echo "$0: initdb failed; see $dir/initdb.log" >&2
    exit 1
  }
  # Any port will do: the socket's folder is this server's own.
  port=$((20000 + RANDOM % 40000))
  echo "$port" | "${as_owner[@]}" tee "$dir/port" >/dev/null
  created=1
fi
port=$(cat "$dir/port")

if ! "${as_owner[@]}" "$bindir/pg_ctl" -D "$data" status >/dev/null 2>&1; then
  "${as_owner[@]}" "$bindir/pg_ctl" -D "$data" -l "$log" -w -t 60 \
    -o "-c listen_addresses='' -c unix_socket_directories='$socket' -p $port" start >/dev/null || {
    echo "$0: the server did not start; see $log" >&2
    exit 1
  }
fi

psql_as_postgres() {
  "${as_owner[@]}" psql -X -q -v ON_ERROR_STOP=1 -h "$socket" -p "$port" -U postgres "$@"
}
if [ "$created" -eq 1 ]; then
  psql_as_postgres -d postgres <<'SQL'
CREATE ROLE zvarne_station NOLOGIN;
CREATE ROLE zvarne_coach NOLOGIN;
CREATE ROLE coach LOGIN IN ROLE zvarne_coach;
CREATE ROLE station LOGIN IN ROLE zvarne_station;
CREATE ROLE station2 LOGIN IN ROLE zvarne_station;
CREATE DATABASE zvarne OWNER coach;
SQL
  psql_as_postgres -d zvarne -c "REVOKE ALL ON SCHEMA public FROM PUBLIC; GRANT USAGE ON SCHEMA public TO zvarne_station, zvarne_coach;"
fi
# The web view's login, also on a server made before there was one (then run `zvarne-cli club init` again
# as the coach, which grants its rights).
psql_as_postgres -d postgres <<'SQL'
DO $$ BEGIN
  IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'zvarne_web') THEN CREATE ROLE zvarne_web NOLOGIN; END IF;
  IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'web') THEN CREATE ROLE web LOGIN IN ROLE zvarne_web; END IF;
END $$;
SQL
psql_as_postgres -d zvarne -c "GRANT USAGE ON SCHEMA public TO zvarne_web;"

echo "coach:   postgresql://coach@/zvarne?host=$socket&port=$port"
echo "station: postgresql://station@/zvarne?host=$socket&port=$port"
echo "station 2: postgresql://station2@/zvarne?host=$socket&port=$port"
echo "web:     postgresql://web@/zvarne?host=$socket&port=$port"
