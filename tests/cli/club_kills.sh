#!/bin/sh
# A station killed at every rename, unlink and send of `run --save --database`
# (strace stops it at the Nth call of each): after `recover --database` for
# what the journal kept and one `club push`, the club holds the session
# exactly once, or none when the kill came before anything was measured.
# Prints what went wrong and fails.
# Usage: club_kills.sh ZVARNE_CLI SOURCE_DIR WORK_FOLDER
set -u
c=$1 src=$2 d=$3
rm -rf "$d" && mkdir -p "$d" || exit 1
command -v strace > /dev/null || { echo "FAILED: strace is not installed (scripts/install-deps.sh installs it)"; exit 1; }
server=$(mktemp -d /tmp/zvpg-XXXXXX) || exit 1  # short: a socket's path has at most 107 bytes
trap '"$src/scripts/club-server.sh" "$server" stop; rm -rf "$server"' EXIT

fail() { echo "FAILED: $*"; exit 1; }

urls=$("$src/scripts/club-server.sh" "$server") || fail "the club server did not start: $urls"
coach=$(echo "$urls" | sed -n 's/^coach: *//p')
station=$(echo "$urls" | sed -n 's/^station: *//p')
"$c" club init --database "$coach" > /dev/null || fail "club init"
"$c" subjects add --name "Anna" --database "$station" --data-dir "$d/setup" > /dev/null || fail "add a subject"

sessions() { "$c" club sessions --database "$coach" --csv | tail -n +2 | wc -l; }

expected=0 kills=0
for call in rename unlink sendto; do
  n=1
  while :; do
    w="$d/$call-$n"
    mkdir -p "$w"
    strace -f -qq -o /dev/null -e trace="$call" -e inject="$call:signal=SIGKILL:when=$n" \
      "$c" run --simulate=virtual --count 5 --save "$w/k.vrn" --subject 1 --database "$station" --data-dir "$w" \
      > "$w/run.txt" 2> "$w/run.err"
    status=$?
    # Measured results are in the data file or in the journal; before either, nothing was measured.
    if [ -f "$w/k.vrn" ] || [ -f "$w/session.journal" ]; then expected=$((expected + 1)); fi
    if [ -f "$w/session.journal" ]; then
      "$c" recover --data-dir "$w" --database "$station" -o "$w/recovered.vrn" > "$w/recover.txt" 2>&1 ||
        fail "$call $n: recover: $(cat "$w/recover.txt")"
      [ ! -e "$w/session.journal" ] || fail "$call $n: the journal stays after recover"
    fi
    "$c" club push --database "$station" --data-dir "$w" > "$w/push.txt" 2>&1 ||
      fail "$call $n: club push: $(cat "$w/push.txt")"
    got=$(sessions)
    [ "$got" -eq "$expected" ] || fail "$call $n: the club holds $got sessions, not $expected (run status $status)"
    # Not killed: the run got past its last such call, and so has every kill point of it.
    [ "$status" -eq 137 ] || break
    kills=$((kills + 1))
    n=$((n + 1))
    [ "$n" -le 60 ] || fail "$call: still killed at call 60"
  done
done
[ "$kills" -ge 10 ] || fail "only $kills kills: strace injected nothing?"
echo "$kills kills, $expected sessions each once"
exit 0
