#!/bin/sh
# Two stations (two data folders) of one club, as the README walks through
# them: a local club server, its schema, a subject on each station, a run
# saved for each, one saved while the server is away and pushed twice; both
# stations' sessions in one ranking. Prints what went wrong and fails.
# Usage: club_stations.sh ZVARNE_CLI SOURCE_DIR WORK_FOLDER
set -u
c=$1 src=$2 d=$3
rm -rf "$d" && mkdir -p "$d" || exit 1
server=$(mktemp -d /tmp/zvpg-XXXXXX) || exit 1  # short: a socket's path has at most 107 bytes
trap '"$src/scripts/club-server.sh" "$server" stop; rm -rf "$server"' EXIT

fail() { echo "FAILED: $*"; exit 1; }
expect() { [ "$1" = "$2" ] || fail "expected [$2], got [$1]"; }

urls=$("$src/scripts/club-server.sh" "$server") || fail "the club server did not start: $urls"
coach=$(echo "$urls" | sed -n 's/^coach: *//p')
station=$(echo "$urls" | sed -n 's/^station: *//p')
"$c" club init --database "$coach" > /dev/null || fail "club init"

one=$("$c" subjects add --name "Anna" --database "$station" --data-dir "$d/one") || fail "add on station one"
two=$("$c" subjects add --name "Bo, the quick" --database "$station" --data-dir "$d/two") || fail "add on station two"
# Each station sees the club's two subjects.
expect "$("$c" subjects list --database "$station" --data-dir "$d/one" | cut -f1,2)" "$(printf '1\tAnna\n2\tBo, the quick')"

"$c" run --simulate=virtual --series 2 --count 25 --save "$d/one/a.vrn" --subject "$one" --database "$station" \
  --data-dir "$d/one" > "$d/run1.txt" || fail "run on station one"
grep -q "^sent to the club database$" "$d/run1.txt" || fail "station one did not send: $(tail -1 "$d/run1.txt")"

# The server away: the run still saves, exits 0 and says the session waits.
"$src/scripts/club-server.sh" "$server" stop || fail "stop"
"$c" run --simulate=virtual --seed 7 --series 2 --count 25 --save "$d/two/b.vrn" --subject "$two" \
  --database "$station" --data-dir "$d/two" > "$d/run2.txt" 2> "$d/run2.err" || fail "run while the server is away"
expect "$(tail -1 "$d/run2.txt")" "the club database is not reachable: 1 session waiting to be sent"
expect "$("$c" club status --database "$station" --data-dir "$d/two" | head -1)" "not reachable; 1 session waiting"
push=$("$c" club push --database "$station" --data-dir "$d/two") && fail "club push while the server is away: status 0"
case "$push" in
  "0 sessions sent; 1 waiting (the club database is not reachable: "*) ;;
  *) fail "club push while the server is away said: $push" ;;
esac
[ "$(echo "$push" | grep -o "reach" | wc -l)" -eq 1 ] || fail "said twice: $push"

"$src/scripts/club-server.sh" "$server" > /dev/null || fail "start again"
expect "$("$c" club push --database "$station" --data-dir "$d/two")" "1 session sent; 0 waiting"
expect "$("$c" club push --database "$station" --data-dir "$d/two")" "0 sessions sent; 0 waiting"

# One line per session after the header, every test there.
sessions=$("$c" club sessions --database "$station" --csv | tr -d '\r') || fail "club sessions"
expect "$(echo "$sessions" | head -1)" "session_id,station,subject_id,name,start_utc,series,tests"
expect "$(echo "$sessions" | tail -n +2 | awk -F, '{print $3 "," $(NF-1) "," $NF}' | sort)" "$(printf '1,2,50\n2,2,50')"

# Both stations' subjects in one ranking.
ranking=$("$c" club ranking --database "$station" --csv | tr -d '\r') || fail "club ranking"
expect "$(echo "$ranking" | head -1)" "rank,subject_id,name,sessions,tests,mean_reaction_ms,mean_total_ms,best_serie_mean_ms"
expect "$(echo "$ranking" | tail -n +2 | cut -d, -f2 | sort)" "$(printf '1\n2')"

# A PC that measured on its own joins the club: Anna is matched, Cleo copied, Cleo's session sent, once.
"$c" subjects add --name "Anna" --data-dir "$d/three" > /dev/null || fail "add Anna on its own"
cleo=$("$c" subjects add --name "Cleo" --age 14 --data-dir "$d/three") || fail "add Cleo on its own"
"$c" run --simulate=virtual --count 4 --save "$d/three/c.vrn" --subject "$cleo" --data-dir "$d/three" > /dev/null ||
  fail "run on its own"
imported=$("$c" club import --database "$station" --data-dir "$d/three") || fail "club import: $imported"
expect "$imported" "$(printf 'copied\t2\tCleo\tclub id 3\nmatched\t1\tAnna\tclub id 1\n1 subject copied, 1 matched; 1 session queued\n1 session sent; 0 waiting')"
again=$("$c" club import --database "$station" --data-dir "$d/three") || fail "club import again: $again"
expect "$(echo "$again" | tail -2 | head -1)" "0 subjects copied, 2 matched; 1 session queued"
expect "$("$c" subjects list --database "$station" --data-dir "$d/three" | cut -f2 | sort | tr '\n' ,)" "Anna,Bo, the quick,Cleo,"
expect "$("$c" club sessions --database "$station" --csv | tail -n +2 | wc -l)" 3
exit 0
