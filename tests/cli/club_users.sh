#!/bin/sh
# The web view's accounts through zvarne-cli club user, on a club server of the
# test's own: each form's status, message and what it leaves in the club; the
# password only ever from standard input. Prints what went wrong and fails.
# Usage: club_users.sh ZVARNE_CLI SOURCE_DIR
set -u
c=$1 src=$2
server=$(mktemp -d /tmp/zvpg-XXXXXX) || exit 1  # short: a socket's path has at most 107 bytes
trap '"$src/scripts/club-server.sh" "$server" stop; rm -rf "$server"' EXIT

fail() { echo "FAILED: $*"; exit 1; }

urls=$("$src/scripts/club-server.sh" "$server") || fail "the club server did not start: $urls"
coach=$(echo "$urls" | sed -n 's/^coach: *//p')
station=$(echo "$urls" | sed -n 's/^station: *//p')
web=$(echo "$urls" | sed -n 's/^web: *//p')
"$c" club init --database "$coach" > /dev/null || fail "club init"
anna=$("$c" subjects add --name "Anna" --database "$station" --data-dir "$server/station") || fail "add Anna"

# Each case: what goes to standard input, the expected status, a part of what it prints (either
# stream), then the arguments after "club user".
check() {
  input=$1 status=$2 says=$3
  shift 3
  said=$(printf '%b' "$input" | "$c" club user "$@" --database "$coach" 2>&1)
  got=$?
  [ "$got" = "$status" ] || fail "club user $*: status $got, not $status ($said)"
  case "$said" in *"$says"*) ;; *) fail "club user $*: said [$said], not [$says]" ;; esac
}
check 'a long password\n' 0 "added the web account head coach" add "head coach" --coach
check 'a long password\n' 2 "there is a web account head coach already" add "head coach" --coach
check 'short\n' 2 "a password needs at least 8 characters" add short --coach
check '' 2 "the password is read from standard input, one line, and none came" add nothing --coach
check 'a long password\n' 2 "club user add needs --coach or --athlete SUBJECT_ID" add neither
check 'a long password\n' 2 "club user add needs --coach or --athlete SUBJECT_ID" add both --coach --athlete "$anna"
check 'a long password\n' 2 "'abc' is no subject id" add bad --athlete abc
check 'a long password\n' 2 "the club has no subject 424242" add ghost --athlete 424242
check 'a long password\n' 2 "club user is add NAME, list, remove NAME or password NAME" add anna --athlete "$anna" on-the-line
check 'athlete password\n' 0 "added the web account anna" add anna --athlete "$anna"
check 'a newer password\r\n' 0 "changed the password of the web account anna; its sign-ins have ended" password anna
check 'a newer password\n' 2 "there is no web account nobody" password nobody
check '' 2 "there is no web account nobody" remove nobody
check '' 2 "--coach does not go with club user list" list --coach

# The list, as the web view's own login reads it too.
for url in "$coach" "$web"; do
  listed=$("$c" club user list --database "$url" | cut -f1-4) || fail "club user list"
  [ "$listed" = "$(printf 'anna\tathlete\t%s\tAnna\nhead coach\tcoach\t\t' "$anna")" ] || fail "listed [$listed]"
done
# Kept as a hash, never as typed.
psql -X -q -t -A -h "$server/socket" -p "$(cat "$server/port")" -U coach -d zvarne \
  -c "SELECT name FROM web_accounts WHERE password_hash NOT LIKE '\$argon2id\$%' OR password_hash LIKE '%password%'" \
  > "$server/clear.txt" || fail "psql"
[ ! -s "$server/clear.txt" ] || fail "kept in the clear: $(cat "$server/clear.txt")"

check '' 0 "removed the web account anna; its sign-ins have ended" remove anna
[ "$("$c" club user list --database "$coach" | cut -f1)" = "head coach" ] || fail "anna is still listed"
echo OK
