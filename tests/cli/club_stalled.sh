#!/bin/sh
# A club server that accepted the connection and then stopped answering: the
# coach holds the club's tables locked, so every statement on them waits.
# Each command gives up with one line and status 1; a run still measures and
# keeps its session in the outbox; SIGTERM or SIGINT ends a waiting command at
# once with 128 + the signal. Prints what went wrong and fails.
# Usage: club_stalled.sh ZVARNE_CLI SOURCE_DIR WORK_FOLDER
set -u
c=$1 src=$2 d=$3
rm -rf "$d" && mkdir -p "$d" || exit 1
server=$(mktemp -d /tmp/zvpg-XXXXXX) || exit 1  # short: a socket's path has at most 107 bytes
holder=""
trap '[ -n "$holder" ] && kill "$holder" 2>/dev/null; "$src/scripts/club-server.sh" "$server" stop; rm -rf "$server"' EXIT

fail() { echo "FAILED: $*"; exit 1; }
lines() { printf '%s\n' "$1" | wc -l | tr -d ' '; }

urls=$("$src/scripts/club-server.sh" "$server") || fail "the club server did not start: $urls"
coach=$(echo "$urls" | sed -n 's/^coach: *//p')
station=$(echo "$urls" | sed -n 's/^station: *//p')
# The server ends each statement itself after 300 ms; the default waits longer.
short="$station&options=-c%20statement_timeout%3D300"
"$c" club init --database "$coach" > /dev/null || fail "club init"
"$c" subjects add --name "Anna" --database "$station" --data-dir "$d/one" > /dev/null || fail "add"

as_coach() { psql -X -q -A -t -d "$coach" "$@"; }
psql -X -q -d "$coach" -c "BEGIN" -c "LOCK TABLE subjects, sessions IN ACCESS EXCLUSIVE MODE" \
  -c "SELECT pg_sleep(3600)" > /dev/null 2>&1 &
holder=$!
tries=0
until [ "$(as_coach -c "SELECT count(*) FROM pg_locks l JOIN pg_class r ON r.oid = l.relation
                         WHERE r.relname = 'sessions' AND l.mode = 'AccessExclusiveLock' AND l.granted")" = 1 ]; do
  tries=$((tries + 1))
  [ "$tries" -lt 600 ] || fail "the coach never held the tables"
  sleep 0.1
done

# The run measures on the station's copy of the subjects and keeps its session for later.
"$c" run --simulate=virtual --series 1 --count 10 --save "$d/one/a.vrn" --subject 1 --database "$short" \
  --data-dir "$d/one" > "$d/run.txt" 2> "$d/run.err"
status=$?
[ "$status" = 0 ] || fail "run while the server does not answer: status $status: $(cat "$d/run.txt" "$d/run.err")"
grep -q "^saved to $d/one/a.vrn\$" "$d/run.txt" || fail "the run saved nothing: $(cat "$d/run.txt")"
grep -q "did not answer within 300 ms" "$d/run.err" || fail "the run did not say why: $(cat "$d/run.err")"
tail -1 "$d/run.txt" | grep -q "not reachable: 1 session waiting" || fail "not kept: $(tail -1 "$d/run.txt")"

# Each command: status 1 and one line that says the server did not answer.
for command in "club push --data-dir $d/one" "club ranking" "club sessions" "subjects list --data-dir $d/one"; do
  # shellcheck disable=SC2086 # the command's words
  said=$("$c" $command --database "$short" 2>&1)
  status=$?
  [ "$status" = 1 ] || fail "$command: status $status: $said"
  [ "$(lines "$said")" = 1 ] || fail "$command said more than one line: $said"
  case "$said" in
    *"did not answer within 300 ms"*) ;;
    *) fail "$command: $said" ;;
  esac
done

# A signal ends a command waiting with the default limit at once. Each command
# names its connection, so that the one waiting now is told from those before.
n=0
for signal in "TERM 143" "INT 130"; do
  set -- $signal
  for command in "club push --data-dir $d/one" "club ranking" "subjects list --data-dir $d/one"; do
    n=$((n + 1))
    # shellcheck disable=SC2086
    "$c" $command --database "$station&application_name=waiting-$n" > "$d/signalled.txt" 2>&1 &
    waiting=$!
    tries=0
    until [ "$(as_coach -c "SELECT count(*) FROM pg_locks l JOIN pg_stat_activity a ON a.pid = l.pid
                              WHERE a.application_name = 'waiting-$n' AND NOT l.granted")" = 1 ]; do
      tries=$((tries + 1))
      kill -0 "$waiting" 2> /dev/null || fail "$command ended before it waited: $(cat "$d/signalled.txt")"
      [ "$tries" -lt 600 ] || { kill -KILL "$waiting"; fail "$command never waited: $(cat "$d/signalled.txt")"; }
      sleep 0.05
    done
    kill -"$1" "$waiting"
    wait "$waiting"
    status=$?
    [ "$status" = "$2" ] || fail "$command ended by SIG$1: status $status, not $2: $(cat "$d/signalled.txt")"
    grep -q "interrupted" "$d/signalled.txt" || fail "$command did not end its wait: $(cat "$d/signalled.txt")"
  done
done
exit 0
